// fracdiv3: advanced fraction division and mixed operations (grade 6). A whole number divided
// by a fraction, a fraction divided by one or two decimals, three fractions with two divisions
// or a multiplication and a division, each with 16 problems in fraction blocks, and 20
// whole-number chains A ÷ B × C to be worked as a fraction product. Most sheets plant factors
// that cancel, and every quotient is in lowest terms.

#include "drills/fraction-muldiv/fracdiv3/fracdiv3_slots.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using namespace fracdiv3;
using Key = std::vector<long long>;

// bunwa4: W ÷ p/q = r s/p, p/q proper, the quotient above 1; r and s are drawn and must be
// the quotient's. W below t makes small whole numbers likelier.
const ProductSheet<WholeByFraction> kWholeByFraction{
    .operands = digitOperands(6),
    .viewOf = wholeByFractionOf,
    .tests = {{.digitsNeeded = 1, .passes = [](const WholeByFraction& f) { return f.W != 0 && f.W != 1; }},
              {.digitsNeeded = 2, .passes = [](const WholeByFraction& f) { return f.p != 0 && f.p != 1; }},
              {.digitsNeeded = 3, .passes = [](const WholeByFraction& f) { return f.t > f.W; }},
              {.digitsNeeded = 4,
               .passes =
                   [](const WholeByFraction& f) {
                     return f.q != 0 && f.q != 1 && f.p < f.q && f.p < f.numerator() && f.numerator() < 40;
                   }},
              {.digitsNeeded = 4, .passes = [](const WholeByFraction& f) { return !shareAFirstPrime(f.numerator(), f.p); }},
              // The drawn whole part leaves a numerator that a digit can be.
              {.digitsNeeded = 5,
               .passes = [](const WholeByFraction& f) { return f.r != 0 && f.neededS() >= 0 && f.neededS() <= 9; }},
              {.passes = [](const WholeByFraction& f) { return f.s == f.neededS() && f.s < f.p; }}},
    .repeatKey =
        [](const WholeByFraction& f) {
          return Key{f.W, f.p, f.q};
        },
    .answer =
        [](const WholeByFraction& f) { return line(f.W, kDivide, f.p, "/", f.q, "=", f.r, f.s, "/", f.p); },
    // The fraction stands after the sign, over the bar 12 mm right of the others'.
    .rows =
        [](const WholeByFraction& f) {
          return BlockRows{line(blanks(14), f.p), line(blanks(7), f.W, kDivide), line(blanks(14), f.q)};
        }};

// bunwa7: (k·a)/c ÷ D = (10·a)/(b·c), proper; the fraction may be improper.
const ProductSheet<FractionByDecimal> kFractionByDecimal{
    .operands = digitOperands(4),
    .viewOf = fractionByDecimalOf,
    .tests = {{.digitsNeeded = 1, .passes = [](const FractionByDecimal& f) { return f.a != 0; }},
              {.digitsNeeded = 2, .passes = [](const FractionByDecimal& f) { return f.b != 0 && f.b != 1; }},
              {.digitsNeeded = 3,
               .passes = [](const FractionByDecimal& f) { return f.c > f.a && f.denominator() > f.numerator(); }},
              {.digitsNeeded = 3,
               .passes = [](const FractionByDecimal& f) { return !shareAFirstPrime(f.numerator(), f.denominator()); }},
              {.passes = [](const FractionByDecimal& f) { return f.k != 0 && f.N() < 10; }}},
    .repeatKey =
        [](const FractionByDecimal& f) {
          return Key{f.N(), f.c, f.tenths()};
        },
    .answer =
        [](const FractionByDecimal& f) {
          return line(f.N(), "/", f.c, kDivide, f.D(), "=", f.numerator(), "/", f.denominator());
        },
    .rows =
        [](const FractionByDecimal& f) {
          return BlockRows{line(kRowStart, f.N()), line(kDivideRow, f.D()), line(kRowStart, f.c)};
        }};

