// The Qt backends of the platform layer, headless (QT_QPA_PLATFORM=offscreen).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "ui/QtApplication.h"
#include "ui/QtDialogs.h"
#include "ui/QtShell.h"
#include "support/Doubles.h"

namespace tarvo {
namespace {

TEST(QtText, LineBreakPairsBecomeOneBreakAndBytesAreWindows1252) {
  struct Case {
    const char* text;
    QString shown;
  };
  // CR LF and LF CR each count as one break, so two pairs in a row give two breaks, and a lone LF
  // stays. The bytes are read as Windows-1252 and shown as Unicode.
  const Case cases[] = {
      {"uno\n\rdue", QStringLiteral("uno\ndue")},
      {"uno\r\ndue\n\r\n\rtre", QStringLiteral("uno\ndue\n\ntre")},
      {"a\nb", QStringLiteral("a\nb")},
      {"c'\xE8 \x80 5", QString::fromUtf8("c'\xC3\xA8 \xE2\x82\xAC 5")},
  };
  for (const Case& c : cases) EXPECT_EQ(ToDisplayText(c.text), c.shown) << c.text;
  // The reverse turns Unicode back into Windows-1252 bytes.
  EXPECT_EQ(FromDisplayText(QString::fromUtf8("citt\xC3\xA0")), "citt\xE0");
}

TEST(QtDialogs, FileFiltersAreTranslated) {
  // Each description|pattern pair becomes "description (pattern)" and pairs are joined with ;;.
  EXPECT_EQ(ToFileDialogFilter("File wave|*.wav|Tutti i file|*.*"),
            QStringLiteral("File wave (*.wav);;Tutti i file (*.*)"));
  // A ; between patterns becomes a blank.
  EXPECT_EQ(ToFileDialogFilter("Immagini|*.bmp;*.jpg"), QStringLiteral("Immagini (*.bmp *.jpg)"));
  EXPECT_EQ(ToFileDialogFilter(""), QString());
}

TEST(QtShell, AddressesStayAddressesAndPathsBecomeFileUrls) {
  // Text with a scheme stays a URL. A bare path becomes a file URL whose local path is the
  // Windows-1252 name in Unicode, blanks included.
  EXPECT_EQ(TargetUrl("mailto:autore@example.org").scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(TargetUrl("http://www.example.org/").host(), QStringLiteral("www.example.org"));
  const QUrl file = TargetUrl("/home/anna/Tarvo 2000/foto \xE8.jpg");
  EXPECT_TRUE(file.isLocalFile());
  EXPECT_EQ(file.toLocalFile(), QString::fromUtf8("/home/anna/Tarvo 2000/foto \xC3\xA8.jpg"));
}

TEST(QtShell, ProgramFilesAreStartedAndDocumentsAreNot) {
  test::TempFolder dir;
  // Both files are executable shell scripts, but only the .sh one is treated as a program, so the
  // execute bit alone is not enough.
  dir.Write("greet.sh", "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
  dir.Write("notes.txt", "#!/bin/sh\ntouch ran\n");
  for (const char* name : {"greet.sh", "notes.txt"}) {
    ASSERT_EQ(::chmod(dir.File(name).c_str(), 0755), 0);
  }
  EXPECT_EQ(ProgramToStart(dir.File("greet.sh")), QString::fromStdString(dir.File("greet.sh")));
  EXPECT_EQ(ProgramToStart(dir.File("notes.txt")), QString());  // a document with the execute bit
  // A missing file and a web address give no program, while a bare name is looked up on PATH.
  EXPECT_EQ(ProgramToStart(dir.File("missing.sh")), QString());
  EXPECT_EQ(ProgramToStart("http://www.example.org/"), QString());
  EXPECT_FALSE(ProgramToStart("sh").isEmpty());  // a bare name found on the PATH

  EXPECT_TRUE(QtShell().Open(dir.File("greet.sh")));
  // The script runs on its own; this waits up to about two seconds (200 × 10 ms) for the file it
  // makes.
  for (int i = 0; i < 200 && !std::filesystem::exists(dir.File("ran")); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(std::filesystem::exists(dir.File("ran")));
}

// What a message box showed when AnswerNextBox found it.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Answers the next message box with `answer` and records what it showed.
SeenBox AnswerNextBox(QMessageBox::StandardButton answer, const std::function<void()>& show) {
  SeenBox seen;
  // Fires every 10 ms while show() is running. It finds the first visible message box, records it,
  // clicks the chosen button and stops itself.
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box == nullptr || !box->isVisible()) continue;
      seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
      box->button(answer)->click();
      timer.stop();
      return;
    }
  });
  // Makes sure a QApplication exists, so the timer and the box have an event loop.
  EnsureApplication();
  timer.start();
  show();
  // If no box appeared, seen keeps its defaults: empty title and text and NoIcon.
  return seen;
}

TEST(QtDialogs, BoxesShowTheirKindAndAnswer) {
  QtDialogs dialogs;
  bool answer = false;

  // The warning's LF CR pair is shown as one break.
  SeenBox seen =
      AnswerNextBox(QMessageBox::Ok, [&] { dialogs.ShowWarning("Errore in x\n\rriga 4"); });
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_EQ(seen.text, QStringLiteral("Errore in x\nriga 4"));

  seen =
      AnswerNextBox(QMessageBox::Ok, [&] { dialogs.ShowMessage("Tarvo 2000 non \xE8\n\rpronto"); });
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  // The plain message has no icon and carries the program's title.
  EXPECT_EQ(seen.title, QStringLiteral("TARVO 2000"));
  EXPECT_EQ(seen.text, QString::fromUtf8("Tarvo 2000 non \xC3\xA8\npronto"));

  // Both answers are tried; only Yes makes AskConfirmation return true.
  for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
    seen = AnswerNextBox(button, [&] { answer = dialogs.AskConfirmation("Salvare?"); });
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(answer, button == QMessageBox::Yes);
  }
}

TEST(QtApplication, IsMadeOnceWithTheProgramsTitle) {
  QApplication& first = EnsureApplication();
  // A second call returns the same application object.
  EXPECT_EQ(&first, &EnsureApplication());
  EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("TARVO 2000"));
}

}  // namespace
}  // namespace tarvo
