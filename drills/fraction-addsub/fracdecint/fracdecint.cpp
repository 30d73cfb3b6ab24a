// fracdecint: fractions with decimals and whole numbers (grade 5). The quotient of two whole
// numbers as a fraction (20 numbered lines), a fraction as a decimal, a fraction against a
// decimal, and a fraction plus or minus a decimal (16 numbered problems printed as fraction
// blocks over one bar each). Decimals are exact and written without the 0 before the point;
// a fraction and a decimal are compared as exact numbers.

#include "drills/fraction-addsub/fracdecint/fracdecint_slots.h"
#include "drills/framework/sheets/fraction_sheet_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using namespace fracdecint;
using Key = std::vector<long long>;
using fractions::FullWidthAnswerGlyphs;

// ---- The quotient as a fraction ----

// Both sheets: a whole part from 0 to 2 and a proper fraction part in lowest terms by the list
// that holds 6/9.
const std::vector<DigitTest<QuotientDigits>> kQuotientTests = {
    {.passes = [](const QuotientDigits& f) { return f.d != 0 && f.n != 0; }},
    {.digitsNeeded = 1, .passes = [](const QuotientDigits& f) { return f.w < 3; }},
    {.digitsNeeded = 2, .passes = [](const QuotientDigits& f) { return f.d != 1; }},
    {.passes = [](const QuotientDigits& f) { return f.n < f.d; }},
    {.passes =
         [](const QuotientDigits& f) { return !isReducible(fractions::ReduciblePairTableWithSixNinths, f.n, f.d); }},
};

std::string quotientProblem(const QuotientDigits& f) { return line(f.dividend(), "÷", f.d, "="); }

// A whole part 0 is written as nothing: " 1 ÷ 8 = 1 / 8 ", against " 14 ÷ 9 = 1  5 / 9 ".
std::string quotientAnswer(const QuotientDigits& f) {
  return quotientProblem(f) + (f.w == 0 ? itemText(Fraction{f.n, f.d}) : itemText(MixedNumber{f.w, f.n, f.d}));
}

Key dividendAndDivisor(const QuotientDigits& f) { return Key{f.dividend(), f.d}; }

// bunsyou6: dividends 1 to 26, a third of the quotients proper fractions (81 problems).
const ProductSheet<QuotientDigits> kQuotientAsFraction{
    .count = 20,
    .operands = digitOperands(3),
    .viewOf = quotientOf,
    .tests = kQuotientTests,
    .repeatKey = dividendAndDivisor,
    .answer = quotientAnswer,
    .problemLine = quotientProblem};

// bunsyou1: mixed numbers only, two-digit dividends (37 problems).
const ProductSheet<QuotientDigits> kQuotientAsMixedNumber{
    .count = 20,
    .operands = digitOperands(3),
    .viewOf = quotientOf,
    .tests = sharedThenOwn(kQuotientTests,
                           {{.digitsNeeded = 1, .passes = [](const QuotientDigits& f) { return f.w != 0; }},
                            {.passes = [](const QuotientDigits& f) { return f.dividend() >= 10; }}}),
    .repeatKey = dividendAndDivisor,
    .answer = quotientAnswer,
    .problemLine = quotientProblem};

// ---- A fraction as a decimal ----

// bunsyou2: n/d with n 1 to 9 and d 10 to 49 whose value has a hundredths digit (22 problems);
// the fraction is not tested for reducibility. The two-digit denominator one blank further
// left, its ones digit under the numerator.
const ProductSheet<FractionToDecimal> kFractionToDecimal{
    .operands = {drawn(100), drawnHundredths(1000)},
    .viewOf = fractionToDecimalOf,
    .tests = {{.passes = [](const FractionToDecimal& f) { return f.numerator() != 0 && f.d != 0 && f.x != 0; }},
              {.digitsNeeded = 1, .passes = [](const FractionToDecimal& f) { return f.d >= 10 && f.d < 50; }},
              {.passes = [](const FractionToDecimal& f) { return f.x < 1 && f.numerator() < 10; }},
              {.passes =
                   [](const FractionToDecimal& f) {
                     return !decimalPlacesTest(f.x, 1) && f.numerator().isWhole();
                   }}},
    .repeatKey = [](const FractionToDecimal& f) { return Key{f.numerator().floor(), f.d}; },
    .answer = [](const FractionToDecimal& f) { return line(f.numerator(), "/", f.d, "=", f.x); },
    .rows = [](const FractionToDecimal& f) { return blockRowsOneFraction(9, f.numerator(), "", 8, f.d); }};

// ---- A fraction against a decimal ----

