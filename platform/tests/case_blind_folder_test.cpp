// A user's file spelt like one of the programs' own names, on a real folder that ignores case
// (FAT through FUSE) and on an ordinary one, where only the exact spelling is the program's.
#include <gtest/gtest.h>

#include "platform/files/file_system.h"
#include "platform/files/scratch_recovery.h"
#include "platform/testing/case_blind_folder.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"

namespace plat {
namespace {
namespace fs = std::filesystem;
using testkit::fileBytes;
using testkit::namesIn;
using testkit::writeBytes;
using Names = std::vector<std::string>;

using Spellings = testkit::PlatformTest;

// What each name of the program's reaches beside a user's "PPP2.TXT", "Ppp7.txt" and
// "ppp5.TXT" and the program's own "ppp3.txt".
TEST_F(Spellings, OnlyTheFoldersOwnSpellingIsTheProgramsFile) {
  testkit::CaseBlindFolder stick;
  SKIP_UNLESS_MOUNTED(stick);
  for (const char* users : {"PPP2.TXT", "Ppp7.txt", "ppp5.TXT"}) writeBytes(stick / users, std::string("mine: ") + users);
  writeBytes(stick / "ppp3.txt", "left by a stopped sheet");
  ASSERT_EQ(fileBytes(stick / "ppp2.txt"), "mine: PPP2.TXT") << "the folder does not ignore case";

  const struct {
    const char* name;
    std::optional<std::string> usersSpelling;
  } cases[] = {{"ppp2.txt", "PPP2.TXT"}, {"ppp7.txt", "Ppp7.txt"}, {"ppp5.txt", "ppp5.TXT"},
               {"ppp3.txt", std::nullopt}, {"PPP3.TXT", "ppp3.txt"}, {"ppp9.txt", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(otherSpellingIn(stick.path(), c.name), c.usersSpelling) << c.name;

  // A side file is never made over a user's file; the program's own is emptied as before.
  FolderSpellings spellings(stick.path());
  for (const char* name : {"ppp2.txt", "ppp7.txt", "ppp5.txt"}) EXPECT_FALSE(HeldEmptyFile(spellings, name).held()) << name;
  EXPECT_TRUE(HeldEmptyFile(spellings, "ppp3.txt").held());
  EXPECT_TRUE(HeldEmptyFile(spellings, "ppp4.txt").held());
  for (const char* users : {"PPP2.TXT", "Ppp7.txt", "ppp5.TXT"}) {
    EXPECT_EQ(fileBytes(stick / users), std::string("mine: ") + users) << users;
  }
  EXPECT_EQ(fileBytes(stick / "ppp3.txt"), "");
  EXPECT_EQ(namesIn(stick.path()), (Names{"PPP2.TXT", "Ppp7.txt", "ppp3.txt", "ppp4.txt", "ppp5.TXT"}));
}

// On a folder that tells case apart a file is reached by its own spelling alone.
TEST_F(Spellings, AFolderThatTellsCaseApartHoldsEveryNameAsSpelt) {
  testkit::TempFolder folder;
  writeBytes(folder / "PPP2.TXT", "mine");
  writeBytes(folder / "ppp3.txt", "");
  for (const char* name : {"ppp2.txt", "PPP2.TXT", "ppp3.txt", "ppp9.txt"}) {
    EXPECT_EQ(otherSpellingIn(folder.path(), name), std::nullopt) << name;
  }
  FolderSpellings spellings(folder.path());
  EXPECT_TRUE(HeldEmptyFile(spellings, "ppp2.txt").held());
  EXPECT_EQ(fileBytes(folder / "PPP2.TXT"), "mine");
}

// The folder's list is read at most once for all the names of one step, and only when a name
// reaches a file that the name with its case turned reaches too: on a folder that tells case
// apart, never. So a step after an interrupted run, its side files left, reads no more than a
// clean one.
TEST_F(Spellings, TheFoldersListIsReadAtMostOnceForAllTheNamesOfAStep) {
  int lists = 0;
  setFileFaultHook([&](FileStep step, const fs::path&) {
    if (step == FileStep::List) ++lists;
    return 0;
  });
  const auto leaveSideFiles = [](const fs::path& folder) {
    for (int i = 2; i <= 40; ++i) writeBytes(folder / ("ppp" + std::to_string(i) + ".dat"), "");
  };

  testkit::TempFolder folder;
  leaveSideFiles(folder.path());
  writeBytes(folder / "PPP5.DAT", "mine");
  FolderSpellings ordinary(folder.path());
  for (int i = 1; i <= 41; ++i) EXPECT_EQ(ordinary.otherSpellingOf("ppp" + std::to_string(i) + ".dat"), std::nullopt) << i;
  EXPECT_EQ(lists, 0) << "an ordinary folder";

  testkit::CaseBlindFolder stick;
  SKIP_UNLESS_MOUNTED(stick);
  writeBytes(stick / "PPP5.DAT", "mine");
  leaveSideFiles(stick.path());
  FolderSpellings blind(stick.path());
  EXPECT_EQ(blind.otherSpellingOf("ppp1.dat"), std::nullopt) << "nothing there";
  EXPECT_EQ(lists, 0) << "no name has reached a file yet";
  for (int i = 2; i <= 40; ++i) {
    const std::string name = "ppp" + std::to_string(i) + ".dat";
    EXPECT_EQ(blind.otherSpellingOf(name), i == 5 ? std::optional<std::string>("PPP5.DAT") : std::nullopt) << name;
  }
  EXPECT_EQ(lists, 1) << "a folder that ignores case";
}

// A folder whose list cannot be read is taken as one that tells case apart, as it always was.
TEST_F(Spellings, AFolderThatCannotBeListedHoldsEveryNameAsSpelt) {
  testkit::CaseBlindFolder stick;
  SKIP_UNLESS_MOUNTED(stick);
  writeBytes(stick / "PPP2.DAT", "mine");
  testkit::failFileStep(FileStep::List, EACCES);
  EXPECT_EQ(otherSpellingIn(stick.path(), "ppp2.dat"), std::nullopt);
}

// At start a user's "PPP1.DAT" is no interrupted sheet: not renamed, not removed, no message.
// The program's own left-over "ppp1.dat" is put back there as anywhere.
TEST_F(Spellings, TheStartRecoversOnlyTheProgramsOwnScratchFile) {
  testkit::CaseBlindFolder stick;
  SKIP_UNLESS_MOUNTED(stick);
  writeBytes(stick / "PPP1.DAT", "mine");
  for (const bool withSheet : {false, true}) {
    SCOPED_TRACE(withSheet ? "beside kwo.dat" : "without kwo.dat");
    if (withSheet) writeBytes(stick / "kwo.dat", "sheet\r\n");
    const ScratchRecovery recovery = recoverScratchFile(stick.path(), "kwo.dat", "ppp1.dat");
    EXPECT_EQ(recovery.kind, ScratchRecovery::Kind::NothingToDo);
    EXPECT_EQ(recovery.message, "");
    EXPECT_EQ(fileBytes(stick / "PPP1.DAT"), "mine");
    EXPECT_EQ(namesIn(stick.path()), withSheet ? (Names{"PPP1.DAT", "kwo.dat"}) : Names{"PPP1.DAT"});
  }

  fs::remove(stick / "PPP1.DAT");
  fs::remove(stick / "kwo.dat");
  writeBytes(stick / "ppp1.dat", "half\r\n");
  const ScratchRecovery recovery = recoverScratchFile(stick.path(), "kwo.dat", "ppp1.dat");
  EXPECT_TRUE(recovery);
  EXPECT_EQ(recovery.message, kRecoveredMessage);
  EXPECT_EQ(namesIn(stick.path()), Names{"kwo.dat"});
  EXPECT_EQ(fileBytes(stick / "kwo.dat"), "half\r\n");
}

}  // namespace
}  // namespace plat
