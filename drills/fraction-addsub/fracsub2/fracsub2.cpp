// fracsub2: subtracting fractions with different one-digit denominators (grade 5). Every
// sheet holds 16 numbered problems printed as fraction blocks over drawn bars: proper minus
// proper, and mixed minus mixed without and with a borrow.

#include "drills/framework/core/unlike_denominator_sheets.h"
#include "drills/framework/sheets/fraction_sheet_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

// All three windows share the subtraction title and the guard off, and differ only in layout,
// answer size and answers per row. No footer is set here, and fracsub2_test expects 255 mm for
// each window.
PrintSettings printSettings(const Layout& layout, double answerSizePt, int answersPerRow) {
  return fractionSheetPrintSettings({.title = titles::PrintTitleFractionSubtraction,
                                     .layout = layout,
                                     .guard = Guard::Off,
                                     .answerSizePt = answerSizePt,
                                     .answersPerRow = answersPerRow});
}

}  // namespace

DrillProgram makeDrillProgram() {
  using enum UnlikeDenominatorSheet;
  // These are the same layouts that fracsub1 gives bun5 and bun6. The proper pair serves the
  // proper difference, and the mixed pair is shared by both mixed windows.
  const Layout& properPair = layouts::PrintFractionRowsTwoBarsAt43Gap12;
  const Layout& mixedPair = layouts::PrintFractionRowsTwoBarsAt44Gap16;
  // The order of the windows fixes the menu: buttons open windows 0, 1 and 2, that is bunhi1,
  // bunhi2 and bunhi21.
  DrillProgram p;
  p.name = "fracsub2";
  // clang-format off
  p.windows = {
      {.name = "bunhi1", .caption = "ひき算　異分母の真分数　6/7 - 3/4 = 3/28",
       .sheet = unlikeDenominatorSheet(ProperDifference), .print = printSettings(properPair, 10, 4)},
      {.name = "bunhi2", .caption = "ひき算　異分母の帯分数　繰下なし　2 1/2 - 1 1/6 = 1 1/3",
       .sheet = unlikeDenominatorSheet(MixedDifference), .print = printSettings(mixedPair, 9, 2)},
      {.name = "bunhi21", .caption = "ひき算　異分母の帯分数　繰下あり　6 1/2 - 4 4/7 = 1 13/14",
       .sheet = unlikeDenominatorSheet(MixedDifferenceWithBorrow), .print = printSettings(mixedPair, 9, 2)},
  };
  p.menu.formName = "menu5nen";
  p.menu.caption = "分数のひき算２";
  // The menu measures 6390 × 2070 twips with 5535-twip buttons, and the test checks all of these
  // exactly.
  p.menu.outerWidthTwips = 6390;
  p.menu.outerHeightTwips = 2070;
  p.menu.buttonWidthTwips = 5535;
  // Buttons stack from y 360 in steps of 480 twips. The trailing blanks on the first two captions
  // are part of the text, 22 and 3 of them, and the test counts them.
  p.menu.buttons = {
      {.name = "Command44", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightBlue,
       .caption = "(1)　ひき算　異分母の真分数　6/7 - 3/4 = 3/28                      "},
      {.name = "Command3", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightBlue,
       .caption = "(2)　ひき算　異分母の帯分数　繰下なし　2 1/2 - 1 1/6 = 1 1/3   "},
      {.name = "Command45", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightBlue,
       .caption = "(3)　ひき算　異分母の帯分数　繰下あり　6 1/2 - 4 4/7 = 1 13/14"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
