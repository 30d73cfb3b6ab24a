#pragma once
// The fixture of the easy-print window tests: the main window in its initial state over a
// folder that holds a word list of 23 lines ("words.dat") and one of 20 ("short.dat").

#include <QString>
#include <memory>
#include <optional>

#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/ui/dialogs.h"
#include "wordlist/easyprint/windows/easy_main.h"
#include "wordlist/tests/support/word_list_test.h"

namespace easyprint::checks {

class EasyWindowTest : public wordlist::checks::WordListTest {
 protected:
  void SetUp() override {
    WordListTest::SetUp();
    wordlist::checks::copyFixture("kanji23.dat", folder(), "words.dat");
    wordlist::checks::copyFixture("kanji20.dat", folder(), "short.dat");
    window = makeEasyMainWindow();
    window->show();
  }
  void TearDown() override {
    window.reset();
    WordListTest::TearDown();
  }
  template <class T>
  T* control(const char* name) const {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  EasyMain& controls() const { return *qobject_cast<EasyMain*>(window->content()); }
  // Jobs go to a recording; the printer dialog answers `choice` and counts its showings.
  std::shared_ptr<plat::Recording> recordPrints(std::optional<plat::ui::PrinterChoice> choice) {
    auto recording = std::make_shared<plat::Recording>();
    plat::setBackendOverride(plat::recorderFactory(recording));
    plat::ui::setPrinterDialogHook([this, choice] {
      ++dialogs;
      return choice;
    });
    return recording;
  }

  std::unique_ptr<wordlist::MainWindowHost> window;
  int dialogs = 0;
};

}  // namespace easyprint::checks
