#pragma once
// What a sheet is made of, as a window's table gives it: its operands and how each is drawn,
// its derived values, its rules, its repeat test and its lines (SheetSpec). The generator
// (generator.h) and the ways it draws a sheet (admitted_draws.h, problem_draw.h,
// repeat_before_deriving.h) read it; the families of sheets and the programs' tables build it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "drills/problem_file/line_items.h"
#include "drills/problem_file/num.h"
#include "platform/time/clock.h"

namespace drill {

inline constexpr int kMaxValues = 16;
// The values of one problem: drawn operands first (in draw order), then derived values.
// Each sheet shape names its values once, in one header: an enum of slots (what the
// operands, the repeat keys and the derived values are indexed by) and a view struct with
// one field per slot, made by a `…Of(const Values&)` function, which the rules, the lines and
// the tests read (Binary and binaryOf in sheet_shapes.h, Division and divisionOf in
// division_sheet.h).
using Values = std::array<Num, kMaxValues>;

// One operand: drawn as k × Int(m × r), or a fixed value.
struct Operand {
  int m = 10;
  Num k = 1;
  std::optional<Num> fixed;
};
inline Operand drawn(int m, Num k = 1) { return Operand{m, k, std::nullopt}; }
inline Operand fixedValue(Num value) { return Operand{0, 1, value}; }

// A test of a sheet that reads only the first `operandsNeeded` drawn operands (the later
// slots read 0), so that a draw failing it is given up before the rest is drawn.
struct EarlyRule {
  int operandsNeeded = 1;
  std::function<bool(const Values&)> test;
};

class AdmittedDraws;

// What the generator learns of a sheet's draws on its first sheet, kept for the process.
// Not part of the table: a copy of a SheetSpec starts without it, so a changed copy never
// reuses its original's draws (a SheetSpec is not changed after its first sheet).
class DrawSpaceMemo {
 public:
  DrawSpaceMemo() = default;
  DrawSpaceMemo(const DrawSpaceMemo&) {}
  DrawSpaceMemo& operator=(const DrawSpaceMemo&) {
    forget();
    return *this;
  }
  void forget() const {
    admitted.reset();
    generation = 0;
  }
  mutable std::shared_ptr<const AdmittedDraws> admitted;  // the walk's draws; null: too large to walk
  mutable std::uint64_t generation = 0;                   // the walks' generation it was filled in; 0: empty
};

struct SheetSpec {
  int count = 20;                                   // N, problems on the sheet
  std::vector<Operand> operands;                     // values[0 .. operands.size()-1], in draw order
  std::function<void(Values&)> derive;               // the derived values (optional)
  std::function<bool(const Values&)> rules;          // all the sheet's tests (optional: none)
  // True when `rules` reads the drawn operands alone, never a value `derive` adds: a draw is
  // then derived only once the rules pass it (a walk tests many that fail).
  bool rulesReadOperandsOnly = false;
  // Optional parts of the rules that need only the first operands, tried as soon as those are
  // drawn; each must refuse only draws that `rules` refuses too (which still tests them all).
  std::vector<EarlyRule> earlyRules;
  std::vector<int> repeatKeys;                       // values the repeat test compares; empty: no test
  // Repeat keys that the test reads from the last draw that passed it instead of the candidate
  // (empty: none, the usual test). With them the test runs as soon as the operands are drawn,
  // before `derive` and the rules (repeat_before_deriving.h); it may let a problem recur, and
  // such a sheet is always drawn again, never walked.
  std::vector<int> repeatKeysFromLastPassingDraw;
  std::function<Lines(const Values&, int i)> answer;   // answer-part lines of problem i (1-based)
  std::function<Lines(const Values&, int i)> problem;  // problem-part lines or block of problem i
  DrawSpaceMemo drawSpace;                           // filled by the generator
};

// What an Operand draws: k × Int(m × r) with one new random number r (m × r in single precision).
Num drawOperand(plat::Random& random, int m, Num k);

// The repeat test: true when the candidate's compared values (SheetSpec::repeatKeys) equal
// those of one of the earlier problems.
bool isRepeatedProblem(const std::vector<Values>& earlier, const Values& candidate, const std::vector<int>& keys);

}  // namespace drill
