#include "drills/framework/core/same_denominator_sheets.h"

#include <functional>
#include <stdexcept>

#include "drills/framework/core/fraction_rules.h"
#include "platform/tables/table_lookup.h"

namespace drill {
namespace {

using fractions::AsciiAnswerGlyphs;

// Which numbers a problem has, and so what it draws and how its lines and block read.
enum class Terms {
  ProperPair,     // a/d op c/d
  MixedPair,      // u a/d op w c/d
  OneAndProper,   // 1 a/d − c/d
  WholeAndMixed,  // W − w a/d
};
enum class Operation { Sum, Difference };

struct Answer {
  Num whole, numerator;
};

struct Member {
  SameDenominatorSheet sheet;
  Terms terms;
  Operation operation;
  // The tests on the fraction parts, which need the first three draws only; then those on
  // the whole parts (none where the sheet has none).
  std::function<bool(const SameDenominator&)> fractionTests;
  std::function<bool(const SameDenominator&)> wholeTests;
  std::function<Answer(const SameDenominator&)> answer;
};

bool noneIsZero(std::initializer_list<Num> values) {
  for (const Num& x : values) {
    if (x == 0) return false;
  }
  return true;
}

// clang-format off
const Member kMembers[] = {
    {.sheet = SameDenominatorSheet::ProperSum, .terms = Terms::ProperPair, .operation = Operation::Sum,
     .fractionTests = [](const SameDenominator& x) {
       return noneIsZero({x.a, x.c, x.d, x.a + x.c}) && x.a < x.d && x.c < x.d && x.a + x.c < x.d;
     },
     .wholeTests = {},
     .answer = [](const SameDenominator& x) { return Answer{.whole = 0, .numerator = x.a + x.c}; }},
    // A sum of exactly 1 is refused: no answer d/d.
    {.sheet = SameDenominatorSheet::ImproperSum, .terms = Terms::ProperPair, .operation = Operation::Sum,
     .fractionTests = [](const SameDenominator& x) {
       return noneIsZero({x.a, x.c, x.d, x.a + x.c}) && x.a < x.d && x.c < x.d && x.a + x.c > x.d;
     },
     .wholeTests = {},
     .answer = [](const SameDenominator& x) { return Answer{.whole = 0, .numerator = x.a + x.c}; }},
    {.sheet = SameDenominatorSheet::MixedSum, .terms = Terms::MixedPair, .operation = Operation::Sum,
     .fractionTests = [](const SameDenominator& x) {
       return noneIsZero({x.a, x.c, x.d, x.a + x.c}) && x.a < x.d && x.c < x.d && x.a + x.c < x.d;
     },
     .wholeTests = [](const SameDenominator& x) { return noneIsZero({x.u, x.w, x.u + x.w}) && x.u + x.w < 10; },
     .answer = [](const SameDenominator& x) { return Answer{.whole = x.u + x.w, .numerator = x.a + x.c}; }},
    // The fractions carry 1 into the whole numbers; a fraction sum of exactly 1 is refused,
    // so no answer ends in 0/d.
    {.sheet = SameDenominatorSheet::MixedSumWithCarry, .terms = Terms::MixedPair, .operation = Operation::Sum,
     .fractionTests = [](const SameDenominator& x) {
       return noneIsZero({x.a, x.c, x.d, x.a + x.c}) && x.a < x.d && x.c < x.d && x.a + x.c > x.d;
     },
     .wholeTests = [](const SameDenominator& x) { return noneIsZero({x.u, x.w, x.u + x.w}) && x.u + x.w + 1 < 10; },
     .answer = [](const SameDenominator& x) { return Answer{.whole = x.u + x.w + 1, .numerator = x.a + x.c - x.d}; }},
    {.sheet = SameDenominatorSheet::ProperDifference, .terms = Terms::ProperPair, .operation = Operation::Difference,
     .fractionTests = [](const SameDenominator& x) {
       return noneIsZero({x.a, x.c, x.d, x.a - x.c}) && x.a < x.d && x.c < x.d && x.a - x.c < x.d && x.a > x.c;
     },
     .wholeTests = {},
     .answer = [](const SameDenominator& x) { return Answer{.whole = 0, .numerator = x.a - x.c}; }},
    // No borrow: the minuend's fraction and whole part are the larger.
    {.sheet = SameDenominatorSheet::MixedDifference, .terms = Terms::MixedPair, .operation = Operation::Difference,
     .fractionTests = [](const SameDenominator& x) {
       return noneIsZero({x.a, x.c, x.d, x.a - x.c}) && x.a < x.d && x.c < x.d && x.a - x.c < x.d && x.a > x.c;
     },
     .wholeTests = [](const SameDenominator& x) {
       return noneIsZero({x.u, x.w, x.u - x.w}) && x.u - x.w < 10 && x.u > x.w;
     },
     .answer = [](const SameDenominator& x) { return Answer{.whole = x.u - x.w, .numerator = x.a - x.c}; }},
    // The borrow from the whole 1: a < c, and the difference is proper and never 0.
    {.sheet = SameDenominatorSheet::OneAndFractionMinusProper, .terms = Terms::OneAndProper,
     .operation = Operation::Difference,
     .fractionTests = [](const SameDenominator& x) {
       return noneIsZero({x.a, x.c, x.d, x.d + x.a - x.c}) && x.a < x.d && x.c < x.d && x.d + x.a - x.c < x.d;
     },
     .wholeTests = {},
     .answer = [](const SameDenominator& x) { return Answer{.whole = 0, .numerator = x.d + x.a - x.c}; }},
    // The borrow from the whole number: W ≥ w + 2, so the answer's whole part is at least 1.
    {.sheet = SameDenominatorSheet::WholeMinusMixed, .terms = Terms::WholeAndMixed, .operation = Operation::Difference,
     .fractionTests = [](const SameDenominator& x) { return noneIsZero({x.a, x.d, x.d - x.a}) && x.a < x.d; },
     .wholeTests = [](const SameDenominator& x) { return noneIsZero({x.u, x.w}) && x.u - x.w - 1 > 0; },
     .answer = [](const SameDenominator& x) { return Answer{.whole = x.u - x.w - 1, .numerator = x.d - x.a}; }},
};
// clang-format on

const Member& memberOf(SameDenominatorSheet sheet) { return plat::rowWith(kMembers, &Member::sheet, sheet); }

std::vector<Operand> operandsOf(Terms terms) {
  switch (terms) {
    case Terms::ProperPair:
    case Terms::OneAndProper: return {drawn(10), drawn(10), drawn(10)};
    case Terms::MixedPair: return {drawn(10), drawn(10), drawn(10), drawn(10), drawn(10)};
    case Terms::WholeAndMixed: return {drawn(10), fixedValue(0), drawn(10), drawn(10), drawn(10)};
  }
  throw std::invalid_argument("unknown terms");
}

// The answer line: the number, the problem, "=" and the answer.
std::string answerLine(Terms terms, const std::string& op, const SameDenominator& x, int i) {
  const char* equals = AsciiAnswerGlyphs.equals;
  switch (terms) {
    case Terms::ProperPair:
      return line(ProblemNumber{i}, Fraction{x.a, x.d}, op, Fraction{x.c, x.d}, equals,
                  Fraction{x.answerNumerator, x.d});
    case Terms::MixedPair:
      return line(ProblemNumber{i}, MixedNumber{x.u, x.a, x.d}, op, MixedNumber{x.w, x.c, x.d}, equals,
                  MixedNumber{x.answerWhole, x.answerNumerator, x.d});
    // The whole 1 follows the number's ")" after one blank, and one blank parts it from the
    // numerator (two in every other mixed number).
    case Terms::OneAndProper:
      return line(ProblemNumber{i}, " 1", Fraction{x.a, x.d}, op, Fraction{x.c, x.d}, equals,
                  Fraction{x.answerNumerator, x.d});
    case Terms::WholeAndMixed:
      return line(ProblemNumber{i}, x.u, op, MixedNumber{x.w, x.a, x.d}, equals,
                  MixedNumber{x.answerWhole, x.answerNumerator, x.d});
  }
  throw std::invalid_argument("unknown terms");
}

BlockRows blockRowsOf(Terms terms, const std::string& op, const SameDenominator& x) {
  switch (terms) {
    case Terms::ProperPair: return blockRowsProperPair(x.a, x.d, op, x.c, x.d);
    case Terms::MixedPair: return blockRowsMixedPair(x.u, x.a, x.d, op, x.w, x.c, x.d);
    case Terms::OneAndProper: return blockRowsOneMinusProper(x.a, x.c, x.d);
    case Terms::WholeAndMixed: return blockRowsWholeMinusMixed(x.u, x.w, x.a, x.d);
  }
  throw std::invalid_argument("unknown terms");
}

}  // namespace

SameDenominator sameDenominatorOf(const Values& v) {
  return {.a = v[kNumeratorA],
          .c = v[kNumeratorC],
          .d = v[kDenominator],
          .u = v[kWholeU],
          .w = v[kWholeW],
          .answerWhole = v[kAnswerWhole],
          .answerNumerator = v[kAnswerNumerator]};
}

SheetSpec sameDenominatorSheet(SameDenominatorSheet sheet) {
  const Member& m = memberOf(sheet);
  const bool sum = m.operation == Operation::Sum;
  const std::string answerOp = sum ? AsciiAnswerGlyphs.plus : AsciiAnswerGlyphs.minus;
  const std::string rowOp = sum ? fractions::kRowPlus : fractions::kRowMinus;
  SheetSpec s;
  s.count = 16;
  s.operands = operandsOf(m.terms);
  s.derive = [answer = m.answer](Values& v) {
    const Answer a = answer(sameDenominatorOf(v));
    v[kAnswerWhole] = a.whole;
    v[kAnswerNumerator] = a.numerator;
  };
  s.rules = [fractionTests = m.fractionTests, wholeTests = m.wholeTests](const Values& v) {
    const SameDenominator x = sameDenominatorOf(v);
    return fractionTests(x) && (!wholeTests || wholeTests(x));
  };
  // The whole parts are drawn after the fraction parts: a draw whose fractions fail is given up
  // before them.
  if (m.wholeTests) {
    s.earlyRules = {{.operandsNeeded = 3,
                     .test = [fractionTests = m.fractionTests](const Values& v) {
                       return fractionTests(sameDenominatorOf(v));
                     }}};
  }
  s.repeatKeys = m.terms == Terms::WholeAndMixed ? std::vector<int>{kWholeU, kNumeratorA, kDenominator}
                                                 : std::vector<int>{kNumeratorA, kNumeratorC, kDenominator};
  s.answer = [terms = m.terms, answerOp](const Values& v, int i) {
    return Lines{answerLine(terms, answerOp, sameDenominatorOf(v), i)};
  };
  s.problem = [terms = m.terms, rowOp](const Values& v, int i) {
    return fractionBlock(i, blockRowsOf(terms, rowOp, sameDenominatorOf(v)));
  };
  return s;
}

}  // namespace drill