// bunsyou3: a proper fraction with a one-digit denominator against a decimal in hundredths less
// than 0.1 away and never equal (696 problems), decided exactly; no list is applied. The decimal
// stands right of the fraction with room for the pupil's sign.
const ProductSheet<FractionAgainstDecimal> kFractionAgainstDecimal{
    .operands = {drawn(10), drawn(10), drawnHundredths(1000)},
    .viewOf = fractionAgainstDecimalOf,
    .tests = {{.digitsNeeded = 1, .passes = [](const FractionAgainstDecimal& f) { return f.b != 0; }},
              {.digitsNeeded = 2, .passes = [](const FractionAgainstDecimal& f) { return f.a != 0 && f.a < f.b; }},
              {.passes = [](const FractionAgainstDecimal& f) { return f.x != 0; }},
              {.passes =
                   [](const FractionAgainstDecimal& f) {
                     const DecimalValue gap = f.aMinusBx();
                     const DecimalValue tenthOfB = Num::decimal(f.b, 1);
                     return gap != 0 && gap < tenthOfB && -gap < tenthOfB;
                   }}},
    .repeatKey = [](const FractionAgainstDecimal& f) { return Key{f.b, f.a, f.hundredths()}; },
    .answer =
        [](const FractionAgainstDecimal& f) {
          return line(f.a, "/", f.b, comparisonSign(f.aMinusBx() <=> Num(0)), f.x);
        },
    .rows =
        [](const FractionAgainstDecimal& f) {
          return blockRowsOneFraction(9, f.a, line(blanks(21), f.x), 9, f.b);
        }};

// ---- A fraction plus or minus a decimal ----

// The tests of both sheets before the bound on the result: two proper fractions in lowest terms
// by the list without 6/9, different denominators, the decimal c/e within two places.
const std::vector<DigitTest<FractionAndDecimal>> kFractionAndDecimalTests = {
    {.digitsNeeded = 1, .passes = [](const FractionAndDecimal& f) { return f.b != 0; }},
    {.digitsNeeded = 2, .passes = [](const FractionAndDecimal& f) { return f.a != 0 && f.a < f.b; }},
    {.digitsNeeded = 3, .passes = [](const FractionAndDecimal& f) { return f.e != 0 && f.e != f.b; }},
    {.passes = [](const FractionAndDecimal& f) { return f.c != 0 && f.c < f.e; }},
    {.digitsNeeded = 2,
     .passes = [](const FractionAndDecimal& f) { return !isReducible(fractions::ReduciblePairTable, f.a, f.b); }},
    {.passes = [](const FractionAndDecimal& f) { return !isReducible(fractions::ReduciblePairTable, f.c, f.e); }},
    {.passes = [](const FractionAndDecimal& f) { return f.x().has_value(); }},
};

// And after it: neither denominator a multiple of the other, L at most 32, not 6 and 9 (which
// cannot meet here, e being 2, 4 or 5).
const std::vector<DigitTest<FractionAndDecimal>> kCommonDenominatorTests = {
    {.digitsNeeded = 3,
     .passes =
         [](const FractionAndDecimal& f) {
           const auto L = f.commonDenominator();
           return L && *L <= 32 && *L != f.b && *L != f.e;
         }},
    {.digitsNeeded = 3, .passes = [](const FractionAndDecimal& f) { return !areSixAndNine(f.b, f.e); }},
};

Key denominatorAndDecimal(const FractionAndDecimal& f) {
  return Key{f.b, f.x() ? (Num(100) * *f.x()).floor() : 0};
}

// bunsyou4: the sum proper (37 problems, 23 pairs of denominator and decimal).
const ProductSheet<FractionAndDecimal> kFractionPlusDecimal{
    .operands = digitOperands(4),
    .viewOf = fractionAndDecimalOf,
    .tests = sharedThenOwn(
        sharedThenOwn(kFractionAndDecimalTests,
                      {{.passes = [](const FractionAndDecimal& f) { return f.A() + f.C() < *f.commonDenominator(); }}}),
        kCommonDenominatorTests),
    .repeatKey = denominatorAndDecimal,
    .answer =
        [](const FractionAndDecimal& f) {
          return line(f.a, "/", f.b, FullWidthAnswerGlyphs.plus, *f.x(), FullWidthAnswerGlyphs.equals, f.A() + f.C(),
                      "/", *f.commonDenominator());
        },
    .rows =
        [](const FractionAndDecimal& f) {
          return blockRowsOneFraction(9, f.a, line(blanks(14), fractions::kRowPlus, *f.x()), 9, f.b);
        }};

