// fracadd2: adding fractions with different one-digit denominators (grade 5). Every sheet
// holds 16 numbered problems printed as fraction blocks over drawn bars: two proper fractions
// whose sum is proper or above 1, and two mixed numbers without and with a carry.

#include "drills/framework/core/unlike_denominator_sheets.h"
#include "drills/framework/sheets/fraction_sheet_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

// Every window prints its answers at the foot two to a row at 9 pt.
PrintSettings printSettings(const Layout& layout) {
  return fractionSheetPrintSettings({.title = titles::PrintTitleFractionAddition,
                                     .layout = layout,
                                     .guard = Guard::Off,
                                     .answerSizePt = 9,
                                     .answersPerRow = 2});
}

}  // namespace

DrillProgram makeDrillProgram() {
  using enum UnlikeDenominatorSheet;
  const Layout& properPair = layouts::PrintFractionRowsTwoBarsAt43Gap12;
  const Layout& mixedPair = layouts::PrintFractionRowsTwoBarsAt44Gap16;
  DrillProgram p;
  p.name = "fracadd2";
  // clang-format off
  p.windows = {
      {.name = "bunta1", .caption = "たし算　異分母の真分数　和が真分数　2/3 + 1/4 = 11/12",
       .sheet = unlikeDenominatorSheet(ProperSum), .print = printSettings(properPair)},
      {.name = "bunta11", .caption = "たし算　異分母の真分数　和が帯分数　2/3 + 3/4 = 1 5/12",
       .sheet = unlikeDenominatorSheet(ProperSumAboveOne), .print = printSettings(properPair)},
      {.name = "bunta2", .caption = "たし算　異分母の帯分数　繰上なし　1 1/2 + 1 2/5 = 2 9/10",
       .sheet = unlikeDenominatorSheet(MixedSum), .print = printSettings(mixedPair)},
      {.name = "bunta21", .caption = "たし算　異分母の帯分数　繰上あり　1 2/3 + 2 3/4 = 4 5/12",
       .sheet = unlikeDenominatorSheet(MixedSumWithCarry), .print = printSettings(mixedPair)},
  };
  p.menu.formName = "menu5nen";
  p.menu.caption = "分数のたし算２";
  p.menu.outerWidthTwips = 6270;
  p.menu.outerHeightTwips = 2550;
  p.menu.buttonWidthTwips = 5415;
  p.menu.buttons = {
      {.name = "Command9", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightBlue,
       .caption = "(1)　たし算　異分母の真分数　和が真分数　2/3 + 1/4 = 11/12 "},
      {.name = "Command41", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightBlue,
       .caption = "(2)　たし算　異分母の真分数　和が帯分数　2/3 + 3/4 = 1 5/12 "},
      {.name = "Command42", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightBlue,
       .caption = "(3)　たし算　異分母の帯分数　繰上なし　1 1/2 + 1 2/5 = 2 9/10"},
      {.name = "Command43", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightBlue,
       .caption = "(4)　たし算　異分母の帯分数　繰上あり　1 2/3 + 2 3/4 = 4 5/12"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
