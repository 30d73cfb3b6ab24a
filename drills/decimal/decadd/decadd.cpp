// decadd: adding decimals (grade 4): tenths, hundredths and thousandths, with
// and without carries, sums whose last place is 0, addends whose last places do
// not line up, and a whole number plus a decimal. Each sheet holds numbered
// problems a ＋ b: 40 in two columns, or 15 on a grid with a work box under
// each, to be rewritten and added in columns.

#include "drills/framework/core/decimal_sheet.h"
#include "drills/framework/sheets/list_or_grid_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using OperandTest = std::function<bool(Num)>;

// decimalPlacesTest(x, n) holds when x has at most n decimal places, so 3 passes and 3.1 fails.
bool whole(Num x) { return decimalPlacesTest(x, 0); }
// Used to demand a hundredths digit: 2.3 passes this test, so a sheet that draws again on it keeps
// 2.31 and drops 2.3.
bool atMostOnePlace(Num x) { return decimalPlacesTest(x, 1); }
// The tenths digit is 0: 10 × Int(x) is Int(10 × x).
bool zeroTenths(Num x) { return 10 * x.floor() == (Num(10) * x).floor(); }
// Index 0 checks for a carry into the ones, as in 1.5 + 3.6; index 1 checks for a carry into the
// tenths, as in 0.19 + 0.25.
bool carriesIntoOnes(const Binary& x) { return decimalCarryTest(x.a, x.b, 0); }
bool carriesIntoTenths(const Binary& x) { return decimalCarryTest(x.a, x.b, 1); }

// What sends one addend back on each kind of sheet.
bool poorTenths(Num x) { return x <= 1 || whole(x); }
// Keeps only addends above 1 that have a hundredths digit: 2.31 stays, while 2.3, 4 and 0.45 are
// drawn again.
bool poorHundredths(Num x) { return x <= 1 || whole(x) || atMostOnePlace(x); }

// One row of the sheets table; window() turns it into both the problem generator and the print
// settings, always with the sum as the result.
struct AdditionSheet {
  const char* name;
  const char* caption;
  int count;  // 40 in two columns, 15 on a grid
  // The argument counts values in the addend's smallest unit: drawnTenths(100) gives up to 9.9,
  // drawnHundredths(100) up to 0.99 and drawnThousandths(10000) up to 9.999.
  Operand a, b;
  // Tests on one addend alone; true sends that addend back to be drawn again.
  OperandTest aDrawAgainWhen, bDrawAgainWhen;
  // Test on the whole problem with x.result filled in. It is left empty on syota9 and syotaa,
  // whose limits rest on the addends alone.
  std::function<bool(const Binary&)> drawAgainWhen;
  // Off only for syota1 and syota4.
  Guard guard;
};

// listOrGridPrintSettings gets both titles and the count; the tests' runs expect the plain title
// for 40 problems and the written-calculation title for 15.
WorksheetWindow window(const AdditionSheet& s) {
  // Numbering::Round prints each index in parentheses, as in "( 1 )", and the answer line uses the
  // full-width plus.
  const SheetSpec sheet = decimalBinarySheet({.count = s.count,
                                              .first = s.a,
                                              .second = s.b,
                                              .result = [](Num a, Num b) { return a + b; },
                                              .firstDrawAgainWhen = s.aDrawAgainWhen,
                                              .secondDrawAgainWhen = s.bDrawAgainWhen,
                                              .drawAgainWhen = s.drawAgainWhen,
                                              .numbering = Numbering::Round,
                                              .answerOperator = "＋"});
  return WorksheetWindow{.name = s.name,
                         .caption = s.caption,
                         .sheet = sheet,
                         .print = listOrGridPrintSettings({.count = s.count,
                                                           .listTitle = titles::PrintTitleDecimalAddition,
                                                           .gridTitle = titles::PrintTitleDecimalAdditionWritten,
                                                           .guard = s.guard})};
}

}  // namespace

