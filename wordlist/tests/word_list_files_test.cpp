// Opening a word list into the working copy, the shuffle of questions with their answers,
// and the editor's save and delete, on real files of a folder.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "platform/files/fault_injection.h"
#include "platform/files/temporary_files.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"
#include "wordlist/core/word_list.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/core/word_list_files.h"
#include "wordlist/tests/support/word_list_test.h"

namespace wordlist {
namespace {

using plat::testkit::fileBytes;
using plat::testkit::writeBytes;
using checks::copyFixture;
using checks::cp932;
using checks::crlfLines;
using checks::fixtureLines;
namespace fs = std::filesystem;

constexpr WorkingFileNames kNames{.workingCopy = "kkwo.da1", .shuffleTemp = "kkwo.da0"};

class WordListFiles : public checks::WordListTest {
 protected:
  fs::path workingCopy() const { return folder() / "kkwo.da1"; }
  fs::path temp() const { return folder() / "kkwo.da0"; }
};

// The start of a word-list printer in a folder where a stopped write left half-written working
// files: those of each of the program's working files go, every other file stays.
TEST_F(WordListFiles, TheStartRemovesWhatStoppedWritesLeftOfTheWorkingFiles) {
  const WorkingFileNames editorFiles{.workingCopy = "vocarel.da1", .shuffleTemp = "vocarel.da0"};
  const std::vector<std::string> stale{plat::temporaryNameFor("kkwo.da1"), plat::temporaryNameFor("kkwo.da0"),
                                       plat::temporaryNameFor("vocarel.da1")};
  const std::vector<std::string> kept{plat::temporaryNameFor("list.dat"), "kkwo.da1", ".hidden.dat"};
  for (const std::string& name : stale) writeBytes(folder() / name, "half a copy");
  for (const std::string& name : kept) writeBytes(folder() / name, "keep");
  const fs::path before = fs::current_path();
  fs::current_path(folder());
  removeStaleWorkingFilesHere({kNames, editorFiles});
  fs::current_path(before);
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(folder() / name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(fileBytes(folder() / name), "keep") << name;
}

// ---- Open ----

TEST_F(WordListFiles, OpeningWritesEveryLineAndOneMoreLineEndIntoTheWorkingCopy) {
  const struct {
    const char* fixture;
    std::string expectedText;  // UTF-8 of the loaded text
  } cases[] = {
      {"kanji23.dat", crlfLines(fixtureLines("kanji23.dat"))},
      {"kanji30.dat", crlfLines(fixtureLines("kanji30.dat"))},  // lines past 23 are kept
      {"lf_only.txt", crlfLines(fixtureLines("kanji23.dat"))},  // LF alone, no end on the last line
      {"empty.dat", ""},
      {"not_cp932.dat", "見出し\r\nab? cd\r\n?\r\n"},  // what is not CP932 reads as "?"
  };
  for (const auto& c : cases) {
    copyFixture(c.fixture, folder());
    const OpenResult result = openWordList(folder(), c.fixture, kNames);
    ASSERT_TRUE(result.opened()) << c.fixture;
    EXPECT_EQ(result.text, c.expectedText) << c.fixture;
    EXPECT_EQ(fileBytes(workingCopy()), cp932(c.expectedText) + "\r\n") << c.fixture;
  }
  EXPECT_EQ(fileBytes(workingCopy()), cp932("見出し\r\nab? cd\r\n?\r\n\r\n"));
  EXPECT_EQ(fixtureLines("kanji30.dat").size(), 30u);
}

TEST_F(WordListFiles, AnEmptyFileGivesAWorkingCopyOfOneEmptyLine) {
  copyFixture("empty.dat", folder());
  ASSERT_TRUE(openWordList(folder(), "empty.dat", kNames).opened());
  EXPECT_EQ(fileBytes(workingCopy()), "\r\n");
}

TEST_F(WordListFiles, OpeningDeletesALeftoverShuffleFileAndReplacesTheWorkingCopy) {
  copyFixture("kanji23.dat", folder());
  copyFixture("kanji20.dat", folder());
  writeBytes(temp(), "old\r\n");
  writeBytes(workingCopy(), "old\r\n");
  ASSERT_TRUE(openWordList(folder(), "kanji20.dat", kNames).opened());
  EXPECT_FALSE(fs::exists(temp()));
  EXPECT_EQ(fileBytes(workingCopy()), cp932(crlfLines(fixtureLines("kanji20.dat"))) + "\r\n");
  // A second file of the same folder replaces it; a file of another folder leaves it alone.
  ASSERT_TRUE(openWordList(folder(), "kanji23.dat", kNames).opened());
  EXPECT_EQ(fileBytes(workingCopy()), cp932(crlfLines(fixtureLines("kanji23.dat"))) + "\r\n");
  fs::create_directory(folder() / "other");
  copyFixture("kanji20.dat", folder() / "other");
  ASSERT_TRUE(openWordList(folder() / "other", "kanji20.dat", kNames).opened());
  EXPECT_EQ(fileBytes(workingCopy()), cp932(crlfLines(fixtureLines("kanji23.dat"))) + "\r\n");
  EXPECT_TRUE(fs::exists(folder() / "other" / "kkwo.da1"));
}

TEST_F(WordListFiles, AFileThatCannotBeReadChangesNothing) {
  writeBytes(workingCopy(), "kept\r\n");
  writeBytes(temp(), "temp\r\n");
  fs::create_directory(folder() / "folder.dat");
  for (const char* name : {"missing.dat", "folder.dat", "", "../kanji23.dat"}) {
    EXPECT_EQ(openWordList(folder(), name, kNames).kind, OpenResult::Kind::Unreadable) << name;
  }
  EXPECT_EQ(fileBytes(workingCopy()), "kept\r\n");
  EXPECT_EQ(fileBytes(temp()), "temp\r\n");
}

TEST_F(WordListFiles, AWorkingCopyThatCannotBeWrittenIsReported) {
  copyFixture("kanji23.dat", folder());
  fs::create_directory(workingCopy());  // a folder of that name: the file cannot be made
  EXPECT_EQ(openWordList(folder(), "kanji23.dat", kNames).kind, OpenResult::Kind::WorkingCopyNotWritten);
  EXPECT_TRUE(fs::is_directory(workingCopy()));
}

// ---- Shuffle ----

// The fixture's questions and their answers, as pairs.
std::set<std::pair<std::string, std::string>> pairsOf(const std::vector<std::string>& lines) {
  std::set<std::pair<std::string, std::string>> pairs;
  for (int i = 3; i < 13; ++i) pairs.insert({lines[i], lines[i + 10]});
  return pairs;
}

std::vector<std::string> linesOf(const std::string& crlf) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < crlf.size()) {
    const size_t end = crlf.find("\r\n", start);
    lines.push_back(crlf.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST_F(WordListFiles, SlotsAreTenDifferentQuestionLines) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    plat::Random random(seed);
    const ShuffleSlots drawn = drawShuffleSlots(random);
    std::set<int> seen(drawn.begin(), drawn.end());
    ASSERT_EQ(seen.size(), 10u) << seed;
    EXPECT_EQ(*seen.begin(), 4) << seed;
    EXPECT_EQ(*seen.rbegin(), 13) << seed;
  }
}

TEST_F(WordListFiles, EveryQuestionMovesWithItsAnswer) {
  const auto source = fixtureLines("kanji23.dat");
  // Slot 1 is line 9: line 4 of the result is source line 9, line 14 source line 19.
  const ShuffleSlots drawn{9, 4, 5, 6, 7, 8, 10, 11, 12, 13};
  const auto result = linesOf(shuffledText(source, drawn));
  ASSERT_EQ(result.size(), 23u);
  EXPECT_EQ(result[3], source[8]);
  EXPECT_EQ(result[13], source[18]);
  EXPECT_EQ(result[4], source[3]);
  EXPECT_EQ(result[14], source[13]);
}

TEST_F(WordListFiles, ShuffleRewritesTheWorkingCopyFromTheFileWithPairsKept) {
  copyFixture("kanji30.dat", folder());
  const auto source = fixtureLines("kanji30.dat");
  ASSERT_TRUE(openWordList(folder(), "kanji30.dat", kNames).opened());
  writeBytes(temp(), "left over\r\n");
  plat::Random random(7);
  const ShuffleResult first = shuffleWordList(folder(), "kanji30.dat", kNames, random);
  ASSERT_TRUE(first.shuffled());
  const auto lines = linesOf(first.text);
  ASSERT_EQ(lines.size(), 23u);  // lines 24 to 30 are not carried over
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            std::vector<std::string>(source.begin(), source.begin() + 3));
  EXPECT_EQ(pairsOf(lines), pairsOf(source));
  EXPECT_EQ(fileBytes(workingCopy()), cp932(first.text) + "\r\n");
  EXPECT_FALSE(fs::exists(temp()));
  EXPECT_EQ(fileBytes(folder() / "kanji30.dat"), fileBytes(checks::fixture("kanji30.dat")));

