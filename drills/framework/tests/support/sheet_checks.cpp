/*
 * Table-driven checks of a program's sheet specs, run without opening any window. admits and
 * valuesOf test one draw directly against the operand ranges and rules. AdmittedDrawWalk
 * enumerates every draw as the generator walks them, pruning at early rules, and expectAdmissible
 * passes each admitted draw to a counter, to ComparedTuples stores and to span trackers, then
 * compares the results with the row. Rows too large to walk are checked on draws sampled with a
 * fixed seed, comparing windowAdmits with the test's own rule. A ComparedTuples must be settled
 * after its last add and before it is read, because expectExactly merges two ascending sequences.
 */
#include "drills/framework/tests/support/sheet_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "drills/framework/core/admitted_draws.h"
#include "drills/framework/core/generator.h"
#include "drills/framework/tests/support/drill_test_support.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill::checks {
namespace {

// Joins the operands' digits with ", "; no operands gives an empty string.
std::string operandText(const std::vector<Num>& operands) {
  std::string text;
  for (const Num& n : operands) text += (text.empty() ? "" : ", ") + n.digits();
  return text;
}

// The value must be k times a whole number in [0, m). With k = 0.1 and m = 50, 2.3 gives 23 and is
// drawable; 2.35 gives 23.5 and 5 gives 50, and both are refused. When exactQuotient yields no
// quotient, the value is refused.
bool canDraw(const Operand& op, Num value) {
  if (op.fixed) return value == *op.fixed;
  // k × Int(m × r) gives k × 0 … k × (m − 1).
  const auto quotient = exactQuotient(value, op.k);
  return quotient && quotient->isWhole() && quotient->floor() >= 0 && quotient->floor() < op.m;
}

}  // namespace

// The operands fill the first slots in draw order and the rest stay default until derive fills
// what it derives. The operands must fit in Values, since std::copy checks nothing.
Values valuesOf(const SheetSpec& sheetSpec, const std::vector<Num>& operands) {
  Values v{};
  std::copy(operands.begin(), operands.end(), v.begin());
  if (sheetSpec.derive) sheetSpec.derive(v);
  return v;
}

// A count that differs from the sheet's operands is refused. A sheet without rules admits every
// drawable draw. Early rules are not consulted here.
bool admits(const SheetSpec& sheetSpec, const std::vector<Num>& operands) {
  if (operands.size() != sheetSpec.operands.size()) return false;
  for (size_t j = 0; j < operands.size(); ++j) {
    if (!canDraw(sheetSpec.operands[j], operands[j])) return false;
  }
  return !sheetSpec.rules || sheetSpec.rules(valuesOf(sheetSpec, operands));
}

void expectCandidates(const DrillProgram& program, const std::vector<Candidate>& candidates) {
  for (const Candidate& c : candidates) {
    EXPECT_EQ(admits(windowNamed(program, c.window).sheet, c.operands), c.verdict == Verdict::Admitted)
        << c.window << ": " << operandText(c.operands);
  }
}

void expectExampleLines(const DrillProgram& program, const std::vector<ExampleLines>& examples) {
  for (const ExampleLines& e : examples) {
    const SheetSpec& sheetSpec = windowNamed(program, e.window).sheet;
    const Values v = valuesOf(sheetSpec, e.operands);
    // splitLines turns the expected "\n"-joined text into the lines that answer and problem return
    // for problem i.
    EXPECT_EQ(sheetSpec.answer(v, e.i), splitLines(e.answer)) << e.window << ": " << operandText(e.operands);
    EXPECT_EQ(sheetSpec.problem(v, e.i), splitLines(e.problem)) << e.window << ": " << operandText(e.operands);
  }
}

namespace {

// Walks the draws from operand `depth` on, as the generator's walk does: the values of each
// operand in turn, a branch given up at the first early rule that fails (the later slots read
// 0 to it), the rules tested on each whole draw.
class AdmittedDrawWalk {
 public:
  // Holds references to the spec and the callback, so both must outlive the walk;
  // forEachAdmittedDraw runs it at once.
  AdmittedDrawWalk(const SheetSpec& sheetSpec, const std::function<void(const Values&)>& visit)
      : sheetSpec_(sheetSpec), visit_(visit), early_(earlyRulesByDepth(sheetSpec)) {}
  void run() { visit(0); }

