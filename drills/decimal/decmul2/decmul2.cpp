// decmul2: multiplying by a decimal (grade 5): tens or two-digit whole numbers
// times tenths, with whole or decimal products, mixed decimals times mixed
// decimals, a mixed decimal times tenths below 1, and hundredths below 1 times
// hundredths below a tenth. Every sheet holds 12 numbered problems a × b on a
// grid with a work box under each, to be rewritten and multiplied in columns.

#include "drills/framework/core/decimal_sheet.h"
#include "drills/framework/core/digit_tests.h"
#include "drills/framework/sheets/list_or_grid_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using OperandTest = std::function<bool(Num)>;

bool whole(Num x) { return decimalPlacesTest(x, 0); }
bool atMostOnePlace(Num x) { return decimalPlacesTest(x, 1); }
// One of 2, 3, … 9: the whole factors that these sheets leave to decmul1.
bool oneDigitWhole(Num x) { return whole(x) && x >= 2 && x <= 9; }
const Num kOnePointOne = Num::decimal(11, 1);

// What sends a factor back on each kind of sheet.
bool poorTwoDigits(Num a) { return a <= 11 || isMultipleOfTen(a); }
bool poorTenthsFactor(Num b) { return b <= 1 || oneDigitWhole(b); }
// Above 1 and not whole; 1.1 too is left out.
bool poorMixedTenths(Num x) { return x <= 1 || oneDigitWhole(x) || x == kOnePointOne; }

struct TimesDecimalSheet {
  const char* name;
  const char* caption;
  Operand a, b;
  OperandTest aDrawAgainWhen, bDrawAgainWhen;
  std::function<bool(const Binary&)> drawAgainWhen;
  Guard guard;
};

constexpr int kProblems = 12;

WorksheetWindow window(const TimesDecimalSheet& s) {
  const SheetSpec sheet = decimalBinarySheet({.count = kProblems,
                                              .first = s.a,
                                              .second = s.b,
                                              .result = [](Num a, Num b) { return a * b; },
                                              .firstDrawAgainWhen = s.aDrawAgainWhen,
                                              .secondDrawAgainWhen = s.bDrawAgainWhen,
                                              .drawAgainWhen = s.drawAgainWhen,
                                              .numbering = Numbering::Round,
                                              .answerOperator = "×"});
  return WorksheetWindow{.name = s.name,
                         .caption = s.caption,
                         .sheet = sheet,
                         .print = gridPrintSettings(
                             {.count = kProblems, .title = titles::PrintTitleDecimalMultiplication, .guard = s.guard})};
}

}  // namespace

DrillProgram makeDrillProgram() {
  using enum Guard;
  const TimesDecimalSheet sheets[] = {
      // The product is always whole (80 × 2.4 = 192).
      {.name = "syouka1",
       .caption = "整数×小数 (何十)×(*.*) 80×2.4=192",
       .a = drawn(10, 10),
       .b = drawnTenths(100),
       .aDrawAgainWhen = [](Num a) { return a <= 11; },
       .bDrawAgainWhen = poorTenthsFactor,
       .drawAgainWhen = {},
       .guard = Off},
      {.name = "syouka2",
       .caption = "整数×小数 (２桁)×(*.*)=(整数) 74×2.5=185",
       .a = drawn(100),
       .b = drawnTenths(100),
       .aDrawAgainWhen = poorTwoDigits,
       .bDrawAgainWhen = poorTenthsFactor,
       .drawAgainWhen = [](const Binary& x) { return x.result <= 100 || !whole(x.result); },
       .guard = On},
      {.name = "syouka3",
       .caption = "整数×小数 (２桁)×(*.*) =(小数) 43×3.4=146.2",
       .a = drawn(100),
       .b = drawnTenths(100),
       .aDrawAgainWhen = poorTwoDigits,
       .bDrawAgainWhen = poorTenthsFactor,
       .drawAgainWhen = [](const Binary& x) { return x.result <= 100 || whole(x.result); },
       .guard = On},
      {.name = "syouka4",
       .caption = "帯小数×帯小数 (*.*)×(*.*) 2.6×3.4=8.84",
       .a = drawnTenths(100),
       .b = drawnTenths(100),
       .aDrawAgainWhen = poorMixedTenths,
       .bDrawAgainWhen = poorMixedTenths,
       .drawAgainWhen = [](const Binary& x) { return x.result >= 10 || whole(x.result); },
       .guard = On},
      {.name = "syouka5",
       .caption = "帯小数×帯小数 (*.**)×(*.*) 4.26×2.8=11.928",
       .a = drawnHundredths(1000),
       .b = drawnTenths(100),
       .aDrawAgainWhen = [](Num a) { return a <= 1 || atMostOnePlace(a); },
       .bDrawAgainWhen = poorMixedTenths,
       .drawAgainWhen = [](const Binary& x) { return x.result <= 10 || whole(x.result); },
       .guard = On},
      // The factor below 1 is .2 to .9: .1 cannot give a product above 1.
      {.name = "syouka6",
       .caption = "帯小数×純小数 (*.*)×(0.*) 6.8×0.4=2.72",
       .a = drawnTenths(100),
       .b = drawnTenths(100),
       .aDrawAgainWhen = poorMixedTenths,
       .bDrawAgainWhen = [](Num b) { return b >= 1; },
       .drawAgainWhen = [](const Binary& x) { return x.result <= 1 || whole(x.result); },
       .guard = On},
      {.name = "syouka7",
       .caption = "純小数×純小数 (0.**)×(0.**) 0.32×0.03=0.0096",
       .a = drawnHundredths(1000),
       .b = drawnHundredths(1000),
       .aDrawAgainWhen = [](Num a) { return a >= 1 || a <= Num::decimal(1, 1) || atMostOnePlace(a); },
       .bDrawAgainWhen = [](Num b) { return b >= Num::decimal(1, 1); },
       .drawAgainWhen = {},
       .guard = On},
  };
  DrillProgram p;
  p.name = "decmul2";
  for (const TimesDecimalSheet& s : sheets) p.windows.push_back(window(s));
  p.menu.formName = "menu5nen";
  p.menu.caption = "小数のかけ算２";
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 4230;
  p.menu.buttonWidthTwips = 4575;
  const plat::Rgb tag = tags::LightCyan;
  // A wider gap after button (3) parts the whole-times-decimal sheets from the decimal ones.
  // clang-format off
  p.menu.buttons = {
      {.name = "Command8", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tag,
       .caption = "(1)　整数×小数 (何十)×(*.*) 80×2.4=192             "},
      {.name = "Command14", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tag,
       .caption = "(2)　整数×小数 (２桁)×(*.*)=(整数) 74×2.5=185     "},
      {.name = "Command15", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tag,
       .caption = "(3)　整数×小数 (２桁)×(*.*) =(小数) 43×3.4=146.2  "},
      {.name = "Command16", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tag,
       .caption = "(4)　帯小数×帯小数 (*.*)×(*.*) 2.6×3.4=8.84         "},
      {.name = "Command17", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tag,
       .caption = "(5)　帯小数×帯小数 (*.**)×(*.*) 4.26×2.8=11.928   "},
      {.name = "Command18", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tag,
       .caption = "(6)　帯小数×純小数 (*.*)×(0.*) 6.8×0.4=2.72         "},
      {.name = "Command19", .xTwips = 360, .yTwips = 3480, .window = 6, .tag = tag,
       .caption = "(7)　純小数×純小数 (0.**)×(0.**) 0.32×0.03=0.0096"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
