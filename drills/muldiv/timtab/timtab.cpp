// timtab: the multiplication tables (grade 2). Every problem is a × b with the table a taken
// from the sheet's tables and b from 1 to 9; a sheet holds 20 or 40 unnumbered problems.

#include <algorithm>
#include <vector>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum class Repeats { Never, Allowed };  // Allowed: the "△" sheets, fewer pairs than problems

// One sheet row. timesTableProblems builds the problem rules from count, tables and repeats, and
// printSettings builds the print layout from count and guard.
struct TimesTableSheet {
  const char* name;
  const char* caption;
  int count;
  std::vector<int> tables;  // the first factors allowed
  Repeats repeats;
  // Passed unchanged to sheetPrintSettings.
  Guard guard;
};

// Both factors drawn 0 to 9; a must be one of the tables and b non-zero.
SheetSpec timesTableProblems(const TimesTableSheet& s) {
  // The tables are copied into the rule lambda, so the rule does not refer to s after this call.
  // With tables {2, 5}, only 2 × 1…9 and 5 × 1…9 pass: 18 pairs for a 20-problem sheet, matching
  // Repeats::Allowed on that row.
  return binarySheet({.count = s.count,
                      .first = drawn(10),
                      .second = drawn(10),
                      .result = [](Num a, Num b) { return a * b; },
                      .rules =
                          [tables = s.tables](const Binary& x) {
                            // A linear search over at most nine tables; a = 0 never matches
                            // because no table is 0.
                            const bool isTable =
                                std::any_of(tables.begin(), tables.end(), [&](int t) { return x.a == t; });
                            // b = 0 can be drawn but is rejected here, so b ends up in 1 to 9.
                            return isTable && x.b != 0;
                          },
                      .repeatTest = s.repeats == Repeats::Never,
                      .answerOperator = "×"});
}

// A 20-problem sheet prints in two columns of 10, a 40-problem sheet in two columns of 20 with
// smaller answers at the bottom; both put the footer at 255 mm.
PrintSettings printSettings(const TimesTableSheet& s) {
  // Only a count of exactly 40 takes the 2 × 20 layout and 10 pt answers; any other count gets 2 ×
  // 10 and 12 pt.
  const bool forty = s.count == 40;
  // Five answers per footer row: 20 answers make 4 rows and 40 make 8.
  PrintSettings p =
      sheetPrintSettings({.answerCount = s.count,
                          .title = titles::PrintTitleTimesTables,
                          .header = boxes::PrintNameScoreBoxKana,
                          .layout = forty ? layouts::PrintColumns2x20Large : layouts::PrintColumns2x10Large,
                          .answersPerRow = 5,
                          .guard = s.guard});
  // Assigned after sheetPrintSettings so it replaces the size that call set. At 10 pt the 8 rows
  // of a 40-problem sheet take about 8 × 3.53 = 28.2 mm, against 8 × 4.23 = 33.9 mm at 12 pt.
  p.answerTextSizePt = forty ? 10 : 12;
  return p;
}

