#pragma once
// What the fraction product sheets share. Every number of a problem is a digit drawn as
// Int(10 × r), a product of digits, or such a product in tenths. A sheet with cancelling
// plants a common factor g in a denominator and in a number of another factor, so that the
// answer written from the remaining digits is already in lowest terms; no greatest common
// divisor is computed. Answers are proper fractions or mixed numbers (computed by division,
// or drawn as two more digits that must fit); fixed tests keep fractions in lowest terms;
// answer lines and fraction blocks are written from fixed pieces. The reducible-pair tables,
// their lookup, the common-factor test and the block builder are those of every fraction sheet
// (fraction_rules.h, factor_rules.h).
//
// A sheet is a table row (ProductSheet) on a view of its digits. Each of its tests names how
// many of the digits it reads, so that one list gives the sheet's rules and the early rules
// with which the generator gives up a draw as soon as the digits drawn so far fail.

#include <string>
#include <vector>

#include "drills/framework/core/fraction_rules.h"
#include "drills/framework/core/sheet_definition.h"
#include "drills/framework/core/sheet_shapes.h"

namespace drill {

// `count` operands of one digit each, in draw order.
std::vector<Operand> digitOperands(int count);

// ---- Answers ----

// The whole part and the numerator of a mixed answer N / D (its denominator is D).
struct MixedAnswer {
  long long whole = 0;
  long long numerator = 0;
};

// MixedAnswerByDivision: the whole part Int(N / D) and the numerator N − D × whole of N / D.
// A denominator of 0 (a digit not yet drawn) gives 0 and 0, which every sheet refuses.
MixedAnswer mixedAnswerByDivision(long long numerator, long long denominator);

// MixedAnswerByDraw: true when the drawn whole part q and numerator r are those of N / D,
// that is q × D + r = N and 1 ≤ r < D.
bool isMixedAnswerByDraw(long long whole, long long numerator, long long N, long long D);

// ---- CancellingFactorDraw with g, p, c, x, y drawn first ----

// The variants fraction × whole, fraction × whole × whole, fraction × decimal, fraction ×
// fraction and two factors draw g, p, c, x and y first: the first fraction is c / (g·p·x)
// and g·y carries g into the next factor (the whole number, the decimal's tenths or the
// second numerator), so the product reduces to c·y over p·x times the other digits.
enum CancellingDigit { kCancelG = 0, kCancelP = 1, kCancelC = 2, kCancelX = 3, kCancelY = 4 };

struct CancellingDigits {
  long long g = 0, p = 0, c = 0, x = 0, y = 0;
  long long writtenDenominator() const { return g * p * x; }
  long long carriedFactor() const { return g * y; }
  long long reducedDenominator() const { return p * x; }
  // The first tests of every such sheet: g is neither 0 nor 1, p and c are not 0.
  bool hasFactorToCancel() const { return g >= 2 && p != 0 && c != 0; }
};
CancellingDigits cancellingDigitsOf(const Values& v);

// Fraction × whole (and × whole × whole, × decimal): c/D × W with D = g·p·x and W = g·y, whose
// product reduces to c·y / (p·x); `sixth` is the digit a sheet draws after y, if any (a whole
// part in front of the fraction, or a second whole number).
struct FractionTimesWhole : CancellingDigits {
  long long sixth = 0;
  long long D = 0, W = 0;
  MixedAnswer answer;  // of c·y / (p·x), by division
};
FractionTimesWhole fractionTimesWholeOf(const Values& v);

// ---- Lines ----

inline constexpr const char* kTimes = "×";
inline constexpr const char* kDivide = "÷";
inline constexpr const char* kArrow = "→";  // between a number and its reciprocal

// The fixed pieces of the rows of a fraction block: they place each number over its bar.
inline constexpr const char* kRowStart = "      ";                  // before a row's first number
inline constexpr const char* kRowStartTwoDigits = "     ";          // before a two-digit first denominator
inline constexpr const char* kBetweenFractions = "    ";            // between the numbers of two fractions
inline constexpr const char* kBetweenTwoDigitDenominators = "   ";  // the same in a row holding one
inline constexpr const char* kTimesRow = "          ×";             // between two fractions, or before a factor
inline constexpr const char* kThreeFractionsTimesRow = "          ×     ×";
inline constexpr const char* kDivideRow = "          ÷";       // the same of a quotient
inline constexpr const char* kDivideRowWide = "           ÷";   // before a divisor under a one-digit fraction

// ---- A product sheet as a table row ----

template <typename View>
struct DigitTest {
  // 0: the test reads the whole draw; n: it reads only the first n operands, and is tried as
  // soon as they are drawn.
  int digitsNeeded = 0;
  bool (*passes)(const View&) = nullptr;
};

// The tests that several sheets share followed by a sheet's own.
template <typename View>
std::vector<DigitTest<View>> sharedThenOwn(std::vector<DigitTest<View>> shared,
                                           const std::vector<DigitTest<View>>& own) {
  shared.insert(shared.end(), own.begin(), own.end());
  return shared;
}

// The table row serves the other sheets of digits too: reducing, comparing and converting
// fractions, and fractions with decimals.
template <typename View>
struct ProductSheet {
  int count = 16;
  Numbering answerNumbering = Numbering::Round;  // the head of the answer lines; the problem part's is round
  std::vector<Operand> operands;            // in draw order
  View (*viewOf)(const Values&) = nullptr;  // from the drawn operands alone (undrawn ones read 0)
  std::vector<DigitTest<View>> tests;       // the sheet's tests, in order
  // The numbers the repeat test compares; none: the sheet has no repeat test.
  std::vector<long long> (*repeatKey)(const View&) = nullptr;
  std::string (*answer)(const View&) = nullptr;       // the answer line after its problem number
  BlockRows (*rows)(const View&) = nullptr;           // the rows of the fraction block, or
  std::string (*problemLine)(const View&) = nullptr;  // a problem line after its problem number
};

// The generator's table of a product sheet: the repeat key is kept in the last slots, so that
// the slots after the operands read 0 to the views as they do while a draw is made; the rules
// are every test; each test that needs fewer operands than the sheet draws is also an early rule.
template <typename View>
SheetSpec productSheet(const ProductSheet<View>& p) {
  SheetSpec s;
  s.count = p.count;
  s.operands = p.operands;
  if (p.repeatKey) {
    const size_t keySize = p.repeatKey(p.viewOf(Values{})).size();
    const size_t keyStart = static_cast<size_t>(kMaxValues) - keySize;
    for (size_t k = 0; k < keySize; ++k) s.repeatKeys.push_back(static_cast<int>(keyStart + k));
    s.derive = [viewOf = p.viewOf, repeatKey = p.repeatKey, keyStart](Values& v) {
      const std::vector<long long> key = repeatKey(viewOf(v));
      for (size_t k = 0; k < key.size(); ++k) v[keyStart + k] = Num(key[k]);
    };
  }
  // The views read the drawn digits alone (the key slots lie past them).
  s.rulesReadOperandsOnly = true;
  s.rules = [viewOf = p.viewOf, tests = p.tests](const Values& v) {
    const View view = viewOf(v);
    for (const DigitTest<View>& t : tests) {
      if (!t.passes(view)) return false;
    }
    return true;
  };
  const int operands = static_cast<int>(p.operands.size());
  for (int drawn = 1; drawn < operands; ++drawn) {
    std::vector<bool (*)(const View&)> early;
    for (const DigitTest<View>& t : p.tests) {
      if (t.digitsNeeded == drawn) early.push_back(t.passes);
    }
    if (early.empty()) continue;
    s.earlyRules.push_back({.operandsNeeded = drawn, .test = [viewOf = p.viewOf, early](const Values& v) {
                              const View view = viewOf(v);
                              for (const auto passes : early) {
                                if (!passes(view)) return false;
                              }
                              return true;
                            }});
  }
  s.answer = [viewOf = p.viewOf, answer = p.answer, numbering = p.answerNumbering](const Values& v, int i) {
    return Lines{numberingText(numbering, i) + answer(viewOf(v))};
  };
  s.problem = [viewOf = p.viewOf, rows = p.rows, problemLine = p.problemLine](const Values& v, int i) {
    if (rows) return fractionBlock(i, rows(viewOf(v)));
    return Lines{itemText(ProblemNumber{i}) + problemLine(viewOf(v))};
  };
  return s;
}

}  // namespace drill
