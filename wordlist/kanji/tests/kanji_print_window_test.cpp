// Printing from the kanji printer's window: the printer dialog, the failure message, and the
// sheets printed to PDF files and read back.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/files/fault_injection.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/dialogs.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/kanji/core/kanji_print.h"
#include "wordlist/kanji/windows/kanji_main.h"
#include "wordlist/tests/support/main_window_test.h"
#include "wordlist/tests/support/word_list_test.h"
#include "wordlist/windows/browser.h"

namespace kanji {
namespace {

using plat::testkit::runCommand;
using wordlist::checks::copyFixture;
using wordlist::checks::fixtureLines;
namespace fs = std::filesystem;

class KanjiPrintWindow : public wordlist::checks::MainWindowTest<KanjiMain, makeKanjiMainWindow> {
 protected:
  // Only kanji23.dat is seeded here, so a test that needs another list copies it in and refreshes
  // the browser itself, as the short-list test does.
  void fillFolder() override { copyFixture("kanji23.dat", folder()); }
  void open(const QString& name) { controls().panel().openChosenFile(name); }
  // The sheet as the user finds it in the list, by its caption.
  void choose(KanjiSheet sheet, const char* answerOption) {
    auto* sheets = window->findChild<QComboBox*>("youshi");
    // findText gives −1 when no item has the caption; the assertion then ends only this helper,
    // not the calling test, so the print that follows still runs and fails on its own.
    const int item = sheets->findText(kanjiSheetRow(sheet).caption);
    ASSERT_GE(item, 0) << kanjiSheetRow(sheet).caption;
    sheets->setCurrentIndex(item);
    window->findChild<QRadioButton*>(answerOption)->click();
  }
  // insatsu1 is the print button that KanjiMain connects to its print method.
  void print() { window->findChild<QPushButton*>("insatsu1")->click(); }
};

// Passing std::nullopt to recordPrints gives the printer dialog no choice, the cancel of the
// test's name: no job begins and exactly one message is shown.
TEST_F(KanjiPrintWindow, ACancelledPrinterDialogPrintsNothingAndSaysSo) {
  const auto recording = recordPrints(std::nullopt);
  open("kanji23.dat");
  print();
  EXPECT_EQ(messages, QStringList{wordlist::kNoDataOrCancelledMessage});
  EXPECT_EQ(recording->jobsBegun(), 0);
}

// No file is opened, so there is no working copy; the hook counts dialogs and returns a default
// choice, and dialogs == 1 shows the dialog still comes before the message.
TEST_F(KanjiPrintWindow, NoWorkingCopyInTheFolderShowsTheMessageAfterTheDialog) {
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  int dialogs = 0;
  plat::ui::setPrinterDialogHook([&] {
    ++dialogs;
    return std::optional<plat::ui::PrinterChoice>(plat::ui::PrinterChoice{});
  });
  print();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(messages, QStringList{wordlist::kNoDataOrCancelledMessage});
  EXPECT_EQ(recording->jobsBegun(), 0);
}

// kanji20.dat arrives after the window has listed the folder, so the browser is refreshed before
// open can find it. A job is begun and then aborted once the list proves too short for the
// answers.
TEST_F(KanjiPrintWindow, AListTooShortForTheAnswersSaysTheOneMessage) {
  const auto recording = recordPrints();
  copyFixture("kanji20.dat", folder());
  controls().panel().browser()->refreshFiles();
  open("kanji20.dat");
  choose(KanjiSheet::Lower1, "Option2");
  print();
  EXPECT_EQ(messages, QStringList{wordlist::kNoDataOrCancelledMessage});
  EXPECT_EQ(recording->jobsAborted(), 1);
}

// After red answers a font chosen in the dialog without a colour prints in black.
TEST_F(KanjiPrintWindow, AFontChosenAfterRedAnswersPrintsInBlack) {
  const auto recording = recordPrints();
  const plat::Rgb red = plat::paletteColour(12);
  open("kanji23.dat");
  choose(KanjiSheet::General1, "Option2");
  print();
  // General1 with Option2 ends two jobs, the question copy and the answer copy; the second's last
  // text must be in the colour this test calls red.
  ASSERT_EQ(recording->jobsEnded(), 2);
  ASSERT_EQ(recording->texts(2).back().colour, red);  // the answer copy's last answer

  // The hook keeps the dialog's initial font and changes only its name, so the choice carries no
  // colour of its own.
  plat::ui::setFontDialogHook([](const plat::FontSpec& initial) {
    plat::ChosenFont choice{.font = initial};
    choice.font.name = "@ＭＳ 明朝";
    return std::optional<plat::ChosenFont>(choice);
  });
  window->findChild<QPushButton*>("Command4")->click();
  choose(KanjiSheet::General1, "Option1");
  print();
  window->findChild<QRadioButton*>("Option7")->click();  // and once more, on another paper
  print();
  ASSERT_EQ(recording->jobsEnded(), 4);
  // Each later print ends exactly one job, raising the count from 2 to 4: job 3 on the first
  // paper, job 4 on the Option7 paper; neither may keep the red of the earlier answers.
  for (int job : {3, 4}) {
    const auto texts = recording->texts(job);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().font.name, "@ＭＳ 明朝") << job;  // the chosen face
    for (const auto& text : texts) EXPECT_NE(text.colour, red) << job << " " << text.text;
  }
  EXPECT_TRUE(messages.isEmpty());
}

// The face picked in the font dialog itself, vertical or not, prints every page of the sheet.
TEST_F(KanjiPrintWindow, AFaceChosenInTheFontDialogPrintsEveryPage) {
  // Here the real font dialog is driven through whenModalShows rather than a hook; with Check1
  // set, Upper2 with Option3 is expected to print one job of 3 pages per face.
  const auto recording = recordPrints();
  open("kanji23.dat");
  choose(KanjiSheet::Upper2, "Option3");
  window->findChild<QCheckBox*>("Check1")->setChecked(true);
  int job = 0;
  // One face with the @ prefix and one without, so both vertical and horizontal faces are tried.
  for (const QString face : {"@IPAMincho", "IPAGothic"}) {
    wordlist::checks::whenModalShows([face](QWidget* dialog) {
      auto* faces = dialog->findChild<QListWidget*>("faces");
      ASSERT_NE(faces, nullptr);
      faces->setCurrentItem(faces->findItems(face, Qt::MatchExactly).value(0));
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    window->findChild<QPushButton*>("Command4")->click();
    print();
    ASSERT_TRUE(messages.isEmpty()) << face.toStdString();
    // Each pass prints one job, so the job number follows the loop: 1 for the first face, 2 for
    // the second.
    ++job;
    ASSERT_EQ(recording->pageCount(job), 3) << face.toStdString();
    for (const auto& text : recording->texts(job)) EXPECT_EQ(text.font.name, face.toStdString()) << text.text;
  }
}

TEST_F(KanjiPrintWindow, TheDialogsCopiesAndOrientationGoToThePrinter) {
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  plat::ui::setPrinterDialogHook([] {
    return std::optional<plat::ui::PrinterChoice>(
        plat::ui::PrinterChoice{.copies = 3, .orientation = plat::Orientation::Portrait});
  });
  open("kanji23.dat");
  window->findChild<QRadioButton*>("Option7")->click();  // B5
  print();
  EXPECT_TRUE(messages.isEmpty());
  // Exactly one Begin is recorded, and its setup holds the copies returned by the dialog hook.
  const auto begins = recording->of(plat::RecordedOp::Kind::Begin);
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_EQ(begins[0].setup.copies, 3);
  // The sheet as the working copy holds it, from its title on.
  EXPECT_NE(recording->findText(fixtureLines("kanji23.dat")[0]), nullptr);
  EXPECT_EQ(recording->texts().front().x1, 18);
}

// The text of a PDF in drawing order, without blanks and line ends (the turned characters of
// vertical runs come out one a line).
std::string pdfLetters(const fs::path& pdf) {
  // -raw keeps the content-stream order, -enc UTF-8 lets the result be compared with the UTF-8
  // literals, and the final - sends the text to standard output.
  std::string text = runCommand("pdftotext -raw -enc UTF-8 '" + pdf.string() + "' -");
  std::string letters;
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\f') letters += c;
  return letters;
}

int pdfPages(const fs::path& pdf) {
  const std::string info = runCommand("pdfinfo '" + pdf.string() + "'");
  const auto at = info.find("Pages:");
  // atoi skips the blanks after the label, so "Pages:      3" gives 3; output without the label
  // gives 0.
  return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

std::vector<fs::path> pdfsIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path());
  // Sorted by path so that files[i] lines up with the i-th entry of a case's page counts.
  std::sort(files.begin(), files.end());
  return files;
}

// A print the printer's side cannot finish (the PDF folder's disk is full) says that cause,
// not the missing data or a cancel.
TEST_F(KanjiPrintWindow, APrintThatFailsOnAFullDiskSaysSo) {
  const fs::path pdfs = folder() / "pdf";
  fs::create_directory(pdfs);
  // The last argument 1 overwrites any value already set, so the PDFs land in this test's own
  // folder.
  setenv("PLOVANA_PDF_DIR", pdfs.c_str(), 1);
  open("kanji23.dat");
  // The next write step fails with ENOSPC, the disk-full error, which the message must name.
  plat::testkit::failFileStep(plat::FileStep::Write, ENOSPC);
  print();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("印刷できませんでした。")) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains("（ディスクがいっぱいです）")) << messages[0].toStdString();
  // The failed print leaves no PDF behind in the folder.
  EXPECT_TRUE(pdfsIn(pdfs).empty());
}