 private:
  void visit(size_t depth) {
    if (depth == sheetSpec_.operands.size()) {
      // Only a draw that is whole passes the rules; visit_ then receives derived_ as passesRules
      // leaves it for this draw.
      if (passesRules(sheetSpec_, partial_, derived_)) visit_(derived_);
      return;
    }
    const Operand& op = sheetSpec_.operands[depth];
    // A fixed operand has one value, so its level does not branch.
    const int values = op.fixed ? 1 : op.m;
    for (int whole = 0; whole < values; ++whole) {
      partial_[depth] = op.fixed ? *op.fixed : op.k * Num(whole);
      // depth + 1 is the number of operands set so far. Slots past it still read 0, as the early
      // rules expect.
      if (passesEarlyRules(early_, depth + 1, partial_)) visit(depth + 1);
    }
    // The slot is cleared on the way back, so a sibling branch one level up sees it as 0 again.
    partial_[depth] = Num{};
  }

  const SheetSpec& sheetSpec_;
  const std::function<void(const Values&)>& visit_;
  const EarlyRulesByDepth early_;
  Values partial_{};
  Values derived_{};
};

// The values the repeat test compares, or every operand on a sheet without one: what
// admissibleProblems counts.
std::vector<size_t> comparedSlots(const SheetSpec& sheetSpec) {
  std::vector<size_t> compared;
  if (sheetSpec.repeatKeys.empty()) {
    for (size_t j = 0; j < sheetSpec.operands.size(); ++j) compared.push_back(j);
  } else {
    for (int k : sheetSpec.repeatKeys) compared.push_back(static_cast<size_t>(k));
  }
  return compared;
}

// The distinct compared tuples of the admitted draws, in ascending order, kept flat (a few
// hundred thousand tuples cost a few megabytes, not a node each).
class ComparedTuples {
 public:
  explicit ComparedTuples(std::vector<size_t> compared) : slots_(std::move(compared)) {}
  // Appends the compared slots of one draw as a block of width values; duplicates stay until
  // settle.
  void add(const Values& v) {
    for (size_t slot : slots_) flat_.push_back(v[slot]);
  }
  // Sorts and drops the repeats; afterwards size() and tuple(i) read the distinct tuples.
  void settle() {
    // With no slots nothing is stored, and size() reads 0.
    const size_t width = slots_.size();
    if (width == 0) return;
    // Indices are sorted instead of the Num blocks themselves; the uint32_t indices limit the
    // store to about four billion tuples.
    std::vector<uint32_t> order(flat_.size() / width);
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    // at(i) points to the first value of tuple i.
    const auto at = [&](uint32_t i) { return flat_.begin() + static_cast<long>(i * width); };
    std::sort(order.begin(), order.end(), [&](uint32_t l, uint32_t r) {
      return std::lexicographical_compare(at(l), at(l) + static_cast<long>(width), at(r),
                                          at(r) + static_cast<long>(width));
    });
    // On the sorted indices, unique keeps the first of each run of equal tuples.
    const auto last = std::unique(order.begin(), order.end(), [&](uint32_t l, uint32_t r) {
      return std::equal(at(l), at(l) + static_cast<long>(width), at(r));
    });
    std::vector<Num> distinct;
    distinct.reserve(static_cast<size_t>(last - order.begin()) * width);
    for (auto it = order.begin(); it != last; ++it)
      distinct.insert(distinct.end(), at(*it), at(*it) + static_cast<long>(width));
    // flat_ now holds the distinct tuples in lexicographic order, the same order
    // std::set<std::vector<Num>> keeps, which the merge in expectExactly needs.
    flat_ = std::move(distinct);
  }
  size_t size() const { return slots_.empty() ? 0 : flat_.size() / slots_.size(); }
  std::vector<Num> tuple(size_t i) const {
    const auto from = flat_.begin() + static_cast<long>(i * slots_.size());
    return {from, from + static_cast<long>(slots_.size())};
  }