  // The next shuffle starts again from the file, not from the shuffled copy.
  const ShuffleResult second = shuffleWordList(folder(), "kanji30.dat", kNames, random);
  ASSERT_TRUE(second.shuffled());
  EXPECT_NE(second.text, first.text);
  EXPECT_EQ(pairsOf(linesOf(second.text)), pairsOf(source));
}

TEST_F(WordListFiles, TheProcessGeneratorGivesTwoShufflesInARowTwoOrders) {
  copyFixture("kanji23.dat", folder());
  ASSERT_TRUE(openWordList(folder(), "kanji23.dat", kNames).opened());
  const auto a = shuffleWordList(folder(), "kanji23.dat", kNames, shuffleRandom());
  const auto b = shuffleWordList(folder(), "kanji23.dat", kNames, shuffleRandom());
  ASSERT_TRUE(a.shuffled() && b.shuffled());
  EXPECT_NE(a.text, b.text);
}

TEST_F(WordListFiles, AFailedShuffleLeavesTheWorkingCopyAsItWas) {
  copyFixture("kanji20.dat", folder());
  copyFixture("kanji23.dat", folder());
  fs::create_directory(folder() / "sub");
  plat::Random random(3);
  // No list opened in the folder yet.
  EXPECT_EQ(shuffleWordList(folder(), "kanji23.dat", kNames, random).kind, ShuffleResult::Kind::NotOpened);
  EXPECT_FALSE(fs::exists(workingCopy()));

  ASSERT_TRUE(openWordList(folder(), "kanji20.dat", kNames).opened());
  const std::string opened = fileBytes(workingCopy());
  const struct {
    const char* source;
    ShuffleResult::Kind kind;
  } cases[] = {
      {"kanji20.dat", ShuffleResult::Kind::SourceTooShort},
      {"", ShuffleResult::Kind::NoFileChosen},
      {"missing.dat", ShuffleResult::Kind::SourceUnreadable},
      {"sub", ShuffleResult::Kind::SourceUnreadable},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shuffleWordList(folder(), c.source, kNames, random).kind, c.kind) << c.source;
    EXPECT_EQ(fileBytes(workingCopy()), opened) << c.source;
  }
  // The temporary file cannot be written: the working copy stays, and the result says why.
  fs::create_directory(temp());
  const ShuffleResult blocked = shuffleWordList(folder(), "kanji23.dat", kNames, random);
  EXPECT_EQ(blocked.kind, ShuffleResult::Kind::WriteFailed);
  EXPECT_EQ(blocked.written.problem, plat::FileProblem::NotAFile);
  fs::remove(temp());
  plat::testkit::failFileStep(plat::FileStep::Write, ENOSPC);
  EXPECT_EQ(shuffleWordList(folder(), "kanji23.dat", kNames, random).written.problem, plat::FileProblem::DiskFull);
  EXPECT_EQ(fileBytes(workingCopy()), opened);
}

