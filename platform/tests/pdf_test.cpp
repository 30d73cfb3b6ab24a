#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <regex>

#include "platform/files/file_system.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "platform/testing/case_blind_folder.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"

namespace plat {
namespace {

using Pdf = testkit::PlatformTest;

// Prints one page through a printer whose jobs go to `path`.
void printPage(const std::filesystem::path& path, int paperCode, const std::string& text) {
  setBackendOverride([path](const JobInfo&) { return std::make_unique<PdfBackend>(path); });
  Printer p;
  p.setPaperSize(paperCode);
  p.setFontSize(19);
  p.setCurrentX(38);
  p.setCurrentY(26);
  p.printLine(text);
  p.setDrawWidth(6);
  p.line(35, 24, 180, 24);
  p.endDoc();
}

TEST_F(Pdf, JapaneseTextReadsBackAsText) {
  testkit::TempFolder folder;
  const auto pdf = folder / "sheet.pdf";
  printPage(pdf, kPaperA4, "たしざん　◇たしざんをしましょう。");
  const std::string text = plat::testkit::runCommand("pdftotext -enc UTF-8 '" + pdf.string() + "' -");
  EXPECT_NE(text.find("たしざん"), std::string::npos) << text;
  EXPECT_NE(text.find("◇たしざんをしましょう。"), std::string::npos) << text;
}

// A grid that outlines its rows pass by pass draws most of its lines again as parts of lines
// already on the page: the PDF leaves those out, so it is no larger than the page drawn once.
TEST_F(Pdf, LinesAlreadyOnThePageAreNotWrittenAgain) {
  testkit::TempFolder folder;
  auto grid = [&](const std::string& name, int passes) {
    const auto pdf = folder / name;
    setBackendOverride([pdf](const JobInfo&) { return std::make_unique<PdfBackend>(pdf); });
    Printer p;
    for (int pass = 0; pass < passes; ++pass) {
      for (int row = 0; row <= 100; ++row) p.line(10, 20 + 2 * row, 190 - pass, 20 + 2 * row);
    }
    p.endDoc();
    return std::filesystem::file_size(pdf);
  };
  const auto once = grid("once.pdf", 1);
  const auto again = grid("again.pdf", 60);
  EXPECT_LE(again, once + 64) << "the 6,000 lines drawn again are not in the file";
  // The page is the same to the eye.
  const std::string onceText = plat::testkit::runCommand("pdftoppm -r 30 -gray '" + (folder / "once.pdf").string() + "' | md5sum");
  const std::string againText = plat::testkit::runCommand("pdftoppm -r 30 -gray '" + (folder / "again.pdf").string() + "' | md5sum");
  EXPECT_EQ(onceText, againText);
}

TEST_F(Pdf, PaperCodesGiveTheJisSizes) {
  testkit::TempFolder folder;
  // Millimetres of A4, JIS B5 and JIS B4 (not the ISO B sizes, 176 x 250 and 250 x 353).
  const struct {
    int code;
    double widthMm, heightMm;
  } cases[] = {{kPaperA4, 210, 297}, {kPaperB5, 182, 257}, {kPaperB4, 257, 364}};
  for (const auto& c : cases) {
    const auto pdf = folder / ("paper" + std::to_string(c.code) + ".pdf");
    printPage(pdf, c.code, "x");
    const std::string info = plat::testkit::runCommand("pdfinfo '" + pdf.string() + "'");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts"))) << info;
    // The PDF page is given in whole points.
    EXPECT_NEAR(std::stod(m[1]), c.widthMm * 72 / 25.4, 0.5) << c.code;
    EXPECT_NEAR(std::stod(m[2]), c.heightMm * 72 / 25.4, 0.5) << c.code;
  }
}

TEST_F(Pdf, TextStandsWhereItWasPut) {
  testkit::TempFolder folder;
  const auto pdf = folder / "pos.pdf";
  printPage(pdf, kPaperA4, "ABC");
  // pdftotext -bbox gives the word box in points from the top-left corner.
  const std::string xml = plat::testkit::runCommand("pdftotext -bbox '" + pdf.string() + "' -");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(xml, m, std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>ABC<")));
  const double xMm = std::stod(m[1]) * 25.4 / 72;
  EXPECT_NEAR(xMm, 38, 0.6);
  const double yMm = std::stod(m[2]) * 25.4 / 72;
  EXPECT_NEAR(yMm, 26, 1.5);
}

// Each print of a program into the PDF folder is a new file, numbered one more than any there.
TEST_F(Pdf, EachPrintIsANewNumberedFile) {
  testkit::TempFolder folder;
  setenv("PLOVANA_PDF_DIR", folder.path().c_str(), 1);
  const std::string program = programName();
  testkit::writeBytes(folder / (program + "-0007.pdf"), "an earlier print");
  for (int job = 0; job < 2; ++job) {
    Printer p;
    ASSERT_TRUE(printJob(p, [](Printer& printer) { printer.printLine("たしざん"); }).printed());
  }
  EXPECT_EQ(testkit::namesIn(folder.path()),
            (std::vector<std::string>{program + "-0007.pdf", program + "-0008.pdf", program + "-0009.pdf"}));
  EXPECT_EQ(testkit::fileBytes(folder / (program + "-0009.pdf")).substr(0, 5), "%PDF-");
}

TEST_F(Pdf, NumbersGoOnPastTheLargestInt) {
  testkit::TempFolder folder;
  testkit::writeBytes(folder / "addbasic-2147483647.pdf", "");
  testkit::writeBytes(folder / "addbasic-99999999999999999999999.pdf", "");  // too large to be one of ours
  EXPECT_EQ(nextPdfNumber(folder.path(), "addbasic"), 2147483648u);
}

// A print stopped (killed) in the last moment before its PDF takes its number leaves no PDF,
// only its hidden file, and the next print into the folder removes that.
TEST_F(Pdf, APrintStoppedBeforeItsFileIsNamedLeavesNothingForGood) {
  testkit::TempFolder folder;
  setenv("PLOVANA_PDF_DIR", folder.path().c_str(), 1);
  const auto print = [] {
    Printer p;
    return printJob(p, [](Printer& printer) { printer.printLine("たしざん"); }).printed();
  };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setFileFaultHook([](FileStep step, const std::filesystem::path&) {
      if (step == FileStep::Rename) ::_exit(0);
      return 0;
    });
    print();
    ::_exit(1);  // not stopped: the test fails below
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the print was stopped before its rename";
  const std::vector<std::string> left = testkit::namesIn(folder.path());
  ASSERT_EQ(left.size(), 1u) << "no PDF of the stopped print";
  EXPECT_EQ(left[0].front(), '.');

  ASSERT_TRUE(print());
  EXPECT_EQ(testkit::namesIn(folder.path()), std::vector<std::string>{programName() + "-0001.pdf"});
}

// A PDF folder on a full disk, found out at any of the last steps: the job fails with a
// message that says so, and no empty PDF file is left behind.
TEST_F(Pdf, AFullDiskFailsTheJobAndLeavesNoFile) {
  testkit::TempFolder folder;
  setenv("PLOVANA_PDF_DIR", folder.path().c_str(), 1);
  for (const FileStep step : {FileStep::Write, FileStep::Close}) {
    testkit::failFileStep(step, ENOSPC);
    Printer p;
    const PrintResult job = printJob(p, [](Printer& printer) { printer.printLine("たしざん"); });
    EXPECT_FALSE(job.printed()) << static_cast<int>(step);
    EXPECT_NE(job.message.find("PDF ファイルに書き込めませんでした（ディスクがいっぱいです）"), std::string::npos)
        << job.message;
    EXPECT_TRUE(testkit::namesIn(folder.path()).empty()) << static_cast<int>(step);
  }
  setFileFaultHook({});
  Printer p;
  EXPECT_TRUE(printJob(p, [](Printer& printer) { printer.printLine("たしざん"); }).printed());
  EXPECT_EQ(testkit::namesIn(folder.path()).size(), 1u);
}

// On a memory stick (FAT through FUSE, which takes neither the rename flag that keeps a name
// from being replaced nor hard links) every print takes a new number, never the file of an
// earlier one, and leaves nothing beside it.
TEST_F(Pdf, PrintsIntoAFolderWithoutARenameFlagOrLinks) {
  testkit::CaseBlindFolder stick;
  SKIP_UNLESS_MOUNTED(stick);
  setenv("PLOVANA_PDF_DIR", stick.path().c_str(), 1);
  const std::string program = programName();
  testkit::writeBytes(stick / (program + "-0001.pdf"), "an earlier print");
  for (int job = 0; job < 2; ++job) {
    Printer p;
    const PrintResult printed = printJob(p, [](Printer& printer) { printer.printLine("たしざん"); });
    ASSERT_TRUE(printed.printed()) << printed.message;
  }
  EXPECT_EQ(testkit::namesIn(stick.path()),
            (std::vector<std::string>{program + "-0001.pdf", program + "-0002.pdf", program + "-0003.pdf"}));
  EXPECT_EQ(testkit::fileBytes(stick / (program + "-0001.pdf")), "an earlier print");
  for (const char* number : {"-0002.pdf", "-0003.pdf"}) {
    EXPECT_EQ(testkit::fileBytes(stick / (program + number)).substr(0, 5), "%PDF-") << number;
  }
}

// A print is made again with a click, so its file never waits for a sync: a sync that
// would fail is never reached, and the PDF is written whole.
TEST_F(Pdf, APrintIsWrittenWithoutASync) {
  testkit::TempFolder folder;
  setenv("PLOVANA_PDF_DIR", folder.path().c_str(), 1);
  testkit::failFileStep(FileStep::Sync, EIO);
  Printer p;
  EXPECT_TRUE(printJob(p, [](Printer& printer) { printer.printLine("たしざん"); }).printed());
  const std::vector<std::string> names = testkit::namesIn(folder.path());
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(testkit::fileBytes(folder / names[0]).substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace plat
