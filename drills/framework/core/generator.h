#pragma once
// The one shape of every drill generator: draw the operands of a problem, derive its other
// values, draw again until the repeat test and the sheet's rules hold, and write its lines.
// A window's settings are data (SheetSpec); a program's folder holds only tables and small
// rule functions.

#include <array>
#include <functional>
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

struct SheetSpec {
  int count = 20;                                   // N, problems on the sheet
  std::vector<Operand> operands;                     // values[0 .. operands.size()-1], in draw order
  std::function<void(Values&)> derive;               // the derived values (optional)
  std::function<bool(const Values&)> rules;          // all the sheet's tests (optional: none)
  std::vector<int> repeatKeys;                       // values the repeat test compares; empty: no test
  std::function<Lines(const Values&, int i)> answer;   // answer-part lines of problem i (1-based)
  std::function<Lines(const Values&, int i)> problem;  // problem-part lines or block of problem i
};

struct GeneratedSheet {
  std::vector<Values> problems;
  Lines answerPart;
  Lines problemPart;
};

// After this many attempts for one problem the repeat test is dropped for it, so a sheet
// always completes even where the rules admit fewer distinct problems than N.
inline constexpr long long kAttemptsBeforeRepeatsAllowed = 2'000'000;
// After this many more attempts the rules themselves cannot be met: a fault of the sheet.
inline constexpr long long kAttemptsBeforeGivingUp = 20'000'000;

// Called once a problem is accepted, with its number and answer-part lines: the file steps.
using AcceptedProblem = std::function<void(int i, const Lines& answerLines)>;

// Draws the sheet. Throws std::logic_error when the rules admit no problem at all.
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
