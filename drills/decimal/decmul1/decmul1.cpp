// decmul1: a decimal times a whole number (grade 4): tenths times one digit with
// products below or above 10, tens and ones with tenths, tenths and hundredths
// times two digits, products whose last place is 0, hundredths below 1 whose
// product needs a 0 put in front, and hundredths times tens. Every sheet holds
// numbered problems a × b on a grid with a work box under each, 15 or 12 of
// them, to be rewritten and multiplied in columns.

#include "drills/framework/core/decimal_sheet.h"
#include "drills/framework/core/digit_tests.h"
#include "drills/framework/sheets/list_or_grid_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using OperandTest = std::function<bool(Num)>;

// True when x has no decimal places, so 90 passes and 7.5 fails.
bool whole(Num x) { return decimalPlacesTest(x, 0); }
// True when x has at most one decimal place, so 1.2 passes and 1.25 fails.
bool atMostOnePlace(Num x) { return decimalPlacesTest(x, 1); }

// What sends a factor back on each kind of sheet.
bool poorTenths(Num a) { return a <= 1 || whole(a); }
// A hundredths factor must exceed 1 and have a hundredths digit, so a draw of 3 or 1.2 is sent
// back and 1.24 is kept.
bool poorHundredths(Num a) { return a <= 1 || whole(a) || atMostOnePlace(a); }
// Refuses 0 and 1 as a one-digit factor, which leaves 2 to 9.
bool poorOneDigit(Num b) { return b <= 1; }
// A two-digit factor must be 11 or more and no multiple of ten, so 12 is kept while 10 and 20 go
// back.
bool poorTwoDigits(Num b) { return b <= 10 || isMultipleOfTen(b); }

// One sheet's settings, turned into a window by window().
struct TimesWholeSheet {
  const char* name;
  const char* caption;
  int count;  // 15 or 12 on a grid
  // How each factor is drawn, before the tests below can send it back.
  Operand a, b;
  // Tests that send a single factor back, each one judging that factor alone.
  OperandTest aDrawAgainWhen, bDrawAgainWhen;
  // A test on the whole problem once the product is formed. On syoka1, for instance, 2.5 × 4 = 10
  // goes back both as a whole product and as one not below 10.
  std::function<bool(const Binary&)> drawAgainWhen;
  // Used only by the print settings.
  Guard guard;
};

// Wraps the sheet spec built from s in grid print settings that use the same count and the
// multiplication title.
WorksheetWindow window(const TimesWholeSheet& s) {
  // The result is a × b, answers are shown with ×, and problems use round numbering.
  const SheetSpec sheet = decimalBinarySheet({.count = s.count,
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
                             {.count = s.count, .title = titles::PrintTitleDecimalMultiplication, .guard = s.guard})};
}

}  // namespace

