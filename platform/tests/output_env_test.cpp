/*
 * Tests the two environment settings that route printed output: PLOVANA_PDF_DIR, where each job
 * becomes a PDF file, and PLOVANA_PRINT_LOG, where each drawing operation becomes one JSON line.
 * One test prints two jobs and checks both the files and every log record. Another checks that
 * anchorOutputEnvironment turns a relative setting into an absolute one based on the current
 * folder. The last shows that a PDF folder that cannot be made raises PrintError and leaves no job
 * open. The settings are changed with setenv for the whole process.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <filesystem>

#include "platform/files/file_system.h"
#include "platform/print/printer.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text_file.h"

namespace plat {
namespace {
namespace fs = std::filesystem;

using OutputEnvironment = testkit::PlatformTest;

// One log line read by a JSON parser; an empty object (and a failed check) when it is no JSON.
QJsonObject parsed(const std::string& line) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
  // EXPECT rather than ASSERT, so a bad line is reported while the test goes on comparing the
  // empty object.
  EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
  EXPECT_TRUE(document.isObject()) << line;
  return document.object();
}

TEST_F(OutputEnvironment, PdfDirectoryReceivesEveryJobAndTheLogEveryOperation) {
  testkit::TempFolder folder;
  setenv("PLOVANA_PDF_DIR", (folder / "pdf").c_str(), 1);
  setenv("PLOVANA_PRINT_LOG", (folder / "print.log").c_str(), 1);
  Printer p;
  p.setFontSize(15);
  p.setCurrentX(35);
  p.setCurrentY(25);
  p.printLine("答え \"1\"");
  p.newPage();
  p.setDrawWidth(3);
  p.setDrawStyle(LineStyle::Dotted);
  // Ending the document closes job 1; printing again opens job 2 without any explicit start.
  p.line(110, 24, 110, 40, paletteColour(0));
  p.endDoc();
  p.printLine("second");
  p.endDoc();

  int pdfs = 0;
  for (const auto& entry : fs::directory_iterator(folder / "pdf")) {
    EXPECT_EQ(entry.path().extension(), ".pdf");
    // More than 500 bytes rules out an empty or stub file standing in for a PDF.
    EXPECT_GT(fs::file_size(entry.path()), 500u);
    ++pdfs;
  }
  EXPECT_EQ(pdfs, 2);

  auto bytes = readFileBytes(folder / "print.log");
  ASSERT_TRUE(bytes);
  const auto log = splitLines(*bytes);
  ASSERT_EQ(log.size(), 8u);  // begin, text, page, line, end; begin, text, end
  const QString program = QString::fromStdString(programName());
  // The begin record describes the job's defaults: paper code 9, portrait, one copy. Like every
  // record, it carries the program, job and page.
  EXPECT_EQ(parsed(log[0]), (QJsonObject{{"program", program}, {"job", 1}, {"page", 1}, {"op", "begin"},
                                         {"paper", 9}, {"orientation", "portrait"}, {"copies", 1}}));
  // Text is logged at the current position, 35 and 25, in the default face, with the string
  // escaped as JSON.
  EXPECT_EQ(parsed(log[1]), (QJsonObject{{"program", program}, {"job", 1}, {"page", 1}, {"op", "text"},
                                         {"x", 35}, {"y", 25}, {"font", "IPAPGothic"}, {"size", 15},
                                         {"bold", false}, {"italic", false}, {"underline", false},
                                         {"strikethrough", false}, {"colour", "#000000"},
                                         {"text", QString::fromUtf8("答え \"1\"")}}));
  // The page record already carries the new page number, 2.
  EXPECT_EQ(parsed(log[2]), (QJsonObject{{"program", program}, {"job", 1}, {"page", 2}, {"op", "page"}}));
  // The line is logged with its width and dotted style; paletteColour(0) appears as #000000.
  EXPECT_EQ(parsed(log[3]), (QJsonObject{{"program", program}, {"job", 1}, {"page", 2}, {"op", "line"},
                                         {"x1", 110}, {"y1", 24}, {"x2", 110}, {"y2", 40}, {"width", 3},
                                         {"style", "dotted"}, {"colour", "#000000"}}));
  EXPECT_EQ(parsed(log[4]), (QJsonObject{{"program", program}, {"job", 1}, {"page", 2}, {"op", "end"}}));
  // The second job restarts with its own begin record; only its number and its contents are
  // checked.
  EXPECT_EQ(parsed(log[5])["job"], 2);
  EXPECT_EQ(parsed(log[6])["text"], "second");
  EXPECT_EQ(parsed(log[7])["op"], "end");
}

TEST_F(OutputEnvironment, RelativePathsAreAnchoredInTheFolderTheProgramStartedIn) {
  testkit::TempFolder folder;
  const fs::path before = fs::current_path();
  // The relative setting is resolved against the folder that is current when anchoring runs.
  fs::current_path(folder.path());
  setenv("PLOVANA_PDF_DIR", "out/pdf", 1);
  setenv("PLOVANA_PRINT_LOG", "/var/tmp/print.log", 1);
  anchorOutputEnvironment();
  fs::current_path(before);  // as when the program starts another in that one's folder
  EXPECT_EQ(fs::path(std::getenv("PLOVANA_PDF_DIR")), folder / "out/pdf");
  EXPECT_STREQ(std::getenv("PLOVANA_PRINT_LOG"), "/var/tmp/print.log");  // already absolute
  unsetenv("PLOVANA_PDF_DIR");
  anchorOutputEnvironment();  // nothing set: nothing made up
  EXPECT_EQ(std::getenv("PLOVANA_PDF_DIR"), nullptr);
}

TEST_F(OutputEnvironment, UnwritablePdfFolderIsAPrintError) {
  testkit::TempFolder folder;
  testkit::writeBytes(folder / "file", "x");
  // The parent "file" is a regular file, so the PDF folder below it can never be created.
  setenv("PLOVANA_PDF_DIR", (folder / "file" / "sub").c_str(), 1);
  Printer p;
  // The failure shows on the first print, the moment the job would open, and no job is left open
  // afterwards.
  EXPECT_THROW(p.printLine("x"), PrintError);
  EXPECT_FALSE(p.jobOpen());
}

}  // namespace
}  // namespace plat
