#pragma once
// The kanji printer's main window `kkwomain`: the word-list panel (browser, the list that
// prints, shuffle, printer font, editor) and the kanji printer's own choices: sheet type,
// practice squares, paper size, answers, and the print button.

#include <QWidget>
#include <memory>

#include "platform/print/paper_scale.h"
#include "platform/ui/option_group.h"
#include "platform/ui/process.h"
#include "wordlist/core/word_list_files.h"
#include "wordlist/kanji/core/kanji_sheets.h"
#include "wordlist/windows/main_window_host.h"
#include "wordlist/windows/word_list_panel.h"

class QCheckBox;
class QComboBox;

namespace plat::ui {
class SingleInstanceLock;
}

namespace kanji {

inline constexpr const char* kKanjiMainCaption = "漢字プリント自動作成　Glyphet";
inline constexpr const char* kKanjiProgramTitle = "Glyphet";
inline constexpr const char* kKanjiAlreadyRunning = plat::ui::kAlreadyRunningSentence;
// The main window and the editor share these files.
inline constexpr wordlist::WorkingFileNames kKanjiFiles{.workingCopy = "kkwo.da1", .shuffleTemp = "kkwo.da0"};

inline constexpr wordlist::MainWindowSpec kKanjiMainSpec{
    .objectName = "kkwomain", .outerWidthTwips = 11220, .outerHeightTwips = 8250};

// The word-list panel of the kanji printer, its editor and its wait notice of 700 ms.
const wordlist::WordListPanelSettings& kanjiPanelSettings();

// The window's controls, made anew for each showing of `kkwomain`.
class KanjiMain : public QWidget {
  Q_OBJECT

 public:
  explicit KanjiMain(wordlist::MainWindowHost& host);

  wordlist::WordListPanel& panel() const { return *panel_; }

  KanjiSheet sheetType() const;
  plat::ScaledPaper paper() const;
  KanjiAnswerMode answerMode() const;
  bool practiceSquares() const;

  // The print button: the printer dialog, then the sheet and the pages the options ask for.
  void print();

 private:
  wordlist::WordListPanel* panel_;
  QComboBox* sheetTypes_;
  QCheckBox* squares_;
  std::unique_ptr<plat::ui::OptionGroup<plat::ScaledPaper>> papers_;
  std::unique_ptr<plat::ui::OptionGroup<KanjiAnswerMode>> answers_;
};

// The main window in its initial state.
std::unique_ptr<wordlist::MainWindowHost> makeKanjiMainWindow();

// Start-up: null, after the message, when another copy holds `lock`.
std::unique_ptr<QWidget> startKanjiPrinter(const plat::ui::SingleInstanceLock* lock);

}  // namespace kanji
