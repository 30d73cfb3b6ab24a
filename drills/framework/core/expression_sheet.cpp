/*
 * Checks that an ExpressionProblem's functions read only slots the problem has, throwing
 * std::logic_error before anything is built, then turns it into a sheet: the drawn numbers as
 * operands, the computed number in the slot after them, the draw-again reasons as rules, those
 * reading only drawn numbers also as early rules, and one or two lines per problem.
 */
#include "drills/framework/core/expression_sheet.h"

#include <memory>
#include <stdexcept>

namespace drill {
namespace {

void expectReads(int reads, int least, int most, const char* what) {
  if (reads < least || reads > most) {
    throw std::logic_error(std::string("an expression sheet's ") + what + " reads " + std::to_string(reads) +
                           " numbers, not " + std::to_string(least) + " to " + std::to_string(most));
  }
}

}  // namespace

SheetSpec expressionSheet(const ExpressionProblem& p) {
  const int drawnCount = static_cast<int>(p.draws.size());
  const int computedSlot = drawnCount;
  // The computed number takes slot n, so n must stay below kMaxValues.
  if (drawnCount < 1 || computedSlot >= kMaxValues) throw std::logic_error("an expression sheet draws 1 to 15 numbers");
  if (!p.compute || !p.answer) throw std::logic_error("an expression sheet needs its computed number and answer line");
  // The computed number must read exactly all the drawn numbers.
  expectReads(p.compute.reads(), drawnCount, drawnCount, "computed number");
  for (const auto& test : p.drawAgainIf) expectReads(test.reads(), 1, drawnCount + 1, "reason to draw again");
  // Key s needs s + 1 numbers, so keys run from 0 to the computed slot n; a negative key fails.
  for (const int key : p.repeatKeys) expectReads(key + 1, 1, drawnCount + 1, "repeat key");
  // A line may read no numbers at all, only the problem's number i.
  expectReads(p.answer.reads(), 0, drawnCount + 1, "answer line");
  if (p.problem) expectReads(p.problem.reads(), 0, drawnCount + 1, "problem line");
  if (p.unknownLine.has_value() != static_cast<bool>(p.unknownValue)) {
    throw std::logic_error("an expression sheet's second line needs both its form and its value");
  }
  if (p.unknownValue) expectReads(p.unknownValue.reads(), 1, drawnCount + 1, "value of the unknown");

  SheetSpec sheetSpec;
  sheetSpec.count = p.count;
  sheetSpec.operands = p.draws;
  sheetSpec.derive = [compute = p.compute, computedSlot](Values& v) {
    v[static_cast<size_t>(computedSlot)] = compute(v);
  };
  // Shared, so every copy of the rules function reads one list instead of copying it.
  const auto tests = std::make_shared<const std::vector<OfNumbers<bool>>>(p.drawAgainIf);
  sheetSpec.rules = [tests](const Values& v) {
    for (const auto& drawAgain : *tests) {
      if (drawAgain(v)) return false;
    }
    return true;
  };
  // A reason that names only drawn numbers refuses a draw as soon as those are drawn.
  for (const auto& test : p.drawAgainIf) {
    // A reason reading k ≤ n numbers becomes an early rule at depth k; one reading the computed
    // number stays in the rules alone. Each early reason is still tested again on the whole draw.
    if (test.reads() <= drawnCount) {
      sheetSpec.earlyRules.push_back(
          {.operandsNeeded = test.reads(), .test = [test](const Values& v) { return !test(v); }});
    }
  }
  sheetSpec.repeatKeys = p.repeatKeys;

  // Without a problem line the problem part repeats the answer line.
  const NumberedLine problemLine = p.problem ? p.problem : p.answer;
  if (p.unknownLine) {
    sheetSpec.answer = [first = p.answer, unknown = *p.unknownLine, value = p.unknownValue](const Values& v, int i) {
      // The second line is given the unknown's value, computed from the draw.
      return Lines{first(v, i), unknown.answerLine(value(v))};
    };
    sheetSpec.problem = [first = problemLine, unknown = *p.unknownLine](const Values& v, int i) {
      return Lines{first(v, i), unknown.problemLine()};
    };
  } else {
    sheetSpec.answer = [first = p.answer](const Values& v, int i) { return Lines{first(v, i)}; };
    sheetSpec.problem = [first = problemLine](const Values& v, int i) { return Lines{first(v, i)}; };
  }
  return sheetSpec;
}

}  // namespace drill
