#pragma once
// The two-operand decimal sheets: a op b = r of exact decimals, written "a op b
// = r" in the answer part and "a op b" in the problem part, numbered or not. A
// draw is drawn again when a, b or r is 0, when a or b fails its own test, or
// when the pair fails the sheet's test; the test of a alone is tried as soon as
// a is drawn, before b. The repeat test compares (a, b).

#include <functional>
#include <string>

#include "drills/framework/core/decimal_values.h"
#include "drills/framework/core/sheet_shapes.h"

namespace drill {

struct DecimalBinaryProblem {
  int count = 15;
  Operand first = drawnTenths(100);
  Operand second = drawnTenths(100);
  std::function<Num(Num a, Num b)> result;  // e.g. a + b
  // Each true sends the draw back; none: nothing beyond the zero test.
  std::function<bool(Num a)> firstDrawAgainWhen = {};
  std::function<bool(Num b)> secondDrawAgainWhen = {};
  std::function<bool(const Binary&)> drawAgainWhen = {};
  Numbering numbering = Numbering::Round;
  std::string answerOperator = "＋";
  std::string problemOperator = {};  // empty: the answer line's operator
};

SheetSpec decimalBinarySheet(const DecimalBinaryProblem& problem);

}  // namespace drill
