#include "drills/framework/tests/support/sheet_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "drills/framework/tests/support/drill_test_support.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill::checks {
namespace {

std::string operandText(const std::vector<Num>& operands) {
  std::string text;
  for (const Num& n : operands) text += (text.empty() ? "" : ", ") + n.digits();
  return text;
}

bool canDraw(const Operand& op, Num value) {
  if (op.fixed) return value == *op.fixed;
  // k × Int(m × r) gives k × 0 … k × (m − 1).
  const auto quotient = exactQuotient(value, op.k);
  return quotient && quotient->isWhole() && quotient->floor() >= 0 && quotient->floor() < op.m;
}

}  // namespace

Values valuesOf(const SheetSpec& sheetSpec, const std::vector<Num>& operands) {
  Values v{};
  std::copy(operands.begin(), operands.end(), v.begin());
  if (sheetSpec.derive) sheetSpec.derive(v);
  return v;
}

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
    EXPECT_EQ(sheetSpec.answer(v, e.i), splitLines(e.answer)) << e.window << ": " << operandText(e.operands);
    EXPECT_EQ(sheetSpec.problem(v, e.i), splitLines(e.problem)) << e.window << ": " << operandText(e.operands);
  }
}

void forEachAdmittedDraw(const SheetSpec& sheetSpec, const std::function<void(const Values&)>& visit) {
  const size_t n = sheetSpec.operands.size();
  std::vector<long long> counter(n, 0);
  while (true) {
    Values v{};
    for (size_t j = 0; j < n; ++j) {
      const Operand& op = sheetSpec.operands[j];
      v[j] = op.fixed ? *op.fixed : op.k * Num(counter[j]);
    }
    if (sheetSpec.derive) sheetSpec.derive(v);
    if (!sheetSpec.rules || sheetSpec.rules(v)) visit(v);
    size_t j = 0;
    for (; j < n; ++j) {
      const Operand& op = sheetSpec.operands[j];
      if (!op.fixed && ++counter[j] < op.m) break;
      counter[j] = 0;
    }
    if (j == n) break;
  }
}

void expectAdmissible(const DrillProgram& program, const std::vector<Admissible>& windows,
                      const std::vector<int>& repeatKeys) {
  for (const Admissible& w : windows) {
    SCOPED_TRACE(w.window);
    const SheetSpec& sheetSpec = windowNamed(program, w.window).sheet;
    if (!repeatKeys.empty()) {
      EXPECT_EQ(sheetSpec.repeatKeys, repeatKeys) << "the values the repeat test compares";
    }
    EXPECT_EQ(admissibleProblems(sheetSpec).size(), w.problems);
    if (w.spans.empty() && !w.each && w.exactSpans.empty() && !w.eachValues) continue;
    std::map<int, std::pair<long long, long long>> seen;  // slot → least, greatest
    std::map<int, std::pair<Num, Num>> seenExactly;
    size_t failures = 0;
    forEachAdmittedDraw(sheetSpec, [&](const Values& v) {
      for (const ExactSpan& span : w.exactSpans) {
        const Num x = v[static_cast<size_t>(span.slot)];
        const auto [at, fresh] = seenExactly.try_emplace(span.slot, x, x);
        at->second = {std::min(at->second.first, x), std::max(at->second.second, x)};
      }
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

std::vector<int> numbers(int from, int to, int step, bool skipTens) {
  std::vector<int> out;
  for (int x = from; x <= to; x += step) {
    if (!skipTens || x % 10 != 0) out.push_back(x);
  }
  return out;
}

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
    EXPECT_EQ(p.footerTextSizePt, 12);
    EXPECT_EQ(p.counterOffset, e.counterOffset);
    EXPECT_EQ(p.answerSheetTextSizePt, 15);
    EXPECT_EQ(p.answerSheetXMm, 35);
    EXPECT_EQ(p.answerSheetYMm, 25);
    EXPECT_EQ(p.answerSheetNote, e.answerSheetNote);
  }
}

}  // namespace drill::checks
