#pragma once
// What every fraction sheet shares: the fixed lists of reducible fractions that keep a drawn
// fraction or an answer off a sheet, the search for a common denominator (firstCommonMultiple
// of factor_rules.h, with the other rules of multiples), how a fraction is written in an answer
// line, and the rows of the five-line fraction block whose numerators and denominators the
// fraction layouts print over and under their drawn bars.
//
// No greatest common divisor is computed anywhere: a fraction counts as reducible only when a
// list holds it, and a computed answer is written over the denominator it was computed with.

#include <array>
#include <compare>
#include <span>
#include <string>

#include "drills/framework/core/factor_rules.h"
#include "drills/problem_file/line_items.h"
#include "drills/problem_file/num.h"

namespace drill {

// A fraction numerator / denominator, as the lists hold it.
struct FractionPair {
  int numerator = 0;
  int denominator = 0;
};
using ReduciblePairs = std::span<const FractionPair>;

namespace fractions {

// clang-format off
// The reducible proper fractions whose numbers are at most 9, but for 6/9.
inline constexpr std::array<FractionPair, 8> ReduciblePairTable = {{
    {.numerator = 2, .denominator = 4}, {.numerator = 2, .denominator = 6}, {.numerator = 2, .denominator = 8},
    {.numerator = 3, .denominator = 6}, {.numerator = 3, .denominator = 9}, {.numerator = 4, .denominator = 6},
    {.numerator = 4, .denominator = 8}, {.numerator = 6, .denominator = 8},
}};

// The same and 6/9: every reducible proper fraction whose numbers are at most 9.
inline constexpr std::array<FractionPair, 9> ReduciblePairTableWithSixNinths = {{
    {.numerator = 2, .denominator = 4}, {.numerator = 2, .denominator = 6}, {.numerator = 2, .denominator = 8},
    {.numerator = 3, .denominator = 6}, {.numerator = 3, .denominator = 9}, {.numerator = 4, .denominator = 6},
    {.numerator = 4, .denominator = 8}, {.numerator = 6, .denominator = 8}, {.numerator = 6, .denominator = 9},
}};

// Every reducible n/d with 2 ≤ n < d ≤ 18, by numerator.
inline constexpr std::array<FractionPair, 52> ReduciblePairTableTo18 = {{
    {.numerator = 2, .denominator = 4}, {.numerator = 2, .denominator = 6}, {.numerator = 2, .denominator = 8},
    {.numerator = 2, .denominator = 10}, {.numerator = 2, .denominator = 12}, {.numerator = 2, .denominator = 14},
    {.numerator = 2, .denominator = 16}, {.numerator = 2, .denominator = 18},
    {.numerator = 3, .denominator = 6}, {.numerator = 3, .denominator = 9}, {.numerator = 3, .denominator = 12},
    {.numerator = 3, .denominator = 15}, {.numerator = 3, .denominator = 18},
    {.numerator = 4, .denominator = 6}, {.numerator = 4, .denominator = 8}, {.numerator = 4, .denominator = 10},
    {.numerator = 4, .denominator = 12}, {.numerator = 4, .denominator = 14}, {.numerator = 4, .denominator = 16},
    {.numerator = 4, .denominator = 18},
    {.numerator = 5, .denominator = 10}, {.numerator = 5, .denominator = 15},
    {.numerator = 6, .denominator = 8}, {.numerator = 6, .denominator = 9}, {.numerator = 6, .denominator = 10},
    {.numerator = 6, .denominator = 12}, {.numerator = 6, .denominator = 14}, {.numerator = 6, .denominator = 15},
    {.numerator = 6, .denominator = 16}, {.numerator = 6, .denominator = 18},
    {.numerator = 7, .denominator = 14},
    {.numerator = 8, .denominator = 10}, {.numerator = 8, .denominator = 12}, {.numerator = 8, .denominator = 14},
    {.numerator = 8, .denominator = 16}, {.numerator = 8, .denominator = 18},
    {.numerator = 9, .denominator = 12}, {.numerator = 9, .denominator = 15}, {.numerator = 9, .denominator = 18},
    {.numerator = 10, .denominator = 12}, {.numerator = 10, .denominator = 14}, {.numerator = 10, .denominator = 15},
    {.numerator = 10, .denominator = 16}, {.numerator = 10, .denominator = 18},
    {.numerator = 12, .denominator = 14}, {.numerator = 12, .denominator = 15}, {.numerator = 12, .denominator = 16},
    {.numerator = 12, .denominator = 18},
    {.numerator = 14, .denominator = 16}, {.numerator = 14, .denominator = 18},
    {.numerator = 15, .denominator = 18},
    {.numerator = 16, .denominator = 18},
}};
// clang-format on

// Those of them whose numerator is at most 9: the 39 reducible n/d with 2 ≤ n ≤ 9 and n < d ≤ 18.
inline constexpr std::array<FractionPair, 39> ReduciblePairTableNumeratorTo9 = [] {
  std::array<FractionPair, 39> pairs{};
  size_t k = 0;
  for (const FractionPair& p : ReduciblePairTableTo18) {
    if (p.numerator <= 9) pairs.at(k++) = p;
  }
  return k == pairs.size() ? pairs : throw "not 39 pairs";
}();

}  // namespace fractions

// True when the list holds numerator / denominator, number for number. Only proper fractions
// are listed; a sheet that tests an improper fraction n/d looks it up as d / n where it says so.
bool isReducible(ReduciblePairs table, Num numerator, Num denominator);

// True when the two denominators are 6 and 9, in either order.
bool areSixAndNine(Num d1, Num d2);

// A fraction in an answer line: numerator, "/", denominator (" 2 / 7 ").
struct Fraction {
  Num numerator, denominator;
};
// A mixed number: the whole part and then the fraction, two blanks between them (" 2  3 / 7 ").
struct MixedNumber {
  Num whole, numerator, denominator;
};
std::string itemText(const Fraction& f);
std::string itemText(const MixedNumber& m);

// The operators of fraction sheets. Every block row writes the full-width signs; the answer
// lines of the same-denominator and three-fraction sheets the ASCII ones, those of the
// unlike-denominator sums and the fraction-and-decimal sums the full-width ones.
struct OperatorGlyphs {
  const char* plus;
  const char* minus;
  const char* equals;
};
namespace fractions {
inline constexpr OperatorGlyphs AsciiAnswerGlyphs{.plus = "+", .minus = "-", .equals = "="};
inline constexpr OperatorGlyphs FullWidthAnswerGlyphs{.plus = "＋", .minus = "－", .equals = "＝"};
inline constexpr const char* kRowPlus = "＋";
inline constexpr const char* kRowMinus = "－";
}  // namespace fractions

// The three rows of a fraction block between its number line and its empty last line. Their
// blanks are what put each numerator and denominator over its bar: a row pattern and the
// layout it is printed with change together or not at all.
struct BlockRows {
  std::string numerators;
  std::string middle;  // whole numbers and operators, level with the bars
  std::string denominators;
};

// A run of blanks.
std::string blanks(int count);

// The five lines of one problem's block: its number alone, the three rows, an empty line.
Lines fractionBlock(int i, const BlockRows& rows);

// The rows of the two-term sheets, each printed with one layout:
// a/b op c/d, with PrintFractionRowsTwoBarsAt43Gap12;
BlockRows blockRowsProperPair(Num a, Num b, const std::string& op, Num c, Num d);
// u a/b op w c/d, with PrintFractionRowsTwoBarsAt44Gap16;
BlockRows blockRowsMixedPair(Num u, Num a, Num b, const std::string& op, Num w, Num c, Num d);
// 1 a/d － c/d, with PrintFractionRowsTwoBarsAt44Gap12;
BlockRows blockRowsOneMinusProper(Num a, Num c, Num d);
// W － w a/d, with PrintFractionRowsOneBarAt56.
BlockRows blockRowsWholeMinusMixed(Num W, Num w, Num a, Num d);

// The rows of the three-fraction sheets, printed in one column with three bars:
// n1/d1 op1 n2/d2 op2 n3/d3, with PrintFractionColumnThreeBarsAt43Gap12;
BlockRows blockRowsProperTriple(Num n1, Num d1, const std::string& op1, Num n2, Num d2, const std::string& op2, Num n3,
                                Num d3);
// the same with a two-digit first denominator and two-digit ones among one-digit ones, the
// denominators a blank to the left, with PrintFractionColumnThreeBarsAt43Gap12;
BlockRows blockRowsProperTripleWide(Num n1, Num d1, const std::string& op1, Num n2, Num d2, const std::string& op2,
                                    Num n3, Num d3);
// w1 n1/d1 op w2 n2/d2 op w3 n3/d3, with PrintFractionColumnThreeBarsAt44Gap16.
BlockRows blockRowsMixedTriple(Num w1, Num n1, Num d1, const std::string& op, Num w2, Num n2, Num d2, Num w3, Num n3,
                               Num d3);
// The rows of the reducing, comparison and conversion sheets, each number after its own run of
// blanks. One fraction over one bar, the middle row (a whole part, a decimal, an operator) as
// given, with the one-bar layouts:
BlockRows blockRowsOneFraction(int numeratorBlanks, Num numerator, std::string middle, int denominatorBlanks,
                               Num denominator);
// the fraction to reduce, k·a over k·b (PrintFractionRowsOneBarAt48): 9 blanks before a one-digit
// numerator, 8 before a two-digit one, so that its ones digit stands over the denominator's;
BlockRows blockRowsSingleFraction(Num numerator, Num denominator);
// two fractions to compare, the place between them left for the sign, and a mixed number's
// whole part left of the first (PrintFractionRowsTwoBarsAt48Gap16);
BlockRows blockRowsComparePair(Num n1, Num d1, Num n2, Num d2);
BlockRows blockRowsCompareMixedImproper(Num w, Num n1, Num d1, Num n2, Num d2);
// two fractions to bring to their common denominator, in parentheses for the pupil's answer
// (PrintFractionRowsTwoBarsAt48Gap10).
BlockRows blockRowsCommonDenominatorPair(Num n1, Num d1, Num n2, Num d2);

// The sign that compares a left value with a right one: "＝", "＞" (the left is greater) or "＜".
// The comparison sheets order their values in double precision or exactly, as each one says.
const char* comparisonSign(std::partial_ordering leftAgainstRight);

}  // namespace drill
