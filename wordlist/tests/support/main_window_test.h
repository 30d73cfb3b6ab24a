#pragma once
// The fixture of a word-list printer's main-window tests: the window in its start state over
// the test's own folder, its controls found by name, and print jobs recorded with the printer
// dialog answered.

#include <QListWidget>
#include <QString>
#include <memory>
#include <optional>

#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/ui/dialogs.h"
#include "wordlist/tests/support/word_list_test.h"
#include "wordlist/windows/main_window_host.h"

namespace wordlist::checks {

// `Content` is the program's controls inside the host; `makeWindow` makes the host.
template <class Content, std::unique_ptr<MainWindowHost> (*makeWindow)()>
class MainWindowTest : public WordListTest {
 protected:
  void SetUp() override {
    WordListTest::SetUp();
    fillFolder();
    window = makeWindow();
    window->show();
  }
  void TearDown() override {
    window.reset();
    WordListTest::TearDown();
  }
  // What the folder holds before the window is made; nothing by default.
  virtual void fillFolder() {}

  template <class T>
  T* control(const char* name) const {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  Content& controls() const { return *qobject_cast<Content*>(window->content()); }
  void clickFile(const QString& name) { clickListedFile(control<QListWidget>("File1"), name); }
  // Jobs go to a recording; the printer dialog answers with `choice` (none: cancelled) and
  // counts its showings in `dialogs`.
  std::shared_ptr<plat::Recording> recordPrints(std::optional<plat::ui::PrinterChoice> choice = plat::ui::PrinterChoice{}) {
    auto recording = std::make_shared<plat::Recording>();
    plat::setBackendOverride(plat::recorderFactory(recording));
    plat::ui::setPrinterDialogHook([this, choice] {
      ++dialogs;
      return choice;
    });
    return recording;
  }

  std::unique_ptr<MainWindowHost> window;
  int dialogs = 0;
};

}  // namespace wordlist::checks
