// decdiv2: dividing by a decimal (grade 5): one- and two-digit whole numbers by
// tenths, decimals by tenths or hundredths with whole, tenths or hundredths
// quotients, quotients below 1, and divisions by tenths below 1. Every sheet
// holds numbered problems D ÷ d = q without remainder, built backwards from the
// divisor and the quotient, 12 or 9 on a grid with a work box under each.

#include "drills/framework/core/decimal_values.h"
#include "drills/framework/core/division_sheet.h"
#include "drills/framework/sheets/list_or_grid_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

bool whole(Num x) { return decimalPlacesTest(x, 0); }
bool atMostOnePlace(Num x) { return decimalPlacesTest(x, 1); }
bool atMostTwoPlaces(Num x) { return decimalPlacesTest(x, 2); }
const Num kOneTenth = Num::decimal(1, 1);

// What sends the divisor back: a tenths divisor above 1, or below 1 and not .1.
bool poorMixedTenths(Num d) { return d <= 1 || whole(d); }
bool poorPureTenths(Num d) { return d >= 1 || d == kOneTenth; }

struct DivisionByDecimalSheet {
  const char* name;
  const char* caption;
  int count;  // 12 or 9 on a grid
  Operand divisor;
  std::function<bool(Num d)> divisorDrawAgainWhen;
  Operand quotient;
  std::function<bool(const Division&)> drawAgainWhen;
  Guard guard = Guard::On;
  // The repeat test of the first sheet compares the new divisor with the dividend formed last.
  std::vector<int> repeatKeysFromLastPassingDraw = {};
};

WorksheetWindow window(const DivisionByDecimalSheet& s) {
  const DivisionProblem problem{.count = s.count,
                                .divisor = s.divisor,
                                .quotient = s.quotient,
                                .remainder = std::nullopt,
                                .drawAgainWhen = s.drawAgainWhen,
                                .divisorDrawAgainWhen = s.divisorDrawAgainWhen,
                                .repeatKeysFromLastPassingDraw = s.repeatKeysFromLastPassingDraw,
                                .numbering = Numbering::Round};
  return WorksheetWindow{
      .name = s.name,
      .caption = s.caption,
      .sheet = divisionSheet(problem),
      .print = gridPrintSettings({.count = s.count, .title = titles::PrintTitleDecimalDivision, .guard = s.guard})};
}

}  // namespace

