/*
 * Builds the sheets of two fractions with unlike one-digit denominators, added or subtracted, as
 * proper fractions or mixed numbers, 16 numbered problems each. Each sheet is one kMembers row,
 * found by memberOf, which fixes the operation, the answer's form and the tests on the combined
 * numerator and the whole parts. unlikeDenominatorSheet turns the row into a SheetSpec: derive
 * runs fromDigits and the row's answer, the rules run fractionsFit and wholesFit, and answerLine
 * and blockRowsOf write the two parts.
 */
#include "drills/framework/core/unlike_denominator_sheets.h"

#include <stdexcept>

#include "drills/framework/core/fraction_rules.h"
#include "platform/tables/table_lookup.h"

namespace drill {
namespace {

using fractions::FullWidthAnswerGlyphs;

enum class Terms { ProperPair, MixedPair };
enum class Operation { Sum, Difference };
// How the answer line writes the answer: a fraction, the whole 1 inside "＝1 " and a
// fraction, or a mixed number.
enum class AnswerForm { Fraction, OneAndFraction, Mixed };

struct Answer {
  long long whole, numerator;
};

// One row per sheet; wholesFit is null exactly on the proper rows, which the rules and the
// early-rule setup test for.
struct Member {
  UnlikeDenominatorSheet sheet;
  Terms terms;
  Operation operation;
  AnswerForm answerForm;
  bool (*combinedFits)(long long combined, long long L);  // beside L ≤ 32
  bool (*wholesFit)(long long u, long long w);            // none on the proper sheets
  // Called by derive after fromDigits: on the borrow row 5 1/3 − 2 1/2 gives L = 6, combined = 2 −
  // 3 = −1, whole 5 − 2 − 1 = 2 and numerator −1 + 6 = 5.
  Answer (*answer)(const UnlikeDenominator&);
};

// fractionsFit refuses any L above it; one-digit pairs such as 8 and 9 reach L = 72.
constexpr long long kLargestCommonDenominator = 32;

// clang-format off
const Member kMembers[] = {
    {.sheet = UnlikeDenominatorSheet::ProperSum, .terms = Terms::ProperPair, .operation = Operation::Sum,
     .answerForm = AnswerForm::Fraction,
     .combinedFits = [](long long s, long long L) { return s < L; },
     .wholesFit = nullptr,
     .answer = [](const UnlikeDenominator& x) { return Answer{.whole = 0, .numerator = x.combined}; }},
    // A sum of exactly 1 is refused.
    {.sheet = UnlikeDenominatorSheet::ProperSumAboveOne, .terms = Terms::ProperPair, .operation = Operation::Sum,
     .answerForm = AnswerForm::OneAndFraction,
     .combinedFits = [](long long s, long long L) { return s > L; },
     .wholesFit = nullptr,
     .answer = [](const UnlikeDenominator& x) { return Answer{.whole = 1, .numerator = x.combined - x.L}; }},
    {.sheet = UnlikeDenominatorSheet::MixedSum, .terms = Terms::MixedPair, .operation = Operation::Sum,
     .answerForm = AnswerForm::Mixed,
     .combinedFits = [](long long s, long long L) { return s < L; },
     .wholesFit = [](long long u, long long w) { return u != 0 && w != 0 && u + w < 10; },
     .answer = [](const UnlikeDenominator& x) { return Answer{.whole = x.u + x.w, .numerator = x.combined}; }},
    // The fractions carry 1 (never a fraction sum of exactly 1, so no answer ends in 0/L).
    {.sheet = UnlikeDenominatorSheet::MixedSumWithCarry, .terms = Terms::MixedPair, .operation = Operation::Sum,
     .answerForm = AnswerForm::Mixed,
     .combinedFits = [](long long s, long long L) { return s > L; },
     .wholesFit = [](long long u, long long w) { return u != 0 && w != 0 && u + w + 1 < 10; },
     .answer = [](const UnlikeDenominator& x) { return Answer{.whole = x.u + x.w + 1, .numerator = x.combined - x.L}; }},
    {.sheet = UnlikeDenominatorSheet::ProperDifference, .terms = Terms::ProperPair, .operation = Operation::Difference,
     .answerForm = AnswerForm::Fraction,
     .combinedFits = [](long long D, long long L) { return D > 0 && D < L; },
     .wholesFit = nullptr,
     .answer = [](const UnlikeDenominator& x) { return Answer{.whole = 0, .numerator = x.combined}; }},
    {.sheet = UnlikeDenominatorSheet::MixedDifference, .terms = Terms::MixedPair, .operation = Operation::Difference,
     .answerForm = AnswerForm::Mixed,
     .combinedFits = [](long long D, long long L) { return D > 0 && D < L; },
     .wholesFit = [](long long u, long long w) { return u != 0 && w != 0 && u - w > 0; },
     .answer = [](const UnlikeDenominator& x) { return Answer{.whole = x.u - x.w, .numerator = x.combined}; }},
    // The borrow: a/b < c/d (equal fractions are refused), u ≥ w + 2.
    {.sheet = UnlikeDenominatorSheet::MixedDifferenceWithBorrow, .terms = Terms::MixedPair,
     .operation = Operation::Difference, .answerForm = AnswerForm::Mixed,
     .combinedFits = [](long long D, long long L) { return D < 0; },
     .wholesFit = [](long long u, long long w) { return u != 0 && w != 0 && u - w - 1 > 0; },
     .answer = [](const UnlikeDenominator& x) { return Answer{.whole = x.u - x.w - 1, .numerator = x.combined + x.L}; }},
};
// clang-format on

const Member& memberOf(UnlikeDenominatorSheet sheet) { return plat::rowWith(kMembers, &Member::sheet, sheet); }

long long digit(const Values& v, int slot) { return v[static_cast<size_t>(slot)].floor(); }

// The problem from its drawn digits: L over the two denominators (0 while one is 0) and the
// numerator of the sum or difference over L; the answer is left to the member.
UnlikeDenominator fromDigits(const Values& v, Operation operation) {
  UnlikeDenominator x = unlikeDenominatorOf(v);
  x.L = x.combined = x.answerWhole = x.answerNumerator = 0;  // worked out here, not read
  // A denominator of 0 leaves L and combined at 0 and skips the divisions L / b and L / d;
  // fractionsFit then refuses the draw by its zero checks.
  if (x.b > 0 && x.d > 0) {
    x.L = firstCommonMultiple(x.b, {x.d}).value_or(0);  // with one-digit denominators always found
    // L is a multiple of both denominators, so both divisions are exact: 1/2 + 1/3 gives L = 6,
    // first = 3, second = 2, combined = 5.
    const long long first = x.a * (x.L / x.b), second = x.c * (x.L / x.d);
    x.combined = operation == Operation::Sum ? first + second : first - second;
  }
  return x;
}

// The tests on the fractions, which need the first four digits only.
bool fractionsFit(const Member& m, const UnlikeDenominator& x) {
  using fractions::ReduciblePairTable;
  // Reads only the four fraction digits and the L and combined worked from them; L = b or L = d
  // refuses pairs such as 1/2 and 1/4, whose L is 4.
  return x.b != 0 && x.a != 0 && x.d != 0 && x.c != 0 && x.a < x.b && x.c < x.d && x.b != x.d &&
         !isReducible(ReduciblePairTable, x.a, x.b) && !isReducible(ReduciblePairTable, x.c, x.d) &&
         m.combinedFits(x.combined, x.L) && x.L <= kLargestCommonDenominator && x.L != x.b && x.L != x.d &&
         !areSixAndNine(x.b, x.d);
}

// op is the full-width sign chosen once per sheet, and the answer is written over L as derive left
// it, so 1/4 + 1/6 reads 5/12.
std::string answerLine(const Member& m, const std::string& op, const UnlikeDenominator& x, int i) {
  const char* equals = FullWidthAnswerGlyphs.equals;
  const Fraction answerFraction{x.answerNumerator, x.L};
  switch (m.answerForm) {
    case AnswerForm::Fraction:
      return line(ProblemNumber{i}, Fraction{x.a, x.b}, op, Fraction{x.c, x.d}, equals, answerFraction);
    // The whole 1 stands right after "＝", one blank and the numerator's own blank after it.
    case AnswerForm::OneAndFraction:
      return line(ProblemNumber{i}, Fraction{x.a, x.b}, op, Fraction{x.c, x.d}, std::string(equals) + "1 ",
                  answerFraction);
    case AnswerForm::Mixed:
      return line(ProblemNumber{i}, MixedNumber{x.u, x.a, x.b}, op, MixedNumber{x.w, x.c, x.d}, equals,
                  MixedNumber{x.answerWhole, x.answerNumerator, x.L});
  }
  throw std::invalid_argument("unknown answer form");
}

BlockRows blockRowsOf(Terms terms, const std::string& op, const UnlikeDenominator& x) {
  switch (terms) {
    case Terms::ProperPair: return blockRowsProperPair(x.a, x.b, op, x.c, x.d);
    case Terms::MixedPair: return blockRowsMixedPair(x.u, x.a, x.b, op, x.w, x.c, x.d);
  }
  throw std::invalid_argument("unknown terms");
}

}  // namespace

UnlikeDenominator unlikeDenominatorOf(const Values& v) {
  return {.b = digit(v, kUnlikeFirstDenominator),
          .a = digit(v, kUnlikeFirstNumerator),
          .d = digit(v, kUnlikeSecondDenominator),
          .c = digit(v, kUnlikeSecondNumerator),
          .u = digit(v, kUnlikeFirstWhole),
          .w = digit(v, kUnlikeSecondWhole),
          .L = digit(v, kUnlikeCommonDenominator),
          .combined = digit(v, kUnlikeCombined),
          .answerWhole = digit(v, kUnlikeAnswerWhole),
          .answerNumerator = digit(v, kUnlikeAnswerNumerator)};
}

SheetSpec unlikeDenominatorSheet(UnlikeDenominatorSheet sheet) {
  const Member& m = memberOf(sheet);
  const bool sum = m.operation == Operation::Sum;
  const std::string answerOp = sum ? FullWidthAnswerGlyphs.plus : FullWidthAnswerGlyphs.minus;
  const std::string rowOp = sum ? fractions::kRowPlus : fractions::kRowMinus;
  SheetSpec s;
  s.count = 16;
  // Each operand is a digit 0 to 9, so a zero numerator, denominator or whole part can be drawn
  // and the rules must refuse it.
  s.operands = std::vector<Operand>(m.terms == Terms::MixedPair ? 6 : 4, drawn(10));
  // Fills L, combined and the answer slots before the rules, which read L and combined back from
  // v; rulesReadOperandsOnly stays false for that reason.
  s.derive = [&m](Values& v) {
    UnlikeDenominator x = fromDigits(v, m.operation);
    v[kUnlikeCommonDenominator] = x.L;
    v[kUnlikeCombined] = x.combined;
    const Answer a = m.answer(x);
    v[kUnlikeAnswerWhole] = a.whole;
    v[kUnlikeAnswerNumerator] = a.numerator;
  };
  s.rules = [&m](const Values& v) {
    const UnlikeDenominator x = unlikeDenominatorOf(v);
    // Proper rows test the fractions alone; on MixedSum 4 1/2 + 6 1/3 fails because 4 + 6 is not
    // below 10.
    return fractionsFit(m, x) && (!m.wholesFit || m.wholesFit(x.u, x.w));
  };
  // The whole parts are drawn after the fractions: a draw whose fractions fail is given up
  // before them.
  if (m.wholesFit) {
    // The derived slots are not yet filled here, so fromDigits works L and combined out;
    // fractionsFit is part of both tests, so this refuses only what the rules refuse.
    s.earlyRules = {{.operandsNeeded = 4, .test = [&m](const Values& v) {
                       return fractionsFit(m, fromDigits(v, m.operation));
                     }}};
  }
  // Compares the fraction digits in order: on a mixed sheet 2 1/2 + 3 1/3 repeats 4 1/2 + 1 1/3,
  // while 1/3 + 1/2 is new after 1/2 + 1/3.
  s.repeatKeys = {kUnlikeFirstDenominator, kUnlikeFirstNumerator, kUnlikeSecondDenominator, kUnlikeSecondNumerator};
  s.answer = [&m, answerOp](const Values& v, int i) {
    return Lines{answerLine(m, answerOp, unlikeDenominatorOf(v), i)};
  };
  s.problem = [&m, rowOp](const Values& v, int i) {
    return fractionBlock(i, blockRowsOf(m.terms, rowOp, unlikeDenominatorOf(v)));
  };
  return s;
}

}  // namespace drill