// Built on the first call and returned by reference. Row order fixes the window index:
// makeDrillProgram pushes rows in this order and gradeMenu's .window values point into it, so
// timtab n is index n − 1. Every row set to Never admits at least 45 pairs, enough for its 20 or
// 40 problems. The Allowed rows admit 18 or 36 pairs, fewer than their problems.
const std::vector<TimesTableSheet>& sheets() {
  using enum Repeats;
  using enum Guard;
  // clang-format off
  static const std::vector<TimesTableSheet> table = {
      {.name = "timtab1", .caption = "九九　２，５の段", .count = 20, .tables = {2, 5}, .repeats = Allowed, .guard = Off},
      {.name = "timtab2", .caption = "九九　５，３の段", .count = 20, .tables = {3, 5}, .repeats = Allowed, .guard = On},
      {.name = "timtab3", .caption = "九九　３，４の段", .count = 20, .tables = {3, 4}, .repeats = Allowed, .guard = On},
      {.name = "timtab4", .caption = "九九　４，６の段", .count = 20, .tables = {4, 6}, .repeats = Allowed, .guard = On},
      {.name = "timtab5", .caption = "九九　2,5,3,4の段", .count = 40, .tables = {2, 3, 4, 5}, .repeats = Allowed,
       .guard = Off},
      {.name = "timtab6", .caption = "九九　2,5,3,4,6の段", .count = 40, .tables = {2, 3, 4, 5, 6}, .repeats = Never,
       .guard = On},
      {.name = "timtab7", .caption = "九九　3,4,6,7,8の段", .count = 40, .tables = {3, 4, 6, 7, 8}, .repeats = Never,
       .guard = On},
      {.name = "timtab8", .caption = "九九　６、７の段", .count = 20, .tables = {6, 7}, .repeats = Allowed, .guard = Off},
      {.name = "timtab9", .caption = "九九　７，８の段", .count = 20, .tables = {7, 8}, .repeats = Allowed, .guard = On},
      {.name = "timtab10", .caption = "九九　８、９の段", .count = 20, .tables = {8, 9}, .repeats = Allowed, .guard = On},
      {.name = "timtab11", .caption = "九九　９，１の段", .count = 20, .tables = {1, 9}, .repeats = Allowed, .guard = On},
      {.name = "timtab12", .caption = "九九　4,6,7,8,9の段", .count = 40, .tables = {4, 6, 7, 8, 9}, .repeats = Never,
       .guard = Off},
      {.name = "timtab13", .caption = "九九　２～９の段", .count = 40, .tables = {2, 3, 4, 5, 6, 7, 8, 9},
       .repeats = Never, .guard = On},
      {.name = "timtab14", .caption = "九九　全段", .count = 40, .tables = {1, 2, 3, 4, 5, 6, 7, 8, 9},
       .repeats = Never, .guard = On},
      {.name = "timtab15", .caption = "九九　２～９の段", .count = 20, .tables = {2, 3, 4, 5, 6, 7, 8, 9},
       .repeats = Never, .guard = On},
      {.name = "timtab16", .caption = "九九　全段", .count = 20, .tables = {1, 2, 3, 4, 5, 6, 7, 8, 9},
       .repeats = Never, .guard = On},
  };
  // clang-format on
  return table;
}

