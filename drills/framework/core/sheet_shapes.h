#pragma once
// The most common shape of a drill sheet: two operands a and b, one operator and a result,
// written "a op b = r" in the answer part and "a op b" in the problem part.

#include <functional>
#include <string>

#include "drills/framework/core/sheet_definition.h"

namespace drill {

// Value slots of a two-operand problem.
enum BinarySlot { kA = 0, kB = 1, kResult = 2 };

// The values of a two-operand problem by name.
struct Binary {
  Num a, b, result;
};
Binary binaryOf(const Values& v);

// The columns of a written sum that carry, or of a written difference that borrow.
enum class Columns { None, Ones, Tens, OnesAndTens };
// True when a + b = result carries at exactly these of the ones and tens columns (whole
// numbers); borrowsExactlyAt likewise for a − b = result.
bool carriesExactlyAt(const Binary& x, Columns columns);
bool borrowsExactlyAt(const Binary& x, Columns columns);

enum class Numbering { None, Round, Square };

struct BinaryProblem {
  int count = 20;
  Operand first = drawn(10);
  Operand second = drawn(10);
  std::function<Num(Num a, Num b)> result;   // e.g. a + b
  std::function<bool(const Binary&)> rules;  // none: every pair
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
