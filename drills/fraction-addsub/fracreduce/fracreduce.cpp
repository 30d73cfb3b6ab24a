// fracreduce: reducing fractions, bringing two fractions to their common denominator and
// comparing fractions (grade 5). Every sheet holds 16 numbered problems printed as fraction
// blocks over drawn bars; the comparison signs stand only in the answer lines.

#include "drills/fraction-addsub/fracreduce/fracreduce_slots.h"
#include "drills/framework/sheets/fraction_sheet_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using namespace fracreduce;
using Key = std::vector<long long>;

// The key is the unreduced fraction as printed, not the digits, so two draws that print the same
// problem collide: 12/16 comes from both {6, 2, 8} and {3, 4, 4}. The lowest-terms test on
// yakubun2 refuses the first, which leaves one draw per key.
Key reducedFraction(const ReduceDigits& f) { return Key{f.numerator(), f.denominator()}; }

// Prints the unreduced fraction followed by a/b. On yakubun a is 1, so {3, 4} reads 3 / 12 = 1 /
// 4.
std::string reduceAnswer(const ReduceDigits& f) {
  return line(f.numerator(), "/", f.denominator(), "=", f.a, "/", f.b);
}

// The problem block shows only the unreduced fraction; the reduced form appears only in the answer
// line.
BlockRows reduceRows(const ReduceDigits& f) { return blockRowsSingleFraction(f.numerator(), f.denominator()); }

// yakubun: k / (k·b) = 1/b, k and b from 2 to 9, from 2/10 to 9/81 (58 problems). Its reduced
// numerator is 1, so no list is needed.
const ProductSheet<ReduceDigits> kReduceToUnitFraction{
    .operands = digitOperands(2),
    .viewOf = unitReduceOf,
    .tests = {{.passes = [](const ReduceDigits& f) { return f.k != 0 && f.b != 0; }},
              {.digitsNeeded = 1, .passes = [](const ReduceDigits& f) { return f.k != 1; }},
              {.passes = [](const ReduceDigits& f) { return f.b != 1 && f.denominator() >= 10; }}},
    .repeatKey = reducedFraction,
    .answer = reduceAnswer,
    .rows = reduceRows};

// yakubun2: (k·a) / (k·b) = a/b, both numbers of two digits, k from 2 to 9, a/b proper and in
// lowest terms by the list that holds 6/9 (129 problems).
const ProductSheet<ReduceDigits> kReduceToProperFraction{
    .operands = digitOperands(3),
    .viewOf = reduceOf,
    .tests = {{.passes = [](const ReduceDigits& f) { return f.a != 0 && f.k != 0 && f.b != 0; }},
              {.passes = [](const ReduceDigits& f) { return f.numerator() >= 10 && f.denominator() >= 10; }},
              {.digitsNeeded = 2, .passes = [](const ReduceDigits& f) { return f.k != 1; }},
              {.passes = [](const ReduceDigits& f) { return f.numerator() < f.denominator(); }},
              {.passes =
                   [](const ReduceDigits& f) {
                     // The table decides whether a/b is in lowest terms, and because it holds 6/9,
                     // a draw that reduces to 6/9 is refused. So 12/18 is admitted only as 2/3
                     // with k 6, never as 6/9 with k 2.
                     return !isReducible(fractions::ReduciblePairTableWithSixNinths, f.a, f.b);
                   }}},
    .repeatKey = reducedFraction,
    .answer = reduceAnswer,
    .rows = reduceRows};

// Both fractions proper, with different denominators and different numerators.
const std::vector<DigitTest<FractionPairDigits>> kTwoProperFractions = {
    {.passes = [](const FractionPairDigits& f) { return f.d1 != 0 && f.n1 != 0 && f.d2 != 0 && f.n2 != 0; }},
    {.passes = [](const FractionPairDigits& f) { return f.n1 < f.d1 && f.n2 < f.d2 && f.d1 != f.d2 && f.n1 != f.n2; }},
};

// The key is all four digits in draw order. Every test on both pair sheets is symmetric in the two
// fractions, so a pair and its swap, such as 1/2 with 1/3 and 1/3 with 1/2, are two separate
// admitted problems.
Key bothFractions(const FractionPairDigits& f) { return Key{f.d1, f.n1, f.d2, f.n2}; }