 private:
  std::vector<size_t> slots_;
  std::vector<Num> flat_;
};

// The admitted tuples against the expected set, naming the first few on either side alone.
void expectExactly(const ComparedTuples& admitted, const std::set<std::vector<Num>>& expected) {
  // Merges the two ascending sequences in one pass: the smaller head is collected on its own side,
  // and equal heads advance together.
  std::vector<std::vector<Num>> admittedOnly, expectedOnly;
  size_t i = 0;
  auto e = expected.begin();
  while (i < admitted.size() || e != expected.end()) {
    if (e == expected.end() || (i < admitted.size() && admitted.tuple(i) < *e)) {
      admittedOnly.push_back(admitted.tuple(i++));
    } else if (i == admitted.size() || *e < admitted.tuple(i)) {
      expectedOnly.push_back(*e++);
    } else {
      ++i;
      ++e;
    }
  }
  // Lists at most five tuples, with "…" when there are more.
  const auto firstFew = [](const std::vector<std::vector<Num>>& tuples) {
    std::string text;
    for (size_t n = 0; n < std::min<size_t>(tuples.size(), 5); ++n) text += " (" + operandText(tuples[n]) + ")";
    return text + (tuples.size() > 5 ? " …" : "");
  };
  EXPECT_TRUE(admittedOnly.empty()) << admittedOnly.size() << " admitted, not expected:" << firstFew(admittedOnly);
  EXPECT_TRUE(expectedOnly.empty()) << expectedOnly.size() << " expected, not admitted:" << firstFew(expectedOnly);
}

// Whether the window takes these operands as the generator does: its early rules, then its
// rules on the derived values.
bool windowAdmits(const SheetSpec& sheetSpec, const EarlyRulesByDepth& early, const Values& drawn) {
  // The operands are fed one at a time, as the walk feeds them, so each early rule sees later
  // slots as 0 and the first failure refuses. The rules then run on the whole draw with fresh
  // derived values.
  Values partial{};
  for (size_t j = 0; j < sheetSpec.operands.size(); ++j) {
    partial[j] = drawn[j];
    if (!passesEarlyRules(early, j + 1, partial)) return false;
  }
  Values derived{};
  return passesRules(sheetSpec, drawn, derived);
}

void expectRuleOnSampledDraws(const SheetSpec& sheetSpec, const SampledRule& rule) {
  SCOPED_TRACE("sampled draws");
  if (!rule.admits) {
    ADD_FAILURE() << "no rule to compare the sampled draws with";
    return;
  }
  // A fixed seed makes every run sample the same draws.
  std::mt19937 random(20240601u);
  const EarlyRulesByDepth early = earlyRulesByDepth(sheetSpec);
  std::vector<std::uniform_int_distribution<int>> wholes;
  for (const Operand& op : sheetSpec.operands) wholes.emplace_back(0, op.fixed ? 0 : op.m - 1);
  int admitted = 0, refused = 0, disagreements = 0;
  std::vector<long long> operands(sheetSpec.operands.size());
  for (int n = 0; n < rule.draws; ++n) {
    Values drawn{};
    for (size_t j = 0; j < sheetSpec.operands.size(); ++j) {
      const Operand& op = sheetSpec.operands[j];
      drawn[j] = op.fixed ? *op.fixed : op.k * Num(wholes[j](random));
      // The rule reads whole numbers, so a non-whole operand (a fractional k) ends the check with
      // one failure.
      if (!drawn[j].isWhole()) {
        ADD_FAILURE() << "the sampled rule reads whole operands: " << drawn[j].digits();
        return;
      }
      operands[j] = drawn[j].floor();
    }
    const bool byWindow = windowAdmits(sheetSpec, early, drawn);
    (byWindow ? admitted : refused) += 1;
    // Every disagreement is counted, but only the first five are reported.
    if (byWindow != rule.admits(operands) && ++disagreements <= 5) {
      ADD_FAILURE() << (byWindow ? "the window admits " : "the window refuses ") << ::testing::PrintToString(operands)
                    << (byWindow ? ", the rule refuses it" : ", the rule admits it");
    }
  }
  EXPECT_EQ(disagreements, 0) << "sampled draws on which the window and the rule disagree, of " << rule.draws;
  // The comparison carries weight only when both verdicts are common among the samples.
  EXPECT_GE(admitted, kLeastSampledOfEachVerdict) << "sampled draws admitted, of " << rule.draws;
  EXPECT_GE(refused, kLeastSampledOfEachVerdict) << "sampled draws refused, of " << rule.draws;
}

}  // namespace

void forEachAdmittedDraw(const SheetSpec& sheetSpec, const std::function<void(const Values&)>& visit) {
  AdmittedDrawWalk(sheetSpec, visit).run();
}