// Windows are pushed in table order, and that order gives the index, 0 to 9, that each menu button
// names.
DrillProgram makeDrillProgram() {
  using enum Guard;
  // syota1 keeps 1.5 + 3.2 = 4.7 but not 1.5 + 3.6, and syota3 draws below 1 and drops 0.13 + 0.27
  // = 0.40. syota6 keeps 24.5 + 32.9 = 57.4 but not 24.5 + 32.5 = 57. For 3.048, zeroTenths
  // compares 10 × 3 = 30 with the floor of 30.48, also 30, so it holds; for 3.148 it compares 30
  // with 31. syota8 caps no sum, so 9.99 + 9.91 = 19.9 passes.
  const AdditionSheet sheets[] = {
      {.name = "syota1",
       .caption = "小数のたし算  (1/10の位)+(1/10の位) 1.5+3.2  繰り上がりなし",
       .count = 40,
       .a = drawnTenths(100),
       .b = drawnTenths(100),
       .aDrawAgainWhen = poorTenths,
       .bDrawAgainWhen = poorTenths,
       .drawAgainWhen = [](const Binary& x) { return carriesIntoOnes(x) || x.result >= 10; },
       .guard = Off},
      // Only sums below 10, although the caption's example 3.5 + 6.8 is 10.3.
      {.name = "syota2",
       .caption = "小数のたし算  (1/10の位)+(1/10の位) 3.5+6.8  繰り上がりあり",
       .count = 40,
       .a = drawnTenths(100),
       .b = drawnTenths(100),
       .aDrawAgainWhen = poorTenths,
       .bDrawAgainWhen = poorTenths,
       .drawAgainWhen = [](const Binary& x) { return !carriesIntoOnes(x) || x.result >= 10 || whole(x.result); },
       .guard = On},
      {.name = "syota3",
       .caption = "小数のたし算 (1/100の位)+(1/100の位)0.13+0.25繰り上がりなし",
       .count = 40,
       .a = drawnHundredths(100),
       .b = drawnHundredths(100),
       .aDrawAgainWhen = atMostOnePlace,
       .bDrawAgainWhen = atMostOnePlace,
       .drawAgainWhen =
           [](const Binary& x) { return x.result >= 1 || carriesIntoTenths(x) || atMostOnePlace(x.result); },
       .guard = On},
      {.name = "syota4",
       .caption = "小数のたし算(1/100の位)+(1/100の位) 6.27+3.51繰り上がりなし ",
       .count = 15,
       .a = drawnHundredths(1000),
       .b = drawnHundredths(1000),
       .aDrawAgainWhen = poorHundredths,
       .bDrawAgainWhen = poorHundredths,
       .drawAgainWhen = [](const Binary& x) { return x.result >= 10 || carriesIntoOnes(x) || carriesIntoTenths(x); },
       .guard = Off},
      // Carries into the tenths and the ones; the sum may be whole (1.01 + 1.99
      // = 3).
      {.name = "syota5",
       .caption = "小数のたし算(1/100の位)+(1/100の位) 5.17+1.96繰り上がりあり",
       .count = 15,
       .a = drawnHundredths(1000),
       .b = drawnHundredths(1000),
       .aDrawAgainWhen = poorHundredths,
       .bDrawAgainWhen = poorHundredths,
       .drawAgainWhen = [](const Binary& x) { return x.result >= 10 || !carriesIntoOnes(x) || !carriesIntoTenths(x); },
       .guard = On},
      {.name = "syota6",
       .caption = "小数のたし算  (1/10の位)+(1/10の位)  24.5+32.9",
       .count = 15,
       .a = drawnTenths(1000),
       .b = drawnTenths(1000),
       .aDrawAgainWhen = [](Num x) { return x <= 10 || whole(x); },
       .bDrawAgainWhen = [](Num x) { return x <= 10 || whole(x); },
       .drawAgainWhen = [](const Binary& x) { return x.result >= 100 || whole(x.result); },
       .guard = On},
      // Addends w.0hx with a thousandths digit (at most two places covers at
      // most one).
      {.name = "syota7",
       .caption = "小数のたし算  (1/1000の位)+(1/1000の位)  3.048+5.083",
       .count = 15,
       .a = drawnThousandths(10000),
       .b = drawnThousandths(10000),
       .aDrawAgainWhen = [](Num x) { return x <= 1 || !zeroTenths(x) || decimalPlacesTest(x, 2); },
       .bDrawAgainWhen = [](Num x) { return x <= 1 || !zeroTenths(x) || decimalPlacesTest(x, 2); },
       .drawAgainWhen = [](const Binary& x) { return atMostOnePlace(x.result); },
       .guard = On},
      // Sums without a hundredths digit, whole ones among them (1.55 + 2.45 =
      // 4).
      {.name = "syota8",
       .caption = "小数のたし算 (1/100の位)+(1/100の位) 6.62+1.18 和の末位が０",
       .count = 15,
       .a = drawnHundredths(1000),
       .b = drawnHundredths(1000),
       .aDrawAgainWhen = [](Num x) { return x <= 1 || atMostOnePlace(x); },
       .bDrawAgainWhen = [](Num x) { return x <= 1 || atMostOnePlace(x); },
       .drawAgainWhen = [](const Binary& x) { return !atMostOnePlace(x.result); },
       .guard = On},
      {.name = "syota9",
       .caption = "小数のたし算(1/100の位)+(1/10の位)3.21+2.5末位が揃っていない",
       .count = 15,
       .a = drawnHundredths(1000),
       .b = drawnTenths(100),
       .aDrawAgainWhen = [](Num x) { return x <= 1 || atMostOnePlace(x); },
       .bDrawAgainWhen = poorTenths,
       .drawAgainWhen = {},
       .guard = On},
      // A whole number from 2 to 19 and hundredths above 1.
      {.name = "syotaa",
       .caption = "小数のたし算  (整数)+(1/100の位) 12+3.45",
       .count = 15,
       .a = drawn(100),
       .b = drawnHundredths(1000),
       .aDrawAgainWhen = [](Num x) { return x <= 1 || x >= 20; },
       .bDrawAgainWhen = [](Num x) { return x <= 1 || atMostOnePlace(x); },
       .drawAgainWhen = {},
       .guard = On},
  };
  DrillProgram p;
  p.name = "decadd";
  for (const AdditionSheet& s : sheets) p.windows.push_back(window(s));
  p.menu.formName = "menu4nen";
  p.menu.caption = "小数のたし算";
  p.menu.outerWidthTwips = 5670;
  // Tall enough for ten buttons, the last of which starts at y 4920.
  p.menu.outerHeightTwips = 5655;
  p.menu.buttonWidthTwips = 4815;
  // One colour for all ten buttons; the tests expect the same tag.
  const plat::Rgb tag = tags::LightOrange;
  // Buttons (1) to (3) are the 40-problem sheets; a wider gap parts them from
  // the rest.
  // clang-format off
  p.menu.buttons = {
      {.name = "Command4", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tag,
       .caption = "(1)　(1/10の位)+(1/10の位) 1.5+3.2　     繰り上がりなし"},
      {.name = "Command47", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tag,
       .caption = "(2)　(1/10の位)+(1/10の位) 3.5+6.8　　            〃  あり"},
      {.name = "Command48", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tag,
       .caption = "(3)　(1/100の位)+(1/100の位) 0.13+0.25　        〃  なし"},
      {.name = "Command49", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tag,
       .caption = "(4)　(1/100の位)+(1/100の位) 6.27+3.51　        〃  なし"},
      {.name = "Command50", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tag,
       .caption = "(5)　(1/100の位)+(1/100の位) 5.17+1.96　　      〃  あり"},
      {.name = "Command51", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tag,
       .caption = "(6)　(1/10の位)+(1/10の位) 24.5+32.9                       "},
      {.name = "Command52", .xTwips = 360, .yTwips = 3480, .window = 6, .tag = tag,
       .caption = "(7)　(1/1000の位)+(1/1000の位) 3.048+5.083              "},
      {.name = "Command53", .xTwips = 360, .yTwips = 3960, .window = 7, .tag = tag,
       .caption = "(8)　(1/100の位)+(1/100の位) 6.62+1.18   和の末位が０"},
      {.name = "Command54", .xTwips = 360, .yTwips = 4440, .window = 8, .tag = tag,
       .caption = "(9)　(1/100の位)+(1/10の位)3.21+2.5 末位揃っていない"},
      {.name = "Command55", .xTwips = 360, .yTwips = 4920, .window = 9, .tag = tag,
       .caption = "(10)　(整数)+(1/100の位) 12+3.45                              "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
