#pragma once
// The easy-print printer's main window `kkwomain`: the word-list panel (browser, the list that
// prints with its name and path, shuffle, printer font, editor) and the printer's own choices:
// the sheet, whether and in which colour its answers print, the paper size, and the print button.

#include <QWidget>
#include <memory>

#include "platform/print/paper_scale.h"
#include "platform/ui/option_group.h"
#include "platform/ui/process.h"
#include "wordlist/core/word_list_files.h"
#include "wordlist/easyprint/core/easy_sheets.h"
#include "wordlist/windows/main_window_host.h"
#include "wordlist/windows/word_list_panel.h"

class QCheckBox;
class QComboBox;

namespace plat::ui {
class SingleInstanceLock;
}

namespace easyprint {

inline constexpr const char* kEasyMainCaption = "Easivel";
inline constexpr const char* kEasyProgramTitle = "Easivel";
inline constexpr const char* kEasyAlreadyRunning = plat::ui::kAlreadyRunning;
inline constexpr const char* kEasyLockName = "easivel";
// The main window and the editor share these files.
inline constexpr wordlist::WorkingFileNames kEasyFiles{.workingCopy = "kkwo.da1", .shuffleTemp = "kkwo.da0"};

inline constexpr wordlist::MainWindowSpec kEasyMainSpec{
    .objectName = "kkwomain", .outerWidthTwips = 11175, .outerHeightTwips = 8190, .minimiseBox = true};

// The word-list panel of the easy-print printer, its editor and its wait notice of 300 ms.
const wordlist::WordListPanelSettings& easyPanelSettings();

// The window's controls, made anew for each showing of `kkwomain`.
class EasyMain : public QWidget {
  Q_OBJECT

 public:
  explicit EasyMain(wordlist::MainWindowHost& host);

  wordlist::WordListPanel& panel() const { return *panel_; }

  EasySheet sheet() const;
  EasyAnswers answers() const;
  plat::ScaledPaper paper() const;

  // The print button: the printer dialog, then the sheet and, where asked, its answers.
  void print();

 private:
  wordlist::WordListPanel* panel_;
  QComboBox* sheets_;
  QCheckBox* printAnswers_;
  QCheckBox* redAnswers_;
  std::unique_ptr<plat::ui::OptionGroup<plat::ScaledPaper>> papers_;
};

// The main window in its initial state.
std::unique_ptr<wordlist::MainWindowHost> makeEasyMainWindow();

// Start-up: null, after the message, when another copy holds `lock`.
std::unique_ptr<QWidget> startEasyPrinter(const plat::ui::SingleInstanceLock* lock);

}  // namespace easyprint