void expectAdmissible(const DrillProgram& program, const std::vector<Admissible>& windows,
                      const std::vector<int>& repeatKeys) {
  // Every window of the program has its row, once: a window without one would pass with any rule.
  std::multiset<std::string> inTable, inProgram;
  for (const Admissible& w : windows) inTable.insert(w.window);
  for (const WorksheetWindow& w : program.windows) inProgram.insert(w.name);
  EXPECT_EQ(inTable, inProgram) << "the windows of the program, each with its row";
  for (const Admissible& w : windows) {
    SCOPED_TRACE(w.window);
    const SheetSpec& sheetSpec = windowNamed(program, w.window).sheet;
    // A row that states nothing to check fails, but its other checks still run.
    if (!w.problems && !w.draws && !w.exactly && !w.exactDraws && !w.ruleOnSampledDraws) {
      ADD_FAILURE() << "the row states neither what the window admits nor a rule to sample its draws with";
    }
    if (!repeatKeys.empty()) {
      EXPECT_EQ(sheetSpec.repeatKeys, repeatKeys) << "the values the repeat test compares";
    }
    if (w.repeatKeys) {
      EXPECT_EQ(sheetSpec.repeatKeys, *w.repeatKeys) << "the values the repeat test compares";
    }
    if (w.sheetCount) {
      EXPECT_EQ(sheetSpec.count, *w.sheetCount) << "problems on the sheet";
    }
    if (w.problems && w.exactly) {
      EXPECT_EQ(w.exactly->size(), *w.problems) << "the expected set holds the stated count";
    }
    if (w.draws && w.exactDraws) {
      EXPECT_EQ(w.exactDraws->size(), *w.draws) << "the expected draws are as many as stated";
    }
    if (w.ruleOnSampledDraws) expectRuleOnSampledDraws(sheetSpec, *w.ruleOnSampledDraws);
    if (w.drawMethod) {
      // drawMethodOf is read only after one sheet has been generated with seed 1.
      plat::Random random(1);
      generateSheet(sheetSpec, random);
      EXPECT_EQ(drawMethodOf(sheetSpec), *w.drawMethod) << "how the generator draws the sheet";
    }
    // Only rows that need the full enumeration walk; a row that only samples stops here.
    const bool walks = w.problems || w.draws || w.exactly || w.exactDraws || !w.spans.empty() || w.each ||
                       !w.exactSpans.empty() || w.eachValues;
    if (!walks) continue;
    // Tuples are kept only when they are counted or compared; otherwise the store has no slots and
    // keeps nothing.
    const bool keepsTuples = w.problems || w.exactly;
    ComparedTuples tuples(keepsTuples ? comparedSlots(sheetSpec) : std::vector<size_t>{});
    std::vector<size_t> operandSlots;
    if (w.exactDraws) {
      for (size_t j = 0; j < sheetSpec.operands.size(); ++j) operandSlots.push_back(j);
    }
    ComparedTuples drawnOperands(operandSlots);
    size_t draws = 0;
    // Per slot, the least and greatest whole part (floor) seen. try_emplace seeds a slot with its
    // first value, and later draws widen it.
    std::map<int, std::pair<long long, long long>> seen;  // slot → least, greatest
    std::map<int, std::pair<Num, Num>> seenExactly;
    size_t failures = 0;
    forEachAdmittedDraw(sheetSpec, [&](const Values& v) {
      ++draws;
      if (keepsTuples) tuples.add(v);
      if (w.exactDraws) drawnOperands.add(v);
      for (const ExactSpan& span : w.exactSpans) {
        const Num x = v[static_cast<size_t>(span.slot)];
        const auto [at, fresh] = seenExactly.try_emplace(span.slot, x, x);
        at->second = {std::min(at->second.first, x), std::max(at->second.second, x)};
      }
      // `each` and `eachValues` share one failure counter; after five failures, neither is checked
      // on later draws.
      if (w.eachValues && failures < 5 && !w.eachValues(v)) {
        ++failures;
        std::string values;
        for (const Num& n : v) values += n.digits() + " ";
        ADD_FAILURE() << "admitted: " << values;
      }
      for (const ValueSpan& span : w.spans) {
        const long long x = v[static_cast<size_t>(span.slot)].floor();
        const auto [at, fresh] = seen.try_emplace(span.slot, x, x);
        at->second = {std::min(at->second.first, x), std::max(at->second.second, x)};
      }
      if (w.each && failures < 5) {
        std::vector<long long> operands;
        for (size_t j = 0; j < sheetSpec.operands.size(); ++j) operands.push_back(v[j].floor());
        if (!w.each(operands)) {
          ++failures;
          ADD_FAILURE() << "admitted: " << ::testing::PrintToString(operands);
        }
      }
    });
    // Both stores are settled before they are read, even when they are empty.
    tuples.settle();
    drawnOperands.settle();
    if (w.problems) {
      EXPECT_EQ(tuples.size(), *w.problems) << "distinct compared tuples admitted";
    }
    if (w.draws) {
      EXPECT_EQ(draws, *w.draws) << "draws admitted";
    }
    if (w.exactly) expectExactly(tuples, *w.exactly);
    if (w.exactDraws) {
      SCOPED_TRACE("draws");
      expectExactly(drawnOperands, *w.exactDraws);
    }
    for (const ExactSpan& span : w.exactSpans) {
      SCOPED_TRACE("value " + std::to_string(span.slot));
      if (!seenExactly.count(span.slot)) {
        ADD_FAILURE() << "no problem admitted";
        continue;
      }
      EXPECT_EQ(seenExactly[span.slot].first, span.least) << "least: " << seenExactly[span.slot].first.digits();
      EXPECT_EQ(seenExactly[span.slot].second, span.greatest) << "greatest: " << seenExactly[span.slot].second.digits();
    }
    for (const ValueSpan& span : w.spans) {
      SCOPED_TRACE("value " + std::to_string(span.slot));
      if (!seen.count(span.slot)) {
        ADD_FAILURE() << "no problem admitted";
        continue;
      }
      const auto [least, greatest] = seen[span.slot];
      // An exact span must match both ends; otherwise the values seen must only lie within [least,
      // greatest].
      if (span.exact) {
        EXPECT_EQ(least, span.least) << "least";
        EXPECT_EQ(greatest, span.greatest) << "greatest";
      } else {
        EXPECT_GE(least, span.least);
        EXPECT_LE(greatest, span.greatest);
      }
    }
  }
}

