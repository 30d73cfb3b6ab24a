// decdiv1: dividing a decimal by a whole number (grade 4): tenths by one or two
// digits, quotients below 1 (a 0 in the ones place), divisions carried on one
// place beyond the dividend, and divisions with a remainder below a tenth of
// the divisor. Every sheet holds numbered problems D ÷ d = q (with "... r" on
// the remainder sheets), built backwards from the divisor and the quotient, 12
// or 9 on a grid with a work box under each.

#include "drills/framework/core/decimal_values.h"
#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/division_sheet.h"
#include "drills/framework/sheets/list_or_grid_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

bool whole(Num x) { return decimalPlacesTest(x, 0); }
bool atMostOnePlace(Num x) { return decimalPlacesTest(x, 1); }
bool atMostTwoPlaces(Num x) { return decimalPlacesTest(x, 2); }
// A one-digit divisor is 2 to 9.
bool isOne(Num d) { return d == 1; }
// The remainder of a quotient that stops at the tenths is below a tenth of the divisor.
bool remainderNotBelowATenth(const Division& x) { return x.d <= Num(10) * x.r; }

// The quotients that the seven-tenths sheet refuses before anything else; none has a
// hundredths digit, so its place test refuses them too.
bool refusedFirst(Num q) {
  for (const int tenths : {14, 17, 22, 12, 23, 28, 11}) {
    if (q == Num::decimal(tenths, 1)) return true;
  }
  return false;
}

struct DecimalByWholeSheet {
  const char* name;
  const char* caption;
  int count;  // 12 or 9 on a grid
  Operand divisor = drawn(10);
  std::function<bool(Num d)> divisorDrawAgainWhen = isOne;
  Operand quotient;
  std::optional<Operand> remainder;
  std::function<bool(const Division&)> drawAgainWhen;
  const TitleBlock& title;
  Guard guard = Guard::On;
};

WorksheetWindow window(const DecimalByWholeSheet& s) {
  const DivisionProblem problem{.count = s.count,
                                .divisor = s.divisor,
                                .quotient = s.quotient,
                                .remainder = s.remainder,
                                .drawAgainWhen = s.drawAgainWhen,
                                .divisorDrawAgainWhen = s.divisorDrawAgainWhen,
                                .numbering = Numbering::Round};
  return WorksheetWindow{.name = s.name,
                         .caption = s.caption,
                         .sheet = divisionSheet(problem),
                         .print = gridPrintSettings({.count = s.count, .title = s.title, .guard = s.guard})};
}

}  // namespace

