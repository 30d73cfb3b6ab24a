// The tables, the position files and the paths of the launcher and the calculation menu.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "launcher/core/calc_menu_table.h"
#include "launcher/core/launcher_table.h"
#include "launcher/core/suite_paths.h"
#include "launcher/core/window_position.h"
#include "platform/files/file_system.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text_file.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;
using plat::testkit::fileBytes;
using plat::testkit::TempFolder;
using plat::testkit::writeBytes;

// programFileIn turns a table path into a path under the base folder. Backslashes become folder
// separators and a ".exe" suffix is dropped in either case, so "glyphetkit\\glyphet.EXE" gives
// "/suite/glyphetkit/glyphet". A path that already uses "/" and has no suffix passes through
// unchanged.
TEST(ProgramFile, TablePathsMapToTheProgramFilesOfTheSuiteFolder) {
  const fs::path base = "/suite";
  EXPECT_EQ(programFileIn(base, "numbrelkit\\numbrel.exe"), fs::path("/suite/numbrelkit/numbrel"));
  EXPECT_EQ(programFileIn(base, "timtab.exe"), fs::path("/suite/timtab"));
  EXPECT_EQ(programFileIn(base, "glyphetkit\\glyphet.EXE"), fs::path("/suite/glyphetkit/glyphet"));
  EXPECT_EQ(programFileIn(base, "horavel/horavel"), fs::path("/suite/horavel/horavel"));
}

TEST(LauncherTable, EveryGeneratorHasItsSubFolderInButtonOrder) {
  // The suite folder's layout: sub-folder and program file of each button, left to right.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"keisan", "numbrelkit\\numbrel.exe"}, {"clock", "horavel\\horavel.exe"},
      {"hyaku", "centrel\\centrel.exe"},     {"eitan", "vocarel\\vocarel.exe"},
      {"kanji", "glyphetkit\\glyphet.exe"},  {"raku", "easivel\\easivel.exe"},
      {"leaf", "linolet\\linolet.exe"},      {"genkou", "quadrelkit\\quadrel.exe"}};
  // ASSERT rather than EXPECT, because the loop below indexes launcherProgramTable() up to
  // expected's size and would read past a shorter table.
  ASSERT_EQ(launcherProgramTable().size(), expected.size());
  // Button order is the table's order, so moving an entry moves its button; each entry's control
  // name and launchPath must match the same position in expected.
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(launcherProgramTable()[i].control, expected[i].first);
    EXPECT_EQ(launchPath(launcherProgramTable()[i]), expected[i].second);
  }
  // The last button ends 120 twips before the window's right edge (11775).
  EXPECT_EQ(launchButtonLeft(8) + kLaunchButtonWidth + 120, 11775);
}

// A position file holds one number: a space where the sign would be for zero or more, "-" in its
// place for negatives, then a trailing space and CR LF, so -120 gives "-120 \r\n".
TEST(PositionFiles, AreWrittenInPrintFormWithCrLf) {
  TempFolder folder;
  ASSERT_TRUE(writePositionFile(folder / "maintop.set", 1234));
  EXPECT_EQ(fileBytes(folder / "maintop.set"), " 1234 \r\n");
  ASSERT_TRUE(writePositionFile(folder / "mainleft.set", -120));
  EXPECT_EQ(fileBytes(folder / "mainleft.set"), "-120 \r\n");
  // A second write replaces the file's bytes rather than appending, so the file always holds one
  // line.
  ASSERT_TRUE(writePositionFile(folder / "maintop.set", 0));
  EXPECT_EQ(fileBytes(folder / "maintop.set"), " 0 \r\n");  // overwritten, one line

  // writeSavedPosition splits the point: y goes to kWindowTopFile and x to kWindowLeftFile, and
  // readSavedPosition joins them back into the same QPoint.
  ASSERT_TRUE(writeSavedPosition(folder.path(), QPoint(4500, 3000)));
  EXPECT_EQ(fileBytes(folder / kWindowTopFile), " 3000 \r\n");
  EXPECT_EQ(fileBytes(folder / kWindowLeftFile), " 4500 \r\n");
  EXPECT_EQ(readSavedPosition(folder.path()), QPoint(4500, 3000));
}