// numbers(1, 25, 1, true) gives 1…9, 11…19 and 21…25.
std::vector<int> numbers(int from, int to, int step, bool skipTens) {
  std::vector<int> out;
  for (int x = from; x <= to; x += step) {
    if (!skipTens || x % 10 != 0) out.push_back(x);
  }
  return out;
}

// An empty `keep` accepts every pair, and the set drops pairs that repeat when the lists repeat
// values.
std::set<std::vector<Num>> pairsWhere(const std::vector<int>& firsts, const std::vector<int>& seconds,
                                      const std::function<bool(int a, int b)>& keep) {
  std::set<std::vector<Num>> pairs;
  for (int a : firsts) {
    for (int b : seconds) {
      if (!keep || keep(a, b)) pairs.insert({Num(a), Num(b)});
    }
  }
  return pairs;
}

void expectPrintSettings(const DrillProgram& program, const std::vector<ExpectedPrint>& windows) {
  for (const ExpectedPrint& e : windows) {
    SCOPED_TRACE(e.window);
    const PrintSettings& p = windowNamed(program, e.window).print;
    // title, header and layout are pointers, so the window must use the very objects the row
    // names.
    EXPECT_EQ(p.answerCount, e.answerCount);
    EXPECT_EQ(p.title, e.title);
    EXPECT_EQ(p.header, e.header);
    EXPECT_EQ(p.layout, e.layout);
    EXPECT_EQ(p.answersPerRow, e.answersPerRow);
    EXPECT_EQ(p.answerTextSizePt, e.answerTextSizePt);
    EXPECT_EQ(p.footerYMm, e.footerYMm);
    EXPECT_EQ(p.answerGap, e.answerGap);
    EXPECT_EQ(p.footerRule, e.footerRule);
    if (e.guard) {
      EXPECT_EQ(p.guard, *e.guard);
    }
    // These four settings are the same for every window and are not taken from the row.
    EXPECT_EQ(p.footerTextSizePt, 12);
    EXPECT_EQ(p.counterOffset, e.counterOffset);
    EXPECT_EQ(p.answerSheetTextSizePt, 15);
    EXPECT_EQ(p.answerSheetXMm, 35);
    EXPECT_EQ(p.answerSheetYMm, 25);
    EXPECT_EQ(p.answerSheetNote, e.answerSheetNote);
  }
}

}  // namespace drill::checks
