// fracaddsub: adding and subtracting proper fractions with one denominator (grade 3). Its two
// sheets are the proper sum of fracadd1 and the proper difference of fracsub1, 16 numbered
// problems printed as fraction blocks over drawn bars; both print as fracadd1's proper sheets.

#include "drills/framework/core/same_denominator_sheets.h"
#include "drills/framework/sheets/fraction_sheet_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {

DrillProgram makeDrillProgram() {
  const TitleBlock& kTitle = titles::PrintTitleFractions;
  using enum SameDenominatorSheet;
  DrillProgram p;
  p.name = "fracaddsub";
  // clang-format off
  p.windows = {
      {.name = "bun1", .caption = "同分母分数の加法 2/5+1/5=3/5", .sheet = sameDenominatorSheet(ProperSum),
       .print = fractionSheetPrintSettings({.title = kTitle,
                                            .layout = layouts::PrintFractionRowsTwoBarsAt43Gap12,
                                            .guard = Guard::Off})},
      // The caption shows no result.
      {.name = "bun2", .caption = "同分母分数の減法 5/6-3/6", .sheet = sameDenominatorSheet(ProperDifference),
       .print = fractionSheetPrintSettings({.title = kTitle,
                                            .layout = layouts::PrintFractionRowsTwoBarsAt43Gap12,
                                            .guard = Guard::On})},
  };
  p.menu.formName = "menu3nen";
  p.menu.caption = "分数のたし算とひき算";
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 1605;
  p.menu.buttonWidthTwips = 4575;
  p.menu.buttons = {
      {.name = "Command7", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightOrange,
       .caption = "(1)　同分母分数の加法 2/5+1/5=3/5"},
      {.name = "Command43", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightOrange,
       .caption = "(2)　同分母分数の減法 5/6-3/6=2/6"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