// ---- Big files ----

// A file far beyond any word list is refused before it is read whole, shown or copied: the
// folder's files stay as they were.
TEST_F(WordListFiles, AFileFarBeyondAnyWordListIsRefusedAndChangesNothing) {
  copyFixture("kanji23.dat", folder());
  ASSERT_TRUE(openWordList(folder(), "kanji23.dat", kNames).opened());
  const std::string opened = fileBytes(workingCopy());
  writeBytes(temp(), "temp\r\n");
  writeBytes(folder() / "over.dat", std::string(kMaxWordListBytes + 1, 'a'));
  copyFixture("kanji23.dat", folder(), "huge.dat");
  fs::resize_file(folder() / "huge.dat", 512ull << 20);  // 512 MB after its 23 lines
  for (const char* name : {"over.dat", "huge.dat"}) {
    EXPECT_EQ(openWordList(folder(), name, kNames).kind, OpenResult::Kind::TooLarge) << name;
  }
  EXPECT_EQ(fileBytes(workingCopy()), opened);
  EXPECT_EQ(fileBytes(temp()), "temp\r\n");

  const long long before = plat::testkit::bytesReadByThisProcess();
  EXPECT_EQ(openWordList(folder(), "huge.dat", kNames).kind, OpenResult::Kind::TooLarge);
  if (before >= 0) {
    EXPECT_LT(plat::testkit::bytesReadByThisProcess() - before, 1ll << 20);
  }

  writeBytes(folder() / "limit.dat", std::string(kMaxWordListBytes, 'a'));
  EXPECT_TRUE(openWordList(folder(), "limit.dat", kNames).opened()) << "a file of the limit itself opens";
}

