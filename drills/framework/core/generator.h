#pragma once
// The one shape of every drill generator: draw the operands of a problem, derive its other
// values, draw again until the sheet's rules and the repeat test hold, and write its lines.
// A window's settings are data (SheetSpec); a program's folder holds only tables and small
// rule functions. How a sheet is drawn (from the draws its rules admit, found once, or by
// drawing again) is the generator's own business: problem_draw.h.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drills/framework/core/line_items.h"
#include "drills/framework/core/num.h"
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

struct GeneratedSheet {
  std::vector<Values> problems;
  Lines answerPart;
  Lines problemPart;
};

// A sheet too large to walk draws each problem again until it passes. After this many
// attempts for one problem (about half a minute) the table is taken to be at fault: its
// rules admit no draw, or fewer repeat keys than N, on a space too large to walk. A sound
// table whose last problem passes one draw in fifty million gives up with a chance of 2 in
// a billion; the sheets too large to walk pass far more.
inline constexpr long long kAttemptsBeforeGivingUp = 1'000'000'000;

// Called once a problem is accepted, with its number and answer-part lines: the file steps.
using AcceptedProblem = std::function<void(int i, const Lines& answerLines)>;

// Draws the sheet: each problem uniformly among the draws that the rules admit and whose
// repeat key is not yet on the sheet (among all admitted draws once every key is on it, or
// when the sheet has no repeat test). Throws std::logic_error when the rules admit no
// problem at all, or when a sheet too large to walk gives up (kAttemptsBeforeGivingUp).
GeneratedSheet generateSheet(const SheetSpec& sheetSpec, plat::Random& random, const AcceptedProblem& onAccepted = {});

// What the worksheet window says when generateSheet finds no problem that the sheet's rules
// admit: a fault of the sheet's table, not of the folder or the user.
inline constexpr const char* kNoAdmissibleProblemMessage =
    "問題を作れませんでした。この種類の問題の条件に合う問題が見つかりません。";

// k × Int(m × r) with one new random number r (m × r in single precision).
Num drawOperand(plat::Random& random, int m, Num k);

// The seed of one click: the two minute digits and the two second digits of "hh:mm:ss".
int timeSeed(const std::string& timeOfDay);

// True when the candidate's compared values equal those of one of the earlier problems.
bool isRepeatedProblem(const std::vector<Values>& earlier, const Values& candidate, const std::vector<int>& keys);

// Digit tests of the rules, on whole numbers x, a, b ≥ 0 with s = a + b and d = a − b ≥ 0.
bool isMultipleOfTen(Num x);
bool hasZeroTens(Num x);
bool carriesAtOnes(Num a, Num b, Num s);
bool carriesAtTens(Num a, Num b, Num s);
bool borrowsAtOnes(Num a, Num b, Num d);
bool borrowsAtTens(Num a, Num b, Num d);

}  // namespace drill