// The tests of bunwa33 and bunwa34 before the second fraction's own: g and h from 2 to 4, e
// from 2, every written number one digit, no fraction equal to 1.
const std::vector<DigitTest<ThreeTerms>> kThreeTermsFirstTests = {
    {.digitsNeeded = 1, .passes = [](const ThreeTerms& f) { return f.g > 1 && f.g < 5; }},
    {.digitsNeeded = 2, .passes = [](const ThreeTerms& f) { return f.b != 0 && f.D1() < 10; }},
    {.digitsNeeded = 3, .passes = [](const ThreeTerms& f) { return f.h != 0 && f.h < 5; }},
    {.digitsNeeded = 4, .passes = [](const ThreeTerms& f) { return f.a != 0 && f.N1() < 10 && f.N1() != f.D1(); }},
    {.digitsNeeded = 5, .passes = [](const ThreeTerms& f) { return f.e > 1; }},
    {.digitsNeeded = 6, .passes = [](const ThreeTerms& f) { return f.c != 0 && f.ch() < 10 && f.ch() != f.e; }},
};
// The last digit k: the third denominator k·g of one digit and not n, and a proper answer in
// lowest terms whose numerator is not 1.
bool lastDigitFits(const ThreeTerms& f) {
  return f.k != 0 && f.D3() < 10 && f.n != f.D3() && f.numerator() < f.denominator() && f.numerator() != 1 &&
         !shareAFirstPrime(f.numerator(), f.denominator());
}

// Tested as soon as n is drawn: some k must fit, or none of the ten is worth trying.
bool someLastDigitFits(const ThreeTerms& f) {
  ThreeTerms withK = f;
  for (withK.k = 1; withK.k <= 9; ++withK.k) {
    if (lastDigitFits(withK)) return true;
  }
  return false;
}

// After them: the third fraction, no sheet holding (b·g, c·h, n) twice, and a proper answer in
// lowest terms over a denominator below 100 whose numerator is not 1.
const std::vector<DigitTest<ThreeTerms>> kThreeTermsLastTests = {
    {.digitsNeeded = 7, .passes = [](const ThreeTerms& f) { return f.n != 0 && f.denominator() < 100; }},
    // A proper answer needs a·e below the denominator already, k being at least 1.
    {.digitsNeeded = 7, .passes = [](const ThreeTerms& f) { return f.a * f.e < f.denominator(); }},
    {.digitsNeeded = 7, .passes = someLastDigitFits},
    {.passes = lastDigitFits},
};

Key threeTermsKey(const ThreeTerms& f) { return Key{f.D1(), f.ch(), f.n}; }

// bunwa33: (a·h)/(b·g) ÷ (c·h)/e ÷ n/(k·g).
const ProductSheet<ThreeTerms> kTwoDivisions{
    .operands = digitOperands(8),
    .viewOf = threeTermsOf,
    .tests = sharedThenOwn(kThreeTermsFirstTests, kThreeTermsLastTests),
    .repeatKey = threeTermsKey,
    .answer =
        [](const ThreeTerms& f) {
          return line(f.N1(), "/", f.D1(), kDivide, f.ch(), "/", f.e, kDivide, f.n, "/", f.D3(), "=", f.numerator(),
                      "/", f.denominator());
        },
    .rows =
        [](const ThreeTerms& f) {
          return BlockRows{line(kRowStart, f.N1(), kBetweenFractions, f.ch(), kBetweenFractions, f.n),
                           "          ÷     ÷",
                           line(kRowStart, f.D1(), kBetweenFractions, f.e, kBetweenFractions, f.D3())};
        }};

// bunwa34: (a·h)/(b·g) × e/(c·h) ÷ n/(k·g).
const ProductSheet<ThreeTerms> kMultiplyThenDivide{
    .operands = digitOperands(8),
    .viewOf = threeTermsOf,
    .tests = sharedThenOwn(sharedThenOwn(kThreeTermsFirstTests,
                                         {{.digitsNeeded = 6, .passes = [](const ThreeTerms& f) { return f.ch() != 1; }}}),
                           kThreeTermsLastTests),
    .repeatKey = threeTermsKey,
    .answer =
        [](const ThreeTerms& f) {
          return line(f.N1(), "/", f.D1(), kTimes, f.e, "/", f.ch(), kDivide, f.n, "/", f.D3(), "=", f.numerator(),
                      "/", f.denominator());
        },
    .rows =
        [](const ThreeTerms& f) {
          return BlockRows{line(kRowStart, f.N1(), kBetweenFractions, f.e, kBetweenFractions, f.n),
                           "          ×     ÷",
                           line(kRowStart, f.D1(), kBetweenFractions, f.ch(), kBetweenFractions, f.D3())};
        }};

