// One executable for the window tests: each test class runs in turn in the same application.
#include <QApplication>
#include <QTest>
#include <memory>

QObject* NewMainWindowTest();
QObject* NewInfoTest();
QObject* NewSplashTest();
QObject* NewPicturesTest();

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failures = 0;
  for (auto make : {NewPicturesTest, NewMainWindowTest, NewInfoTest, NewSplashTest}) {
    std::unique_ptr<QObject> test(make());
    failures += QTest::qExec(test.get(), argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
