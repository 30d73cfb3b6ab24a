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

// The sheet's admitted draws, walked on first use; null when it is too large to walk.
std::shared_ptr<const AdmittedDraws> admittedDrawsOf(const SheetSpec& sheetSpec) {
  const DrawSpaceMemo& memo = sheetSpec.drawSpace;
  if (!isFilled(memo)) {
    memo.forget();
    if (auto draws = walkAdmittedDraws(sheetSpec, budget())) {
      memo.admitted = std::make_shared<const AdmittedDraws>(std::move(*draws));
    } else {
      memo.tooLargeToWalk = true;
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
  if (!admitted_) return;
  if (admitted_->drawCount() == 0) throw std::logic_error("the sheet's rules admit no problem");
  picks_.emplace(*admitted_, !sheetSpec.repeatKeys.empty());
}

Values ProblemDraw::next(plat::Random& random, const std::vector<Values>& earlier) {
  return picks_ ? picks_->next(random) : drawAgainUntilPassing(random, earlier);
}

Values ProblemDraw::drawAgainUntilPassing(plat::Random& random, const std::vector<Values>& earlier) const {
  const std::vector<Operand>& operands = sheetSpec_.operands;
  for (long long attempt = 1; attempt <= kAttemptsBeforeGivingUp; ++attempt) {
    Values candidate{};
    size_t drawn = 0;
    // A draw that fails an early rule fails whatever the later operands are: give it up.
    for (; drawn < operands.size(); ++drawn) {
      const Operand& op = operands[drawn];
      candidate[drawn] = op.fixed ? *op.fixed : drawOperand(random, op.m, op.k);
      if (!passesEarlyRules(early_, drawn + 1, candidate)) break;
    }
    if (drawn < operands.size()) continue;
    if (sheetSpec_.derive) sheetSpec_.derive(candidate);
    if (sheetSpec_.rules && !sheetSpec_.rules(candidate)) continue;
    if (!sheetSpec_.repeatKeys.empty() && isRepeatedProblem(earlier, candidate, sheetSpec_.repeatKeys)) continue;
    return candidate;
  }
  throw std::logic_error("no draw passed the sheet's rules and repeat test");
}

}  // namespace drill