// Only the first line is read, surrounding spaces are trimmed, and the whole of what remains must
// be a number. A fraction is rounded, so 2887.5 gives 2888. Trailing letters, a value too large
// for an int such as 1e30, an empty file and a bare line end all give nullopt.
TEST(PositionFiles, ReadTheFirstLineAsANumberOrNothing) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases{
      {" 1234 \r\n", 1234},
      {"-120 \r\n", -120},
      {"1234", 1234},              // no line end
      {" 2887.5 \r\n", 2888},      // a single-precision value, rounded to twips
      {" 300 \r\nrest\r\n", 300},  // only the first line counts
      {"", std::nullopt},
      {"\r\n", std::nullopt},
      {"abc\r\n", std::nullopt},
      {" 12abc \r\n", std::nullopt},
      {"1e30\r\n", std::nullopt},
  };
  TempFolder folder;
  for (const auto& [bytes, expected] : cases) {
    writeBytes(folder / "maintop.set", bytes);
    // The streamed bytes name the failing case in the test output.
    EXPECT_EQ(readPositionFile(folder / "maintop.set"), expected) << "file: \"" << bytes << "\"";
  }
  // A missing file and a folder with the file's name both read as no value rather than as an
  // error.
  EXPECT_EQ(readPositionFile(folder / "missing.set"), std::nullopt);
  fs::create_directory(folder / "folder.set");
  EXPECT_EQ(readPositionFile(folder / "folder.set"), std::nullopt);
}

// A position file is read no further than its first line can take: one without line ends is
// not read whole at the start.
TEST(PositionFiles, AreReadNoFurtherThanTheirFirstLineCanTake) {
  TempFolder folder;
  // Six bytes of number followed by 64 KiB of spaces with no line end, so a reader that loaded the
  // whole file would read far more than one line.
  writeBytes(folder / "maintop.set", " 1234 " + std::string(64 * 1024, ' '));
  const long long before = plat::testkit::bytesReadByThisProcess();
  // A negative count means the process read counter is unavailable, and the test skips rather than
  // fails.
  if (before < 0) GTEST_SKIP() << "no read count in /proc/self/io";
  EXPECT_EQ(readPositionFile(folder / "maintop.set"), 1234);
  // Bytes read since `before` must stay under twice plat::kDataLineBytes, so reading stops near
  // the line limit instead of at the end of the file.
  EXPECT_LT(plat::testkit::bytesReadByThisProcess() - before, 2 * static_cast<long long>(plat::kDataLineBytes));
}

TEST(PositionFiles, BothAreNeededForASavedPosition) {
  TempFolder folder;
  writeBytes(folder / kWindowTopFile, " 3000 \r\n");
  // A top file alone is not enough: both files must yield numbers, or the whole position is
  // nullopt.
  EXPECT_EQ(readSavedPosition(folder.path()), std::nullopt);
  writeBytes(folder / kWindowLeftFile, "x\r\n");
  EXPECT_EQ(readSavedPosition(folder.path()), std::nullopt);
  writeBytes(folder / kWindowLeftFile, " 15 \r\n");
  // x comes from the left file and y from the top file, so " 15 " and " 3000 " give QPoint(15,
  // 3000).
  EXPECT_EQ(readSavedPosition(folder.path()), QPoint(15, 3000));
}

// keptOnScreen keeps the window on the screen it overlaps most, or on the first screen when it
// overlaps none. It then clamps the top-left so the whole window fits, moving each coordinate only
// as far as needed.
TEST(KeptOnScreen, MovesAWindowOnlyAsFarAsNeeded) {
  const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
  const QSize window(785, 102);
  struct Case {
    QPoint wanted, expected;
  };
  // Worked cases: on the second screen (x 1920 to 3200, height 1024) the largest x is 3200 - 785 =
  // 2415 and the largest y is 1024 - 102 = 922. On the first screen they are 1920 - 785 = 1135 and
  // 1080 - 102 = 978.
  const std::vector<Case> cases{
      {{100, 200}, {100, 200}},      // wholly on the first screen
      {{2000, 500}, {2000, 500}},    // wholly on the second
      {{-300, 200}, {0, 200}},       // off the left edge
      {{1500, -40}, {1135, 0}},      // over the right edge and the top of the first
      {{2900, 1000}, {2415, 922}},   // mostly on the second, over its corner
      {{9000, 9000}, {1135, 978}},   // on no screen: into the primary, nearest its corner
      {{-5000, 300}, {0, 300}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keptOnScreen(QRect(c.wanted, window), screens), c.expected) << c.wanted.x() << "," << c.wanted.y();
  }
  // A window wider than the screen keeps to the screen's left edge.
  EXPECT_EQ(keptOnScreen(QRect(QPoint(50, 50), QSize(2000, 100)), {QRect(0, 0, 1024, 768)}), QPoint(0, 50));
}