// The shuffle and the print read only the 23 lines they use, however long the file runs on.
TEST_F(WordListFiles, TheShuffleAndThePrintReadOnlyTheLinesTheyUse) {
  copyFixture("kanji23.dat", folder());
  ASSERT_TRUE(openWordList(folder(), "kanji23.dat", kNames).opened());
  copyFixture("kanji23.dat", folder(), "huge.dat");
  fs::resize_file(folder() / "huge.dat", 512ull << 20);
  plat::Random random(5);
  const long long before = plat::testkit::bytesReadByThisProcess();
  const ShuffleResult shuffled = shuffleWordList(folder(), "huge.dat", kNames, random);
  ASSERT_TRUE(shuffled.shuffled());
  EXPECT_EQ(pairsOf(linesOf(shuffled.text)), pairsOf(fixtureLines("kanji23.dat")));

  fs::resize_file(workingCopy(), 512ull << 20);
  auto sheet = openWorkingCopy(workingCopy());
  ASSERT_TRUE(sheet);
  for (int line = 0; line < kLinesUsed; ++line) sheet->next();
  EXPECT_THROW(sheet->next(), WorkingCopyTooShort) << "no sheet reads past line 23";
  if (before >= 0) {
    EXPECT_LT(plat::testkit::bytesReadByThisProcess() - before, 1ll << 20);
  }

  // A source whose first lines alone run past the limit is refused; the working copy stays.
  writeBytes(folder() / "over.dat", std::string(kMaxWordListBytes + 1, 'a'));
  const std::string copy = fileBytes(workingCopy());
  EXPECT_EQ(shuffleWordList(folder(), "over.dat", kNames, random).kind, ShuffleResult::Kind::SourceTooLarge);
  EXPECT_EQ(fileBytes(workingCopy()).size(), copy.size());
}

// ---- Save and delete ----

TEST_F(WordListFiles, SaveWritesTheTextAndOneLineEnd) {
  ASSERT_TRUE(saveWordList(folder(), "new.dat", "一\r\n二\r\n"));
  EXPECT_EQ(fileBytes(folder() / "new.dat"), cp932("一\r\n二\r\n\r\n"));
  ASSERT_TRUE(saveWordList(folder(), "new.dat", "三"));  // replaced whole
  EXPECT_EQ(fileBytes(folder() / "new.dat"), cp932("三\r\n"));
  // A character that CP932 cannot hold is written as "?".
  ASSERT_TRUE(saveWordList(folder(), "x.txt", "é"));
  EXPECT_EQ(fileBytes(folder() / "x.txt"), "?\r\n");
}

TEST_F(WordListFiles, SaveAndDeleteRefuseWhatIsNoFileOfTheFolder) {
  fs::create_directory(folder() / "sub.dat");
  for (const char* name : {"", ".", "..", "sub.dat", "a/b.dat", "..\\b.dat"}) {
    EXPECT_FALSE(saveWordList(folder(), name, "x")) << name;
    EXPECT_FALSE(deleteWordList(folder(), name)) << name;
  }
  EXPECT_FALSE(saveWordList(folder() / "missing", "a.dat", "x"));
  EXPECT_FALSE(deleteWordList(folder(), "missing.dat"));
  EXPECT_TRUE(fs::is_directory(folder() / "sub.dat"));
  EXPECT_FALSE(fs::exists(folder() / "a"));
}

// A name the file lists would not show again (hidden, or not a word list's) is refused and
// nothing is written; a write that fails says why.
TEST_F(WordListFiles, SaveRefusesANameTheListsDoNotShowAndSaysWhyAWriteFailed) {
  for (const char* name : {".hidden.dat", "notes.doc", "noext", ".txt"}) {
    EXPECT_EQ(saveWordList(folder(), name, "x").kind, SaveResult::Kind::Refused) << name;
  }
  EXPECT_TRUE(plat::testkit::namesIn(folder()).empty());
  EXPECT_TRUE(saveWordList(folder(), "Upper.TXT", "x"));

  writeBytes(folder() / "list.dat", "old\r\n");
  plat::testkit::failFileStep(plat::FileStep::Write, ENOSPC);
  const SaveResult full = saveWordList(folder(), "list.dat", "new");
  EXPECT_EQ(full.kind, SaveResult::Kind::WriteFailed);
  EXPECT_EQ(full.written.problem, plat::FileProblem::DiskFull);
  EXPECT_EQ(fileBytes(folder() / "list.dat"), "old\r\n");
}

TEST_F(WordListFiles, DeleteRemovesTheOneFile) {
  writeBytes(folder() / "a.dat", "a");
  writeBytes(folder() / "b.dat", "b");
  ASSERT_TRUE(deleteWordList(folder(), "a.dat"));
  EXPECT_FALSE(fs::exists(folder() / "a.dat"));
  EXPECT_TRUE(fs::exists(folder() / "b.dat"));
}

}  // namespace
}  // namespace wordlist
