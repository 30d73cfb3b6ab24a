/*
 * Builds a division sheet: divisor, quotient and remainder are drawn in that order, the dividend
 * is derived, the rules join the built-in refusals with the sheet's own test, and the answer and
 * problem lines read the four values.
 */
#include "drills/framework/core/division_sheet.h"

namespace drill {

Division divisionOf(const Values& v) { return {v[kDivisor], v[kQuotient], v[kRemainder], v[kDividend]}; }

SheetSpec divisionSheet(const DivisionProblem& p) {
  SheetSpec sheetSpec;
  sheetSpec.count = p.count;
  // A fixed 0 keeps the slot layout of a remainder sheet on an exact one.
  sheetSpec.operands = {p.divisor, p.quotient, p.remainder.value_or(fixedValue(0))};
  sheetSpec.derive = [](Values& v) { v[kDividend] = v[kDivisor] * v[kQuotient] + v[kRemainder]; };
  const bool withRemainder = p.remainder.has_value();
  const auto divisorPasses = [own = p.divisorDrawAgainWhen](Num d) { return d != 0 && !(own && own(d)); };
  sheetSpec.rules = [withRemainder, allowZero = p.allowZeroQuotient, divisorPasses,
                     own = p.drawAgainWhen](const Values& v) {
    const Division x = divisionOf(v);
    if (!divisorPasses(x.d)) return false;
    // allowZeroQuotient lifts only the zero-quotient and zero-dividend refusals; a divisor of 0 is
    // still refused above.
    if (!allowZero && (x.q == 0 || x.D == 0)) return false;
    // A remainder not below d would change the quotient: d = 3, q = 2, r = 4 gives D = 10, which
    // is 3 ... 1.
    if (withRemainder && (x.r == 0 || x.r >= x.d)) return false;
    return !own || !own(x);
  };
  // Without a divisor test no early rule is added, so a divisor of 0 is refused only when the
  // whole draw is tested.
  if (p.divisorDrawAgainWhen) {
    // The rules above test the divisor alone too, so this refuses only what they refuse.
    sheetSpec.earlyRules = {
        {.operandsNeeded = 1, .test = [divisorPasses](const Values& v) { return divisorPasses(v[kDivisor]); }}};
  }
  sheetSpec.repeatKeys = p.repeatKeys;
  sheetSpec.repeatKeysFromLastPassingDraw = p.repeatKeysFromLastPassingDraw;
  sheetSpec.answer = [withRemainder, numbering = p.numbering](const Values& v, int i) {
    const Division x = divisionOf(v);
    std::string text = line(numberingText(numbering, i), x.D, "÷", x.d, "=", x.q);
    if (withRemainder) text += line(kRemainderMark, x.r);
    return Lines{text};
  };
  sheetSpec.problem = [numbering = p.numbering](const Values& v, int i) {
    const Division x = divisionOf(v);
    return Lines{line(numberingText(numbering, i), x.D, "÷", x.d)};
  };
  return sheetSpec;
}

}  // namespace drill
