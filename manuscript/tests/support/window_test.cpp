/*
 * Runs a main-window test without a user. The program folder is the test's temporary folder and
 * print jobs go to the recording. Message boxes and the printer dialog are answered from the
 * test's own fields. The window is built lazily so a test can put files in the folder first.
 * whenModalShown polls for a modal window from inside the event loop that shows it.
 */
#include "manuscript/tests/support/window_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <memory>

#include "platform/files/file_system.h"

namespace manuscript::checks {

void WindowTest::SetUp() {
  plat::setProgramFolder(folder.path());
  plat::setBackendOverride(plat::recorderFactory(recording));
  // Every message is logged. An Ok-only box gets Ok. A Yes/No question takes the next queued
  // answer, or No once the queue is empty.
  plat::ui::setMessageHook([this](const plat::ui::MessageRequest& request) {
    messages.push_back(request);
    if (request.buttons == plat::ui::MessageButtons::Ok) return plat::ui::MessageAnswer::Ok;
    if (answers.empty()) return plat::ui::MessageAnswer::No;
    const plat::ui::MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  });
  // Returns dialogAnswer as it stands at that moment, so a test may change it between prints.
  plat::ui::setPrinterDialogHook([this] {
    ++dialogsShown;
    return dialogAnswer;
  });
}

Genmain& WindowTest::window() {
  if (!window_) window_ = std::make_unique<Genmain>(folder.path());
  return *window_;
}

void WindowTest::click(const char* name) {
  // A missing control has already failed the test inside control, so nothing is clicked.
  if (auto* button = control<QAbstractButton>(name)) {
    EXPECT_TRUE(button->isEnabled()) << name << " is disabled";
    button->click();
  }
}

QString WindowTest::textOf(const char* name) {
  QObject* object = window().findChild<QObject*>(name);
  EXPECT_NE(object, nullptr) << name;
  // Tries line edit, label and button in that order; any other kind of control gives an empty
  // string.
  if (auto* box = qobject_cast<QLineEdit*>(object)) return box->text();
  if (auto* label = qobject_cast<QLabel*>(object)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text();
  return {};
}

bool WindowTest::enabled(const char* name) {
  auto* widget = control<QWidget>(name);
  return widget && widget->isEnabled();
}

bool WindowTest::checked(const char* name) {
  auto* button = control<QAbstractButton>(name);
  return button && button->isChecked();
}

void WindowTest::whenModalShown(const std::function<void(QWidget*)>& act) {
  // Polls every 10 ms. After 500 empty ticks, about five seconds, the timer stops and `act` never
  // runs. The timer has no parent and is freed by deleteLater on both paths.
  auto* timer = new QTimer;
  timer->setInterval(10);
  auto ticks = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, act, ticks] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
      if (++*ticks < 500) return;
      timer->stop();  // no window came: the test's checks say so
      timer->deleteLater();
      return;
    }
    timer->stop();
    timer->deleteLater();
    act(modal);
    // A window that `act` left open fails the test and is closed, so the event loop that showed it
    // can return.
    if (modal->isVisible()) {
      ADD_FAILURE() << "the modal window " << modal->objectName().toStdString() << " was left open";
      modal->close();
    }
  });
  timer->start();
}

}  // namespace manuscript::checks
