#pragma once
// How the problems of one sheet are drawn. A sheet whose draws are cheap to walk is walked
// once per process, on its first sheet (admitted_draws.h), and problem i is picked uniformly
// among the admitted draws whose repeat key is not yet on the sheet: the same sheets, with
// the same chances, as drawing again until the rules and the repeat test pass, at once.
// A sheet too large to walk draws again: early rules, then the rules, then the repeat test.
// A sheet whose repeat test runs before deriving (repeat_before_deriving.h) draws again in that
// order: the operands, the repeat test, then the derived values and the rules.

#include <memory>
#include <optional>
#include <vector>

#include "drills/framework/core/admitted_draws.h"
#include "drills/framework/core/repeat_before_deriving.h"
#include "drills/framework/core/sheet_definition.h"
#include "platform/time/clock.h"

namespace drill {

// A sheet too large to walk draws each problem again until it passes. After this many
// attempts for one problem (about half a minute) the table is taken to be at fault: its
// rules admit no draw, or fewer repeat keys than N, on a space too large to walk. A sound
// table whose last problem passes one draw in fifty million gives up with a chance of 2 in
// a billion; the sheets too large to walk pass far more.
inline constexpr long long kAttemptsBeforeGivingUp = 1'000'000'000;

enum class DrawMethod { NotYetKnown, FromAdmittedDraws, DrawAgain };
// How the sheet has been drawn since the walks were last cleared.
DrawMethod drawMethodOf(const SheetSpec& sheetSpec);
// The admitted draws that the sheet is drawn from; null unless drawMethodOf says so.
std::shared_ptr<const AdmittedDraws> walkedDrawsOf(const SheetSpec& sheetSpec);

// Forgets every walk, so that the next sheet of every window walks again (the benchmark's
// first sheet, tests).
void clearWalks();
// The budget of the walks to come (tests); kWalkBudget unless replaced.
WalkBudget walkBudget();
void setWalkBudget(WalkBudget budget);

// The problems of one sheet among admitted draws, picked one by one.
class AdmittedPicks {
 public:
  AdmittedPicks(const AdmittedDraws& draws, bool repeatTest) : draws_(draws), repeatTest_(repeatTest) {}
  Values next(plat::Random& random);

 private:
  const AdmittedDraws& draws_;
  const bool repeatTest_;
  std::vector<uint32_t> usedGroups_;  // the keys on the sheet, in ascending order
  uint32_t usedDraws_ = 0;            // the draws of those keys
};

// The problems of one sheet in order, drawn as the sheet's memo says (walking it first if
// it has not been yet). Throws std::logic_error when the rules admit no problem.
class ProblemDraw {
 public:
  explicit ProblemDraw(const SheetSpec& sheetSpec);
  // Problem `earlier.size() + 1`, given the problems before it.
  Values next(plat::Random& random, const std::vector<Values>& earlier);

 private:
  Values drawAgainUntilPassing(plat::Random& random, const std::vector<Values>& earlier) const;
  Values drawAgainRepeatTestFirst(plat::Random& random, const std::vector<Values>& earlier);
  const SheetSpec& sheetSpec_;
  const EarlyRulesByDepth early_;
  const std::shared_ptr<const AdmittedDraws> admitted_;  // null: drawn again
  std::optional<AdmittedPicks> picks_;
  std::optional<RepeatBeforeDeriving> repeatFirst_;  // the sheet's repeat test runs before deriving
};

// One draw of every operand (given up at the first early rule that fails), derived and
// tested against the rules; none when it fails. The repeat test is the caller's.
std::optional<Values> drawPassingRules(const SheetSpec& sheetSpec, const EarlyRulesByDepth& early,
                                       plat::Random& random);

}  // namespace drill