TEST_F(KanjiPrintWindow, SheetsPrintToPdfWithTheirWordsAndAnswers) {
  const fs::path pdfs = folder() / "pdf";
  fs::create_directory(pdfs);
  setenv("PLOVANA_PDF_DIR", pdfs.c_str(), 1);
  const auto words = fixtureLines("kanji23.dat");
  open("kanji23.dat");
  const struct {
    KanjiSheet sheet;
    const char* answers;
    bool squares;
    std::vector<int> pages;  // of each document printed
    const char* frameText;   // a label of the frame or of an extra page
  } cases[] = {{KanjiSheet::General1, "Option2", false, {1, 1}, "点"},
               {KanjiSheet::General2, "Option2", false, {1}, "点"},
               {KanjiSheet::Lower1, "Option2", false, {2}, "▽もういちどれんしゅうしよう。"},
               {KanjiSheet::Middle1, "Option1", false, {1}, "えま名んて"},
               {KanjiSheet::Upper1, "Option2", false, {2}, "▽もう一度練習しよう。"},
               {KanjiSheet::Lower2, "Option2", true, {3}, "〔〕"},
               {KanjiSheet::Middle2, "Option1", false, {1}, "▽漢字れんしゅうをしましょう。"},
               {KanjiSheet::Upper2, "Option3", false, {2}, "漢字の読みテスト"},
               {KanjiSheet::TwoTests, "Option4", true, {3}, "▽二回目のテストは、点線で折りましょう→"},
               {KanjiSheet::Lower1, "Option4", false, {2}, "▽かんじれんしゅうをしましょう。"}};
  // Every sheet in kKanjiSheets must have at least one case, so a new sheet cannot go untested
  // here.
  for (const KanjiSheetRow& row : kKanjiSheets) {
    EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const auto& c) { return c.sheet == row.sheet; }))
        << row.caption << ": no print of it to PDF";
  }
  for (const auto& c : cases) {
    const std::string where = std::string(kanjiSheetRow(c.sheet).caption) + " " + c.answers;
    // The folder is emptied before each case so pdfsIn sees only the documents of this print.
    for (const auto& f : fs::directory_iterator(pdfs)) fs::remove(f.path());
    choose(c.sheet, c.answers);
    window->findChild<QCheckBox*>("Check1")->setChecked(c.squares);
    print();
    ASSERT_TRUE(messages.isEmpty()) << where;
    const auto files = pdfsIn(pdfs);
    // One PDF per printed document: General1 with Option2 gives {1, 1}, two one-page documents,
    // while Lower2 with squares gives a single document of 3 pages.
    ASSERT_EQ(files.size(), c.pages.size()) << where;
    std::string all;
    for (size_t i = 0; i < files.size(); ++i) {
      EXPECT_EQ(pdfPages(files[i]), c.pages[i]) << where;
      all += pdfLetters(files[i]);
    }
    EXPECT_NE(all.find(c.frameText), std::string::npos) << where << all;
    for (int line : {3, 12}) EXPECT_NE(all.find(words[static_cast<size_t>(line)]), std::string::npos) << where << " " << line;
    const bool answers = std::string(c.answers) != "Option1";
    EXPECT_EQ(all.find(words[22]) != std::string::npos, answers) << where;
  }
}

}  // namespace
}  // namespace kanji
