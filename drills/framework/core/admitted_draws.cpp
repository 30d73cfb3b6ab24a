/*
 * Finds every draw a sheet's rules admit by walking the operands' value lists depth first, giving
 * up a branch as soon as an early rule for that depth fails, and packs the result into
 * AdmittedDraws. walkAdmittedDraws builds the value lists, returns none at once when nothing
 * prunes and the whole tree is over the node budget, runs a Walk, then sorts the admitted draws
 * into repeat-key groups. The Walk reads the value lists of the AdmittedDraws being built by
 * reference, so they are filled first. A draw is kept as one value index per operand and rebuilt,
 * derived slots included, by values().
 */
#include "drills/framework/core/admitted_draws.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace drill {

EarlyRulesByDepth earlyRulesByDepth(const SheetSpec& sheetSpec) {
  const size_t operands = sheetSpec.operands.size();
  // One entry more than the operands, so entry n holds rules needing n operands; entry 0 always
  // stays empty.
  EarlyRulesByDepth byDepth(operands + 1);
  for (const EarlyRule& rule : sheetSpec.earlyRules) {
    if (rule.operandsNeeded < 1 || static_cast<size_t>(rule.operandsNeeded) > operands || !rule.test) {
      throw std::logic_error("an early rule must test some of the operands the sheet draws");
    }
    // Holds pointers into sheetSpec.earlyRules, so the spec must outlive the result.
    byDepth[static_cast<size_t>(rule.operandsNeeded)].push_back(&rule);
  }
  return byDepth;
}

bool passesEarlyRules(const EarlyRulesByDepth& early, size_t operandsDrawn, const Values& v) {
  // Only the rules filed under exactly this depth are tested; those for fewer operands already
  // passed on the way down.
  for (const EarlyRule* rule : early[operandsDrawn]) {
    if (!rule->test(v)) return false;
  }
  return true;
}

bool passesRules(const SheetSpec& sheetSpec, const Values& drawn, Values& derived) {
  // Here a refused draw is never derived; otherwise derive runs first so the rules can read
  // derived slots. Either way `derived` holds the derived draw whenever true is returned.
  if (sheetSpec.rulesReadOperandsOnly) {
    if (sheetSpec.rules && !sheetSpec.rules(drawn)) return false;
    derived = drawn;
    if (sheetSpec.derive) sheetSpec.derive(derived);
    return true;
  }
  derived = drawn;
  if (sheetSpec.derive) sheetSpec.derive(derived);
  // No rules admit every draw.
  return !sheetSpec.rules || sheetSpec.rules(derived);
}

uint32_t AdmittedDraws::groupOf(uint32_t draw) const {
  // upper_bound finds the first start past `draw`, and the group is the one before it: starts {0,
  // 3, 5}, draw 3 gives group 1.
  const auto after = std::upper_bound(groupStarts_.begin(), groupStarts_.end(), draw);
  return static_cast<uint32_t>(after - groupStarts_.begin() - 1);
}

Values AdmittedDraws::values(uint32_t draw) const {
  Values v{};
  const size_t operands = operandValues_.size();
  // indices_ is flat, draw × operands + j; the derived slots are recomputed on every call.
  for (size_t j = 0; j < operands; ++j) v[j] = operandValues_[j][indices_[draw * operands + j]];
  if (derive_) derive_(v);
  return v;
}

namespace {

// The values one operand can take, as OperandDraw gives them: k × 0 … k × (m − 1), or the
// fixed value. None for a range that OperandDraw does not draw from.
std::optional<std::vector<Num>> valuesOf(const Operand& op) {
  // A fixed operand gives one value, so its depth never branches.
  if (op.fixed) return std::vector<Num>{*op.fixed};
  if (op.m < 1) return std::nullopt;
  std::vector<Num> values;
  values.reserve(static_cast<size_t>(op.m));
  // k = .1, m = 3 gives 0, .1, .2.
  for (int whole = 0; whole < op.m; ++whole) values.push_back(op.k * Num(whole));
  return values;
}

// The nodes of the whole tree of draws (every value of every operand at every depth), or
// more than `limit` when that is all that matters.
long long wholeTreeNodes(const std::vector<std::vector<Num>>& operandValues, long long limit) {
  // atDepth is the product of the list sizes so far: sizes 10 and 10 give 10 + 100 = 110 nodes.
  // Stopping once past `limit` keeps the product from overflowing.
  long long nodes = 0, atDepth = 1;
  for (const auto& values : operandValues) {
    atDepth *= static_cast<long long>(values.size());
    nodes += atDepth;
    if (atDepth > limit || nodes > limit) return limit + 1;
  }
  return nodes;
}

struct KeyHash {
  size_t operator()(const std::vector<Num>& key) const {
    size_t h = 0;
    for (const Num& n : key) h = h * 1000003u ^ (static_cast<size_t>(n.units()) * 31u + static_cast<size_t>(n.places()));
    return h;
  }
};

class Walk {
 public:
  Walk(const SheetSpec& sheetSpec, const std::vector<std::vector<Num>>& operandValues, WalkBudget budget)
      : sheetSpec_(sheetSpec), operandValues_(operandValues), early_(earlyRulesByDepth(sheetSpec)), budget_(budget),
        at_(operandValues.size(), 0) {}

