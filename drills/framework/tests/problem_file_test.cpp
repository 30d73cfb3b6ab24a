/*
 * Tests writing the sheet file kwo.dat and recovering it after an interrupted run, always inside a
 * fresh temp folder. While a ProblemFileWriter is alive, the old kwo.dat stands aside as ppp1.dat
 * and side files such as ppp2.dat to ppp20.dat exist. After finish or abandon, no ppp file is
 * left, leftovers from earlier runs included. writeProblemFile writes ready answer and problem
 * lines as CRLF lines and returns false on failure, keeping the old sheet.
 * recoverProblemScratchFile moves a lone ppp1.dat back to kwo.dat, or deletes it when kwo.dat is
 * already there.
 */
#include <gtest/gtest.h>

#include "drills/framework/core/problem_file.h"
#include "platform/testing/temp_folder.h"

namespace drill {
namespace {
namespace fs = std::filesystem;
using plat::testkit::fileBytes;
using plat::testkit::TempFolder;
using plat::testkit::writeBytes;

// Lists, sorted, the names beginning with ppp (rfind at position 0 is a prefix test), so any
// scratch or side file left behind shows up.
std::vector<std::string> matching(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string n = e.path().filename().string();
    if (n.rfind("ppp", 0) == 0) names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ProblemFile, SheetInAFolderWithoutOneWritesCrLfLines) {
  TempFolder folder;
  // With no earlier sheet, the answers and then the problems each end with CRLF, and no ppp file
  // is left.
  ASSERT_TRUE(writeProblemFile(folder.path(), {" 3 ＋ 4 = 7 "}, {" 3 ＋ 4 "}));
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), " 3 \x81\x7B 4 = 7 \r\n 3 \x81\x7B 4 \r\n");
  EXPECT_TRUE(matching(folder.path()).empty());
}

TEST(ProblemFile, SideFilesExistWhileWritingAndNoneAfter) {
  TempFolder folder;
  writeBytes(folder / "kwo.dat", "old sheet\r\n");
  // Two leftovers from earlier runs; both must be gone once the writer has finished.
  writeBytes(folder / "ppp7.dat", "left by an interrupted run");
  writeBytes(folder / "ppp99.dat", "");
  {
    ProblemFileWriter writer(folder.path());
    EXPECT_FALSE(fs::exists(folder / "kwo.dat"));
    EXPECT_EQ(fileBytes(folder / "ppp1.dat"), "old sheet\r\n");  // the old sheet stands aside
    for (int i = 1; i <= 20; ++i) {
      writer.beginProblem(i);
      writer.writeLine("answer " + std::to_string(i));
    }
    EXPECT_TRUE(fs::exists(folder / "ppp2.dat"));
    EXPECT_TRUE(fs::exists(folder / "ppp20.dat"));
    // The side file of problem 20 exists but is still empty after its line was written.
    EXPECT_EQ(fs::file_size(folder / "ppp20.dat"), 0u);
    // A line written after the last problem ends up directly after answer 20 in kwo.dat.
    writer.writeLine("problem part");
    ASSERT_TRUE(writer.finish());
  }
  EXPECT_TRUE(matching(folder.path()).empty());
  const std::string bytes = fileBytes(folder / "kwo.dat");
  EXPECT_EQ(bytes.rfind("answer 1\r\n", 0), 0u);
  EXPECT_NE(bytes.find("answer 20\r\nproblem part\r\n"), std::string::npos);
}

TEST(ProblemFile, StaleScratchFileIsReplaced) {
  TempFolder folder;
  // A ppp1.dat with no kwo.dat beside it does not enter the new sheet and is removed.
  writeBytes(folder / "ppp1.dat", "stale");
  ASSERT_TRUE(writeProblemFile(folder.path(), {"a"}, {"p"}));
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), "a\r\np\r\n");
  EXPECT_FALSE(fs::exists(folder / "ppp1.dat"));
}

TEST(ProblemFile, FailedWriteKeepsTheOldSheet) {
  TempFolder folder;
  writeBytes(folder / "kwo.dat", "old\r\n");
  fs::create_directories(folder / "ppp1.dat" / "x");  // the scratch name cannot be a file
  EXPECT_FALSE(writeProblemFile(folder.path(), {"a"}, {"p"}));
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), "old\r\n");
  // Writing also fails when the target folder does not exist.
  EXPECT_FALSE(writeProblemFile(folder / "missing", {"a"}, {"p"}));
}

// A sheet given up before its first problem (its rules admit none) leaves the folder as it
// was; one given up later leaves a problem file and no scratch files, like a failed write.
TEST(ProblemFile, AbandonedSheetLeavesAProblemFileAndNoScratchFiles) {
  TempFolder folder;
  writeBytes(folder / "kwo.dat", "old sheet\r\n");
  {
    ProblemFileWriter writer(folder.path());
    // Given up before any beginProblem: the old sheet comes back unchanged.
    writer.abandon();
  }
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), "old sheet\r\n");
  EXPECT_TRUE(matching(folder.path()).empty());

  {
    ProblemFileWriter writer(folder.path());
    writer.beginProblem(1);
    writer.writeLine("answer 1");
    writer.beginProblem(2);
    // Given up once problem 2 has begun, kwo.dat keeps only problem 1's line, and the old sheet is
    // not restored.
    writer.abandon();
    writer.abandon();  // once is enough; again changes nothing
  }
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), "answer 1\r\n");
  EXPECT_TRUE(matching(folder.path()).empty());
}

TEST(Recovery, PutsBackAnInterruptedSheetOnceAndOnlyOnce) {
  TempFolder folder;
  // Returns false when there is no ppp1.dat to put back.
  EXPECT_FALSE(recoverProblemScratchFile(folder.path()));
  writeBytes(folder / "ppp1.dat", "half a sheet\r\n");
  writeBytes(folder / "ppp5.dat", "");
  // ppp1.dat moves to kwo.dat, while ppp5.dat, a side file, is left in place.
  EXPECT_TRUE(recoverProblemScratchFile(folder.path()));
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), "half a sheet\r\n");
  EXPECT_FALSE(fs::exists(folder / "ppp1.dat"));
  EXPECT_TRUE(fs::exists(folder / "ppp5.dat"));  // side files wait for the next sheet
  // With ppp1.dat gone, a second call finds nothing to recover.
  EXPECT_FALSE(recoverProblemScratchFile(folder.path()));
}

TEST(Recovery, BothFilesPresentKeepsTheProblemFile) {
  TempFolder folder;
  writeBytes(folder / "kwo.dat", "complete\r\n");
  writeBytes(folder / "ppp1.dat", "scratch\r\n");
  // Still returns true, deletes the scratch file and leaves the existing kwo.dat as it was.
  EXPECT_TRUE(recoverProblemScratchFile(folder.path()));
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), "complete\r\n");
  EXPECT_FALSE(fs::exists(folder / "ppp1.dat"));
}

}  // namespace
}  // namespace drill
