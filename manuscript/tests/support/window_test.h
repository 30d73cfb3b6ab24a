#pragma once
// Helpers of the window tests: a main window on a program folder of the test's own, message
// boxes and the printer dialog answered by the test, every print job recorded.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "manuscript/windows/genmain.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/windows.h"

namespace manuscript::checks {

class WindowTest : public plat::testkit::PlatformTest {
 protected:
  void SetUp() override;

  // The window, made on first use (after the test has put its files in the folder).
  Genmain& window();
  // A control of the window by its name; fails the test when there is none.
  template <class Control>
  Control* control(const char* name) {
    auto* c = window().findChild<Control*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  void click(const char* name);
  QString textOf(const char* name);
  bool enabled(const char* name);
  bool checked(const char* name);

  // Runs `act` on the modal window once it is shown (from within the event loop that shows it).
  // `act` must close it; a window left open is rejected and the test fails.
  static void whenModalShown(const std::function<void(QWidget*)>& act);

  plat::testkit::TempFolder folder;
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
  std::vector<plat::ui::MessageRequest> messages;
  std::deque<plat::ui::MessageAnswer> answers;  // to Yes/No questions, in turn; No when none is left
  std::optional<plat::ui::PrinterChoice> dialogAnswer = plat::ui::PrinterChoice{};  // nullopt: cancelled
  int dialogsShown = 0;

 private:
  std::unique_ptr<Genmain> window_;
};

}  // namespace manuscript::checks
