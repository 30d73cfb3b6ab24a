#pragma once
// Making one sheet of 100 problems of a kind, and the lines of its problem file: 100 answer
// lines, then 100 problem lines in the same order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hundred/core/hundred_kinds.h"
#include "platform/time/clock.h"

namespace hundred {

inline constexpr int kProblemsPerSheet = 100;

// Whether the problem lines end in "＝" (the check box ticked when the sheet is made).
enum class EqualsSign { Without, With };

// The seed of a sheet: the value of the minute digits followed by the second digits of a
// time of day "hh:mm:ss" ("10:07:42" gives 742); 0 for a text of another form.
uint32_t timeSeed(std::string_view timeOfDay);

// Draws the 100 problems of a kind: every value anew on each attempt, until the kind accepts
// the problem and, where it refuses repeats, no earlier problem of the sheet has the same a
// and b.
std::vector<HundredProblem> makeHundredProblems(const HundredKind& kind, plat::Random& random);

// A number as the file writes it: a blank, the digits, a blank.
std::string numberItem(int n);
// " 23 ＋ 8 ＝ 31 ", " 47 ÷ 5 ＝ 9 ... 2 ".
std::string hundredAnswerLine(const HundredKind& kind, const HundredProblem& problem);
// " 23 ＋ 8 " or " 23 ＋ 8 ＝"; " 47 ÷ 5        ..." or " 47 ÷ 5 ＝      ...".
std::string hundredProblemLine(const HundredKind& kind, const HundredProblem& problem, EqualsSign equals);
// The 200 lines of the problem file.
std::vector<std::string> hundredSheetLines(const HundredKind& kind, const std::vector<HundredProblem>& problems,
                                           EqualsSign equals);

}  // namespace hundred
