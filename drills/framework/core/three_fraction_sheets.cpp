#include "drills/framework/core/three_fraction_sheets.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "drills/framework/core/fraction_rules.h"
#include "platform/tables/table_lookup.h"

namespace drill {
namespace {

using fractions::AsciiAnswerGlyphs;

enum class Sign { Plus, Minus };
enum class Terms { Proper, Mixed };
// The denominators: digits 2 to 9, or 2 to 30 drawn from 0 to 99 where d1 and exactly one of
// d2 and d3 have two digits.
enum class Denominators { OneDigit, OneAndTwoDigits };
// How the answer line writes the answer: a fraction, "= 1" and a fraction, or a mixed number.
enum class AnswerForm { Fraction, OneAndFraction, Mixed };

struct Answer {
  long long whole, numerator;
};

struct Member {
  ThreeFractionSheet sheet;
  Terms terms;
  Denominators denominators;
  bool excludesPrimesFrom7To19;  // no denominator 7, 11, 13, 17 or 19
  long long commonDenominatorBelow;
  Sign op1, op2;
  AnswerForm answerForm;
  bool (*resultFits)(long long r, long long L);
  // On the mixed sheets: the whole parts (each above 0) fit. Undrawn whole parts read 0, and a
  // whole part drawn later can only make the test harder, so it also prunes a partial draw.
  bool (*wholesFit)(long long w1, long long w2, long long w3);
  Answer (*answer)(const ThreeFractionProblem&);
};

Answer fractionAlone(const ThreeFractionProblem& x) { return {.whole = 0, .numerator = x.r}; }
bool properResult(long long r, long long L) { return r > 0 && r < L; }
bool smallProperResult(long long r, long long L) { return r > 0 && r < 10 && r < L; }
bool betweenOneAndTwo(long long r, long long L) { return L < r && r < 2 * L; }

// clang-format off
const Member kMembers[] = {
    {.sheet = ThreeFractionSheet::ProperSum, .terms = Terms::Proper, .denominators = Denominators::OneDigit,
     .excludesPrimesFrom7To19 = false, .commonDenominatorBelow = 50, .op1 = Sign::Plus, .op2 = Sign::Plus,
     .answerForm = AnswerForm::Fraction, .resultFits = properResult, .wholesFit = nullptr, .answer = fractionAlone},
    {.sheet = ThreeFractionSheet::ProperSumTwoDigitDenominators, .terms = Terms::Proper,
     .denominators = Denominators::OneAndTwoDigits, .excludesPrimesFrom7To19 = true, .commonDenominatorBelow = 50,
     .op1 = Sign::Plus, .op2 = Sign::Plus, .answerForm = AnswerForm::Fraction, .resultFits = properResult,
     .wholesFit = nullptr, .answer = fractionAlone},
    {.sheet = ThreeFractionSheet::ProperSumAboveOne, .terms = Terms::Proper,
     .denominators = Denominators::OneAndTwoDigits, .excludesPrimesFrom7To19 = false, .commonDenominatorBelow = 50,
     .op1 = Sign::Plus, .op2 = Sign::Plus, .answerForm = AnswerForm::OneAndFraction, .resultFits = betweenOneAndTwo,
     .wholesFit = nullptr,
     .answer = [](const ThreeFractionProblem& x) { return Answer{.whole = 1, .numerator = x.r - x.L}; }},
    // The whole parts are 1, 1, 1 or hold one 2: the answer's whole part is 4 or 5.
    {.sheet = ThreeFractionSheet::MixedSumWithCarry, .terms = Terms::Mixed, .denominators = Denominators::OneDigit,
     .excludesPrimesFrom7To19 = false, .commonDenominatorBelow = 40, .op1 = Sign::Plus, .op2 = Sign::Plus,
     .answerForm = AnswerForm::Mixed, .resultFits = betweenOneAndTwo,
     .wholesFit = [](long long w1, long long w2, long long w3) { return w1 + w2 + w3 + 1 < 6; },
     .answer = [](const ThreeFractionProblem& x) {
       return Answer{.whole = x.w1 + x.w2 + x.w3 + 1, .numerator = x.r - x.L};
     }},
    {.sheet = ThreeFractionSheet::ProperDifference, .terms = Terms::Proper, .denominators = Denominators::OneDigit,
     .excludesPrimesFrom7To19 = false, .commonDenominatorBelow = 40, .op1 = Sign::Minus, .op2 = Sign::Minus,
     .answerForm = AnswerForm::Fraction, .resultFits = properResult, .wholesFit = nullptr, .answer = fractionAlone},
    {.sheet = ThreeFractionSheet::MixedDifference, .terms = Terms::Mixed, .denominators = Denominators::OneDigit,
     .excludesPrimesFrom7To19 = false, .commonDenominatorBelow = 40, .op1 = Sign::Minus, .op2 = Sign::Minus,
     .answerForm = AnswerForm::Mixed, .resultFits = properResult,
     .wholesFit = [](long long w1, long long w2, long long w3) { return w1 - w2 - w3 > 0; },
     .answer = [](const ThreeFractionProblem& x) { return Answer{.whole = x.w1 - x.w2 - x.w3, .numerator = x.r}; }},
    {.sheet = ThreeFractionSheet::ProperSumThenDifference, .terms = Terms::Proper,
     .denominators = Denominators::OneDigit, .excludesPrimesFrom7To19 = false, .commonDenominatorBelow = 50,
     .op1 = Sign::Plus, .op2 = Sign::Minus, .answerForm = AnswerForm::Fraction, .resultFits = smallProperResult,
     .wholesFit = nullptr, .answer = fractionAlone},
    // n1/d1 − n2/d2 alone may be below 0.
    {.sheet = ThreeFractionSheet::ProperDifferenceThenSum, .terms = Terms::Proper,
     .denominators = Denominators::OneDigit, .excludesPrimesFrom7To19 = false, .commonDenominatorBelow = 50,
     .op1 = Sign::Minus, .op2 = Sign::Plus, .answerForm = AnswerForm::Fraction, .resultFits = smallProperResult,
     .wholesFit = nullptr, .answer = fractionAlone},
};
// clang-format on

const Member& memberOf(ThreeFractionSheet sheet) { return plat::rowWith(kMembers, &Member::sheet, sheet); }

long long digit(const Values& v, int slot) { return v[static_cast<size_t>(slot)].floor(); }

long long withSign(Sign s, long long value) { return s == Sign::Plus ? value : -value; }

// The problem from its drawn digits: L (0 while a denominator is 0 or when there is none),
// r over it and the answer.
ThreeFractionProblem fromDigits(const Member& m, const Values& v) {
  ThreeFractionProblem x = threeFractionProblemOf(v);
  x.L = x.r = x.answerWhole = x.answerNumerator = 0;  // worked out here, not read
  if (x.d1 > 0 && x.d2 > 0 && x.d3 > 0) x.L = firstCommonMultiple(x.d1, {x.d2, x.d3}).value_or(0);
  if (x.L > 0) {
    x.r = x.n1 * (x.L / x.d1) + withSign(m.op1, x.n2 * (x.L / x.d2)) + withSign(m.op2, x.n3 * (x.L / x.d3));
    const Answer a = m.answer(x);
    x.answerWhole = a.whole;
    x.answerNumerator = a.numerator;
  }
  return x;
}

// One denominator alone: above 1, and on the two-digit sheets at most 30 and not excluded.
bool denominatorFits(const Member& m, long long d) {
  if (d <= 1) return false;
  if (m.denominators == Denominators::OneDigit) return true;
  constexpr std::array<long long, 5> kExcluded = {7, 11, 13, 17, 19};
  const bool excluded = m.excludesPrimesFrom7To19 && std::find(kExcluded.begin(), kExcluded.end(), d) != kExcluded.end();
  return d <= 30 && !excluded;
}

bool hasTwoDigits(long long d) { return d >= 10; }

// The three denominators together: each fits, they are distinct, L exists below the bound and,
// on the two-digit sheets, d1 and exactly one of d2 and d3 have two digits.
bool denominatorsFit(const Member& m, const ThreeFractionProblem& x) {
  if (!denominatorFits(m, x.d1) || !denominatorFits(m, x.d2) || !denominatorFits(m, x.d3)) return false;
  if (x.d1 == x.d2 || x.d1 == x.d3 || x.d2 == x.d3) return false;
  if (x.L == 0 || x.L >= m.commonDenominatorBelow) return false;
  return m.denominators == Denominators::OneDigit ||
         (hasTwoDigits(x.d1) && hasTwoDigits(x.d2) != hasTwoDigits(x.d3));
}

// n/d is proper, n is not 0 and the list does not hold it.
bool fractionFits(long long n, long long d) {
  return n != 0 && n < d && !isReducible(fractions::ReduciblePairTable, n, d);
}

bool fractionsFit(const Member& m, const ThreeFractionProblem& x) {
  return denominatorsFit(m, x) && fractionFits(x.n1, x.d1) && fractionFits(x.n2, x.d2) &&
         fractionFits(x.n3, x.d3) && m.resultFits(x.r, x.L);
}

// The whole parts drawn so far (`drawn` of them) are above 0 and fit.
bool wholesFit(const Member& m, const ThreeFractionProblem& x, int drawn) {
  const std::array<long long, 3> w = {x.w1, x.w2, x.w3};
  for (int j = 0; j < drawn; ++j) {
    if (w[static_cast<size_t>(j)] == 0) return false;
  }
  return m.wholesFit(x.w1, x.w2, x.w3);
}

// d1 and d2 alone: L is a multiple of d1 up to 10 × d1 that d2 divides, so their own first
// common multiple must exist and stay below the bound.
bool firstTwoDenominatorsFit(const Member& m, const ThreeFractionProblem& x) {
  if (!denominatorFits(m, x.d2) || x.d2 == x.d1) return false;
  const std::optional<long long> both = firstCommonMultiple(x.d1, {x.d2});
  return both && *both < m.commonDenominatorBelow;
}

// The early rules, one after each drawn digit but the last: the denominators as they come,
// each numerator with its denominator, then the whole parts. Only the rules that need L and r
// work them out.
std::vector<EarlyRule> earlyRulesOf(const Member& m) {
  using Test = bool (*)(const Member&, const ThreeFractionProblem&);
  const auto onDigits = [&m](int needed, Test test) {
    return EarlyRule{.operandsNeeded = needed,
                     .test = [&m, test](const Values& v) { return test(m, threeFractionProblemOf(v)); }};
  };
  const auto workedOut = [&m](int needed, Test test) {
    return EarlyRule{.operandsNeeded = needed,
                     .test = [&m, test](const Values& v) { return test(m, fromDigits(m, v)); }};
  };
  std::vector<EarlyRule> rules = {
      onDigits(1,
               [](const Member& m, const ThreeFractionProblem& x) {
                 return denominatorFits(m, x.d1) && (m.denominators == Denominators::OneDigit || hasTwoDigits(x.d1));
               }),
      onDigits(2, firstTwoDenominatorsFit),
      workedOut(3, denominatorsFit),
      onDigits(4, [](const Member&, const ThreeFractionProblem& x) { return fractionFits(x.n1, x.d1); }),
      onDigits(5, [](const Member&, const ThreeFractionProblem& x) { return fractionFits(x.n2, x.d2); }),
  };
  if (m.terms == Terms::Mixed) {
    rules.push_back(workedOut(6, fractionsFit));
    rules.push_back(onDigits(7, [](const Member& m, const ThreeFractionProblem& x) { return wholesFit(m, x, 1); }));
    rules.push_back(onDigits(8, [](const Member& m, const ThreeFractionProblem& x) { return wholesFit(m, x, 2); }));
  }
  return rules;
}

const char* answerSign(Sign s) { return s == Sign::Plus ? AsciiAnswerGlyphs.plus : AsciiAnswerGlyphs.minus; }
const char* rowSign(Sign s) { return s == Sign::Plus ? fractions::kRowPlus : fractions::kRowMinus; }

std::string answerLine(const Member& m, const ThreeFractionProblem& x, int i) {
  const char *op1 = answerSign(m.op1), *op2 = answerSign(m.op2), *equals = AsciiAnswerGlyphs.equals;
  switch (m.answerForm) {
    case AnswerForm::Fraction:
      return line(ProblemNumber{i}, Fraction{x.n1, x.d1}, op1, Fraction{x.n2, x.d2}, op2, Fraction{x.n3, x.d3}, equals,
                  Fraction{x.answerNumerator, x.L});
    // The whole 1 is written inside the text "= 1", one blank before the numerator.
    case AnswerForm::OneAndFraction:
      return line(ProblemNumber{i}, Fraction{x.n1, x.d1}, op1, Fraction{x.n2, x.d2}, op2, Fraction{x.n3, x.d3},
                  std::string(equals) + " 1", Fraction{x.answerNumerator, x.L});
    case AnswerForm::Mixed:
      return line(ProblemNumber{i}, MixedNumber{x.w1, x.n1, x.d1}, op1, MixedNumber{x.w2, x.n2, x.d2}, op2,
                  MixedNumber{x.w3, x.n3, x.d3}, equals, MixedNumber{x.answerWhole, x.answerNumerator, x.L});
  }
  throw std::invalid_argument("unknown answer form");
}

BlockRows blockRowsOf(const Member& m, const ThreeFractionProblem& x) {
  const std::string op1 = rowSign(m.op1), op2 = rowSign(m.op2);
  if (m.terms == Terms::Mixed) {
    // Both operators of a mixed sheet are the same.
    return blockRowsMixedTriple(x.w1, x.n1, x.d1, op1, x.w2, x.n2, x.d2, x.w3, x.n3, x.d3);
  }
  if (m.denominators == Denominators::OneAndTwoDigits) {
    return blockRowsProperTripleWide(x.n1, x.d1, op1, x.n2, x.d2, op2, x.n3, x.d3);
  }
  return blockRowsProperTriple(x.n1, x.d1, op1, x.n2, x.d2, op2, x.n3, x.d3);
}

}  // namespace

ThreeFractionProblem threeFractionProblemOf(const Values& v) {
  return {.d1 = digit(v, kTripleD1),
          .d2 = digit(v, kTripleD2),
          .d3 = digit(v, kTripleD3),
          .n1 = digit(v, kTripleN1),
          .n2 = digit(v, kTripleN2),
          .n3 = digit(v, kTripleN3),
          .w1 = digit(v, kTripleW1),
          .w2 = digit(v, kTripleW2),
          .w3 = digit(v, kTripleW3),
          .L = digit(v, kTripleCommonDenominator),
          .r = digit(v, kTripleResult),
          .answerWhole = digit(v, kTripleAnswerWhole),
          .answerNumerator = digit(v, kTripleAnswerNumerator)};
}

SheetSpec threeFractionSheet(ThreeFractionSheet sheet) {
  const Member& m = memberOf(sheet);
  const int denominatorM = m.denominators == Denominators::OneDigit ? 10 : 100;
  SheetSpec s;
  s.count = 8;
  s.operands = {drawn(denominatorM), drawn(denominatorM), drawn(denominatorM), drawn(10), drawn(10), drawn(10)};
  if (m.terms == Terms::Mixed) s.operands.insert(s.operands.end(), 3, drawn(10));
  s.derive = [&m](Values& v) {
    const ThreeFractionProblem x = fromDigits(m, v);
    v[kTripleCommonDenominator] = x.L;
    v[kTripleResult] = x.r;
    v[kTripleAnswerWhole] = x.answerWhole;
    v[kTripleAnswerNumerator] = x.answerNumerator;
  };
  s.rules = [&m](const Values& v) {
    const ThreeFractionProblem x = threeFractionProblemOf(v);
    return fractionsFit(m, x) && (m.terms == Terms::Proper || wholesFit(m, x, 3));
  };
  s.earlyRules = earlyRulesOf(m);
  s.repeatKeys = {kTripleD1, kTripleD2, kTripleD3};
  s.answer = [&m](const Values& v, int i) { return Lines{answerLine(m, threeFractionProblemOf(v), i)}; };
  s.problem = [&m](const Values& v, int i) { return fractionBlock(i, blockRowsOf(m, threeFractionProblemOf(v))); };
  return s;
}

}  // namespace drill
