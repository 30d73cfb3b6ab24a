// fracsub1: subtracting fractions with one denominator (grade 4). Every sheet holds 16
// numbered problems printed as fraction blocks over drawn bars: proper minus proper, mixed
// minus mixed without a borrow, one and a fraction minus a larger fraction, a whole number
// minus a mixed number.

#include "drills/framework/core/same_denominator_sheets.h"
#include "drills/framework/sheets/fraction_sheet_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {

// Builds the program as data: four worksheet windows, then a grade menu whose buttons open them.
// Each button's .window is an index into p.windows, so the windows must keep this order, bun5 to
// bun8, or buttons (1) to (4) open the wrong sheet.
DrillProgram makeDrillProgram() {
  // One title block serves all four windows, and fracsub1_test expects this same title for each of
  // them.
  const TitleBlock& kTitle = titles::PrintTitleFractions;
  using enum SameDenominatorSheet;
  // Of the windows below, only bun5 turns the guard off. Only bun6 sets its answers at 9 pt, two
  // per row with six blanks between them. The test expects the other windows at four answers per
  // row and 10 pt, and every footer at y 245 mm.
  DrillProgram p;
  p.name = "fracsub1";
  // clang-format off
  p.windows = {
      {.name = "bun5", .caption = "分数  ひき算 (真分数)-(真分数)=(真分数)", .sheet = sameDenominatorSheet(ProperDifference),
       .print = fractionSheetPrintSettings({.title = kTitle,
                                            .layout = layouts::PrintFractionRowsTwoBarsAt43Gap12,
                                            .guard = Guard::Off, .footerYMm = 245})},
      {.name = "bun6", .caption = "分数  ひき算 (帯分数)-(帯分数)=(帯分数)　繰り下がりなし",
       .sheet = sameDenominatorSheet(MixedDifference),
       .print = fractionSheetPrintSettings({.title = kTitle,
                                            .layout = layouts::PrintFractionRowsTwoBarsAt44Gap16,
                                            .guard = Guard::On, .footerYMm = 245, .answerSizePt = 9,
                                            .answersPerRow = 2, .answerGap = "      "})},
      {.name = "bun7", .caption = "分数  ひき算 (帯分数)-(真分数)=(真分数)",
       .sheet = sameDenominatorSheet(OneAndFractionMinusProper),
       .print = fractionSheetPrintSettings({.title = kTitle,
                                            .layout = layouts::PrintFractionRowsTwoBarsAt44Gap12,
                                            .guard = Guard::On, .footerYMm = 245})},
      {.name = "bun8", .caption = "分数  ひき算 (整数)-(帯分数)=(帯分数)　繰り下がりあり",
       .sheet = sameDenominatorSheet(WholeMinusMixed),
       .print = fractionSheetPrintSettings({.title = kTitle,
                                            .layout = layouts::PrintFractionRowsOneBarAt56, .guard = Guard::On,
                                            .footerYMm = 245})},
  };
  p.menu.formName = "menu4nen";
  p.menu.caption = "分数のひき算１";
  // The menu measures 5790 × 2550 twips, and the test checks this exact size, so the two must
  // change together.
  p.menu.outerWidthTwips = 5790;
  p.menu.outerHeightTwips = 2550;
  p.menu.buttonWidthTwips = 4935;
  // The buttons stand in one column at x 360 twips, 480 twips apart from y 360, each 4935 twips
  // wide. Their captions differ from the window captions: the third names a borrow that bun7's
  // window caption leaves out.
  p.menu.buttons = {
      {.name = "Command10", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightCyan,
       .caption = "(1)　ひき算 (真分数)-(真分数)=(真分数)"},
      {.name = "Command83", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightCyan,
       .caption = "(2)　ひき算 (帯分数)-(帯分数)=(帯分数)　　　繰り下がりなし"},
      {.name = "Command84", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightCyan,
       .caption = "(3)　ひき算 (帯分数)-(真分数)=(真分数)　　　繰り下がりあり"},
      {.name = "Command85", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightCyan,
       .caption = "(4)　ひき算 　(整数)-(帯分数)=(帯分数)　　　繰り下がりあり"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
