#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "platform/text/cp932.h"
#include "platform/text/text_file.h"

namespace plat {
namespace {

struct Cp932Case {
  const char* utf8;
  std::string bytes;
};

TEST(Cp932, MapsTheCharactersOfTheSheetsBothWays) {
  const Cp932Case cases[] = {
      {"－", "\x81\x7C"},         {"＋", "\x81\x7B"},          {"～", "\x81\x60"},
      {"①", "\x87\x40"},         {"㎞", "\x87\x71"},          {"ｺﾋﾟｰ", "\xBA\xCB\xDF\xB0"},
      {"名まえ", "\x96\xBC\x82\xDC\x82\xA6"}, {" 3 ＋ 4 = 7 ", " 3 \x81\x7B 4 = 7 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encodeCp932(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(decodeCp932(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Cp932, ReplacesWhatItCannotHoldWithAQuestionMark) {
  EXPECT_EQ(encodeCp932("a😀b한c"), "a?b?c");
  EXPECT_FALSE(isCp932Encodable("😀"));
  EXPECT_TRUE(isCp932Encodable("ひき算　１桁－１桁"));
  // A lead byte without its trail byte at the end of the data.
  EXPECT_EQ(decodeCp932("ab\x81"), "ab?");
}

// What a writer asks the user about: each character CP932 lacks, once, in the order of the
// text; "髙" is one of CP932's own (an IBM extension).
TEST(Cp932, NamesTheCharactersItCannotHold) {
  EXPECT_EQ(unencodableCharacters("森鷗外😀髙、鷗"), (std::vector<std::string>{"鷗", "😀"}));
  EXPECT_EQ(unencodableCharacters("ひき算　１桁－１桁①"), std::vector<std::string>{});
  EXPECT_EQ(unencodableCharacters(""), std::vector<std::string>{});
}

TEST(Cp932, TellsTextFromBytesThatAreNoCharacters) {
  EXPECT_TRUE(isCp932Text("\x96\xBC\x82\xDC\x82\xA6 abc\r\n"));
  EXPECT_TRUE(isCp932Text(""));
  EXPECT_FALSE(isCp932Text("ab\x85\x40"));  // an unassigned pair
  EXPECT_FALSE(isCp932Text("ab\x81"));      // a lead byte at the end
}

// Bytes that are no CP932 character: a pair of a lead and a trail byte is one character, so
// it becomes one "?"; a lead byte followed by no trail byte stands alone.
TEST(Cp932, UndefinedBytesDecodeToOneQuestionMarkEach) {
  const Cp932Case cases[] = {
      {.utf8 = "?", .bytes = "\x85\x40"},          // an unassigned pair (lead 85)
      {.utf8 = "a?z", .bytes = "a\xEB\x9F" "z"},   // an unassigned pair (lead EB)
      {.utf8 = "?\r\n", .bytes = "\x81\r\n"},     // the line end after a lone lead byte stays
      {.utf8 = "?\x7F", .bytes = "\x81\x7F"},       // 7F is no trail byte
      {.utf8 = "?あ", .bytes = "\x85\x40\x82\xA0"},  // the character after the pair is kept
  };
  for (const auto& c : cases) EXPECT_EQ(decodeCp932(c.bytes), c.utf8) << c.utf8;
}

TEST(TextFile, SplitsLinesWithAnyLineEnd) {
  EXPECT_EQ(splitLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(splitLines("a\nb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(splitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(splitLines(""), std::vector<std::string>{});
}

TEST(TextFile, WritesCrLfAndReadsBackALastLineWithoutEnd) {
  testkit::TempFolder folder;
  ASSERT_TRUE(writeCp932Lines(folder / "a.dat", {" 3 ＋ 4", "ｺﾋﾟｰ"}));
  EXPECT_EQ(testkit::fileBytes(folder / "a.dat"), " 3 \x81\x7B 4\r\n\xBA\xCB\xDF\xB0\r\n");

  testkit::writeBytes(folder / "b.dat", "one\r\ntwo");
  auto lines = readCp932Lines(folder / "b.dat");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(readCp932Lines(folder / "missing.dat"));
  EXPECT_FALSE(readCp932Lines(folder.path()));  // a folder is not a file
  EXPECT_FALSE(writeCp932Lines(folder / "no-such-folder" / "c.dat", {"x"}));
}

TEST(TextFile, LineReaderGivesEmptyLinesPastTheEnd) {
  LineReader reader({"a", "b"});
  EXPECT_EQ(reader.next(), "a");
  EXPECT_EQ(reader.next(), "b");
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(reader.next(), "");
  EXPECT_EQ(reader.next(), "");
}

}  // namespace
}  // namespace plat