// Two columns of buttons in three blocks (20, 40 and 20 problems) under group headings at
// the left edge, the blocks parted by two lines; window n is opened by button (n).
GradeMenu gradeMenu() {
  GradeMenu m;
  // The menu form's object name; timtab_test expects menu2nen.
  m.formName = "menu2nen";
  m.caption = "かけ算・九九";
  // Sizes are in twips, 1440 to the inch, so 6750 × 5550 is about 4.7 × 3.9 inches.
  m.outerWidthTwips = 6750;
  m.outerHeightTwips = 5550;
  // Every button shares this width. The left column ends at 960 + 2415 = 3375, leaving 465 twips
  // before the right column at 3840, which ends at 6255.
  m.buttonWidthTwips = 2415;
  // One tag colour for all sixteen buttons. The list below is ordered by window index, not by
  // name, so Command46 (window 14, left column of the last block) comes after Command53.
  const plat::Rgb tag = tags::LightYellow;
  // clang-format off
  m.buttons = {
      {.name = "Command39", .xTwips = 960, .yTwips = 360, .window = 0, .tag = tag, .caption = "(1)　九九　２，５の段 　△"},
      {.name = "Command40", .xTwips = 960, .yTwips = 840, .window = 1, .tag = tag, .caption = "(2)　九九　５，３の段　 △"},
      {.name = "Command41", .xTwips = 960, .yTwips = 1320, .window = 2, .tag = tag, .caption = "(3)　九九　３，４の段 　△"},
      {.name = "Command42", .xTwips = 960, .yTwips = 1800, .window = 3, .tag = tag, .caption = "(4)　九九　４，６の段 　△"},
      {.name = "Command43", .xTwips = 960, .yTwips = 2640, .window = 4, .tag = tag, .caption = "(5)　九九　2,5,3,4の段 △"},
      {.name = "Command44", .xTwips = 960, .yTwips = 3120, .window = 5, .tag = tag,
       .caption = "(6)　九九　2,5,3,4,6の段  "},
      {.name = "Command45", .xTwips = 960, .yTwips = 3600, .window = 6, .tag = tag,
       .caption = "(7)　九九　3,4,6,7,8の段  "},
      {.name = "Command47", .xTwips = 3840, .yTwips = 360, .window = 7, .tag = tag, .caption = "(8)　九九　６，７の段 　△"},
      {.name = "Command48", .xTwips = 3840, .yTwips = 840, .window = 8, .tag = tag, .caption = "(9)　九九　７，８の段 　△"},
      {.name = "Command49", .xTwips = 3840, .yTwips = 1320, .window = 9, .tag = tag,
       .caption = "(10)　九九　８，９の段 　△ "},
      {.name = "Command50", .xTwips = 3840, .yTwips = 1800, .window = 10, .tag = tag,
       .caption = "(11)　九九　９，１の段　 △ "},
      {.name = "Command51", .xTwips = 3840, .yTwips = 2640, .window = 11, .tag = tag,
       .caption = "(12)　九九　4,6,7,8,9の段   "},
      {.name = "Command52", .xTwips = 3840, .yTwips = 3120, .window = 12, .tag = tag,
       .caption = "(13)　九九　２～９の段     "},
      {.name = "Command53", .xTwips = 3840, .yTwips = 3600, .window = 13, .tag = tag,
       .caption = "(14)　九九　全段            "},
      {.name = "Command46", .xTwips = 960, .yTwips = 4440, .window = 14, .tag = tag,
       .caption = "(15)　九九　２～９の段     "},
      {.name = "Command54", .xTwips = 3840, .yTwips = 4440, .window = 15, .tag = tag,
       .caption = "(16)　九九　全段            "},
  };
  // clang-format on
  // The group headings in their own font; the legend of "△" in the window's.
  const char* font = "ＭＳ Ｐゴシック";
  // clang-format off
  m.labels = {
      {.name = "Label2", .xTwips = 360, .yTwips = 360, .text = "２０問", .whiteBackground = true, .border = false,
       .fontName = font, .fontSizePt = 11.25},
      {.name = "Label2", .xTwips = 360, .yTwips = 2880, .text = "４０問", .whiteBackground = true, .border = false,
       .fontName = font, .fontSizePt = 11.25},
      {.name = "Label2", .xTwips = 360, .yTwips = 4440, .text = "２０問", .whiteBackground = true, .border = false,
       .fontName = font, .fontSizePt = 11.25},
      {.name = "Label2", .xTwips = 3960, .yTwips = 5040, .text = "△　計算式の重複あり", .whiteBackground = true,
       .border = false},
  };
  // clang-format on
  m.lines = {
      {.x1Twips = 360, .y1Twips = 2400, .x2Twips = 6360, .y2Twips = 2400},
      {.x1Twips = 360, .y1Twips = 4200, .x2Twips = 6360, .y2Twips = 4200},
  };
  // All four labels share the name Label2; timtab_test tells the legend from the headings by its
  // text. The separators at y 2400 and 4200 run from x 360 to 6360 (6000 twips). They fall between
  // the blocks whose buttons start at y 360, 2640 and 4440.
  return m;
}

}  // namespace

// Each window's problem rules and print settings come from the same sheets() row.
DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "timtab";
  // Windows keep sheets() order, which is the index space the menu buttons' .window values refer
  // to.
  for (const TimesTableSheet& s : sheets()) {
    p.windows.push_back(WorksheetWindow{
        .name = s.name, .caption = s.caption, .sheet = timesTableProblems(s), .print = printSettings(s)});
  }
  // Only the .window indices tie the menu to the windows pushed above.
  p.menu = gradeMenu();
  return p;
}

}  // namespace drill
