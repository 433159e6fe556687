/*
 * Builds and runs the modal about box: a fixed-size dialog with a picture, the version text, two
 * underlined link labels, a sunken panel whose label scrolls the credits, and an Ok button that
 * accepts it. The constructor creates the children, routes their mouse events through this
 * dialog's event filter, fills the texts in FormCreate, paints both links blue and then starts a
 * 100 ms timer that rotates the credits one character per tick. Hovering a link paints it red, and
 * a left-button release on it hands a mailto: or web address to the shell.
 */
#include "ui/Forminfo.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "platform/Services.h"
#include "settings/FileLocations.h"
#include "ui/Maker.h"
#include "ui/Pictures.h"
#include "ui/QtApplication.h"

namespace {

constexpr char kCaption[] = "Tarvo 2000 by Belvasi information";
constexpr char kContactSentence[] = "For informations, suggestions or quesitons, contact us.";
constexpr char kMailSubject[] = "?subject=Tarvo2000 Info";
constexpr char kCredits[] =
    "      "
    "Many thanks to everyone who helped to make Tarvo 2000: to the friends who tried every early "
    "build and patiently reported each wrong date, to the families who lent us their birthdays "
    "and anniversaries for testing, to the translators who carried the program into their own "
    "languages, and to all of you who let Tarvo remind you of those days that matter."
    "        ";
// Timer1Timer resets after position 365, so with this length one full turn takes 366 ticks, about
// 36.6 seconds at the 100 ms interval.
static_assert(sizeof(kCredits) - 1 == 365, "the ticker turns once in 366 ticks");

const QColor kLinkBlue(0, 0, 255);
const QColor kLinkRed(255, 0, 0);

// Plain text keeps the label from reading its text as markup; adjustSize fits the label to its
// text at creation, so a label made empty must be fitted again once it gets text, as FormCreate
// does for Infolabel.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->move(place);
  label->adjustSize();
  return label;
}

// Links start empty and get a fixed box, so setting the address later does not resize them.
QLabel* MakeLink(QWidget* parent, const char* name, QRect place) {
  auto* link = MakeLabel(parent, name, QString(), place.topLeft());
  link->resize(place.size());
  link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  link->setCursor(Qt::PointingHandCursor);
  QFont font = link->font();
  font.setUnderline(true);
  link->setFont(font);
  return link;
}

}  // namespace

TInfo::TInfo(tarvo::Shell& shell, QWidget* parent) : QDialog(parent), shell_(shell) {
  setObjectName(QStringLiteral("Info"));
  // A dialog frame with a caption and no title-bar buttons: the Ok button closes it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QString::fromLatin1(kCaption));
  setWindowIcon(tarvo::ui::ProgramIcon());
  setFont(tarvo::ui::WindowFont());
  setFixedSize(332, 257);
  // Tracking gives the dialog moves with no button held, which mouseMoveEvent uses to paint both
  // links blue.
  setMouseTracking(true);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(24, 8, 273, 97);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(tarvo::ui::AboutPicture());

  Infolabel = MakeLabel(this, "Infolabel", QString(), QPoint(8, 120));
  Label1 = MakeLabel(this, "Label1", QStringLiteral("E-Mail: "), QPoint(8, 152));
  StaticText1 = MakeLink(this, "StaticText1", QRect(48, 152, 90, 17));
  Label2 = MakeLabel(this, "Label2", QStringLiteral("Visit our HomePage:"), QPoint(8, 168));
  StaticText2 = MakeLink(this, "StaticText2", QRect(112, 168, 203, 17));
  Label3 = MakeLabel(this, "Label3", QStringLiteral("Tanks to:"), QPoint(8, 200));
  Label3->resize(49, 13);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(64, 195, 249, 25);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Label4 = MakeLabel(Panel1, "Label4", QString(), QPoint(8, 4));
  Label4->setFixedSize(233, 17);
  Label4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(129, 232, 65, 17);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  for (QWidget* watched : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Infolabel),
                           static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                           static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(StaticText2),
                           static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Label4)}) {
    // Label4 alone gets no tracking, so it reports moves only while a button is held.
    watched->setMouseTracking(watched != Label4);
    watched->installEventFilter(this);
  }

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &TInfo::Timer1Timer);

  // FormCreate runs before the timer starts, so creditsPos_ is 0 at the first tick; Label4 stays
  // empty until that tick, 100 ms after the start.
  FormCreate();
  SetLinkColours(false, false);
  Timer1->start();
}

