#pragma once
// The most common shape of a drill sheet: two operands a and b, one operator and a result,
// written "a op b = r" in the answer part and "a op b" in the problem part.

#include <functional>
#include <string>

#include "drills/framework/core/generator.h"

namespace drill {

// Value slots of a two-operand problem.
enum BinarySlot { kA = 0, kB = 1, kResult = 2 };

enum class Numbering { None, Round, Square };

struct BinaryProblem {
  int count = 20;
  Operand first = drawn(10);
  Operand second = drawn(10);
  std::function<Num(Num a, Num b)> result;   // e.g. a + b
  std::function<bool(const Values&)> rules;  // on v[kA], v[kB], v[kResult]
  bool repeatTest = true;                    // compares the ordered pair (a, b)
  Numbering numbering = Numbering::None;
  std::string answerOperator = "＋";
  std::string problemOperator;  // empty: the answer line's operator
  std::string equals = "=";
};

SheetSpec binarySheet(const BinaryProblem& problem);

// The numbering items at the head of line i ("" when none).
std::string numberingText(Numbering numbering, int i);

}  // namespace drill
