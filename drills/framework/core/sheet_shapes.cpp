/*
 * Builds the SheetSpec of a two-operand sheet from a BinaryProblem, and gives its rules the carry
 * and borrow tests. binarySheet draws first and second into kA and kB and derives result into
 * kResult. The rules and both line makers read those slots through binaryOf, and the repeat test
 * keys on the ordered pair.
 */
#include "drills/framework/core/sheet_shapes.h"

#include "drills/framework/core/digit_tests.h"

namespace drill {

Binary binaryOf(const Values& v) { return {.a = v[kA], .b = v[kB], .result = v[kResult]}; }

namespace {
bool atOnes(Columns c) { return c == Columns::Ones || c == Columns::OnesAndTens; }
bool atTens(Columns c) { return c == Columns::Tens || c == Columns::OnesAndTens; }
}  // namespace

// Each side compares a column's actual carry with whether the asked columns include it, so
// Columns::Ones also refuses a sum that carries at tens.
bool carriesExactlyAt(const Binary& x, Columns columns) {
  return carriesAtOnes(x.a, x.b, x.result) == atOnes(columns) && carriesAtTens(x.a, x.b, x.result) == atTens(columns);
}

bool borrowsExactlyAt(const Binary& x, Columns columns) {
  return borrowsAtOnes(x.a, x.b, x.result) == atOnes(columns) && borrowsAtTens(x.a, x.b, x.result) == atTens(columns);
}

std::string numberingText(Numbering numbering, int i) {
  switch (numbering) {
    case Numbering::Round: return itemText(ProblemNumber{i});
    case Numbering::Square: return itemText(SquareBracketProblemNumber{i});
    // None leaves the line with no leading number, as the empty string.
    case Numbering::None: break;
  }
  return {};
}

SheetSpec binarySheet(const BinaryProblem& p) {
  SheetSpec sheetSpec;
  sheetSpec.count = p.count;
  sheetSpec.operands = {p.first, p.second};
  if (p.result) {
    sheetSpec.derive = [result = p.result](Values& v) { v[kResult] = result(v[kA], v[kB]); };
  }
  if (p.rules) {
    sheetSpec.rules = [rules = p.rules](const Values& v) { return rules(binaryOf(v)); };
  }
  if (p.repeatTest) sheetSpec.repeatKeys = {kA, kB};
  // An empty problemOperator falls back to the answer operator, so both parts print the same sign.
  const std::string problemOperator = p.problemOperator.empty() ? p.answerOperator : p.problemOperator;
  sheetSpec.answer = [numbering = p.numbering, op = p.answerOperator, eq = p.equals](const Values& v, int i) {
    const Binary x = binaryOf(v);
    return Lines{line(numberingText(numbering, i), x.a, op, x.b, eq, x.result)};
  };
  sheetSpec.problem = [numbering = p.numbering, op = problemOperator](const Values& v, int i) {
    const Binary x = binaryOf(v);
    return Lines{line(numberingText(numbering, i), x.a, op, x.b)};
  };
  return sheetSpec;
}

}  // namespace drill
