#pragma once
// The shape of every division sheet: a problem is built backwards from its quotient. The
// divisor d, the quotient q and, on a sheet with remainder, the remainder r are drawn in that
// order and the dividend is D = d × q + r, so every problem divides as the sheet intends.
// Answer line: [number] D ÷ d = q [... r]; problem line: [number] D ÷ d.

#include <functional>
#include <optional>
#include <vector>

#include "drills/framework/core/sheet_definition.h"
#include "drills/framework/core/sheet_shapes.h"

namespace drill {

// Value slots of a division problem (draw order first, the dividend derived).
enum DivisionSlot { kDivisor = 0, kQuotient = 1, kRemainder = 2, kDividend = 3 };

// The four values of one candidate, for the sheets' tests.
struct Division {
  Num d, q, r, D;
};
Division divisionOf(const Values& v);

// Written between the quotient and the remainder of an answer line.
inline constexpr const char* kRemainderMark = "...";

struct DivisionProblem {
  int count = 20;
  Operand divisor = drawn(10);
  Operand quotient = drawn(10);
  std::optional<Operand> remainder = std::nullopt;  // none: an exact sheet, r = 0 and nothing is drawn for it
  // The sheet's own tests: true sends the candidate back to be drawn again whole. Beside
  // them every sheet refuses a divisor, quotient or dividend of 0, and a remainder sheet a
  // remainder of 0 or one not below the divisor.
  std::function<bool(const Division&)> drawAgainWhen = {};
  // Tests of the divisor alone, beside them: tried as soon as the divisor is drawn (an early
  // rule), so that a sheet refusing most divisors gives them up before drawing the rest.
  std::function<bool(Num d)> divisorDrawAgainWhen = {};
  // The mixed sheet with 0 ÷ n and n ÷ 1 refuses only a divisor of 0.
  bool allowZeroQuotient = false;
  // The values the repeat test compares: the dividend and the divisor unless a sheet says otherwise.
  std::vector<int> repeatKeys = {kDividend, kDivisor};
  // Those of them read from the last draw that passed the repeat test (SheetSpec).
  std::vector<int> repeatKeysFromLastPassingDraw = {};
  Numbering numbering = Numbering::None;
};

SheetSpec divisionSheet(const DivisionProblem& problem);

}  // namespace drill
