// The logo file: its first line read back (cut to the box's length), a missing or odd file
// giving an empty logo, and a save that writes the one line or says it could not.
#include <gtest/gtest.h>

#include <filesystem>

#include "looseleaf/core/logo_file.h"
#include "platform/testing/temp_folder.h"

namespace looseleaf {
namespace {

using plat::testkit::fileBytes;
using plat::testkit::TempFolder;
using plat::testkit::writeBytes;

TEST(LogoFile, GivesTheFirstLineCutToTheBoxOrNothing) {
  struct Case {
    const char* name;
    std::string bytes;  // the file's bytes; "-" for no file
    std::string logo;
  } cases[] = {
      {.name = "first of two lines", .bytes = "\x82\xe0\x82\xdd\x82\xb6\x8f\xac\r\n2\r\n", .logo = "もみじ小"},
      {.name = "LF alone and no end", .bytes = "Linolet\nnext", .logo = "Linolet"},
      {.name = "no line end", .bytes = "Linolet", .logo = "Linolet"},
      {.name = "only CR LF", .bytes = "\r\n", .logo = ""},
      {.name = "empty", .bytes = "", .logo = ""},
      {.name = "missing", .bytes = "-", .logo = ""},
      {.name = "twenty characters", .bytes = "ABCDEFGHIJKLMNOPQRST\r\n", .logo = "ABCDEFGHIJKLMNOPQR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    if (c.bytes != "-") writeBytes(folder / kLogoFileName, c.bytes);
    EXPECT_EQ(readLogoText(folder.path()), c.logo);
  }
}

// Only the first line's start is read, however large the file.
TEST(LogoFile, ReadsNoFurtherThanTheLogoItTakes) {
  TempFolder folder;
  writeBytes(folder / kLogoFileName, "\x82\xe0\x82\xdd\x82\xb6\x8f\xac");
  std::filesystem::resize_file(folder / kLogoFileName, 512ull << 20);  // the line runs on for 512 MB
  const long long before = plat::testkit::bytesReadByThisProcess();
  EXPECT_EQ(readLogoText(folder.path()).substr(0, 12), "もみじ小");
  if (before >= 0) {
    EXPECT_LT(plat::testkit::bytesReadByThisProcess() - before, 1ll << 20);
  }
}

TEST(LogoFile, AFolderInPlaceOfTheFileGivesAnEmptyLogo) {
  TempFolder folder;
  std::filesystem::create_directory(folder / kLogoFileName);
  EXPECT_EQ(readLogoText(folder.path()), "");
}

TEST(LogoFile, CutsAfterWholeCharacters) {
  EXPECT_EQ(firstCharacters("あいうえおかきくけこさしすせそたちつてと", 18), "あいうえおかきくけこさしすせそたちつ");
  EXPECT_EQ(firstCharacters("ab", 18), "ab");
}

TEST(LogoFile, SavesTheOneLineInCodePage932AndReadsItBack) {
  TempFolder folder;
  ASSERT_TRUE(saveLogoText(folder.path(), "もみじ小"));
  EXPECT_EQ(fileBytes(folder / kLogoFileName), "\x82\xe0\x82\xdd\x82\xb6\x8f\xac\r\n");
  EXPECT_EQ(readLogoText(folder.path()), "もみじ小");
  // An empty box saves only the line end, which reads back as an empty logo.
  ASSERT_TRUE(saveLogoText(folder.path(), ""));
  EXPECT_EQ(fileBytes(folder / kLogoFileName), "\r\n");
  EXPECT_EQ(readLogoText(folder.path()), "");
}

TEST(LogoFile, ASaveThatCannotBeWrittenSaysSo) {
  TempFolder folder;
  EXPECT_FALSE(saveLogoText(folder / "missing", "Linolet"));
}

}  // namespace
}  // namespace looseleaf