// tsuubun: (n1/d1 , n2/d2) → (N1/L  N2/L), neither fraction in the list without 6/9, neither
// denominator a multiple of the other (500 problems). With one-digit denominators L always exists.
const ProductSheet<FractionPairDigits> kCommonDenominator{
    .answerNumbering = Numbering::Square,
    .operands = digitOperands(4),
    .viewOf = fractionPairOf,
    .tests = sharedThenOwn(kTwoProperFractions,
                           {{.passes =
                                 [](const FractionPairDigits& f) {
                                   // Unlike yakubun2, this test uses the table without 6/9, so 6/9
                                   // may be given and brought to 12/18 beside 1/2.
                                   return !isReducible(fractions::ReduciblePairTable, f.n1, f.d1) &&
                                          !isReducible(fractions::ReduciblePairTable, f.n2, f.d2);
                                 }},
                            {.passes =
                                 [](const FractionPairDigits& f) {
                                   // L is the least common multiple here, because it is the first
                                   // multiple of d1 that d2 divides.
                                   const auto L = f.commonDenominator();
                                   // Refusing an L equal to either denominator drops pairs where
                                   // one denominator divides the other: 1/2 and 3/4 give L = 4 =
                                   // d2.
                                   return L && *L != f.d1 && *L != f.d2;
                                 }}}),
    .repeatKey = bothFractions,
    .answer =
        [](const FractionPairDigits& f) {
          // Each numerator is scaled by L over its own denominator. 2/3 and 1/5 give L = 15, then
          // 2·5 = 10 and 1·3 = 3, printed as (2/3, 1/5) → (10/15 3/15) with no comma between the
          // results.
          const long long L = *f.commonDenominator();
          return line("(", f.n1, "/", f.d1, ",", f.n2, "/", f.d2, ") → (", f.n1 * (L / f.d1), "/", L,
                      f.n2 * (L / f.d2), "/", L, ")");
        },
    .rows = [](const FractionPairDigits& f) { return blockRowsCommonDenominatorPair(f.n1, f.d1, f.n2, f.d2); }};

// futougou: two proper fractions less than 0.1 apart in double precision (208 problems).
const ProductSheet<FractionPairDigits> kCompareProperFractions{
    .operands = digitOperands(4),
    .viewOf = fractionPairOf,
    .tests = sharedThenOwn(kTwoProperFractions,
                           {{.passes =
                                 [](const FractionPairDigits& f) {
                                   // Equal fractions pass with a difference of 0, so 1/2 and 3/6
                                   // remain as an equality problem.
                                   return lessThanATenthApart(f.first(), f.second());
                                 }}}),
    .repeatKey = bothFractions,
    .answer =
        [](const FractionPairDigits& f) {
          // <=> on the two doubles gives a std::partial_ordering, which comparisonSign turns into
          // the printed sign. 2/3 against 3/5 compares 0.666… with 0.6 and prints ＞.
          return line(f.n1, "/", f.d1, comparisonSign(f.first() <=> f.second()), f.n2, "/", f.d2);
        },
    .rows = [](const FractionPairDigits& f) { return blockRowsComparePair(f.n1, f.d1, f.n2, f.d2); }};

// futougo2: a mixed number with whole part 1 or 2 against an improper fraction above 1, less
// than 0.1 apart in double precision (165 problems). Neither fraction is tested for reducibility.
const ProductSheet<MixedImproperDigits> kCompareMixedWithImproper{
    .operands = digitOperands(5),
    .viewOf = mixedImproperOf,
    .tests = {{.passes = [](const MixedImproperDigits& f) { return f.w != 0 && f.n1 != 0 && f.n2 != 0; }},
              {.digitsNeeded = 2, .passes = [](const MixedImproperDigits& f) { return f.d1 > 1; }},
              {.digitsNeeded = 4, .passes = [](const MixedImproperDigits& f) { return f.d2 > 1; }},
              {.passes = [](const MixedImproperDigits& f) { return f.n1 < f.d1 && f.n2 > f.d2; }},
              {.digitsNeeded = 1, .passes = [](const MixedImproperDigits& f) { return f.w < 3; }},
              {.passes =
                   [](const MixedImproperDigits& f) {
                     // first() is (w·d1 + n1)/d1, so the mixed number is compared as one quotient.
                     // For 1 1/2 against 7/5 this gives 1.5 − 1.4, which the tests record as just
                     // above 0.1 in doubles and refused.
                     return lessThanATenthApart(f.first(), f.second());
                   }}},
    .repeatKey = [](const MixedImproperDigits& f) { return Key{f.w, f.d1, f.n1, f.d2, f.n2}; },
    .answer =
        [](const MixedImproperDigits& f) {
          // MixedNumber takes the whole part, numerator and denominator in that order, so {1, 3,
          // 1, 4, 5} reads 1 1/3 ＞ 5/4.
          return line(MixedNumber{f.w, f.n1, f.d1}, comparisonSign(f.first() <=> f.second()), f.n2, "/", f.d2);
        },
    .rows =
        [](const MixedImproperDigits& f) {
          // Unlike the proper pair, the block puts the whole part on the middle row, to the left
          // of the first fraction.
          return blockRowsCompareMixedImproper(f.w, f.n1, f.d1, f.n2, f.d2);
        }};