DrillProgram makeDrillProgram() {
  const DivisionByDecimalSheet sheets[] = {
      // Only ten problems pass for the twelve places (3 ÷ 1.5 … 9 ÷ 1.5): its repeat test lets a
      // problem recur and refuses only the divisor just kept, until a draw passes it.
      {.name = "syouwa1",
       .caption = "整数÷小数 (１桁)÷(*.*)=(整数) 9÷1.5=6",
       .count = 12,
       .divisor = drawnTenths(100),
       .divisorDrawAgainWhen = poorMixedTenths,
       .quotient = drawn(10),
       .drawAgainWhen = [](const Division& x) { return x.D >= 10 || x.q == 1 || !whole(x.D); },
       .guard = Guard::Off,
       .repeatKeysFromLastPassingDraw = {kDividend}},
      {.name = "syouwa2",
       .caption = "整数÷小数 (２桁)÷(*.*)=(整数) 98÷2.8=35",
       .count = 12,
       .divisor = drawnTenths(100),
       .divisorDrawAgainWhen = poorMixedTenths,
       .quotient = drawn(100),
       .drawAgainWhen = [](const Division& x) { return x.q <= 11 || x.D <= 10 || x.D >= 100 || !whole(x.D); }},
      {.name = "syouwa3",
       .caption = "小数÷小数 (*.**)÷(*.*)=(*.*) 7.14÷3.4=2.1",
       .count = 12,
       .divisor = drawnTenths(100),
       .divisorDrawAgainWhen = poorMixedTenths,
       .quotient = drawnTenths(100),
       .drawAgainWhen =
           [](const Division& x) { return x.q <= 1 || x.D <= 1 || x.D >= 10 || atMostOnePlace(x.D) || whole(x.q); }},
      // Dividends with exactly one decimal place.
      {.name = "syouwa4",
       .caption = "小数÷小数 (**.*)÷(*.*)=(*.*) 58.5÷7.5=7.8",
       .count = 12,
       .divisor = drawnTenths(100),
       .divisorDrawAgainWhen = poorMixedTenths,
       .quotient = drawnTenths(100),
       .drawAgainWhen =
           [](const Division& x) { return x.q <= 1 || x.D <= 10 || whole(x.D) || !atMostOnePlace(x.D) || whole(x.q); }},
      {.name = "syouwa5",
       .caption = "小数÷小数 (**.*)÷(*.**)=(整数) 44.8÷1.28=35",
       .count = 12,
       .divisor = drawnHundredths(1000),
       .divisorDrawAgainWhen = [](Num d) { return d <= 1 || atMostOnePlace(d); },
       .quotient = drawn(100),
       .drawAgainWhen =
           [](const Division& x) {
             return x.q <= 10 || x.D <= 10 || x.D >= 100 || whole(x.D) || !atMostOnePlace(x.D);
           }},
      // Dividends with exactly two decimal places, quotients below 1 (6.12 ÷ 7.2 = .85).
      {.name = "syouwa6",
       .caption = "小数÷小数 (*.**)÷(*.*)=(0.**) 6.12÷7.2=0.85",
       .count = 12,
       .divisor = drawnTenths(100),
       .divisorDrawAgainWhen = poorMixedTenths,
       .quotient = drawnHundredths(1000),
       .drawAgainWhen =
           [](const Division& x) {
             return x.q >= 1 || x.D <= 1 || x.D >= 10 || whole(x.D) || atMostOnePlace(x.D) || atMostOnePlace(x.q) ||
                    !atMostTwoPlaces(x.D);
           }},
      {.name = "syouwa7",
       .caption = "小数÷純小数 (*.*)÷(0.*)=(整数) 7.2÷0.9=8",
       .count = 12,
       .divisor = drawnTenths(100),
       .divisorDrawAgainWhen = poorPureTenths,
       .quotient = drawn(100),
       .drawAgainWhen = [](const Division& x) { return x.D <= 1 || x.D >= 10 || whole(x.D); }},
      // Dividends below 1 with exactly two decimal places (.62 ÷ .4 = 1.55).
      {.name = "syouwa8",
       .caption = "純小数÷純小数 (0.**)÷(0.*)=(*.**) 0.62÷0.4",
       .count = 9,
       .divisor = drawnTenths(100),
       .divisorDrawAgainWhen = poorPureTenths,
       .quotient = drawnHundredths(1000),
       .drawAgainWhen =
           [](const Division& x) {
             return x.q <= 1 || x.D >= 1 || atMostOnePlace(x.D) || atMostOnePlace(x.q) || !atMostTwoPlaces(x.D);
           }},
  };
  DrillProgram p;
  p.name = "decdiv2";
  for (const DivisionByDecimalSheet& s : sheets) p.windows.push_back(window(s));
  p.menu.formName = "menu5nen";
  p.menu.caption = "小数のわり算２";
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 4950;
  p.menu.buttonWidthTwips = 4575;
  const plat::Rgb tag = tags::LightCyan;
  // Three groups: whole ÷ decimal, decimal ÷ decimal, division by a decimal below 1.
  // clang-format off
  p.menu.buttons = {
      {.name = "Command20", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tag,
       .caption = "(1)　整数÷小数 (１桁)÷(*.*)=(整数) 9÷1.5=6        "},
      {.name = "Command1", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tag,
       .caption = "(2)　整数÷小数 (２桁)÷(*.*)=(整数) 98÷2.8=35     "},
      {.name = "Command21", .xTwips = 360, .yTwips = 1560, .window = 2, .tag = tag,
       .caption = "(3)　小数÷小数 (*.**)÷(*.*)=(*.*) 7.14÷3.4=2.1     "},
      {.name = "Command22", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tag,
       .caption = "(4)　小数÷小数 (**.*)÷(*.*)=(*.*) 58.5÷7.5=7.8     "},
      {.name = "Command23", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tag,
       .caption = "(5)　小数÷小数 (**.*)÷(*.**)=(整数) 44.8÷1.28=35"},
      {.name = "Command24", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tag,
       .caption = "(6)　小数÷小数 (*.**)÷(*.*)=(0.**) 6.12÷7.2=0.85  "},
      {.name = "Command25", .xTwips = 360, .yTwips = 3720, .window = 6, .tag = tag,
       .caption = "(7)　小数÷純小数 (*.*)÷(0.*)=(整数) 7.2÷0.9=8    "},
      {.name = "Command26", .xTwips = 360, .yTwips = 4200, .window = 7, .tag = tag,
       .caption = "(8)　純小数÷純小数 (0.**)÷(0.*)=(*.**) 0.62÷0.4   "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
