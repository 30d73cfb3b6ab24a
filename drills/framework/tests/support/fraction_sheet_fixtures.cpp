/*
 * Defines fixture sheet specs for mixed-number division and lists them, with two three-fraction
 * sheets, under names for fixtureSheet. In each spec the Slot enum puts the drawn one-digit
 * operands first, in draw order, and derive fills the later slots from them. earlyRules prune a
 * partial draw once operandsNeeded operands are set, and rules then judge the complete draw.
 * answer and problem write the answer line and the five-line block.
 */
#include "drills/framework/tests/support/fraction_sheet_fixtures.h"

#include <stdexcept>

#include "drills/framework/core/factor_rules.h"
#include "drills/framework/core/fraction_rules.h"
#include "drills/framework/core/three_fraction_sheets.h"

namespace drill::fixtures {

// The spec is taken by value; the returned copy is filtered only by its full rules.
SheetSpec withoutEarlyRules(SheetSpec sheetSpec) {
  sheetSpec.earlyRules.clear();
  return sheetSpec;
}

namespace {

// Reads a slot as a whole number through floor, and put stores a whole number back into a slot.
long long at(const Values& v, int slot) { return v[static_cast<size_t>(slot)].floor(); }
void put(Values& v, int slot, long long value) { v[static_cast<size_t>(slot)] = Num(value); }

// Every operand one digit, 0 to 9.
std::vector<Operand> digits(int count) { return std::vector<Operand>(static_cast<size_t>(count), drawn(10)); }

// A fraction block of these rows, as every fraction sheet writes it.
Lines block(int i, std::string numerators, std::string middle, std::string denominators) {
  return fractionBlock(i, {.numerators = std::move(numerators), .middle = std::move(middle),
                           .denominators = std::move(denominators)});
}

// W N/d ÷ v with W = f·x, N = f·z, v = f·k: the factor f cancels, the answer is
// (d·x + z)/(k·d). The repeat test compares the denominator and the divisor.
namespace mixed_by_whole {
// The first five enumerators are the drawn digits in draw order; the rest are filled by derive.
enum Slot { kX, kD, kZ, kK, kF, kWhole, kNumerator, kDivisor, kAnswerNumerator, kAnswerDenominator };

SheetSpec sheet() {
  SheetSpec s;
  s.count = 16;
  s.operands = digits(5);
  // With x = 1, d = 3, z = 1, k = 3, f = 2 this gives W = 2, N = 2, v = 6 and answer 4/9. That
  // matches 2 2/3 ÷ 6 = 8/18.
  s.derive = [](Values& v) {
    put(v, kWhole, at(v, kF) * at(v, kX));
    put(v, kNumerator, at(v, kF) * at(v, kZ));
    put(v, kDivisor, at(v, kF) * at(v, kK));
    put(v, kAnswerNumerator, at(v, kD) * at(v, kX) + at(v, kZ));
    put(v, kAnswerDenominator, at(v, kK) * at(v, kD));
  };
  s.rules = [](const Values& v) {
    // f > 1 keeps a factor to cancel, and the answer must be proper. W and v must stay single
    // digits.
    return at(v, kX) != 0 && at(v, kD) != 0 && at(v, kZ) != 0 && at(v, kK) != 0 && at(v, kF) > 1 &&
           at(v, kNumerator) < at(v, kD) && at(v, kAnswerNumerator) < at(v, kAnswerDenominator) &&
           at(v, kWhole) < 10 && at(v, kDivisor) < 10 && !shareAFirstPrime(at(v, kNumerator), at(v, kD)) &&
           !shareAFirstPrime(at(v, kAnswerNumerator), at(v, kAnswerDenominator));
  };
  // m = d·x + z and l = k·d need only the first four operands, so the proper-answer test can
  // already prune there. f comes fifth, so its tests wait for the full rules.
  s.earlyRules = {
      {.operandsNeeded = 1, .test = [](const Values& v) { return at(v, kX) != 0; }},
      {.operandsNeeded = 2, .test = [](const Values& v) { return at(v, kD) != 0; }},
      {.operandsNeeded = 3, .test = [](const Values& v) { return at(v, kZ) != 0; }},
      {.operandsNeeded = 4,
       .test = [](const Values& v) { return at(v, kK) != 0 && at(v, kD) * at(v, kX) + at(v, kZ) < at(v, kK) * at(v, kD); }},
  };
  s.repeatKeys = {kD, kDivisor};
  s.answer = [](const Values& v, int i) {
    return Lines{line(ProblemNumber{i}, v[kWhole], v[kNumerator], "/", v[kD], "÷", v[kDivisor], "=", v[kAnswerNumerator],
                      "/", v[kAnswerDenominator])};
  };
  s.problem = [](const Values& v, int i) {
    return block(i, line("      ", v[kNumerator]), line("  ", v[kWhole], "     ÷", v[kDivisor]), line("      ", v[kD]));
  };
  return s;
}
}  // namespace mixed_by_whole

// W N/(f·h) ÷ p/(f·q), the answer r s/(p·h) with r and s drawn: a draw passes only when
// they are the answer's whole part and numerator. The repeat test compares W, N and p.
namespace mixed_by_fraction {
// W, H, N, P, Q, F, R, S are the eight drawn digits in this order; the last three slots are
// derived.
enum Slot { kW, kH, kN, kP, kQ, kF, kR, kS, kFirstDenominator, kSecondDenominator, kAnswerDenominator };

// q·(N + f·h·W) − p·h·r: what s must be.
long long neededNumerator(const Values& v) {
  // W N/(f·h) ÷ p/(f·q) equals q·(N + f·h·W)/(p·h). Removing r wholes of p·h leaves s. For W = 1,
  // h = 2, N = 1, p = 3, q = 1, f = 5, r = 1: 11 − 6 = 5, so 1 1/10 ÷ 3/5 = 1 5/6.
  return at(v, kQ) * (at(v, kN) + at(v, kF) * at(v, kH) * at(v, kW)) - at(v, kP) * at(v, kH) * at(v, kR);
}

SheetSpec sheet() {
  SheetSpec s;
  s.count = 16;
  s.operands = digits(8);
  s.derive = [](Values& v) {
    put(v, kFirstDenominator, at(v, kF) * at(v, kH));
    put(v, kSecondDenominator, at(v, kF) * at(v, kQ));
    put(v, kAnswerDenominator, at(v, kP) * at(v, kH));
  };
  s.rules = [](const Values& v) {
    // This checks that every drawn slot, W through S, is non-zero.
    for (int slot = kW; slot <= kS; ++slot) {
      if (at(v, slot) == 0) return false;
    }
    const long long ph = at(v, kAnswerDenominator);
    // Of all drawn r and s, only the pair matching the arithmetic passes. s < p·h keeps the
    // fraction part proper.
    return at(v, kS) == neededNumerator(v) && at(v, kW) <= 4 && at(v, kN) < at(v, kH) && at(v, kS) < ph &&
           at(v, kSecondDenominator) < 10 && at(v, kH) != 1 && at(v, kFirstDenominator) >= 10 &&
           !shareAFirstPrime(at(v, kP), at(v, kSecondDenominator)) &&
           !shareAFirstPrime(ph * at(v, kR) + at(v, kS), ph);
  };
  s.earlyRules = {
      {.operandsNeeded = 1, .test = [](const Values& v) { return at(v, kW) != 0 && at(v, kW) <= 4; }},
      {.operandsNeeded = 2, .test = [](const Values& v) { return at(v, kH) > 1; }},
      {.operandsNeeded = 3, .test = [](const Values& v) { return at(v, kN) != 0 && at(v, kN) < at(v, kH); }},
      {.operandsNeeded = 4, .test = [](const Values& v) { return at(v, kP) != 0; }},
      {.operandsNeeded = 5, .test = [](const Values& v) { return at(v, kQ) != 0; }},
      {.operandsNeeded = 6,
       .test =
           [](const Values& v) {
             const long long f = at(v, kF), fq = f * at(v, kQ);
             return f != 0 && fq < 10 && f * at(v, kH) >= 10 && !shareAFirstPrime(at(v, kP), fq);
           }},
      // s = neededNumerator must be a digit from 1 to p·h − 1.
      {.operandsNeeded = 7,
       .test =
           [](const Values& v) {
             const long long s = neededNumerator(v);
             // s is itself a drawn digit, so the needed value must lie from 1 to 9 as well as
             // below p·h.
             return at(v, kR) != 0 && s >= 1 && s < at(v, kP) * at(v, kH) && s <= 9;
           }},
  };
  s.repeatKeys = {kW, kN, kP};
  s.answer = [](const Values& v, int i) {
    return Lines{line(ProblemNumber{i}, v[kW], v[kN], "/", v[kFirstDenominator], "÷", v[kP], "/", v[kSecondDenominator],
                      "=", v[kR], v[kS], "/", v[kAnswerDenominator])};
  };
  s.problem = [](const Values& v, int i) {
    return block(i, line("      ", v[kN], "    ", v[kP]), line("  ", v[kW], "    ÷"),
                 line("     ", v[kFirstDenominator], "   ", v[kSecondDenominator]));
  };
  return s;
}
}  // namespace mixed_by_fraction

// (f·a) (f·c)/b ÷ (f·g) (f·d)/e: the factor f cancels, the answer is m/l with
// m = e·(c + b·a) and l = b·(d + e·g). The repeat test compares the first mixed number.
namespace mixed_by_mixed {
// The drawn order is a, b, c, d, f, e, g, so the earlyRules test f at five operands and e at six.
enum Slot { kA, kB, kC, kD, kF, kE, kG, kFirstWhole, kFirstNumerator, kSecondWhole, kSecondNumerator, kM, kL };

SheetSpec sheet() {
  SheetSpec s;
  s.count = 16;
  s.operands = digits(7);
  s.derive = [](Values& v) {
    put(v, kFirstWhole, at(v, kF) * at(v, kA));
    put(v, kFirstNumerator, at(v, kF) * at(v, kC));
    put(v, kSecondWhole, at(v, kF) * at(v, kG));
    put(v, kSecondNumerator, at(v, kF) * at(v, kD));
    // (f·a + f·c/b) ÷ (f·g + f·d/e) = e·(a·b + c)/(b·(g·e + d)). With a = 1, b = 5, c = 1, d = 1,
    // f = 2, e = 3, g = 2 this gives 2 2/5 ÷ 4 2/3 = 18/35.
    put(v, kM, at(v, kE) * (at(v, kC) + at(v, kB) * at(v, kA)));
    put(v, kL, at(v, kB) * (at(v, kD) + at(v, kE) * at(v, kG)));
  };
  s.rules = [](const Values& v) {
    return at(v, kA) != 0 && at(v, kC) != 0 && at(v, kD) != 0 && at(v, kG) != 0 && at(v, kB) > 1 && at(v, kE) > 1 &&
           at(v, kF) > 1 && at(v, kFirstNumerator) < at(v, kB) && at(v, kSecondNumerator) < at(v, kE) &&
           at(v, kM) < at(v, kL) && at(v, kL) < 100 && at(v, kFirstWhole) < 6 && at(v, kSecondWhole) < 6 &&
           at(v, kB) != at(v, kE) && !shareAFirstPrime(at(v, kSecondNumerator), at(v, kE)) &&
           !shareAFirstPrime(at(v, kFirstNumerator), at(v, kB)) &&
           !shareAFirstPrime(at(v, kM), at(v, kL));
  };
  s.earlyRules = {
      {.operandsNeeded = 1, .test = [](const Values& v) { return at(v, kA) != 0; }},
      {.operandsNeeded = 2, .test = [](const Values& v) { return at(v, kB) > 1; }},
      {.operandsNeeded = 3, .test = [](const Values& v) { return at(v, kC) != 0; }},
      {.operandsNeeded = 4, .test = [](const Values& v) { return at(v, kD) != 0; }},
      {.operandsNeeded = 5,
       .test =
           [](const Values& v) {
             const long long f = at(v, kF), fc = f * at(v, kC);
             return f > 1 && f * at(v, kA) < 6 && fc < at(v, kB) && !shareAFirstPrime(fc, at(v, kB));
           }},
      {.operandsNeeded = 6,
       .test =
           [](const Values& v) {
             const long long e = at(v, kE), fd = at(v, kF) * at(v, kD);
             return e > 1 && e != at(v, kB) && fd < e && !shareAFirstPrime(fd, e);
           }},
  };
  // The first mixed number is compared through its whole part, its numerator and its denominator
  // b.
  s.repeatKeys = {kFirstWhole, kFirstNumerator, kB};
  s.answer = [](const Values& v, int i) {
    return Lines{line(ProblemNumber{i}, v[kFirstWhole], v[kFirstNumerator], "/", v[kB], "÷", v[kSecondWhole],
                      v[kSecondNumerator], "/", v[kE], "=", v[kM], "/", v[kL])};
  };
  s.problem = [](const Values& v, int i) {
    return block(i, line("      ", v[kFirstNumerator], "       ", v[kSecondNumerator]),
                 line("   ", v[kFirstWhole], "    ÷", v[kSecondWhole]), line("      ", v[kB], "       ", v[kE]));
  };
  return s;
}
}  // namespace mixed_by_mixed

}  // namespace

const std::vector<FixtureSheet>& fractionFixtureSheets() {
  // The list is built once, on the first call, and the same instance is returned after that.
  static const std::vector<FixtureSheet> sheets = {
      {.name = "bunwa15", .sheet = mixed_by_whole::sheet()},
      {.name = "bunwa23", .sheet = mixed_by_fraction::sheet()},
      {.name = "bunwa27", .sheet = mixed_by_mixed::sheet()},
      {.name = "bun31", .sheet = threeFractionSheet(ThreeFractionSheet::ProperSumTwoDigitDenominators)},
      {.name = "bun311", .sheet = threeFractionSheet(ThreeFractionSheet::ProperSumAboveOne)},
  };
  return sheets;
}

// This is a linear search by exact name; an unknown name throws invalid_argument.
const SheetSpec& fixtureSheet(const std::string& name) {
  for (const FixtureSheet& f : fractionFixtureSheets()) {
    if (f.name == name) return f.sheet;
  }
  throw std::invalid_argument("no fixture sheet " + name);
}

}  // namespace drill::fixtures