// Between two answers of a footer row of the common-denominator sheet.
constexpr const char* kEighteenBlanks = "                  ";

}  // namespace

// Builds the program from the five sheets above. Each menu button names its window by index into
// p.windows, so reordering the windows without changing the buttons' .window values would open the
// wrong sheets.
DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "fracreduce";
  // The reduce title and the compare title are each shared by two windows.
  const TitleBlock& reduce = titles::PrintTitleReduceFraction;
  const TitleBlock& compare = titles::PrintTitleFractionComparison;
  // clang-format off
  p.windows = {
      {.name = "yakubun", .caption = "約分　約分をした後の分子が１　　3/6 = 1/2",
       .sheet = productSheet(kReduceToUnitFraction),
       .print = fractionSheetPrintSettings({.title = reduce,
                                            .layout = layouts::PrintFractionRowsOneBarAt48, .answerSizePt = 12})},
      {.name = "yakubun2", .caption = "約分　約分をした後の分子が２以上　　18/24 = 3/4",
       .sheet = productSheet(kReduceToProperFraction),
       .print = fractionSheetPrintSettings({.title = reduce,
                                            .layout = layouts::PrintFractionRowsOneBarAt48, .answerSizePt = 12})},
      {.name = "tsuubun", .caption = "通分をしましょう。　(2/3 , 1/5) = (10/15 , 3/15)",
       .sheet = productSheet(kCommonDenominator),
       .print = fractionSheetPrintSettings({.title = titles::PrintTitleCommonDenominator,
                                            .layout = layouts::PrintFractionRowsTwoBarsAt48Gap10,
                                            .footerYMm = 245, .answerSizePt = 9, .answersPerRow = 2,
                                            .answerGap = kEighteenBlanks})},
      {.name = "futougou", .caption = "大きさをくらべ、＜ ＞ ＝ を書きましょう。（真分数と真分数）",
       .sheet = productSheet(kCompareProperFractions),
       .print = fractionSheetPrintSettings({.title = compare,
                                            .layout = layouts::PrintFractionRowsTwoBarsAt48Gap16,
                                            .answerSizePt = 12})},
      {.name = "futougo2", .caption = "大きさをくらべ、＜ ＞ ＝ を書きましょう。（帯分数と仮分数）",
       .sheet = productSheet(kCompareMixedWithImproper),
       .print = fractionSheetPrintSettings({.title = compare,
                                            .layout = layouts::PrintFractionRowsTwoBarsAt48Gap16,
                                            .answerSizePt = 12})},
  };
  // clang-format on
  GradeMenu& m = p.menu;
  m.formName = "menu5nen";
  m.caption = "約分と通分";
  // All sizes are in twips. The buttons start at y 360 and step by 480, and they share
  // buttonWidthTwips inside the outer width of 6270.
  m.outerWidthTwips = 6270;
  m.outerHeightTwips = 3030;
  // The first three button captions are padded with trailing spaces (19, 10 and 15 of them), and
  // the menu test counts them.
  m.buttonWidthTwips = 5415;
  // clang-format off
  m.buttons = {
      {.name = "Command6", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightBlue,
       .caption = "(1)　約分　約分をした後の分子が１　　3/6 = 1/2                   "},
      {.name = "Command37", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightBlue,
       .caption = "(2)　約分　約分をした後の分子が２以上　　18/24 = 3/4          "},
      {.name = "Command38", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightBlue,
       .caption = "(3)　通分をしましょう。　(2/3 , 1/5) = (10/15 , 3/15)               "},
      {.name = "Command39", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightBlue,
       .caption = "(4)　大きさをくらべ、＜ ＞ ＝ を書きましょう。（真分数と真分数）"},
      {.name = "Command40", .xTwips = 360, .yTwips = 2280, .window = 4, .tag = tags::LightBlue,
       .caption = "(5)　大きさをくらべ、＜ ＞ ＝ を書きましょう。（帯分数と仮分数）"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