// bunwa35: A ÷ B × C = y·u, three different numbers, none 1.
const ProductSheet<WholeChain> kWholeChain{
    .count = 20,
    .operands = digitOperands(4),
    .viewOf = wholeChainOf,
    .tests = {{.digitsNeeded = 1, .passes = [](const WholeChain& f) { return f.x != 0; }},
              {.digitsNeeded = 2, .passes = [](const WholeChain& f) { return f.y != 0 && f.A() != 1; }},
              {.digitsNeeded = 3, .passes = [](const WholeChain& f) { return f.z != 0 && f.B() != 1 && f.A() != f.B(); }},
              {.passes = [](const WholeChain& f) { return f.u != 0 && f.C() != 1 && f.C() != f.A() && f.C() != f.B(); }}},
    .repeatKey =
        [](const WholeChain& f) {
          return Key{f.A(), f.B(), f.C()};
        },
    .answer = [](const WholeChain& f) { return line(f.A(), kDivide, f.B(), kTimes, f.C(), "=", f.answer()); },
    .problemLine = [](const WholeChain& f) { return line(f.A(), kDivide, f.B(), kTimes, f.C()); }};

// bunwa36: (m·a)/(b·g) ÷ D1 ÷ D2 = (h·h·m)/(b·c·e), g 2 or 5 so that h·g is 10, the fraction's
// denominator with two digits; D1 is never whole, D2 may be.
const ProductSheet<FractionByTwoDecimals> kFractionByTwoDecimals{
    .operands = digitOperands(7),
    .viewOf = fractionByTwoDecimalsOf,
    .tests = {{.digitsNeeded = 1, .passes = [](const FractionByTwoDecimals& f) { return f.g != 0; }},
              {.digitsNeeded = 2, .passes = [](const FractionByTwoDecimals& f) { return f.b != 0 && f.D() > 10; }},
              {.digitsNeeded = 3, .passes = [](const FractionByTwoDecimals& f) { return f.h * f.g == 10; }},
              {.digitsNeeded = 4, .passes = [](const FractionByTwoDecimals& f) { return f.a != 0; }},
              {.digitsNeeded = 5, .passes = [](const FractionByTwoDecimals& f) { return f.c != 0; }},
              {.digitsNeeded = 6,
               .passes =
                   [](const FractionByTwoDecimals& f) {
                     return f.m != 0 && f.N() < 10 && !shareAFirstPrime(f.N(), f.D());
                   }},
              {.passes =
                   [](const FractionByTwoDecimals& f) {
                     return f.e != 0 && f.numerator() < f.denominator() && f.denominator() < 100;
                   }},
              {.passes =
                   [](const FractionByTwoDecimals& f) { return !shareAFirstPrime(f.numerator(), f.denominator()); }}},
    .repeatKey =
        [](const FractionByTwoDecimals& f) {
          return Key{f.D(), f.N(), f.tenths1()};
        },
    .answer =
        [](const FractionByTwoDecimals& f) {
          return line(f.N(), "/", f.D(), kDivide, f.D1(), kDivide, f.D2(), "=", f.numerator(), "/", f.denominator());
        },
    .rows =
        [](const FractionByTwoDecimals& f) {
          return BlockRows{line(kRowStart, f.N()), line(kDivideRowWide, f.D1(), kDivide, f.D2()),
                           line(kRowStartTwoDigits, f.D())};
        }};

// The footers of its sheets, all from y 255.
constexpr FooterAnswers kFourAt10Pt{.answerSizePt = 10, .answersPerRow = 4};
constexpr FooterAnswers kTwoAt9Pt{.answerSizePt = 9, .answersPerRow = 2};

}  // namespace

