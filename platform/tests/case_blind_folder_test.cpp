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
  for (const char* name : {"ppp2.txt", "ppp7.txt", "ppp5.txt"}) EXPECT_FALSE(HeldEmptyFile(stick / name).held()) << name;
  EXPECT_TRUE(HeldEmptyFile(stick / "ppp3.txt").held());
  EXPECT_TRUE(HeldEmptyFile(stick / "ppp4.txt").held());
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
  EXPECT_TRUE(HeldEmptyFile(folder / "ppp2.txt").held());
  EXPECT_EQ(fileBytes(folder / "PPP2.TXT"), "mine");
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
