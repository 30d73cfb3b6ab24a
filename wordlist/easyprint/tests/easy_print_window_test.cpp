// Printing from the easy-print printer's window: the printer dialog, the one failure message,
// and both sheets in both answer modes printed to PDF files and read back.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

#include "platform/testing/temp_folder.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/easyprint/tests/support/easy_window_test.h"

namespace easyprint {
namespace {

using plat::testkit::runCommand;
using wordlist::checks::fixtureLines;
namespace fs = std::filesystem;

class EasyPrintWindow : public checks::EasyWindowTest {
 protected:
  void open(const QString& name) { controls().panel().openChosenFile(name); }
  // The sheet as the user finds it in the list, by its caption; the answers box, the red box.
  void choose(EasySheet sheet, bool answers, bool red) {
    auto* sheets = control<QComboBox>("youshi");
    const int item = sheets->findText(easySheetRow(sheet).caption);
    ASSERT_GE(item, 0) << easySheetRow(sheet).caption;
    sheets->setCurrentIndex(item);
    control<QCheckBox>("Check1")->setChecked(answers);
    control<QCheckBox>("Check2")->setChecked(red);
  }
  void print() { control<QToolButton>("insatsu1")->click(); }
};

TEST_F(EasyPrintWindow, ACancelledDialogOrNoListInTheFolderSaysTheOneMessageAndPrintsNothing) {
  const auto recording = recordPrints(std::nullopt);
  open("words.dat");
  print();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(messages, QStringList{wordlist::kNoDataOrCancelledMessage});
  EXPECT_EQ(recording->jobsBegun(), 0);

  messages.clear();
  fs::remove(folder() / "kkwo.da1");
  const auto accepted = recordPrints(plat::ui::PrinterChoice{});
  print();
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(messages, QStringList{wordlist::kNoDataOrCancelledMessage});
  EXPECT_EQ(accepted->jobsBegun(), 0);
}

TEST_F(EasyPrintWindow, AListTooShortForTheAnswersSaysTheOneMessageAfterThePlainSheetWent) {
  const auto recording = recordPrints(plat::ui::PrinterChoice{.copies = 2});
  open("short.dat");
  print();
  EXPECT_EQ(messages, QStringList{wordlist::kNoDataOrCancelledMessage});
  EXPECT_EQ(recording->jobsEnded(), 1);
  EXPECT_EQ(recording->jobsAborted(), 1);
  EXPECT_EQ(recording->of(plat::RecordedOp::Kind::Begin).front().setup.copies, 2);  // the dialog's copies
  EXPECT_FALSE(plat::printer().jobOpen());
}

// A text without its blanks, ideographic ones too, and line ends: how it reads back from a PDF,
// where a vertical run comes out a character a line.
std::string letters(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "　") == 0) {
      i += 2;
    } else if (text[i] != ' ' && text[i] != '\n' && text[i] != '\f') {
      out += text[i];
    }
  }
  return out;
}

// What a printed PDF holds: its pages, its letters, and how many of its pixels at 30 dpi are red.
struct PdfReading {
  int pages = 0;
  std::string letters;
  int redPixels = 0;
};

PdfReading readBack(const fs::path& pdf) {
  PdfReading reading;
  const std::string info = runCommand("pdfinfo '" + pdf.string() + "'");
  if (const auto at = info.find("Pages:"); at != std::string::npos) reading.pages = std::atoi(info.c_str() + at + 6);
  reading.letters = letters(runCommand("pdftotext -raw -enc UTF-8 '" + pdf.string() + "' -"));
  const fs::path image = pdf.parent_path() / "page";
  runCommand("pdftoppm -r 30 -png -singlefile '" + pdf.string() + "' '" + image.string() + "'");
  const QImage page(QString::fromStdString(image.string() + ".png"));
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 120 && c.blue() < 120) ++reading.redPixels;
    }
  fs::remove(image.string() + ".png");
  return reading;
}

TEST_F(EasyPrintWindow, BothSheetsPrintToPdfInBothAnswerModesInRedOrBlack) {
  const fs::path pdfs = folder() / "pdf";
  fs::create_directory(pdfs);
  setenv("PLOVANA_PDF_DIR", pdfs.c_str(), 1);
  std::vector<std::string> words;
  for (const auto& line : fixtureLines("kanji23.dat")) words.push_back(letters(line));
  open("words.dat");
  const struct {
    EasySheet sheet;
    bool answers, red;
    size_t documents;
  } cases[] = {{EasySheet::AnswersOnSecondSheet, false, false, 1}, {EasySheet::AnswersOnSecondSheet, true, false, 2},
               {EasySheet::AnswersOnSecondSheet, true, true, 2},   {EasySheet::AnswerStrip, false, true, 1},
               {EasySheet::AnswerStrip, true, false, 1},           {EasySheet::AnswerStrip, true, true, 1}};
  for (const EasySheetRow& row : kEasySheets) {
    EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const auto& c) { return c.sheet == row.sheet; }))
        << row.caption << ": no print of it to PDF";
  }
  for (const auto& c : cases) {
    const EasySheetRow& row = easySheetRow(c.sheet);
    const std::string where = std::string(row.caption) + (c.answers ? " answers" : "") + (c.red ? " red" : "");
    for (const auto& f : fs::directory_iterator(pdfs)) fs::remove(f.path());
    choose(c.sheet, c.answers, c.red);
    print();
    ASSERT_TRUE(messages.isEmpty()) << where;
    std::vector<fs::path> files;
    for (const auto& f : fs::directory_iterator(pdfs)) files.push_back(f.path());
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), c.documents) << where;
    std::vector<PdfReading> read;
    for (const auto& f : files) read.push_back(readBack(f));
    for (const auto& r : read) {
      EXPECT_EQ(r.pages, 1) << where;
      EXPECT_NE(r.letters.find("点"), std::string::npos) << where;  // the frame
      for (int line : {0, 3, 12}) EXPECT_NE(r.letters.find(words[static_cast<size_t>(line)]), std::string::npos) << where;
    }
    // The answers on the last document alone, the sheet's own where they go in its strip; red
    // only where the red box is ticked.
    const bool onTheSheet = c.answers && row.answers == wordlist::AnswerPlace::BottomStrip;
    EXPECT_EQ(read.front().letters.find(words[22]) != std::string::npos, onTheSheet) << where;
    EXPECT_EQ(read.back().letters.find(words[22]) != std::string::npos, c.answers) << where;
    for (size_t i = 0; i + 1 < read.size(); ++i) EXPECT_EQ(read[i].redPixels, 0) << where;
    EXPECT_EQ(read.back().redPixels > 0, c.answers && c.red) << where << " " << read.back().redPixels;
  }
}

}  // namespace
}  // namespace easyprint