  // False when the walk went over its budget.
  bool run() { return visit(0); }
  // Counts every value tried, including those an early rule refused and the one that went over the
  // budget.
  long long valuesTried() const { return nodes_; }

  // The admitted draws' value indices, group by group, and where each group starts.
  void sortIntoGroups(std::vector<uint32_t>& indices, std::vector<uint32_t>& groupStarts) const {
    const size_t operands = operandValues_.size();
    // A counting sort: first groupStarts[g + 1] counts group g, then prefix sums turn counts into
    // starts; draws in groups 0, 1, 0 give {0, 2, 3}.
    groupStarts.assign(groups_.size() + 1, 0);
    for (const uint32_t g : groupOfDraw_) ++groupStarts[g + 1];
    for (size_t g = 0; g < groups_.size(); ++g) groupStarts[g + 1] += groupStarts[g];
    // next[g] is group g's next free place, so draws within a group keep walk order.
    std::vector<uint32_t> next(groupStarts.begin(), groupStarts.end() - 1);
    indices.assign(indicesInWalkOrder_.size(), 0);
    for (size_t draw = 0; draw < groupOfDraw_.size(); ++draw) {
      const uint32_t to = next[groupOfDraw_[draw]]++;
      std::copy_n(indicesInWalkOrder_.begin() + static_cast<long>(draw * operands), operands,
                  indices.begin() + static_cast<long>(to * operands));
    }
  }

 private:
  bool visit(size_t depth) {
    if (depth == operandValues_.size()) return admitIfRulesPass();
    const std::vector<Num>& values = operandValues_[depth];
    for (uint32_t index = 0; index < values.size(); ++index) {
      // Counted before use, so the walk fails on value nodesVisited + 1.
      if (++nodes_ > budget_.nodesVisited) return false;
      partial_[depth] = values[index];
      at_[depth] = index;
      // A failed early rule skips only this value's subtree; a false from deeper, a budget
      // overrun, ends the whole walk.
      if (passesEarlyRules(early_, depth + 1, partial_) && !visit(depth + 1)) return false;
    }
    partial_[depth] = Num{};  // the undrawn slots read 0 to the early rules
    return true;
  }

  bool admitIfRulesPass() {
    // A refused draw ends just this branch.
    if (!passesRules(sheetSpec_, partial_, v_)) return true;
    const Values& v = v_;
    // Only draws that passed count against admittedDraws; one past the limit fails the walk.
    if (static_cast<long long>(groupOfDraw_.size()) >= budget_.admittedDraws) return false;
    key_.clear();
    // The key is read from the derived draw; no repeatKeys gives one empty key and one group.
    for (const int slot : sheetSpec_.repeatKeys) key_.push_back(v[static_cast<size_t>(slot)]);
    auto group = groups_.find(key_);
    // Groups are numbered in the order their keys first appear.
    if (group == groups_.end()) group = groups_.emplace(key_, static_cast<uint32_t>(groups_.size())).first;
    groupOfDraw_.push_back(group->second);
    indicesInWalkOrder_.insert(indicesInWalkOrder_.end(), at_.begin(), at_.end());
    return true;
  }

  const SheetSpec& sheetSpec_;
  const std::vector<std::vector<Num>>& operandValues_;
  const EarlyRulesByDepth early_;
  const WalkBudget budget_;
  long long nodes_ = 0;
  Values partial_{};
  Values v_{};  // the derived draw of the current branch
  std::vector<uint32_t> at_;  // the value index of each operand on the current branch
  std::vector<Num> key_;
  // Repeat key to group number.
  std::unordered_map<std::vector<Num>, uint32_t, KeyHash> groups_;
  // Per admitted draw, in walk order, its group.
  std::vector<uint32_t> groupOfDraw_;
  // Per admitted draw, in walk order, one value index per operand.
  std::vector<uint32_t> indicesInWalkOrder_;
};

}  // namespace

std::optional<AdmittedDraws> walkAdmittedDraws(const SheetSpec& sheetSpec, WalkBudget budget) {
  AdmittedDraws draws;
  for (const Operand& op : sheetSpec.operands) {
    auto values = valuesOf(op);
    // An operand with no values (m < 1, not fixed) means no walk at all.
    if (!values) return std::nullopt;
    draws.operandValues_.push_back(std::move(*values));
  }
  const EarlyRulesByDepth early = earlyRulesByDepth(sheetSpec);
  // The last entry of `early` holds rules on whole draws, which prune nothing, so end() − 1 leaves
  // it out.
  const bool prunesBeforeTheLastOperand =
      std::any_of(early.begin(), early.end() - 1, [](const auto& rules) { return !rules.empty(); });
  // Without early rules before the last operand a walk visits the whole tree: known at once.
  if (!prunesBeforeTheLastOperand && wholeTreeNodes(draws.operandValues_, budget.nodesVisited) > budget.nodesVisited) {
    return std::nullopt;
  }
  // The Walk reads draws.operandValues_ by reference, so that list must not change while it runs.
  Walk walk(sheetSpec, draws.operandValues_, budget);
  if (!walk.run()) return std::nullopt;
  walk.sortIntoGroups(draws.indices_, draws.groupStarts_);
  // Copied so values() can rebuild derived slots without the spec.
  draws.derive_ = sheetSpec.derive;
  draws.valuesTried_ = walk.valuesTried();
  return draws;
}

}  // namespace drill
