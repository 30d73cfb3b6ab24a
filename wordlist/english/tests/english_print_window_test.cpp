// Printing from the English-word printer's window: the printer dialog and the one failure
// message, what the window's choices print, and every sheet printed to PDF and read back.
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <cstdlib>

#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/dialogs.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/english/windows/english_main.h"
#include "wordlist/tests/support/main_window_test.h"
#include "wordlist/tests/support/word_list_test.h"
#include "wordlist/windows/browser.h"

namespace english {
namespace {

using plat::testkit::runCommand;
using wordlist::checks::copyFixture;
namespace fs = std::filesystem;

fs::path englishFixture(const std::string& name) { return fs::path(ENGLISH_TEST_DATA) / name; }

class EnglishPrintWindow : public wordlist::checks::MainWindowTest<EnglishMain, makeEnglishMainWindow> {
 protected:
  // Gives each test's folder the animals.dat list from the English test data.
  void fillFolder() override { fs::copy_file(englishFixture("animals.dat"), folder() / "animals.dat"); }
  void open(const QString& name) {
    // The browser lists files only on a refresh, so a file copied in after the window started must
    // be refreshed before clickFile can find it.
    controls().panel().browser()->refreshFiles();
    clickFile(name);
  }
  void click(const char* name) { window->findChild<QAbstractButton*>(name)->click(); }
  void print() { click("insatsu1"); }
};

// A printer dialog that returns no choice must show once, begin no job and produce the single
// shared failure message.
TEST_F(EnglishPrintWindow, ACancelledPrinterDialogPrintsNothingAndSaysTheOneMessage) {
  const auto recording = recordPrints(std::nullopt);
  open("animals.dat");
  print();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(messages, QStringList{wordlist::kNoDataOrCancelledMessage});
  EXPECT_EQ(recording->jobsBegun(), 0);
}

// Even with no list loaded, the printer dialog comes first, and only then does the missing data
// give the message.
TEST_F(EnglishPrintWindow, WithNoListOpenedTheDialogShowsFirstThenTheMessage) {
  const auto recording = recordPrints();
  print();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(messages, QStringList{wordlist::kNoDataOrCancelledMessage});
  EXPECT_EQ(recording->jobsBegun(), 0);
}

TEST_F(EnglishPrintWindow, AListTooShortForItsPagesDiscardsTheJobAndSaysTheOneMessage) {
  const auto recording = recordPrints();
  copyFixture("kanji20.dat", folder(), "short.dat");
  open("short.dat");
  click("Option2");  // an answer page: lines 14 to 23
  print();
  EXPECT_EQ(messages, QStringList{wordlist::kNoDataOrCancelledMessage});
  EXPECT_EQ(recording->jobsAborted(), 1);
  EXPECT_EQ(recording->jobsEnded(), 0);
  // The window and its files are unchanged: the same list prints without the answer page.
  messages.clear();
  click("Option1");
  print();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(recording->jobsEnded(), 1);
}

TEST_F(EnglishPrintWindow, TheWindowsChoicesAndAShuffledOrderArePrinted) {
  const auto recording = recordPrints(plat::ui::PrinterChoice{.copies = 2});
  open("animals.dat");
  click("Command2");
  // The text is read after the shuffle and before printing, then split on LF, so shown[3] is the
  // shuffled list's fourth line as the print should use it.
  const QStringList shown = window->findChild<QPlainTextEdit*>("Text2")->toPlainText().split('\n');
  click("Option6");  // sheet 2
  click("Option7");  // answers at the right
  click("Option9");  // "Namae"
  click("Option12");  // B5
  window->findChild<QCheckBox*>("Check1")->setChecked(true);
  print();
  ASSERT_TRUE(messages.isEmpty());
  ASSERT_EQ(recording->jobsEnded(), 1);
  // The number of copies chosen in the dialog reaches the job's setup.
  EXPECT_EQ(recording->of(plat::RecordedOp::Kind::Begin)[0].setup.copies, 2);
  EXPECT_EQ(recording->pageCount(1), 2);  // the sheet and the practice page
  const auto texts = recording->texts(1, 1);
  // Sheet 2 prints 13 word texts, one label, the 10 answers at the right and 13 frame texts, in
  // that order of recording.
  ASSERT_EQ(texts.size(), 13u + 1u + 10u + 13u);  // words, label, answers, frame
  EXPECT_EQ(texts[4].text, shown[3].toStdString());    // the first question in the shuffled order
  EXPECT_EQ(texts[14].text, shown[13].toStdString());  // and its answer beside it
  // The answer column on sheet 2 starts at x 130 mm on B5, which Option12 chose.
  EXPECT_NEAR(texts[14].x1, 130, 0.05);
  EXPECT_NE(recording->findText("Namae"), nullptr);
  // The practice page holds ten rulings of four lines each, so it has 40 lines.
  EXPECT_EQ(recording->lines(1, 2).size(), 40u);
}

TEST_F(EnglishPrintWindow, AFontChosenInTheDialogPrintsOnEveryPage) {
  const auto recording = recordPrints();
  plat::ui::setFontDialogHook([](const plat::FontSpec& initial) {
    plat::ChosenFont choice{.font = initial};
    choice.font.name = "ＭＳ 明朝";
    // The size 30 is larger than any text's own size, so the EXPECT_LT below shows that each text
    // set its size while the face still followed the choice.
    choice.font.size = 30;  // every text sets its own size
    return std::optional<plat::ChosenFont>(choice);
  });
  // The font is chosen before any list is opened, so the choice must outlive the loading of the
  // list.
  click("Command4");
  open("animals.dat");
  click("Option2");
  window->findChild<QCheckBox*>("Check1")->setChecked(true);
  print();
  // The answer page together with the practice page gives three pages: the sheet, the practice
  // page and the answer page.
  ASSERT_EQ(recording->pageCount(1), 3);
  for (const auto& text : recording->texts(1)) {
    EXPECT_EQ(text.font.name, "ＭＳ 明朝") << text.text;
    EXPECT_LT(text.font.size, 30) << text.text;
  }
}

// The text of each page of a PDF, without blanks and line ends.
std::vector<std::string> pdfPageLetters(const fs::path& pdf) {
  // -layout keeps each page's text together, UTF-8 keeps the Japanese readable, and "-" sends the
  // text to stdout. pdftotext ends every page with a form feed.
  const std::string text = runCommand("pdftotext -layout -enc UTF-8 '" + pdf.string() + "' -");
  // The list starts with one empty page, and each form feed opens the next. Only ASCII blanks and
  // LF are dropped, so spacing from the layout cannot split a searched phrase.
  std::vector<std::string> pages(1);
  for (char c : text) {
    if (c == '\f') pages.emplace_back();
    else if (c != ' ' && c != '\n') pages.back() += c;
  }
  // For example, "a\fb\f" yields "a", "b" and "", and the trailing empty entry is removed here.
  pages.pop_back();  // after the last page's form feed
  return pages;
}

TEST_F(EnglishPrintWindow, EverySheetAndPagePrintsToPdfWithItsWords) {
  const fs::path pdfs = folder() / "pdf";
  // Sends the printed output to a PDF folder of this test's own, overwriting any earlier value.
  setenv("PLOVANA_PDF_DIR", pdfs.c_str(), 1);
  open("animals.dat");
  const struct {
    const char* name;
    std::vector<const char*> clicks;
    // Every case sets the practice-page check itself, because the window keeps each earlier case's
    // choices.
    bool practicePage;
    // Texts each page must show and must not show.
    std::vector<std::vector<std::string>> shows;
    std::vector<std::vector<std::string>> hides;
  } cases[] = {
      {"sheet 1", {"Option5", "Option1"}, false, {{"どうぶつ", "いぬ", "うさぎ", "Name", "点", "◆練習をしましょう。"}}, {{"dog"}}},
      {"sheet 1 with the answers at the foot", {"Option5", "Option4"}, false,
       {{"いぬ", "dog", "rabbit", "◆答え合わせをしましょう。"}}, {{"◆練習をしましょう。"}}},
      {"sheet 1, practice page and answer page", {"Option5", "Option2"}, true,
       {{"いぬ", "◆練習をしましょう。"}, {}, {"◆答え合わせをしましょう。", "dog", "rabbit"}}, {{"dog"}, {"いぬ", "dog"}, {"いぬ"}}},
      {"sheet 2 with the answers at the right", {"Option6", "Option7"}, false,
       {{"いぬ", "dog", "rabbit", "◆答え合わせをしましょう。", "⑩"}}, {{}}},
      {"sheet 2 and the practice print", {"Option6", "Option3", "Option9"}, false,
       {{"いぬ", "Namae"}, {"・", "Namae", "◆練習をしましょう。", "dog", "rabbit"}}, {{"dog"}, {"いぬ", "点"}}},
  };
  for (const auto& c : cases) {
    // Emptying the folder before each case ensures that the one file found is this case's
    // document.
    fs::remove_all(pdfs);
    for (const char* name : c.clicks) click(name);
    window->findChild<QCheckBox*>("Check1")->setChecked(c.practicePage);
    print();
    ASSERT_TRUE(messages.isEmpty()) << c.name;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(pdfs)) files.push_back(entry.path());
    // One print makes one document holding all of its pages.
    ASSERT_EQ(files.size(), 1u) << c.name;  // one document
    const fs::path pdf = files.front();
    const auto pages = pdfPageLetters(pdf);
    // Each `hides` list must have one entry per page, even an empty one, because it is indexed by
    // the same page number.
    ASSERT_EQ(pages.size(), c.shows.size()) << c.name;
    for (size_t p = 0; p < pages.size(); ++p) {
      const std::string where = std::string(c.name) + " page " + std::to_string(p + 1) + ": ";
      for (const auto& text : c.shows[p]) EXPECT_NE(pages[p].find(text), std::string::npos) << where << text;
      for (const auto& text : c.hides[p]) EXPECT_EQ(pages[p].find(text), std::string::npos) << where << text;
    }
  }
}

}  // namespace
}  // namespace english