DrillProgram makeDrillProgram() {
  const TitleBlock& division = titles::PrintTitleFractionDivision;
  DrillProgram p;
  p.name = "fracdiv3";
  // clang-format off
  p.windows = {
      {.name = "bunwa4", .caption = "整数÷真分数=仮分数　3÷ 2/5 = 15/2",
       .sheet = productSheet(kWholeByFraction),
       .print = scoredSheetPrintSettings(division, layouts::PrintFractionRowsOneBarAt56, 16, Guard::On, kFourAt10Pt)},
      {.name = "bunwa7", .caption = "分数÷小数　             3/4÷ 0.7 = 15/14",
       .sheet = productSheet(kFractionByDecimal),
       .print = scoredSheetPrintSettings(division, layouts::PrintFractionRowsOneBarAt44, 16, Guard::Off, kFourAt10Pt)},
      {.name = "bunwa33", .caption = "真（仮）分数÷真（仮）分数÷真（仮）分数 = 真分数",
       .sheet = productSheet(kTwoDivisions),
       .print = scoredSheetPrintSettings(division, layouts::PrintFractionRowsThreeBarsAt43Gap12, 16, Guard::On, kTwoAt9Pt)},
      {.name = "bunwa34", .caption = "真（仮）分数×真（仮）分数÷真（仮）分数 = 真分数",
       .sheet = productSheet(kMultiplyThenDivide),
       .print = scoredSheetPrintSettings(titles::PrintTitleFractionDivisionMixed, layouts::PrintFractionRowsThreeBarsAt43Gap12, 16,
                                        Guard::On, kTwoAt9Pt)},
      {.name = "bunwa35", .caption = "整数÷整数×整数 （わり算を分数のかけ算に直して計算しましょう）",
       .sheet = productSheet(kWholeChain),
       .print = scoredSheetPrintSettings(titles::PrintTitleDivisionAsMultiplication, layouts::PrintColumns2x10Spaced, 20,
                                        Guard::On, kFourAt10Pt)},
      {.name = "bunwa36", .caption = "真（仮）分数÷小数÷小数 = 真分数",
       .sheet = productSheet(kFractionByTwoDecimals),
       .print = scoredSheetPrintSettings(division, layouts::PrintFractionRowsOneBarAt44, 16, Guard::On, kTwoAt9Pt)},
  };
  // clang-format on
  GradeMenu& m = p.menu;
  m.formName = "menu6nen";
  m.caption = "分数のわり算３・混合算";
  m.outerWidthTwips = 6270;
  m.outerHeightTwips = 4470;
  m.buttonWidthTwips = 5415;
  // clang-format off
  m.buttons = {
      {.name = "Command5", .xTwips = 360, .yTwips = 600, .window = 0, .tag = tags::White,
       .caption = "(1)　整数÷真分数=仮分数　 3÷ 2/5 = 15/2                        "},
      {.name = "Command37", .xTwips = 360, .yTwips = 1080, .window = 1, .tag = tags::White,
       .caption = "(2)　分数÷小数　                3/4÷ 0.7 = 15/14                 "},
      {.name = "Command38", .xTwips = 360, .yTwips = 1560, .window = 2, .tag = tags::White,
       .caption = "(3)　真（仮）分数÷真（仮）分数÷真（仮）分数 = 真分数          "},
      {.name = "Command39", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tags::White,
       .caption = "(4)　真（仮）分数×真（仮）分数÷真（仮）分数 = 真分数          "},
      {.name = "Command40", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::White,
       .caption = "(5)　整数÷整数×整数 （わり算を分数のかけ算に直して計算）"},
      {.name = "Command41", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tags::White,
       .caption = "(6)　真（仮）分数÷小数÷小数 = 真分数                            "},
  };
  // clang-format on
  m.labels = {advancedProblemsLabel(360, 240),
              menuNote("Label1(37)", 600, 3600, "(3),(4),(6) は、作成に少し時間がかかります。")};
  const NoteFrame frame = noteFrame(360, 3480, 5415);
  m.rects = {frame.outline};
  m.lines = {frame.top, frame.left};
  return p;
}

}  // namespace drill