// The 53 drill programs of the suite.
const std::set<std::string> kDrillPrograms{
    "add10k",     "addbasic",  "bigadd",     "bignum1",  "bignum2",   "bigsub",     "coladd",   "colsub",
    "colsubbase", "numbonds",  "sub10k",     "subbasic", "threenum",  "upto1000",   "upto20",   "bignum3",
    "coldiv",     "colmul",    "divbasic",   "intdiv",   "intmul",    "mul2dig",    "mulbasic", "timtab",
    "dcm",        "decadd",    "decdiv1",    "decdiv2",  "decdivrem", "decmul1",    "decmul2",  "decsub",
    "frac3",      "fracadd1",  "fracadd2",   "fracaddsub", "fracdecint", "fracmixed", "fracreduce", "fracsub1",
    "fracsub2",   "fracdiv1",  "fracdiv2",   "fracdiv3", "fracmul1",  "fracmul2",   "fracmul3", "exprcalc",
    "letterexpr", "mlt",       "multfactor", "pctg",     "qa"};

// Every button must have a distinct program and a distinct control name, and the set of programs
// must equal kDrillPrograms exactly. Adding a button without listing its program here fails, and
// so does the reverse.
TEST(CalcMenuTable, StartsEachDrillProgramFromExactlyOneButton) {
  ASSERT_EQ(kDrillPrograms.size(), 53u);
  std::set<std::string> programs, controls;
  size_t buttons = 0;
  for (const CalcMenuFrame& f : calcMenuTable()) {
    for (const CalcMenuButton& b : f.buttons) {
      ++buttons;
      EXPECT_TRUE(programs.insert(plat::programFileName(b.program)).second) << b.program;
      EXPECT_TRUE(controls.insert(b.control).second) << b.control;
      // The program string must be exactly the name that programFileName returns plus a lowercase
      // ".exe".
      EXPECT_EQ(std::string(b.program), plat::programFileName(b.program) + ".exe");
    }
  }
  EXPECT_EQ(buttons, 53u);
  EXPECT_EQ(programs, kDrillPrograms);
}

TEST(CalcMenuTable, ButtonsFillTheirColumnsAndLieInsideTheirFrames) {
  // Buttons per frame as (left column, right column).
  const std::map<std::string, std::pair<int, int>> counts{{"Frame1", {8, 7}}, {"Frame2", {5, 0}}, {"Frame3", {4, 0}},
                                                          {"Frame4", {8, 0}}, {"Frame5", {8, 7}}, {"Frame6", {6, 0}}};
  ASSERT_EQ(calcMenuTable().size(), counts.size());
  for (const CalcMenuFrame& f : calcMenuTable()) {
    // next holds the row the next button of each column must have; rows start at 1.
    int next[2] = {1, 1};
    for (const CalcMenuButton& b : f.buttons) {
      const int c = b.column == Column::Left ? 0 : 1;
      EXPECT_EQ(b.row, next[c]++) << f.name << " " << b.control;  // rows in order, no gaps
      // A right-column button may only come after the left column is complete, so a frame lists
      // all its left buttons first. Frame1, for example, lists 8 left buttons and then 7 right
      // ones.
      if (c == 1) {
        EXPECT_EQ(next[0] - 1, counts.at(f.name).first) << "right column after the left";
      }
      // A button plus the strip beside it must fit inside the frame's width, and its bottom must
      // fit within the frame's height.
      EXPECT_LE(columnLeft(b.column) + kMenuButtonWidth + kStripWidth, f.width) << b.control;
      EXPECT_LE(rowTop(b.row) + kMenuButtonHeight, f.height) << b.control;
      if (b.columnArithmetic) {
        EXPECT_GE(columnArithmeticMarker(b).x, 0) << b.control;
      }
    }
    // next minus one is the number of buttons seen in each column, to be compared with that
    // frame's pair in counts.
    EXPECT_EQ(std::make_pair(next[0] - 1, next[1] - 1), counts.at(f.name)) << f.name;
  }
}

