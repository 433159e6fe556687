#pragma once
// TInfo: the about box, with the version, the maker's two links and the credits ticker; and the
// function the main window's "&?" command uses to open it.
#include <QDialog>
#include <string>

class QLabel;
class QFrame;
class QPushButton;
class QTimer;

namespace tarvo {
class Shell;
}

class TInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TInfo(tarvo::Shell& shell, QWidget* parent = nullptr);

  // The thanks that scroll through Label4: 365 characters, six blanks before, eight after.
  static const std::string& CreditsText();
  int CreditsPos() const { return creditsPos_; }

  QPushButton* Button1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
  void Email();
  void Homepage();
  void Timer1Timer();
  // Paints both links, red for the one under the mouse.
  void SetLinkColours(bool mailRed, bool homeRed);

  tarvo::Shell& shell_;
  // The ticker's place; it starts again at 0 with each new box.
  int creditsPos_ = 0;

  QLabel* Image1 = nullptr;
  QLabel* Infolabel = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* StaticText1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* StaticText2 = nullptr;
  QLabel* Label3 = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Label4 = nullptr;
  QTimer* Timer1 = nullptr;
};

// Opens the about box modally with `okCaption` (program text) on its button, and frees it.
void ShowAboutBox(tarvo::Shell& shell, const std::string& okCaption, QWidget* parent = nullptr);