// Builds the eight windows in the order of sheets, then a menu whose buttons open them by index.
DrillProgram makeDrillProgram() {
  using enum Guard;
  // The order here fixes each window's index, 0 to 7, which the menu buttons' .window values refer
  // to.
  const TimesWholeSheet sheets[] = {
      {.name = "syoka1",
       .caption = "整数のかけ算 小数×整数 (1/10の位)×(1桁) 積が10未満",
       .count = 15,
       .a = drawnTenths(100),
       .b = drawn(10),
       .aDrawAgainWhen = poorTenths,
       .bDrawAgainWhen = poorOneDigit,
       .drawAgainWhen = [](const Binary& x) { return x.result >= 10 || whole(x.result); },
       .guard = Off},
      {.name = "syoka2",
       .caption = "整数のかけ算 小数×整数 (1/10の位)×(1桁) 積が10以上",
       .count = 15,
       .a = drawnTenths(100),
       .b = drawn(10),
       .aDrawAgainWhen = poorTenths,
       .bDrawAgainWhen = poorOneDigit,
       .drawAgainWhen = [](const Binary& x) { return x.result < 10 || whole(x.result); },
       .guard = On},
      {.name = "syoka3",
       .caption = "整数のかけ算 小数×整数 (1/10の位)×(1桁) 54.2×4",
       .count = 15,
       .a = drawnTenths(1000),
       .b = drawn(10),
       .aDrawAgainWhen = [](Num a) { return a <= 10 || whole(a); },
       .bDrawAgainWhen = poorOneDigit,
       .drawAgainWhen = [](const Binary& x) { return whole(x.result); },
       .guard = On},
      {.name = "syoka4",
       .caption = "整数のかけ算 小数×整数 (1/10の位)×(2桁) 3.4×12",
       .count = 12,
       .a = drawnTenths(100),
       .b = drawn(100),
       .aDrawAgainWhen = poorTenths,
       .bDrawAgainWhen = poorTwoDigits,
       .drawAgainWhen = [](const Binary& x) { return whole(x.result); },
       .guard = On},
      {.name = "syoka5",
       .caption = "整数のかけ算 小数×整数 (1/100の位)×(2桁) 1.24×14",
       .count = 12,
       .a = drawnHundredths(1000),
       .b = drawn(100),
       .aDrawAgainWhen = poorHundredths,
       .bDrawAgainWhen = poorTwoDigits,
       .drawAgainWhen = [](const Binary& x) { return whole(x.result); },
       .guard = On},
      // Products with exactly one decimal place (1.25 × 6 = 7.5).
      {.name = "syoka6",
       .caption = "整数のかけ算 小数×整数 (1/100の位)×(1桁) 積の末位が0",
       .count = 15,
       .a = drawnHundredths(1000),
       .b = drawn(10),
       .aDrawAgainWhen = poorHundredths,
       .bDrawAgainWhen = poorOneDigit,
       .drawAgainWhen = [](const Binary& x) { return !atMostOnePlace(x.result) || whole(x.result); },
       .guard = On},
      // Hundredths below 1 whose product stays below 1 (.24 × 3 = .72).
      {.name = "syoka7",
       .caption = "整数のかけ算 小数×整数 積に0を追加し,小数点をつける",
       .count = 15,
       .a = drawnHundredths(1000),
       .b = drawn(10),
       .aDrawAgainWhen = [](Num a) { return a >= 1 || atMostOnePlace(a); },
       .bDrawAgainWhen = poorOneDigit,
       .drawAgainWhen = [](const Binary& x) { return x.result >= 1; },
       .guard = On},
      // Any product, whole ones among them (2.25 × 40 = 90).
      {.name = "syoka8",
       .caption = "整数のかけ算 小数×整数 (1/100の位)×(何十)  5.24×40",
       .count = 15,
       .a = drawnHundredths(1000),
       .b = drawn(10, 10),
       .aDrawAgainWhen = [](Num a) { return a <= 1 || atMostOnePlace(a); },
       .bDrawAgainWhen = poorOneDigit,
       .drawAgainWhen = {},
       .guard = On},
  };
  DrillProgram p;
  p.name = "decmul1";
  // Windows are appended in array order, so sheets[0] becomes window 0.
  for (const TimesWholeSheet& s : sheets) p.windows.push_back(window(s));
  // The menu form, its caption and its outer size in twips, with one width shared by every button.
  p.menu.formName = "menu4nen";
  p.menu.caption = "小数のかけ算１";
  p.menu.outerWidthTwips = 5670;
  p.menu.outerHeightTwips = 4725;
  p.menu.buttonWidthTwips = 4815;
  // Every button carries the same tag colour.
  const plat::Rgb tag = tags::LightCyan;
  // A wider gap after button (5) parts the hundredths-by-one-digit sheets from the rest.
  // clang-format off
  p.menu.buttons = {
      {.name = "Command62", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tag,
       .caption = "(1)　小数×整数 (1/10の位)×(1桁) 積が10未満     1.2×4"},
      {.name = "Command63", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tag,
       .caption = "(2)　小数×整数 (1/10の位)×(1桁) 積が10以上  　 3.4×7"},
      {.name = "Command64", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tag,
       .caption = "(3)　小数×整数 (1/10の位)×(1桁)         　　       54.2×4"},
      {.name = "Command65", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tag,
       .caption = "(4)　小数×整数 (1/10の位)×(2桁)         　　　     3.4×12"},
      {.name = "Command66", .xTwips = 360, .yTwips = 2280, .window = 4, .tag = tag,
       .caption = "(5)　小数×整数 (1/100の位)×(2桁)           　 　 1.24×14"},
      {.name = "Command67", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tag,
       .caption = "(6)　小数×整数 (1/100の位)×(1桁)積末位が0 　  1.25×6"},
      {.name = "Command68", .xTwips = 360, .yTwips = 3480, .window = 6, .tag = tag,
       .caption = "(7)　小数×整数 積に0を追加し小数点をつける　  　0.24×3"},
      {.name = "Command69", .xTwips = 360, .yTwips = 3960, .window = 7, .tag = tag,
       .caption = "(8)　小数×整数 (1/100の位)×(何十)          　　　5.24×40"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