const std::string& TInfo::CreditsText() {
  static const std::string text(kCredits);
  return text;
}

void TInfo::FormCreate() {
  creditsPos_ = 0;
  const std::string info =
      "Tarvo " + tarvo::ProgramVersionText() + "\n\r" + kContactSentence + "\n\r";
  Infolabel->setText(tarvo::ToDisplayText(info));
  Infolabel->adjustSize();
  StaticText1->setText(QString::fromLatin1(tarvo::ui::kMakerMailAddress));
  StaticText2->setText(QString::fromLatin1(tarvo::ui::kMakerHomePage));
}

void TInfo::SetLinkColours(bool mailRed, bool homeRed) {
  auto paint = [](QLabel* link, bool red) {
    QPalette colours = link->palette();
    colours.setColor(QPalette::WindowText, red ? kLinkRed : kLinkBlue);
    link->setPalette(colours);
  };
  paint(StaticText1, mailRed);
  paint(StaticText2, homeRed);
}

void TInfo::Email() {
  shell_.Open(std::string("mailto:") + tarvo::ui::kMakerMailAddress + kMailSubject);
  SetLinkColours(false, false);
}

void TInfo::Homepage() {
  shell_.Open(tarvo::ui::kMakerHomePage);
  SetLinkColours(false, false);
}

void TInfo::Timer1Timer() {
  const std::string& credits = CreditsText();
  const int length = static_cast<int>(credits.size());
  // Positions 0 and 1 both show the text unrotated; 366 is past the 365 characters and starts the
  // cycle over at 0.
  if (creditsPos_ > length) creditsPos_ = 0;
  // Positions count from 1: the text from CreditsPos on, then its first CreditsPos - 1 characters.
  const std::size_t start = creditsPos_ == 0 ? 0 : static_cast<std::size_t>(creditsPos_ - 1);
  // Example: at position 3, start is 2, so the label shows the text from its third character
  // followed by its first two; Label4 has a fixed width, so only the leading part that fits is
  // seen.
  const std::string shown = credits.substr(start) + credits.substr(0, start);
  ++creditsPos_;
  Label4->setText(QString::fromStdString(shown));
}

void TInfo::mouseMoveEvent(QMouseEvent* event) {
  SetLinkColours(false, false);  // FormMouseMove
  QDialog::mouseMoveEvent(event);
}

bool TInfo::eventFilter(QObject* watched, QEvent* event) {
  const bool click = event->type() == QEvent::MouseButtonRelease &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  // Moves over Label4 are consumed too, but leave the colours as they are.
  if (event->type() == QEvent::MouseMove) {
    if (watched == StaticText1)
      SetLinkColours(true, false);
    else if (watched == StaticText2)
      SetLinkColours(false, true);
    else if (watched != Label4)  // FormMouseMove and Panel1MouseMove
      SetLinkColours(false, false);
    // Handled here: passed on, the move would reach the box's background and repaint the links.
    return true;
  } else if (click) {
    // The click is not consumed: after acting, it is still passed to the base filter.
    if (watched == StaticText1)
      Email();
    else if (watched == StaticText2)
      Homepage();
    else if (watched == Label4)  // Label4Click
      SetLinkColours(false, false);
  }
  return QDialog::eventFilter(watched, event);
}

void TInfo::keyPressEvent(QKeyEvent* event) {
  // The box has no cancel button: only Ok (or Enter) closes it.
  if (event->key() == Qt::Key_Escape) {
    // Accepting and returning keeps QDialog::keyPressEvent from rejecting the dialog on Escape.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ShowAboutBox(tarvo::Shell& shell, const std::string& okCaption, QWidget* parent) {
  TInfo box(shell, parent);
  // The box lives on the stack, so it and its children are destroyed when exec returns and this
  // function ends.
  box.Button1->setText(tarvo::ToDisplayText(okCaption));
  box.exec();
}
