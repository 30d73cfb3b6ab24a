#pragma once
// The draws that a sheet's rules admit, found by walking every draw once: the operands'
// values in draw order, a branch given up as soon as an early rule fails, the rules tested
// on each whole draw. The draws are kept grouped by repeat key, so that a sheet can pick its
// problems among them (problem_draw.h).

#include <cstdint>
#include <optional>
#include <vector>

#include "drills/framework/core/sheet_definition.h"

namespace drill {

// How far one walk may go; beyond either bound the sheet is drawn again problem by problem.
struct WalkBudget {
  long long nodesVisited = 0;   // operand values tried, at every depth of the walk
  long long admittedDraws = 0;  // admitted draws kept
};
// About 25 ms of walking on this machine, and at most a few megabytes of kept draws. A sheet
// that admits more draws than this passes often enough for drawing again to be fast.
inline constexpr WalkBudget kWalkBudget = {.nodesVisited = 1'000'000, .admittedDraws = 100'000};

// The early rules of a sheet by the number of operands drawn when they are tested: entry n
// holds those that need the first n operands. Throws std::logic_error for a rule that needs
// none or more operands than the sheet draws (a fault of the table).
using EarlyRulesByDepth = std::vector<std::vector<const EarlyRule*>>;
EarlyRulesByDepth earlyRulesByDepth(const SheetSpec& sheetSpec);
bool passesEarlyRules(const EarlyRulesByDepth& early, size_t operandsDrawn, const Values& v);
// Derives a whole draw into `derived` and tests it against the rules (deriving only once they
// pass where they read the operands alone). False when the rules refuse it.
bool passesRules(const SheetSpec& sheetSpec, const Values& drawn, Values& derived);

class AdmittedDraws {
 public:
  uint32_t drawCount() const { return static_cast<uint32_t>(groupStarts_.back()); }
  // Distinct repeat keys among the draws; a sheet without repeat test has one group of all.
  uint32_t keyCount() const { return static_cast<uint32_t>(groupStarts_.size() - 1); }
  // Draws are numbered group by group: group g holds draws groupStart(g) … groupStart(g + 1) − 1.
  uint32_t groupStart(uint32_t group) const { return groupStarts_[group]; }
  uint32_t groupSize(uint32_t group) const { return groupStarts_[group + 1] - groupStarts_[group]; }
  uint32_t groupOf(uint32_t draw) const;
  // The operands and derived values of one draw.
  Values values(uint32_t draw) const;
  // Operand values the walk tried, at every depth: what it cost against what it admitted.
  long long valuesTried() const { return valuesTried_; }

 private:
  friend std::optional<AdmittedDraws> walkAdmittedDraws(const SheetSpec&, WalkBudget);
  std::vector<std::vector<Num>> operandValues_;  // per operand, the value of each index
  std::function<void(Values&)> derive_;
  std::vector<uint32_t> indices_;                // per draw, one value index per operand
  std::vector<uint32_t> groupStarts_{0};         // one entry per group and the end
  long long valuesTried_ = 0;
};

// Every draw the rules admit, or none when the walk would go over the budget.
std::optional<AdmittedDraws> walkAdmittedDraws(const SheetSpec& sheetSpec, WalkBudget budget = kWalkBudget);

}  // namespace drill
