// decdivrem: dividing by a decimal with a whole quotient and a remainder (grade
// 5): one-digit whole numbers by tenths with a remainder in tenths, and
// hundredths by tenths below 1, above 1 or either, with a remainder in
// hundredths. Every sheet holds numbered problems D ÷ d = q ... r, built
// backwards from the divisor, the quotient and the remainder, 12 or 9 on a grid
// with a work box under each.

#include "drills/framework/core/decimal_values.h"
#include "drills/framework/core/division_sheet.h"
#include "drills/framework/sheets/list_or_grid_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

bool whole(Num x) { return decimalPlacesTest(x, 0); }
bool atMostOnePlace(Num x) { return decimalPlacesTest(x, 1); }

// A remainder in hundredths below 1 with a hundredths digit, a dividend from 1 to 10.
bool poorHundredthsRemainder(const Division& x) { return x.r >= 1 || x.D <= 1 || x.D >= 10 || atMostOnePlace(x.r); }

struct RemainderDivisionSheet {
  const char* name;
  const char* caption;
  int count;  // 12 or 9 on a grid
  std::function<bool(Num d)> divisorDrawAgainWhen;
  Operand remainder;
  std::function<bool(const Division&)> drawAgainWhen;
  Guard guard = Guard::On;
};

WorksheetWindow window(const RemainderDivisionSheet& s) {
  const DivisionProblem problem{.count = s.count,
                                .divisor = drawnTenths(100),
                                .quotient = drawn(10),
                                .remainder = s.remainder,
                                .drawAgainWhen = s.drawAgainWhen,
                                .divisorDrawAgainWhen = s.divisorDrawAgainWhen,
                                .numbering = Numbering::Round};
  return WorksheetWindow{
      .name = s.name,
      .caption = s.caption,
      .sheet = divisionSheet(problem),
      .print =
          gridPrintSettings({.count = s.count, .title = titles::PrintTitleDecimalDivisionRemainder, .guard = s.guard})};
}

}  // namespace

DrillProgram makeDrillProgram() {
  const RemainderDivisionSheet sheets[] = {
      // A whole dividend 3 to 9 (8 ÷ 1.9 = 4 ... .4).
      {.name = "syouwaa1",
       .caption = "整数÷小数 (１桁)÷(*.*)=(整数) 8÷1.9=4...0.4",
       .count = 12,
       .divisorDrawAgainWhen = [](Num d) { return d <= 1 || whole(d); },
       .remainder = drawnTenths(100),
       .drawAgainWhen = [](const Division& x) { return x.r >= 1 || x.D >= 10 || x.q == 1 || !whole(x.D); },
       .guard = Guard::Off},
      // A divisor below 1 (.1 cannot give a dividend above 1).
      {.name = "syouwaa2",
       .caption = "小数÷小数 (*.**)÷(0.*)=(整数) 2.35÷0.7=3...0.25",
       .count = 9,
       .divisorDrawAgainWhen = [](Num d) { return d >= 1; },
       .remainder = drawnHundredths(1000),
       .drawAgainWhen = [](const Division& x) { return x.D <= 1 || atMostOnePlace(x.r); }},
      {.name = "syouwaa3",
       .caption = "小数÷小数 (*.**)÷(*.*)=(整数) 8.81÷1.7=5...0.31",
       .count = 9,
       .divisorDrawAgainWhen = [](Num d) { return d <= 1 || whole(d); },
       .remainder = drawnHundredths(1000),
       .drawAgainWhen = poorHundredthsRemainder},
      // The divisors of the two sheets before it, below or above 1.
      {.name = "syouwaa4",
       .caption = "小数÷小数 (*.**)÷(*.*)=(整数) 混合",
       .count = 9,
       .divisorDrawAgainWhen = whole,
       .remainder = drawnHundredths(1000),
       .drawAgainWhen = poorHundredthsRemainder},
  };
  DrillProgram p;
  p.name = "decdivrem";
  for (const RemainderDivisionSheet& s : sheets) p.windows.push_back(window(s));
  p.menu.formName = "menu5nen";
  p.menu.caption = "小数のわり算　余りあり";
  p.menu.outerWidthTwips = 5670;
  p.menu.outerHeightTwips = 2550;
  p.menu.buttonWidthTwips = 4815;
  const plat::Rgb tag = tags::LightCyan;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command2", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tag,
       .caption = "(1)　整数÷小数 (１桁)÷(*.*)=(整数) 8÷1.9=4...0.4     "},
      {.name = "Command27", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tag,
       .caption = "(2)　小数÷小数 (*.**)÷(0.*)=(整数) 2.35÷0.7=3...0.25"},
      {.name = "Command28", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tag,
       .caption = "(3)　小数÷小数 (*.**)÷(*.*)=(整数) 8.81÷1.7=5...0.31"},
      {.name = "Command29", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tag,
       .caption = "(4)　小数÷小数 (*.**)÷(*.*)=(整数) (2)(3)混合        "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
