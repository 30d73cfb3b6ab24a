#pragma once
// The fixture of the easy-print window tests: the main window in its initial state over a
// folder that holds a word list of 23 lines ("words.dat") and one of 20 ("short.dat").

#include "wordlist/easyprint/windows/easy_main.h"
#include "wordlist/tests/support/main_window_test.h"

namespace easyprint::checks {

class EasyWindowTest : public wordlist::checks::MainWindowTest<EasyMain, makeEasyMainWindow> {
 protected:
  void fillFolder() override {
    wordlist::checks::copyFixture("kanji23.dat", folder(), "words.dat");
    wordlist::checks::copyFixture("kanji20.dat", folder(), "short.dat");
  }
};

}  // namespace easyprint::checks
