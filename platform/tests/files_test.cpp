/*
 * Exercises the file helpers the programs rely on: whether a plain file is there, wildcard
 * matching of names, deleting the chosen files of a folder, families of numbered names, renaming
 * over a target, and mapping table names to program files and their folder. Each test builds its
 * own files in a TempFolder, so no test depends on another's leftovers. The last test runs in the
 * PlatformTest fixture because it changes the program folder that other code reads.
 */
#include <gtest/gtest.h>

#include "platform/files/file_system.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"

namespace plat {
namespace {
namespace fs = std::filesystem;

// A name starting with a dot counts as absent, as do a folder, a missing file and a file under a
// missing folder.
TEST(FileExists, TrueOnlyForAVisiblePlainFile) {
  testkit::TempFolder folder;
  testkit::writeBytes(folder / "kwo.dat", "x");
  testkit::writeBytes(folder / ".hidden", "x");
  fs::create_directory(folder / "sub");
  EXPECT_TRUE(fileExists(folder / "kwo.dat"));
  EXPECT_FALSE(fileExists(folder / ".hidden"));
  EXPECT_FALSE(fileExists(folder / "sub"));
  EXPECT_FALSE(fileExists(folder / "missing.dat"));
  EXPECT_FALSE(fileExists(folder / "no-folder" / "kwo.dat"));
}

// Matching ignores case (PPP3.DAT matches), a star may match nothing (ppp.dat), and the whole name
// must match, so a prefix (appp1) or an extra suffix (.bak) fails.
TEST(Wildcards, MatchLikeTheProgramsPatterns) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"ppp1.dat", "ppp*.dat", true},   {"ppp20.dat", "ppp*.dat", true}, {"PPP3.DAT", "ppp*.dat", true},
      {"ppp.dat", "ppp*.dat", true},    {"kwo.dat", "ppp*.dat", false},  {"appp1.dat", "ppp*.dat", false},
      {"ppp1.txt", "ppp*.dat", false},  {"ppp1.dat.bak", "ppp*.dat", false}, {"a1.txt", "a?.txt", true},
  };
  for (const auto& c : cases) EXPECT_EQ(matchesWildcard(c.name, c.pattern), c.matches) << c.name;
}

TEST(DeleteChosen, RemovesOnlyTheChosenPlainFilesOfTheFolder) {
  testkit::TempFolder folder;
  for (const char* name : {"ppp1.dat", "ppp2.dat", "ppp40.dat", "kwo.dat", "ppp1.txt", "PPP2.DAT", "ppp02.dat"}) {
    testkit::writeBytes(folder / name, "");
  }
  fs::create_directory(folder / "ppp9.dat");  // a folder is left alone
  // With no bounds given, the family still rejects PPP2.DAT (case), ppp02.dat (leading zero) and
  // ppp1.txt (tail), so only ppp1, ppp2 and ppp40 are chosen.
  const NumberedFileNames scratch{.head = "ppp", .tail = ".dat"};
  const auto chosen = [&](std::string_view name) { return scratch.holds(name); };
  // The result counts only the files removed: three, not the folder named ppp9.dat.
  EXPECT_EQ(deleteChosen(folder.path(), chosen), 3);
  EXPECT_EQ(testkit::namesIn(folder.path()),
            (std::vector<std::string>{"PPP2.DAT", "kwo.dat", "ppp02.dat", "ppp1.txt", "ppp9.dat"}));
  // A missing folder deletes nothing and reports zero rather than failing.
  EXPECT_EQ(deleteChosen(folder / "missing", chosen), 0);
}

// A family of numbered names holds exactly the names it writes, and only its numbers.
TEST(NumberedFileNames, HoldOnlyTheNamesTheyWrite) {
  // Both bounds are inclusive, so 1 and 100 are held and 0 and 101 are not.
  const NumberedFileNames names{.head = "ppp", .tail = ".txt", .first = 1, .last = 100};
  EXPECT_EQ(names(7), "ppp7.txt");
  const struct {
    const char* name;
    bool held;
  } cases[] = {
      {"ppp1.txt", true},   {"ppp57.txt", true},  {"ppp100.txt", true},  {"ppp101.txt", false},
      {"ppp0.txt", false},  {"ppp02.txt", false}, {"PPP2.TXT", false},   {"Ppp2.txt", false},
      {"ppp2.TXT", false},  {"ppp.txt", false},   {"ppp_mine.txt", false}, {"pppテスト.txt", false},
      {"ppp+5.txt", false}, {"ppp-1.txt", false}, {"ppp 5.txt", false},  {"ppp5.txt.bak", false},
      {"appp5.txt", false}, {".ppp5.txt", false}, {"ppp99999999999.txt", false}, {"ppp5.dat", false},
  };
  // Unlike matchesWildcard, holds is case-sensitive and takes only plain digits without sign,
  // space or leading zero; a number too long for the range is refused.
  for (const auto& c : cases) EXPECT_EQ(names.holds(c.name), c.held) << c.name;
}

TEST(Rename, ReplacesTheTarget) {
  testkit::TempFolder folder;
  testkit::writeBytes(folder / "a", "new");
  testkit::writeBytes(folder / "b", "old");
  EXPECT_TRUE(renameReplacing(folder / "a", folder / "b"));
  EXPECT_EQ(testkit::fileBytes(folder / "b"), "new");
  // The first rename moved "a" away, so a second rename from it finds no source and returns false.
  EXPECT_FALSE(renameReplacing(folder / "a", folder / "c"));
}

using ProgramFiles = testkit::PlatformTest;

// Only the extension is dropped, whatever its case; the stem keeps its own case and a bare name
// stays as it is.
TEST_F(ProgramFiles, TableNamesMapToProgramFiles) {
  EXPECT_EQ(programFileName("timtab.exe"), "timtab");
  EXPECT_EQ(programFileName("NUMBREL.EXE"), "NUMBREL");
  EXPECT_EQ(programFileName("plovana"), "plovana");
  const fs::path saved = programFolder();
  setProgramFolder("/tmp/x");
  EXPECT_EQ(programFolder(), fs::path("/tmp/x"));
  // An empty path drops the override, so the folder goes back to what it was before.
  setProgramFolder({});
  EXPECT_EQ(programFolder(), saved);
}

}  // namespace
}  // namespace plat