// bunsyou5: the difference between 0 and 1 (38 problems, 23 pairs).
const ProductSheet<FractionAndDecimal> kFractionMinusDecimal{
    .operands = digitOperands(4),
    .viewOf = fractionAndDecimalOf,
    .tests = sharedThenOwn(sharedThenOwn(kFractionAndDecimalTests,
                                         {{.passes =
                                               [](const FractionAndDecimal& f) {
                                                 const long long S = f.A() - f.C();
                                                 return S > 0 && S < *f.commonDenominator();
                                               }}}),
                           kCommonDenominatorTests),
    .repeatKey = denominatorAndDecimal,
    .answer =
        [](const FractionAndDecimal& f) {
          return line(f.a, "/", f.b, FullWidthAnswerGlyphs.minus, *f.x(), FullWidthAnswerGlyphs.equals, f.A() - f.C(),
                      "/", *f.commonDenominator());
        },
    .rows =
        [](const FractionAndDecimal& f) {
          return blockRowsOneFraction(9, f.a, line(blanks(14), fractions::kRowMinus, *f.x()), 9, f.b);
        }};

PrintSettings blockSheetPrint(const TitleBlock& title, Guard guard, double answerSizePt) {
  return fractionSheetPrintSettings(
      {.title = title, .layout = layouts::PrintFractionRowsOneBarAt48, .guard = guard, .answerSizePt = answerSizePt});
}

// The fraction-as-decimal sheet counts its footer's answers from 17 with five to a row, so that
// its rows hold 4, 5, 5 and 2 of them.
PrintSettings fractionToDecimalPrint() {
  PrintSettings s = fractionSheetPrintSettings({.title = titles::PrintTitleFractionToDecimal,
                                                .layout = layouts::PrintFractionRowsOneBarAt48,
                                                .guard = Guard::On,
                                                .answerSizePt = 12,
                                                .answersPerRow = 5});
  s.counterOffset = 16;
  return s;
}

PrintSettings quotientPrint() {
  return sheetPrintSettings({.answerCount = 20,
                             .title = titles::PrintTitleQuotientAsFraction,
                             .header = boxes::PrintNameScoreBox,
                             .layout = layouts::PrintColumns2x10Spaced,
                             .answersPerRow = 4});
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "fracdecint";
  const TitleBlock& mixedCalculation = titles::PrintTitleFractionDecimalMixed;
  // clang-format off
  p.windows = {
      {.name = "bunsyou6", .caption = "商を分数で表しましょう。（真分数、帯分数混合） 1÷8＝1/8　",
       .sheet = productSheet(kQuotientAsFraction), .print = quotientPrint()},
      {.name = "bunsyou1", .caption = "商を分数で表しましょう。（帯分数のみ）  14÷9＝1 5/9",
       .sheet = productSheet(kQuotientAsMixedNumber), .print = quotientPrint()},
      {.name = "bunsyou2", .caption = "次の分数を小数で表しましょう。　１／２０＝０．０５",
       .sheet = productSheet(kFractionToDecimal), .print = fractionToDecimalPrint()},
      {.name = "bunsyou3", .caption = "数の大小を不等号で表しましょう。　３／４＜０．７６",
       .sheet = productSheet(kFractionAgainstDecimal),
       .print = blockSheetPrint(titles::PrintTitleCompareWithInequality, Guard::Off, 12)},
      {.name = "bunsyou4", .caption = "計算をしましょう。　３／５＋０．２＝４／５",
       .sheet = productSheet(kFractionPlusDecimal), .print = blockSheetPrint(mixedCalculation, Guard::Off, 10)},
      {.name = "bunsyou5", .caption = "計算をしましょう。　１／４－０．２＝１／２０",
       .sheet = productSheet(kFractionMinusDecimal), .print = blockSheetPrint(mixedCalculation, Guard::Off, 10)},
  };
  // clang-format on
  GradeMenu& m = p.menu;
  m.formName = "menu5nen";
  m.caption = "分数と小数・整数";
  m.outerWidthTwips = 6030;
  m.outerHeightTwips = 3750;
  m.buttonWidthTwips = 5175;
  // clang-format off
  m.buttons = {
      {.name = "Command12", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightCyan,
       .caption = "(1)　商を分数で表しましょう。(真分数,帯分数混合) 1÷8=1/8"},
      {.name = "Command64", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightCyan,
       .caption = "(2)　商を分数で表しましょう。（帯分数のみ）  14÷9＝1 5/9  "},
      {.name = "Command65", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightCyan,
       .caption = "(3)　次の分数を小数で表しましょう。　１／２０＝０．０５         "},
      {.name = "Command66", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightCyan,
       .caption = "(4)　数の大小を不等号で表しましょう。　３／４＜０．７６        "},
      {.name = "Command67", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::LightBlue,
       .caption = "(5)　計算をしましょう。　３／５＋０．２５＝１７／２０              "},
      {.name = "Command68", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tags::LightBlue,
       .caption = "(6)　計算をしましょう。　１／４－０．２＝１／２０                  "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