DrillProgram makeDrillProgram() {
  const TitleBlock& plain = titles::PrintTitleDecimalDivision;
  const TitleBlock& carriedOn = titles::PrintTitleDecimalDivisionExact;
  const TitleBlock& withRemainder = titles::PrintTitleDecimalDivisionRemainder;
  const DecimalByWholeSheet sheets[] = {
      {.name = "syowa1",
       .caption = "小数のわり算 (1/10の位)÷(1桁) 9.6÷6 余りなし",
       .count = 12,
       .quotient = drawnTenths(100),
       .remainder = std::nullopt,
       .drawAgainWhen = [](const Division& x) { return x.D >= 10 || x.q <= 1 || whole(x.q) || whole(x.D); },
       .title = plain,
       .guard = Guard::Off},
      {.name = "syowa2",
       .caption = "小数のわり算 (1/10の位)÷(2桁) 38.4÷16 余りなし",
       .count = 12,
       .divisor = drawn(100),
       .divisorDrawAgainWhen = [](Num d) { return d <= 11 || isMultipleOfTen(d); },
       .quotient = drawnTenths(100),
       .remainder = std::nullopt,
       .drawAgainWhen =
           [](const Division& x) { return x.D <= 10 || x.D >= 100 || x.q <= 1 || whole(x.q) || whole(x.D); },
       .title = plain},
      {.name = "syowa3",
       .caption = "小数のわり算 (1/10の位)÷(1桁)4.5÷9 一の位に0が立つ余なし",
       .count = 12,
       .quotient = drawnTenths(100),
       .remainder = std::nullopt,
       .drawAgainWhen = [](const Division& x) { return x.D >= 10 || x.D <= 1 || x.q >= 1 || whole(x.D); },
       .title = plain},
      {.name = "syowa4",
       .caption = "小数のわり算 (1/100の位)÷(2桁) 4.34÷31 一の位に0が立つ",
       .count = 12,
       .divisor = drawn(100),
       .divisorDrawAgainWhen = [](Num d) { return d <= 10; },
       .quotient = drawnHundredths(100),
       .remainder = std::nullopt,
       .drawAgainWhen =
           [](const Division& x) {
             return x.D >= 10 || x.D <= 1 || x.q >= 1 || x.q <= Num::decimal(1, 1) || atMostOnePlace(x.q) ||
                    atMostOnePlace(x.D);
           },
       .title = plain},
      // Tenths divided on into the hundredths (7.3 ÷ 5 = 1.46).
      {.name = "syowa5",
       .caption = "小数のわり算 (1/10の位)÷(1桁) 7.3÷5 割り進めるわり算",
       .count = 9,
       .quotient = drawnHundredths(1000),
       .remainder = std::nullopt,
       .drawAgainWhen =
           [](const Division& x) {
             return refusedFirst(x.q) || x.D >= 10 || x.q <= 1 || atMostOnePlace(x.q) || whole(x.D) ||
                    !atMostOnePlace(x.D);
           },
       .title = carriedOn},
      // Hundredths divided on into the thousandths (7.35 ÷ 6 = 1.225).
      {.name = "syowa6",
       .caption = "小数のわり算 (1/100の位)÷(1桁) 1.47÷6 割り進めるわり算",
       .count = 9,
       .quotient = drawnThousandths(10000),
       .remainder = std::nullopt,
       .drawAgainWhen =
           [](const Division& x) {
             return x.D >= 10 || x.D <= 1 || x.q <= 1 || atMostTwoPlaces(x.q) || atMostOnePlace(x.D) ||
                    !atMostTwoPlaces(x.D);
           },
       .title = carriedOn},
      {.name = "syowa7",
       .caption = "小数のわり算 (1/10の位)÷(1桁) 2.3÷6 余りあり",
       .count = 12,
       .quotient = drawnTenths(100),
       .remainder = drawnTenths(100),
       .drawAgainWhen =
           [](const Division& x) {
             return x.D >= 10 || x.D <= 1 || x.q >= 1 || x.r >= 1 || whole(x.D) || remainderNotBelowATenth(x);
           },
       .title = withRemainder},
      // Whole quotients too (24.5 ÷ 8 = 3 ... .5).
      {.name = "syowa8",
       .caption = "小数のわり算 (1/10の位)÷(1桁) 24.5÷8",
       .count = 12,
       .quotient = drawnTenths(100),
       .remainder = drawnTenths(100),
       .drawAgainWhen = [](const Division& x) { return x.D <= 10 || whole(x.D) || remainderNotBelowATenth(x); },
       .title = withRemainder},
  };
  DrillProgram p;
  p.name = "decdiv1";
  for (const DecimalByWholeSheet& s : sheets) p.windows.push_back(window(s));
  p.menu.formName = "menu4nen";
  p.menu.caption = "小数のわり算１";
  p.menu.outerWidthTwips = 5910;
  p.menu.outerHeightTwips = 4935;
  p.menu.buttonWidthTwips = 5055;
  const plat::Rgb tag = tags::LightCyan;
  // Three groups: exact divisions, divisions carried on, divisions with a remainder.
  // clang-format off
  p.menu.buttons = {
      {.name = "Command7", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tag,
       .caption = "(1)　(1/10の位)÷(1桁) 9.6÷6   　　 余りなし                    "},
      {.name = "Command70", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tag,
       .caption = "(2)　(1/10の位)÷(2桁) 38.4÷16　　余りなし                     "},
      {.name = "Command71", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tag,
       .caption = "(3)　(1/10の位)÷(1桁) 4.5÷9一の位に0が立つ　　余りなし  "},
      {.name = "Command72", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tag,
       .caption = "(4)　(1/100の位)÷(2桁) 4.34÷31 一の位に0が立つ 余りなし"},
      {.name = "Command73", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tag,
       .caption = "(5)　(1/10の位)÷(1桁) 7.3÷5 割り進めるわり算 　　余りなし"},
      {.name = "Command74", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tag,
       .caption = "(6)　(1/100の位)÷(1桁) 1.47÷6 割り進めるわり算　余りなし"},
      {.name = "Command75", .xTwips = 360, .yTwips = 3720, .window = 6, .tag = tag,
       .caption = "(7)　(1/10の位)÷(1桁) 2.3÷6        余りあり                    "},
      {.name = "Command76", .xTwips = 360, .yTwips = 4200, .window = 7, .tag = tag,
       .caption = "(8)　(1/10の位)÷(1桁) 24.5÷8      余りあり                     "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
