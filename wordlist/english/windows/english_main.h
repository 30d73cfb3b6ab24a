#pragma once
// The English-word printer's main window `eimain`: the word-list panel (browser, the list
// that prints, shuffle, printer font, editor) and the printer's own choices: sheet, practice
// page, answers, name label, paper size, and the print button.

#include <QWidget>
#include <memory>

#include "platform/print/paper_scale.h"
#include "platform/ui/option_group.h"
#include "platform/ui/process.h"
#include "wordlist/english/core/english_choices.h"
#include "wordlist/windows/main_window_host.h"
#include "wordlist/windows/word_list_panel.h"

class QCheckBox;

namespace plat::ui {
class SingleInstanceLock;
}

namespace english {

inline constexpr const char* kEnglishMainCaption = "英単語プリント自動作成　Vocarel";
inline constexpr const char* kEnglishProgramTitle = "Vocarel";
inline constexpr const char* kEnglishAlreadyRunning = plat::ui::kAlreadyRunning;

inline constexpr wordlist::MainWindowSpec kEnglishMainSpec{
    .objectName = "eimain", .outerWidthTwips = 11175, .outerHeightTwips = 7515};

// The word-list panel of the English-word printer: the main window's working copy "ekwo.da1",
// the editor's own "vocarel.da1", one shuffle temporary file "vocarel.da0" for both, and the
// wait notice of 700 ms.
const wordlist::WordListPanelSettings& englishPanelSettings();

// The window's controls, made anew for each showing of `eimain`.
class EnglishMain : public QWidget {
  Q_OBJECT

 public:
  explicit EnglishMain(wordlist::MainWindowHost& host);

  wordlist::WordListPanel& panel() const { return *panel_; }

  EnglishSheetType sheetType() const;
  EnglishAnswerMode answerMode() const;
  EnglishNameLabel nameLabel() const;
  plat::ScaledPaper paper() const;
  bool practicePage() const;

  // The print button: the printer dialog, then the sheet and the pages the options ask for.
  void print();

 private:
  // The answers that can stand on the same sheet follow the sheet; a new sheet prints none.
  void followSheet(EnglishSheetType sheet);

  wordlist::WordListPanel* panel_;
  std::unique_ptr<plat::ui::OptionGroup<EnglishSheetType>> sheets_;
  QCheckBox* practicePage_;
  std::unique_ptr<plat::ui::OptionGroup<EnglishAnswerMode>> answers_;
  std::unique_ptr<plat::ui::OptionGroup<EnglishNameLabel>> names_;
  std::unique_ptr<plat::ui::OptionGroup<plat::ScaledPaper>> papers_;
};

// The main window in its initial state.
std::unique_ptr<wordlist::MainWindowHost> makeEnglishMainWindow();

// Start-up: null, after the message, when another copy holds `lock`.
std::unique_ptr<QWidget> startEnglishPrinter(const plat::ui::SingleInstanceLock* lock);

}  // namespace english
