// decsub: subtracting decimals (grade 4): tenths, hundredths with and without
// borrowing, differences whose last place is 0, hundredths minus tenths, a
// whole number minus hundredths and, as the advanced kind, thousandths with
// empty places in the minuend. Each sheet holds numbered problems a － b: 40 in
// two columns, or 15 on a grid with a work box under each, to be rewritten and
// subtracted in columns.

#include "drills/framework/core/decimal_sheet.h"
#include "drills/framework/sheets/list_or_grid_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using OperandTest = std::function<bool(Num)>;

bool whole(Num x) { return decimalPlacesTest(x, 0); }
bool atMostOnePlace(Num x) { return decimalPlacesTest(x, 1); }
bool atMostTwoPlaces(Num x) { return decimalPlacesTest(x, 2); }
bool borrowsFromOnes(const Binary& x) { return decimalBorrowTest(x.a, x.b, 0); }
bool borrowsFromTenths(const Binary& x) { return decimalBorrowTest(x.a, x.b, 1); }

// What sends one operand back on each kind of sheet.
bool poorTenths(Num x) { return x <= 1 || whole(x); }
bool poorHundredths(Num x) { return x <= 1 || whole(x) || atMostOnePlace(x); }
// A difference of 1 or less, or a whole one, is drawn again on every sheet.
bool poorDifference(Num d) { return d <= 1 || whole(d); }
// The minuend w.00x: a whole part 1 to 9, empty tenths and hundredths, a
// thousandths digit.
bool notAnEmptyPlacesMinuend(Num a) {
  const long long hundredths = (Num(100) * a).floor();
  return a <= 1 || atMostTwoPlaces(a) || hundredths % 100 != 0 || hundredths < 100 || hundredths > 900;
}

struct SubtractionSheet {
  const char* name;
  const char* caption;
  int count;  // 40 in two columns, 15 on a grid
  Operand a, b;
  OperandTest aDrawAgainWhen, bDrawAgainWhen;
  std::function<bool(const Binary&)> drawAgainWhen;  // beside poorDifference
  const char* problemOperator;
  Guard guard;
};

WorksheetWindow window(const SubtractionSheet& s) {
  const SheetSpec sheet = decimalBinarySheet(
      {.count = s.count,
       .first = s.a,
       .second = s.b,
       .result = [](Num a, Num b) { return a - b; },
       .firstDrawAgainWhen = s.aDrawAgainWhen,
       .secondDrawAgainWhen = s.bDrawAgainWhen,
       .drawAgainWhen =
           [more = s.drawAgainWhen](const Binary& x) { return poorDifference(x.result) || (more && more(x)); },
       .numbering = Numbering::Round,
       .answerOperator = "－",
       .problemOperator = s.problemOperator});
  return WorksheetWindow{.name = s.name,
                         .caption = s.caption,
                         .sheet = sheet,
                         .print = listOrGridPrintSettings({.count = s.count,
                                                           .listTitle = titles::PrintTitleDecimalSubtraction,
                                                           .gridTitle = titles::PrintTitleDecimalSubtractionWritten,
                                                           .guard = s.guard})};
}

}  // namespace

