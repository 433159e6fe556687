#pragma once
// TSplashForm: the picture without a frame shown when the main window first appears; it closes
// after five seconds or at a click on the picture.
#include <QDialog>

class QLabel;
class QTimer;

class TSplashForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSplashForm(QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Timer1Timer();

  QLabel* Image1 = nullptr;
  QTimer* Timer1 = nullptr;
};

// Shows the splash modally, centred on the desktop, and frees it when it closes.
void ShowSplashScreen(QWidget* parent = nullptr);
