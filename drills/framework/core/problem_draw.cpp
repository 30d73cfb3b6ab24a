#include "drills/framework/core/problem_draw.h"

#include <algorithm>
#include <stdexcept>

namespace drill {
namespace {

// The walks filled in an earlier generation are forgotten; 0 marks an empty memo.
std::uint64_t& generation() {
  static std::uint64_t current = 1;
  return current;
}

WalkBudget& budget() {
  static WalkBudget current = kWalkBudget;
  return current;
}

bool isFilled(const DrawSpaceMemo& memo) { return memo.generation == generation(); }

// Whole draws of a sheet, all operands drawn (early rules aside): beyond kLeavesWorthAPilot
// a walk may cost tens of milliseconds on a sheet whose rules pass often, where drawing
// again is cheap. A pilot of kPilotDraws draws from a generator of its own (so the choice,
// which changes no sheet's chances, is the same in every run) tells the two apart.
// Drawing again must also find N different keys at once, where a walk repeats only when the
// rules admit fewer keys than places: the pilot's passes must show twice as many keys as the
// sheet has problems, or, beyond kLeavesWalkedAtAnyCost where a walk would mostly go over its
// budget, no key twice.
constexpr double kLeavesWorthAPilot = 20'000;
constexpr double kLeavesWalkedAtAnyCost = 150'000;
constexpr int kPilotDraws = 2000;
constexpr int kPilotPassesForDrawingAgain = 4;  // one draw in 500 or more passes
constexpr uint32_t kPilotSeed = 20'241'215;

double wholeDraws(const SheetSpec& sheetSpec) {
  double leaves = 1;
  for (const Operand& op : sheetSpec.operands) leaves *= op.fixed ? 1 : std::max(op.m, 1);
  return leaves;
}

bool passesOftenEnoughToDrawAgain(const SheetSpec& sheetSpec) {
  const double leaves = wholeDraws(sheetSpec);
  if (leaves <= kLeavesWorthAPilot) return false;
  const EarlyRulesByDepth early = earlyRulesByDepth(sheetSpec);
  const size_t keysWanted = sheetSpec.repeatKeys.empty() ? 0 : 2 * static_cast<size_t>(std::max(sheetSpec.count, 0));
  plat::Random pilot(kPilotSeed);
  size_t passes = 0;
  std::vector<Values> keys;  // one passing draw of each key seen
  for (int i = 0; i < kPilotDraws; ++i) {
    const std::optional<Values> draw = drawPassingRules(sheetSpec, early, pilot);
    if (!draw) continue;
    ++passes;
    if (keys.size() < keysWanted && !isRepeatedProblem(keys, *draw, sheetSpec.repeatKeys)) keys.push_back(*draw);
    if (passes >= kPilotPassesForDrawingAgain && keys.size() >= keysWanted) return true;
  }
  return passes >= kPilotPassesForDrawingAgain && leaves > kLeavesWalkedAtAnyCost && keys.size() == passes;
}

// The sheet's admitted draws, walked on first use; null when it is too large to walk.
std::shared_ptr<const AdmittedDraws> admittedDrawsOf(const SheetSpec& sheetSpec) {
  const DrawSpaceMemo& memo = sheetSpec.drawSpace;
  if (!isFilled(memo)) {
    memo.forget();
    if (!sheetSpec.repeatKeysFromLastPassingDraw.empty()) {
      // drawn again: a walk knows nothing of the draws a repeat test before deriving refuses
    } else if (passesOftenEnoughToDrawAgain(sheetSpec)) {
      // drawn again: the memo stays empty
    } else if (auto draws = walkAdmittedDraws(sheetSpec, budget())) {
      memo.admitted = std::make_shared<const AdmittedDraws>(std::move(*draws));
    }
    memo.generation = generation();
  }
  return memo.admitted;
}

}  // namespace

DrawMethod drawMethodOf(const SheetSpec& sheetSpec) {
  const DrawSpaceMemo& memo = sheetSpec.drawSpace;
  if (!isFilled(memo)) return DrawMethod::NotYetKnown;
  return memo.admitted ? DrawMethod::FromAdmittedDraws : DrawMethod::DrawAgain;
}

std::shared_ptr<const AdmittedDraws> walkedDrawsOf(const SheetSpec& sheetSpec) {
  return isFilled(sheetSpec.drawSpace) ? sheetSpec.drawSpace.admitted : nullptr;
}

void clearWalks() { ++generation(); }
WalkBudget walkBudget() { return budget(); }
void setWalkBudget(WalkBudget b) { budget() = b; }

Values AdmittedPicks::next(plat::Random& random) {
  if (!repeatTest_ || usedGroups_.size() == draws_.keyCount()) return draws_.values(random.below(draws_.drawCount()));
  // A draw among those whose key is not on the sheet: count past the used groups' draws.
  uint32_t draw = random.below(draws_.drawCount() - usedDraws_);
  for (const uint32_t used : usedGroups_) {
    if (draw < draws_.groupStart(used)) break;
    draw += draws_.groupSize(used);
  }
  const uint32_t group = draws_.groupOf(draw);
  usedGroups_.insert(std::upper_bound(usedGroups_.begin(), usedGroups_.end(), group), group);
  usedDraws_ += draws_.groupSize(group);
  return draws_.values(draw);
}

ProblemDraw::ProblemDraw(const SheetSpec& sheetSpec)
    : sheetSpec_(sheetSpec), early_(earlyRulesByDepth(sheetSpec)), admitted_(admittedDrawsOf(sheetSpec)) {
  if (!sheetSpec.repeatKeysFromLastPassingDraw.empty()) repeatFirst_.emplace(sheetSpec);
  if (!admitted_) return;
  if (admitted_->drawCount() == 0) throw std::logic_error("the sheet's rules admit no problem");
  picks_.emplace(*admitted_, !sheetSpec.repeatKeys.empty());
}

Values ProblemDraw::next(plat::Random& random, const std::vector<Values>& earlier) {
  if (picks_) return picks_->next(random);
  return repeatFirst_ ? drawAgainRepeatTestFirst(random, earlier) : drawAgainUntilPassing(random, earlier);
}

std::optional<Values> drawPassingRules(const SheetSpec& sheetSpec, const EarlyRulesByDepth& early,
                                       plat::Random& random) {
  const std::vector<Operand>& operands = sheetSpec.operands;
  Values candidate{};
  // A draw that fails an early rule fails whatever the later operands are: give it up.
  for (size_t drawn = 0; drawn < operands.size(); ++drawn) {
    const Operand& op = operands[drawn];
    candidate[drawn] = op.fixed ? *op.fixed : drawOperand(random, op.m, op.k);
    if (!passesEarlyRules(early, drawn + 1, candidate)) return std::nullopt;
  }
  Values derived;
  if (!passesRules(sheetSpec, candidate, derived)) return std::nullopt;
  return derived;
}

Values ProblemDraw::drawAgainUntilPassing(plat::Random& random, const std::vector<Values>& earlier) const {
  for (long long attempt = 1; attempt <= kAttemptsBeforeGivingUp; ++attempt) {
    const std::optional<Values> candidate = drawPassingRules(sheetSpec_, early_, random);
    if (!candidate) continue;
    if (!sheetSpec_.repeatKeys.empty() && isRepeatedProblem(earlier, *candidate, sheetSpec_.repeatKeys)) continue;
    return *candidate;
  }
  throw std::logic_error("no draw passed the sheet's rules and repeat test");
}

// The early rules are left out: a draw they would give up must still reach the repeat test,
// which it changes when it passes.
Values ProblemDraw::drawAgainRepeatTestFirst(plat::Random& random, const std::vector<Values>& earlier) {
  for (long long attempt = 1; attempt <= kAttemptsBeforeGivingUp; ++attempt) {
    Values candidate{};
    for (size_t j = 0; j < sheetSpec_.operands.size(); ++j) {
      const Operand& op = sheetSpec_.operands[j];
      candidate[j] = op.fixed ? *op.fixed : drawOperand(random, op.m, op.k);
    }
    if (!repeatFirst_->passes(earlier, candidate)) continue;
    if (sheetSpec_.derive) sheetSpec_.derive(candidate);
    if (sheetSpec_.rules && !sheetSpec_.rules(candidate)) continue;
    repeatFirst_->problemKept();
    return candidate;
  }
  throw std::logic_error("no draw passed the sheet's repeat test and rules");
}

}  // namespace drill
