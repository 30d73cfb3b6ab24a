#pragma once
// The one shape of every drill generator: draw the operands of a problem, derive its other
// values, draw again until the sheet's rules and the repeat test hold, and write its lines.
// A window's settings are data (SheetSpec, sheet_definition.h); a program's folder holds only
// tables and small rule functions. How a sheet is drawn (from the draws its rules admit,
// found once, or by drawing again) is the generator's own business: problem_draw.h.

#include <functional>
#include <string>
#include <vector>

#include "drills/framework/core/sheet_definition.h"
#include "drills/problem_file/line_items.h"
#include "platform/time/clock.h"

namespace drill {

struct GeneratedSheet {
  std::vector<Values> problems;
  Lines answerPart;
  Lines problemPart;
};

// Called once a problem is accepted, with its number and answer-part lines: the file steps.
using AcceptedProblem = std::function<void(int i, const Lines& answerLines)>;

// Draws the sheet: each problem uniformly among the draws that the rules admit and whose
// repeat key is not yet on the sheet (among all admitted draws once every key is on it, or
// when the sheet has no repeat test). Throws std::logic_error when the rules admit no
// problem at all, or when a sheet too large to walk gives up (kAttemptsBeforeGivingUp, problem_draw.h).
GeneratedSheet generateSheet(const SheetSpec& sheetSpec, plat::Random& random, const AcceptedProblem& onAccepted = {});

// What the worksheet window says when generateSheet finds no problem that the sheet's rules
// admit: a fault of the sheet's table, not of the folder or the user.
inline constexpr const char* kNoAdmissibleProblemMessage =
    "問題を作れませんでした。この種類の問題の条件に合う問題が見つかりません。";

// The seed of one click: the two minute digits and the two second digits of "hh:mm:ss".
int timeSeed(const std::string& timeOfDay);

}  // namespace drill
