#pragma once
// Helpers of the window tests: answering the next modal window from outside its event loop.
#include <QApplication>
#include <QTimer>
#include <functional>

namespace tarvo::test {

// Calls `answer` with the next modal window once it is shown; the answer must close it.
inline void AnswerNextModal(std::function<void(QWidget*)> answer) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
      poll->stop();
      poll->deleteLater();
      answer(modal);
    }
  });
  poll->start(10);
}

}  // namespace tarvo::test
