#include <gtest/gtest.h>

#include "platform/files/file_system.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/temp_folder.h"

namespace plat {
namespace {
namespace fs = std::filesystem;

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

TEST(DeleteMatching, RemovesOnlyMatchingFilesOfTheFolder) {
  testkit::TempFolder folder;
  for (const char* name : {"ppp1.dat", "ppp2.dat", "ppp40.dat", "kwo.dat", "ppp1.txt"}) {
    testkit::writeBytes(folder / name, "");
  }
  fs::create_directory(folder / "ppp9.dat");  // a folder is left alone
  EXPECT_EQ(deleteMatching(folder.path(), "ppp*.dat"), 3);
  EXPECT_TRUE(fs::exists(folder / "kwo.dat"));
  EXPECT_TRUE(fs::exists(folder / "ppp1.txt"));
  EXPECT_TRUE(fs::is_directory(folder / "ppp9.dat"));
  EXPECT_FALSE(fs::exists(folder / "ppp1.dat"));
  EXPECT_EQ(deleteMatching(folder / "missing", "*"), 0);
}

TEST(Rename, ReplacesTheTarget) {
  testkit::TempFolder folder;
  testkit::writeBytes(folder / "a", "new");
  testkit::writeBytes(folder / "b", "old");
  EXPECT_TRUE(renameReplacing(folder / "a", folder / "b"));
  EXPECT_EQ(testkit::fileBytes(folder / "b"), "new");
  EXPECT_FALSE(renameReplacing(folder / "a", folder / "c"));
}

using ProgramFiles = testkit::PlatformTest;

TEST_F(ProgramFiles, TableNamesMapToProgramFiles) {
  EXPECT_EQ(programFileName("timtab.exe"), "timtab");
  EXPECT_EQ(programFileName("NUMBREL.EXE"), "NUMBREL");
  EXPECT_EQ(programFileName("plovana"), "plovana");
  const fs::path saved = programFolder();
  setProgramFolder("/tmp/x");
  EXPECT_EQ(programFolder(), fs::path("/tmp/x"));
  setProgramFolder({});
  EXPECT_EQ(programFolder(), saved);
}

}  // namespace
}  // namespace plat
