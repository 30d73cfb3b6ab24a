// frac3: adding and subtracting three fractions with different denominators (grade 5). Every
// sheet holds 8 numbered problems printed in one column of fraction blocks with three bars
// each: sums of proper fractions (one- or two-digit denominators, below 1 or between 1 and 2),
// of mixed numbers with a carry, differences, and a sum and a difference in either order.
// Answers stand over the common denominator unreduced, which the answer sheet's note says.

#include "drills/framework/core/three_fraction_sheets.h"
#include "drills/framework/sheets/fraction_sheet_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

// Eight blocks in one column; at the foot two answers to a row at the footer's own 12 pt; the
// answer sheet ends with its note.
PrintSettings printSettings(const Layout& layout) {
  PrintSettings s = fractionSheetPrintSettings({.problems = 8,
                                                .title = titles::PrintTitleThreeFractions,
                                                .layout = layout,
                                                .guard = Guard::Off,
                                                .answersPerRow = 2});
  s.answerTextSizePt = std::nullopt;
  s.answerSheetNote = "　　　　【注意】 約分の必要な解答があります。";
  return s;
}

}  // namespace

DrillProgram makeDrillProgram() {
  using enum ThreeFractionSheet;
  const Layout& proper = layouts::PrintFractionColumnThreeBarsAt43Gap12;
  const Layout& mixed = layouts::PrintFractionColumnThreeBarsAt44Gap16;
  DrillProgram p;
  p.name = "frac3";
  // clang-format off
  p.windows = {
      {.name = "bun30", .caption = "たし算　真分数＋真分数＋真分数＝真分数",
       .sheet = threeFractionSheet(ProperSum), .print = printSettings(proper)},
      {.name = "bun31", .caption = "たし算　真分数＋真分数＋真分数＝真分数",
       .sheet = threeFractionSheet(ProperSumTwoDigitDenominators), .print = printSettings(proper)},
      {.name = "bun311", .caption = "たし算　真分数＋真分数＋真分数＝帯分数",
       .sheet = threeFractionSheet(ProperSumAboveOne), .print = printSettings(proper)},
      {.name = "bun321", .caption = "たし算　帯分数＋帯分数＋帯分数＝帯分数",
       .sheet = threeFractionSheet(MixedSumWithCarry), .print = printSettings(mixed)},
      {.name = "bun331", .caption = "ひき算　真分数－真分数－真分数＝真分数",
       .sheet = threeFractionSheet(ProperDifference), .print = printSettings(proper)},
      {.name = "bun332", .caption = "ひき算　帯分数－帯分数－帯分数＝帯分数",
       .sheet = threeFractionSheet(MixedDifference), .print = printSettings(mixed)},
      {.name = "bun333", .caption = "真分数＋真分数－真分数＝真分数",
       .sheet = threeFractionSheet(ProperSumThenDifference), .print = printSettings(proper)},
      {.name = "bun334", .caption = "真分数－真分数＋真分数＝真分数",
       .sheet = threeFractionSheet(ProperDifferenceThenSum), .print = printSettings(proper)},
  };
  p.menu.formName = "menu5nen";
  p.menu.caption = "３つの分数";
  p.menu.outerWidthTwips = 6150;
  p.menu.outerHeightTwips = 4950;
  p.menu.buttonWidthTwips = 5295;
  // Additions (1) to (4), subtractions (5) and (6), mixed operations (7) and (8), a gap
  // between the groups.
  p.menu.buttons = {
      {.name = "Command4", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightBlue,
       .caption = "(1)　たし算　真分数＋真分数＋真分数＝真分数（分母１桁）     "},
      {.name = "Command46", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightBlue,
       .caption = "(2)　たし算　真分数＋真分数＋真分数＝真分数（分母１～２桁）"},
      {.name = "Command47", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightBlue,
       .caption = "(3)　たし算　真分数＋真分数＋真分数＝帯分数（分母１～２桁）"},
      {.name = "Command48", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightBlue,
       .caption = "(4)　たし算　帯分数＋帯分数＋帯分数＝帯分数（分母１桁）     "},
      {.name = "Command49", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::LightBlue,
       .caption = "(5)　ひき算　真分数－真分数－真分数＝真分数（分母１桁）     "},
      {.name = "Command50", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tags::LightBlue,
       .caption = "(6)　ひき算　帯分数－帯分数－帯分数＝帯分数（分母１桁）     "},
      {.name = "Command51", .xTwips = 360, .yTwips = 3720, .window = 6, .tag = tags::LightBlue,
       .caption = "(7)　真分数＋真分数－真分数＝真分数（分母１桁）               "},
      {.name = "Command52", .xTwips = 360, .yTwips = 4200, .window = 7, .tag = tags::LightBlue,
       .caption = "(8)　真分数－真分数＋真分数＝真分数（分母１桁）               "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
