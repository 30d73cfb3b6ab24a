/*
 * Builds a two-operand decimal sheet on binarySheet, folding the zero tests and the three optional
 * draw-again tests into one rules function and adding an early rule on a alone. Both share
 * firstPasses, so the early rule refuses no a the full rules would admit.
 */
#include "drills/framework/core/decimal_sheet.h"

namespace drill {

SheetSpec decimalBinarySheet(const DecimalBinaryProblem& p) {
  // a fails when 0 or when the optional test says so; an empty test refuses nothing.
  const auto firstPasses = [first = p.firstDrawAgainWhen](Num a) { return a != 0 && !(first && first(a)); };
  const auto rules = [firstPasses, second = p.secondDrawAgainWhen, pair = p.drawAgainWhen](const Binary& x) {
    // A result of 0 is refused too, whatever `result` computes.
    return firstPasses(x.a) && x.b != 0 && x.result != 0 && !(second && second(x.b)) && !(pair && pair(x));
  };
  SheetSpec sheetSpec = binarySheet({.count = p.count,
                                     .first = p.first,
                                     .second = p.second,
                                     .result = p.result,
                                     .rules = rules,
                                     .repeatTest = true,
                                     .numbering = p.numbering,
                                     .answerOperator = p.answerOperator,
                                     .problemOperator = p.problemOperator});
  // The rules above test a alone too, so this refuses only what they refuse.
  sheetSpec.earlyRules = {{.operandsNeeded = 1, .test = [firstPasses](const Values& v) { return firstPasses(v[kA]); }}};
  return sheetSpec;
}

}  // namespace drill
