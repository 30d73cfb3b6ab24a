#pragma once
// The kanji printer's main window `kkwomain`: the browser, the preview of the list that
// prints, the shuffle, the sheet type, paper size, answers and practice squares, the printer
// font, the editor and the print button.

#include <QString>
#include <QWidget>
#include <memory>

#include "wordlist/core/paper_scale.h"
#include "wordlist/core/sheet_font.h"
#include "wordlist/core/word_list_files.h"
#include "wordlist/kanji/core/kanji_sheets.h"
#include "wordlist/windows/editor.h"
#include "wordlist/windows/main_window_host.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QComboBox;
class QLineEdit;

namespace plat::ui {
class SingleInstanceLock;
}

namespace wordlist {
class BandedTextBox;
class WordListBrowser;
}  // namespace wordlist

namespace kanji {

inline constexpr const char* kKanjiMainCaption = "漢字プリント自動作成　Glyphet";
inline constexpr const char* kKanjiProgramTitle = "Glyphet";
inline constexpr const char* kKanjiAlreadyRunning = "すでに実行されています。";
inline constexpr const char* kKanjiShuffleFailed = "並べ替えるデータが読み込まれていません。";
inline constexpr const char* kNoFileName = "*.DAT";
inline constexpr wordlist::WorkingFileNames kKanjiFiles{.workingCopy = "kkwo.da1", .shuffleTemp = "kkwo.da0"};

// The main window's frame and its wait notice of 700 ms.
inline constexpr wordlist::MainWindowSpec kKanjiMainSpec{
    .objectName = "kkwomain", .outerWidthTwips = 11220, .outerHeightTwips = 8250, .noticeMilliseconds = 700};

// The kanji printer's editor.
const wordlist::EditorSettings& kanjiEditorSettings();

// The window's controls, made anew for each showing of `kkwomain`.
class KanjiMain : public QWidget {
  Q_OBJECT

 public:
  explicit KanjiMain(wordlist::MainWindowHost& host);

  wordlist::WordListBrowser* browser() const { return browser_; }
  const wordlist::ChosenFont& chosenFont() const { return font_; }

  int sheetType() const;
  wordlist::PaperChoice paper() const;
  KanjiAnswerMode answerMode() const;
  bool practiceSquares() const;

  void openChosenFile(const QString& name);
  void shuffle();
  void chooseFont();
  void showEditor();
  // The print button: the printer dialog, then the sheet and the pages the options ask for.
  void print();

 private:
  wordlist::MainWindowHost& host_;
  wordlist::WordListBrowser* browser_;
  wordlist::BandedTextBox* preview_;
  QLineEdit* fileName_;
  QComboBox* sheetTypes_;
  QCheckBox* squares_;
  QButtonGroup* papers_;
  QButtonGroup* answers_;
  QPushButton* printButton_;
  QString opened_;  // the file whose text the preview shows
  wordlist::ChosenFont font_;
};

// The main window in its initial state.
std::unique_ptr<wordlist::MainWindowHost> makeKanjiMainWindow();

// Start-up: null, after the message, when another copy holds `lock`.
std::unique_ptr<QWidget> startKanjiPrinter(const plat::ui::SingleInstanceLock* lock);

}  // namespace kanji