TEST(GradeStrips, CoverEachColumnWithOneStripPerGroup) {
  for (const CalcMenuFrame& f : calcMenuTable()) {
    const std::vector<GradeStrip> strips = gradeStrips(f);
    for (const CalcMenuButton& b : f.buttons) {
      // Exactly one strip lies beside each button, in the button's strip colour.
      int beside = 0;
      for (const GradeStrip& s : strips) {
        // Strips sit 2280 twips right of their column's left edge, so the x test picks the strip
        // of the button's own column. The y test then requires that strip to span the button's
        // full height.
        if (s.rect.x != columnLeft(b.column) + 2280) continue;
        if (s.rect.y <= rowTop(b.row) && rowTop(b.row) + kMenuButtonHeight <= s.rect.y + s.rect.height) {
          ++beside;
          EXPECT_EQ(s.grade, b.strip) << b.control;
          EXPECT_STREQ(s.label, b.label) << b.control;
        }
      }
      EXPECT_EQ(beside, 1) << b.control;
    }
    // Strips of one column meet without gap or overlap.
    for (size_t i = 0; i + 1 < strips.size(); ++i) {
      if (strips[i].rect.x == strips[i + 1].rect.x) {
        EXPECT_EQ(strips[i].rect.y + strips[i].rect.height, strips[i + 1].rect.y) << f.name;
      }
    }
  }
  // Frame1's left column: grade 1, the advanced row 6 (still labelled grade 1), grade 2.
  const std::vector<GradeStrip> frame1 = gradeStrips(calcMenuTable()[0]);
  ASSERT_EQ(frame1.size(), 6u);
  // 2520 equals the 240 + 2280 used for the left column's strip in the boundary test below.
  EXPECT_EQ(frame1[0].rect, (TwipsRect{2520, 360, 135, 2347}));
  EXPECT_EQ(frame1[1].grade, Grade::Advanced);
  EXPECT_STREQ(frame1[1].label, " 1年");
  // The advanced strip has its own colour but keeps the grade-1 label, placed at the top of row 6.
  EXPECT_EQ(frame1[1].labelTop, rowTop(6));
  // The third strip ends at the bottom of row 8, the last of Frame1's eight left-column buttons.
  EXPECT_EQ(frame1[2].rect.y + frame1[2].rect.height, rowTop(8) + kMenuButtonHeight);
}

// stripBoundaries marks two touching strips that share a colour but carry different labels. Only
// Frames 2 and 5 have such a pair, with the mark between rows 3 and 4, and every other frame
// returns none.
TEST(GradeStrips, SameColouredNeighboursWithOtherLabelsAreMarkedInFrames2And5) {
  std::map<std::string, std::vector<StripBoundary>> found;
  for (const CalcMenuFrame& f : calcMenuTable())
    if (auto b = stripBoundaries(f); !b.empty()) found[f.name] = b;
  // The mark lies 53 twips above row 4's top. Its left edge is 7 twips inside the left column's
  // strip, which starts at 240 + 2280.
  const int betweenRows3And4 = rowTop(4) - 53;
  const std::map<std::string, std::vector<StripBoundary>> expected{
      {"Frame2", {{240 + 2280 + 7, betweenRows3And4}}}, {"Frame5", {{240 + 2280 + 7, betweenRows3And4}}}};
  EXPECT_EQ(found, expected);
}

TEST(GradeLegend, HasTheSevenEntriesInOrder) {
  std::vector<std::string> captions;
  for (const LegendEntry& e : gradeLegend()) captions.push_back(e.caption);
  // Six grade entries in order, with the advanced entry last.
  EXPECT_EQ(captions, (std::vector<std::string>{"1年", "2年", "3年", "4年", "5年", "6年", "発展"}));
  EXPECT_EQ(legendEntry(Grade::G4).swatch, (plat::Rgb{255, 224, 192}));
  EXPECT_EQ(legendEntry(Grade::Advanced).text, (plat::Rgb{64, 64, 64}));
  // swatchLeft takes a zero-based index, so 6 is the seventh (advanced) swatch.
  EXPECT_EQ(swatchLeft(6), 6120);
}

}  // namespace
}  // namespace launcher
