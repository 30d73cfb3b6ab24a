#include "drills/framework/core/sheet_shapes.h"

namespace drill {

std::string numberingText(Numbering numbering, int i) {
  switch (numbering) {
    case Numbering::Round: return itemText(ProblemNumber{i});
    case Numbering::Square: return itemText(SquareBracketProblemNumber{i});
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
  sheetSpec.rules = p.rules;
  if (p.repeatTest) sheetSpec.repeatKeys = {kA, kB};
  const std::string problemOperator = p.problemOperator.empty() ? p.answerOperator : p.problemOperator;
  sheetSpec.answer = [numbering = p.numbering, op = p.answerOperator, eq = p.equals](const Values& v, int i) {
    return Lines{line(numberingText(numbering, i), v[kA], op, v[kB], eq, v[kResult])};
  };
  sheetSpec.problem = [numbering = p.numbering, op = problemOperator](const Values& v, int i) {
    return Lines{line(numberingText(numbering, i), v[kA], op, v[kB])};
  };
  return sheetSpec;
}

}  // namespace drill
