// fracadd1: adding fractions with one denominator (grade 4). Every sheet holds 16 numbered
// problems printed as fraction blocks over drawn bars: proper plus proper with a proper or an
// improper sum, mixed numbers without and with a carry.

#include "drills/framework/core/same_denominator_sheets.h"
#include "drills/framework/sheets/fraction_sheet_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {

DrillProgram makeDrillProgram() {
  const TitleBlock& kTitle = titles::PrintTitleFractions;
  using enum SameDenominatorSheet;
  DrillProgram p;
  p.name = "fracadd1";
  // clang-format off
  p.windows = {
      {.name = "bun1", .caption = "たし算 (真分数)+(真分数)=(真分数)", .sheet = sameDenominatorSheet(ProperSum),
       .print = fractionSheetPrintSettings({.title = kTitle,
                                            .layout = layouts::PrintFractionRowsTwoBarsAt43Gap12,
                                            .guard = Guard::Off})},
      {.name = "bun2", .caption = "分数  たし算 (真分数)+(真分数)=(仮分数)", .sheet = sameDenominatorSheet(ImproperSum),
       .print = fractionSheetPrintSettings({.title = kTitle,
                                            .layout = layouts::PrintFractionRowsTwoBarsAt43Gap12,
                                            .guard = Guard::On})},
      {.name = "bun3", .caption = "分数  たし算 (帯分数)+(帯分数)=(帯分数)　繰り上がりなし",
       .sheet = sameDenominatorSheet(MixedSum),
       .print = fractionSheetPrintSettings({.title = kTitle,
                                            .layout = layouts::PrintFractionRowsTwoBarsAt44Gap16,
                                            .guard = Guard::On, .footerYMm = 245, .answerSizePt = 9,
                                            .answersPerRow = 2})},
      {.name = "bun4", .caption = "分数  たし算 (帯分数)+(帯分数)=(帯分数)　繰り上がりあり",
       .sheet = sameDenominatorSheet(MixedSumWithCarry),
       .print = fractionSheetPrintSettings({.title = kTitle,
                                            .layout = layouts::PrintFractionRowsTwoBarsAt44Gap16,
                                            .guard = Guard::On, .footerYMm = 245, .answerSizePt = 9,
                                            .answersPerRow = 2})},
  };
  p.menu.formName = "menu4nen";
  p.menu.caption = "分数のたし算１";
  p.menu.outerWidthTwips = 5790;
  p.menu.outerHeightTwips = 2550;
  p.menu.buttonWidthTwips = 4935;
  p.menu.buttons = {
      {.name = "Command11", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightCyan,
       .caption = "(1)　たし算 (真分数)+(真分数)=(真分数)"},
      {.name = "Command80", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightCyan,
       .caption = "(2)　たし算 (真分数)+(真分数)=(仮分数)"},
      {.name = "Command81", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightCyan,
       .caption = "(3)　たし算 (帯分数)+(帯分数)=(帯分数)　　繰り上がりなし"},
      {.name = "Command82", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightCyan,
       .caption = "(4)　たし算 (帯分数)+(帯分数)=(帯分数)　　繰り上がりあり"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