DrillProgram makeDrillProgram() {
  using enum Guard;
  const SubtractionSheet sheets[] = {
      // With and without a borrow (3.2 − 1.8, 3.8 − 1.2).
      {.name = "syohi1",
       .caption = "小数のひき算 (1/10の位)-(1/10の位) 3.2-1.8",
       .count = 40,
       .a = drawnTenths(100),
       .b = drawnTenths(100),
       .aDrawAgainWhen = poorTenths,
       .bDrawAgainWhen = poorTenths,
       .drawAgainWhen = {},
       .problemOperator = "－",
       .guard = Off},
      {.name = "syohi2",
       .caption = "小数のひき算 (1/100の位)-(1/100の位) 3.46-2.14  繰下 なし",
       .count = 15,
       .a = drawnHundredths(1000),
       .b = drawnHundredths(1000),
       .aDrawAgainWhen = poorHundredths,
       .bDrawAgainWhen = poorHundredths,
       .drawAgainWhen =
           [](const Binary& x) { return atMostOnePlace(x.result) || borrowsFromOnes(x) || borrowsFromTenths(x); },
       .problemOperator = "－",
       .guard = Off},
      // Borrows twice, so the caption's example 2.25 − 1.67 = .58 is never
      // made; 3.01 − 1.02 is.
      {.name = "syohi3",
       .caption = "小数のひき算 (1/100の位)-(1/100の位) 2.25-1.67 繰下 あり",
       .count = 15,
       .a = drawnHundredths(1000),
       .b = drawnHundredths(1000),
       .aDrawAgainWhen = poorHundredths,
       .bDrawAgainWhen = poorHundredths,
       .drawAgainWhen =
           [](const Binary& x) { return atMostOnePlace(x.result) || !borrowsFromOnes(x) || !borrowsFromTenths(x); },
       .problemOperator = "－",
       .guard = On},
      // The difference has no hundredths digit: 3.32 − 1.82 = 1.5.
      {.name = "syohi4",
       .caption = "小数のひき算 (1/100の位)-(1/100の位) 3.32-1.82 末位が０",
       .count = 15,
       .a = drawnHundredths(1000),
       .b = drawnHundredths(1000),
       .aDrawAgainWhen = poorHundredths,
       .bDrawAgainWhen = poorHundredths,
       .drawAgainWhen = [](const Binary& x) { return !atMostOnePlace(x.result); },
       .problemOperator = "－",
       .guard = On},
      {.name = "syohi5",
       .caption = "小数のひき算 (1/100の位)-(1/10の位)6.71-3.9末位が揃っていない",
       .count = 15,
       .a = drawnHundredths(1000),
       .b = drawnTenths(100),
       .aDrawAgainWhen = poorHundredths,
       .bDrawAgainWhen = poorTenths,
       .drawAgainWhen = {},
       .problemOperator = "－",
       .guard = On},
      // A whole number from 2 to 19 minus hundredths above 1.
      {.name = "syohi6",
       .caption = "小数のひき算 (整数)-(1/100の位) 6-1.23 減数に０を補う",
       .count = 15,
       .a = drawn(100),
       .b = drawnHundredths(1000),
       .aDrawAgainWhen = [](Num x) { return x <= 1 || x >= 20; },
       .bDrawAgainWhen = poorHundredths,
       .drawAgainWhen = {},
       .problemOperator = "－",
       .guard = On},
      // Every value with a thousandths digit; the problem lines carry an ASCII
      // "-".
      {.name = "syohi7",
       .caption = "小数のひき算 (1/1000の位)-(1/1000の位) 5.005-3.236 空位がある",
       .count = 15,
       .a = drawnThousandths(10000),
       .b = drawnThousandths(10000),
       .aDrawAgainWhen = notAnEmptyPlacesMinuend,
       .bDrawAgainWhen = [](Num x) { return x <= 1 || atMostTwoPlaces(x); },
       .drawAgainWhen = [](const Binary& x) { return atMostTwoPlaces(x.result); },
       .problemOperator = "-",
       .guard = On},
  };
  DrillProgram p;
  p.name = "decsub";
  for (const SubtractionSheet& s : sheets) p.windows.push_back(window(s));
  p.menu.formName = "menu4nen";
  p.menu.caption = "小数のひき算";
  p.menu.outerWidthTwips = 5670;
  p.menu.outerHeightTwips = 4470;
  p.menu.buttonWidthTwips = 4815;
  const plat::Rgb basic = tags::LightOrange, advanced = tags::White;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command5", .xTwips = 360, .yTwips = 360, .window = 0, .tag = basic,
       .caption = "(1)　(1/10の位)-(1/10の位) 3.2-1.8 　繰り下がりあり,なし"},
      {.name = "Command56", .xTwips = 360, .yTwips = 840, .window = 1, .tag = basic,
       .caption = "(2)　(1/100の位)-(1/100の位) 3.46-2.14　繰り下がりなし "},
      {.name = "Command57", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = basic,
       .caption = "(3)　(1/100の位)-(1/100の位) 2.25-1.67      〃 　　 あり "},
      {.name = "Command58", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = basic,
       .caption = "(4)　(1/100の位)-(1/100の位) 3.32-1.82 末位が０になる "},
      {.name = "Command59", .xTwips = 360, .yTwips = 2280, .window = 4, .tag = basic,
       .caption = "(5)　(1/100の位)-(1/10の位)6.71-3.9　末位揃っていない "},
      {.name = "Command60", .xTwips = 360, .yTwips = 2760, .window = 5, .tag = basic,
       .caption = "(6)　(整数)-(1/100の位) 6-1.23      　　　　減数に０を補う "},
      {.name = "Command61", .xTwips = 360, .yTwips = 3720, .window = 6, .tag = advanced,
       .caption = "(7)　(1/1000の位)-(1/1000の位) 5.005-3.236  空位がある"},
  };
  // clang-format on
  p.menu.labels = {advancedProblemsLabel(360, 3360)};  // heads button (7)
  return p;
}

}  // namespace drill
