/*
 * Checks each same-denominator sheet kind against the rules it is meant to follow. The first test
 * tries every draw through the checks helpers and compares the admitted repeat-key tuples and
 * whole parts with sets built straight from each rule. The other tests pin single edge draws, the
 * repeat-key slots, the exact answer and block text, and properties of sampled generated sheets.
 * nameOf only labels traces and failure messages.
 */
#include "drills/framework/core/same_denominator_sheets.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "drills/framework/tests/support/drill_test_support.h"
#include "drills/framework/tests/support/sheet_checks.h"

namespace drill {
namespace {

using Kind = SameDenominatorSheet;

// Gives each kind a readable trace label; the switch has no default, so a new enumerator without a
// case falls through to "?".
std::string nameOf(Kind kind) {
  switch (kind) {
    case Kind::ProperSum: return "ProperSum";
    case Kind::ImproperSum: return "ImproperSum";
    case Kind::MixedSum: return "MixedSum";
    case Kind::MixedSumWithCarry: return "MixedSumWithCarry";
    case Kind::ProperDifference: return "ProperDifference";
    case Kind::MixedDifference: return "MixedDifference";
    case Kind::OneAndFractionMinusProper: return "OneAndFractionMinusProper";
    case Kind::WholeMinusMixed: return "WholeMinusMixed";
  }
  return "?";
}

using Tuples = std::set<std::vector<Num>>;

// The tuples (x, y, z) of digits 1 to 9 that `keep` accepts.
Tuples digitTriples(const std::function<bool(int, int, int)>& keep) {
  // Walks all 729 digit triples and keeps the accepted ones in a set of Num vectors, so they
  // compare directly with checks::admissibleProblems. For a + c < d this yields 84: the sum s = a
  // + c has s − 1 splits and 9 − s denominators, and 1·7 + 2·6 + … + 7·1 = 84.
  Tuples tuples;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      for (int z = 1; z <= 9; ++z) {
        if (keep(x, y, z)) tuples.insert({x, y, z});
      }
    }
  }
  return tuples;
}

// The problems each sheet admits, by the values its repeat test compares ((a, c, d), or
// (W, a, d) on W − w a/d), found by trying every draw, against the sets the sheets' rules
// describe; and the whole parts that go with them.
TEST(SameDenominatorSheets, AdmitExactlyTheFractionsOfTheirRules) {
  // `count` restates `keys.size()` so that a wrong set also shows as a plain size mismatch; an
  // empty `wholes` means the sheet draws no whole parts.
  struct Row {
    Kind kind;
    size_t count;
    Tuples keys;
    std::function<bool(int u, int w)> wholes;  // none: no whole parts
  };
  // Each count follows from its rule. Distinct c < a < d is C(9,3) = 84, and a < c < d is the
  // same. Proper a, c with a + c > d gives (d − 1)(d − 2)/2, which sums to 84 over d = 2…9. W ≥ 3
  // (7 values) times the 36 pairs a < d gives 252.
  const Row rows[] = {
      {.kind = Kind::ProperSum, .count = 84, .keys = digitTriples([](int a, int c, int d) { return a + c < d; })},
      {.kind = Kind::ImproperSum,
       .count = 84,
       .keys = digitTriples([](int a, int c, int d) { return a < d && c < d && a + c > d; })},
      {.kind = Kind::MixedSum,
       .count = 84,
       .keys = digitTriples([](int a, int c, int d) { return a + c < d; }),
       .wholes = [](int u, int w) { return u + w <= 9; }},
      {.kind = Kind::MixedSumWithCarry,
       .count = 84,
       .keys = digitTriples([](int a, int c, int d) { return a < d && c < d && a + c > d; }),
       .wholes = [](int u, int w) { return u + w <= 8; }},
      {.kind = Kind::ProperDifference,
       .count = 84,
       .keys = digitTriples([](int a, int c, int d) { return c < a && a < d; })},
      {.kind = Kind::MixedDifference,
       .count = 84,
       .keys = digitTriples([](int a, int c, int d) { return c < a && a < d; }),
       .wholes = [](int u, int w) { return w < u; }},
      {.kind = Kind::OneAndFractionMinusProper,
       .count = 84,
       .keys = digitTriples([](int a, int c, int d) { return a < c && c < d; })},
      {.kind = Kind::WholeMinusMixed,
       .count = 252,
       .keys = digitTriples([](int W, int a, int d) { return W >= 3 && a < d; })},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(nameOf(row.kind));
    const SheetSpec sheet = sameDenominatorSheet(row.kind);
    // Every sheet kind holds 16 problems.
    EXPECT_EQ(sheet.count, 16);
    const Tuples admitted = checks::admissibleProblems(sheet);
    EXPECT_EQ(admitted.size(), row.count);
    EXPECT_EQ(admitted, row.keys);
    // Whole parts are gathered separately because the repeat keys leave them out, so the key sets
    // alone could not show a wrong whole-part rule.
    std::set<std::pair<long long, long long>> wholes, expectedWholes;
    checks::forEachAdmittedDraw(sheet, [&](const Values& v) {
      const SameDenominator x = sameDenominatorOf(v);
      // On W − w a/d, c is fixed at 0 and w runs from 1 to W − 2. For W = 5, w may be 1, 2 or 3,
      // which always leaves a whole part in the answer.
      if (row.kind == Kind::WholeMinusMixed) {
        EXPECT_EQ(x.c, 0);
        EXPECT_GE(x.w, 1);
        EXPECT_LE(x.w, x.u - 2);
        return;
      }
      // u and w are floored to plain integers for the set. Sheets without whole parts record (0,
      // 0) here.
      wholes.insert({x.u.floor(), x.w.floor()});
    });
    // The whole-minus-mixed checks were already made per draw above, so the pair comparison is
    // skipped for that kind.
    if (row.kind == Kind::WholeMinusMixed) continue;
    // The expected pairs range over 1…9 for each whole part. The carry sheet stops at u + w ≤ 8
    // because the carried 1 brings the total to at most 9, e.g. 5 + 3 + 1.
    if (row.wholes) {
      for (int u = 1; u <= 9; ++u) {
        for (int w = 1; w <= 9; ++w) {
          if (row.wholes(u, w)) expectedWholes.insert({u, w});
        }
      }
    } else {
      // A sheet without whole parts must record only (0, 0) and must draw just its three operands,
      // a, c and d.
      expectedWholes.insert({0, 0});
      EXPECT_EQ(sheet.operands.size(), 3u) << "no whole parts drawn";
    }
    EXPECT_EQ(wholes, expectedWholes);
  }
}

// Draws in draw order: a, c, d (and u, w); on W − w a/d a, (c fixed 0), d, W, w.
TEST(SameDenominatorSheets, RefuseTheEdgesTheirRulesExclude) {
  struct Case {
    Kind kind;
    std::vector<Num> draw;
    bool admitted;
  };
  const Case cases[] = {
      {.kind = Kind::ProperSum, .draw = {1, 1, 3}, .admitted = true},  // the smallest denominator
      {.kind = Kind::ProperSum, .draw = {1, 1, 2}, .admitted = false},  // a sum of 1
      {.kind = Kind::ProperSum, .draw = {0, 2, 5}, .admitted = false},
      {.kind = Kind::ProperSum, .draw = {2, 2, 4}, .admitted = false},  // 4/4
      {.kind = Kind::ProperSum, .draw = {2, 4, 8}, .admitted = true},   // answered 6/8, not reduced
      {.kind = Kind::ImproperSum, .draw = {2, 2, 3}, .admitted = true},
      {.kind = Kind::ImproperSum, .draw = {3, 4, 7}, .admitted = false},  // exactly 1
      {.kind = Kind::ImproperSum, .draw = {5, 4, 7}, .admitted = true},
      {.kind = Kind::ImproperSum, .draw = {7, 4, 7}, .admitted = false},  // 7/7 is not proper
      {.kind = Kind::MixedSum, .draw = {3, 2, 7, 2, 1}, .admitted = true},
      {.kind = Kind::MixedSum, .draw = {3, 2, 7, 5, 4}, .admitted = true},   // whole sum 9
      {.kind = Kind::MixedSum, .draw = {3, 2, 7, 5, 5}, .admitted = false},  // whole sum 10
      {.kind = Kind::MixedSum, .draw = {3, 2, 7, 0, 5}, .admitted = false},
      {.kind = Kind::MixedSumWithCarry, .draw = {3, 6, 7, 2, 1}, .admitted = true},
      {.kind = Kind::MixedSumWithCarry, .draw = {3, 6, 7, 5, 3}, .admitted = true},   // 8 + the carry
      {.kind = Kind::MixedSumWithCarry, .draw = {3, 6, 7, 5, 4}, .admitted = false},  // 9 + the carry
      {.kind = Kind::MixedSumWithCarry, .draw = {3, 4, 7, 2, 1}, .admitted = false},  // fractions make 1
      {.kind = Kind::ProperDifference, .draw = {5, 2, 7}, .admitted = true},
      {.kind = Kind::ProperDifference, .draw = {3, 3, 7}, .admitted = false},  // equal fractions
      {.kind = Kind::ProperDifference, .draw = {2, 5, 7}, .admitted = false},
      {.kind = Kind::MixedDifference, .draw = {5, 2, 7, 3, 1}, .admitted = true},
      {.kind = Kind::MixedDifference, .draw = {2, 5, 7, 3, 1}, .admitted = false},  // a borrow
      {.kind = Kind::MixedDifference, .draw = {5, 2, 7, 3, 3}, .admitted = false},  // no whole part left
      {.kind = Kind::MixedDifference, .draw = {5, 2, 7, 1, 3}, .admitted = false},
      {.kind = Kind::OneAndFractionMinusProper, .draw = {2, 5, 7}, .admitted = true},
      {.kind = Kind::OneAndFractionMinusProper, .draw = {5, 2, 7}, .admitted = false},  // no borrow
      {.kind = Kind::OneAndFractionMinusProper, .draw = {4, 4, 7}, .admitted = false},  // difference 1
      {.kind = Kind::WholeMinusMixed, .draw = {3, 0, 7, 5, 2}, .admitted = true},
      {.kind = Kind::WholeMinusMixed, .draw = {3, 0, 7, 3, 1}, .admitted = true},   // the smallest minuend
      {.kind = Kind::WholeMinusMixed, .draw = {3, 0, 7, 3, 2}, .admitted = false},  // no whole part left
      {.kind = Kind::WholeMinusMixed, .draw = {3, 0, 7, 5, 0}, .admitted = false},
      {.kind = Kind::WholeMinusMixed, .draw = {7, 0, 7, 5, 2}, .admitted = false},  // a/d must be proper
  };
  // Each draw is tested on its own through checks::admits. The failure message prints the kind and
  // the draw, since the cases share no trace.
  for (const Case& c : cases) {
    EXPECT_EQ(checks::admits(sameDenominatorSheet(c.kind), c.draw), c.admitted)
        << nameOf(c.kind) << " " << ::testing::PrintToString(c.draw);
  }
}

// The repeat keys are slot indices. Two problems that differ only in their whole parts therefore
// count as repeats. On W − w a/d, kWholeU takes the place of the numerator c, which is fixed at 0
// there.
TEST(SameDenominatorSheets, RepeatTestComparesTheFractionsNotTheWholeParts) {
  for (const Kind kind : {Kind::ProperSum, Kind::ImproperSum, Kind::MixedSum, Kind::MixedSumWithCarry,
                          Kind::ProperDifference, Kind::MixedDifference, Kind::OneAndFractionMinusProper}) {
    EXPECT_EQ(sameDenominatorSheet(kind).repeatKeys, (std::vector<int>{kNumeratorA, kNumeratorC, kDenominator}))
        << nameOf(kind);
  }
  EXPECT_EQ(sameDenominatorSheet(Kind::WholeMinusMixed).repeatKeys,
            (std::vector<int>{kWholeU, kNumeratorA, kDenominator}));
}

// The answer line and the five block lines, byte for byte.
TEST(SameDenominatorSheets, WriteTheirAnswerLinesAndBlocks) {
  // `i` is the problem number written into the label. `block` is the five printed lines: label,
  // numerators, whole parts with the operator, denominators, and a blank separator.
  struct Case {
    Kind kind;
    std::vector<Num> draw;
    int i;
    std::string answer;
    Lines block;
  };
  // The label is padded to six characters, " ( 1 )" against "( 10 )". Answers are left unreduced,
  // as in 4/8. With a carry, 3/7 + 6/7 = 9/7 turns 2 + 1 into 4 and leaves 2/7. On 5 − 2 3/7 the
  // fraction becomes 7 − 3 = 4 sevenths and the whole part 5 − 1 − 2 = 2.
  const Case cases[] = {
      {.kind = Kind::ProperSum,
       .draw = {2, 3, 7},
       .i = 1,
       .answer = " ( 1 ) 2 / 7 + 3 / 7 = 5 / 7 ",
       .block = {" ( 1 )", "       2      3 ", "          ＋", "       7      7 ", ""}},
      {.kind = Kind::ImproperSum,
       .draw = {5, 4, 7},
       .i = 1,
       .answer = " ( 1 ) 5 / 7 + 4 / 7 = 9 / 7 ",
       .block = {" ( 1 )", "       5      4 ", "          ＋", "       7      7 ", ""}},
      {.kind = Kind::MixedSum,
       .draw = {3, 2, 7, 2, 1},
       .i = 1,
       .answer = " ( 1 ) 2  3 / 7 + 1  2 / 7 = 3  5 / 7 ",
       .block = {" ( 1 )", "       3         2 ", "    2     ＋ 1 ", "       7         7 ", ""}},
      {.kind = Kind::MixedSumWithCarry,
       .draw = {3, 6, 7, 2, 1},
       .i = 10,
       .answer = "( 10 ) 2  3 / 7 + 1  6 / 7 = 4  2 / 7 ",
       .block = {"( 10 )", "       3         6 ", "    2     ＋ 1 ", "       7         7 ", ""}},
      {.kind = Kind::ProperDifference,
       .draw = {5, 2, 7},
       .i = 1,
       .answer = " ( 1 ) 5 / 7 - 2 / 7 = 3 / 7 ",
       .block = {" ( 1 )", "       5      2 ", "          －", "       7      7 ", ""}},
      {.kind = Kind::ProperDifference,
       .draw = {7, 3, 8},
       .i = 16,
       .answer = "( 16 ) 7 / 8 - 3 / 8 = 4 / 8 ",
       .block = {"( 16 )", "       7      3 ", "          －", "       8      8 ", ""}},
      {.kind = Kind::MixedDifference,
       .draw = {5, 2, 7, 3, 1},
       .i = 1,
       .answer = " ( 1 ) 3  5 / 7 - 1  2 / 7 = 2  3 / 7 ",
       .block = {" ( 1 )", "       5         2 ", "    3     － 1 ", "       7         7 ", ""}},
      {.kind = Kind::OneAndFractionMinusProper,
       .draw = {2, 5, 7},
       .i = 1,
       .answer = " ( 1 ) 1 2 / 7 - 5 / 7 = 4 / 7 ",
       .block = {" ( 1 )", "       2       5 ", "    1     －", "       7       7 ", ""}},
      {.kind = Kind::OneAndFractionMinusProper,
       .draw = {2, 5, 7},
       .i = 12,
       .answer = "( 12 ) 1 2 / 7 - 5 / 7 = 4 / 7 ",
       .block = {"( 12 )", "       2       5 ", "    1     －", "       7       7 ", ""}},
      {.kind = Kind::WholeMinusMixed,
       .draw = {3, 0, 7, 5, 2},
       .i = 1,
       .answer = " ( 1 ) 5 - 2  3 / 7 = 2  4 / 7 ",
       .block = {" ( 1 )", "               3 ", "     5 － 2 ", "               7 ", ""}},
      {.kind = Kind::WholeMinusMixed,
       .draw = {2, 0, 4, 4, 1},
       .i = 2,
       .answer = " ( 2 ) 4 - 1  2 / 4 = 2  2 / 4 ",
       .block = {" ( 2 )", "               2 ", "     4 － 1 ", "               4 ", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.kind) + " " + c.answer);
    const SheetSpec sheet = sameDenominatorSheet(c.kind);
    // ASSERT rather than EXPECT, so that values are never derived from a draw the sheet refuses.
    ASSERT_TRUE(checks::admits(sheet, c.draw));
    const Values v = checks::valuesOf(sheet, c.draw);
    EXPECT_EQ(sheet.answer(v, c.i), Lines{c.answer});
    EXPECT_EQ(sheet.problem(v, c.i), c.block);
  }
}

// Over many sheets no answer is a whole number or ends in 0/d: the fraction part of every
// answer is proper and not 0, and improper only on the improper-sum sheet.
TEST(SameDenominatorSheets, AnswersKeepAProperNonZeroFractionButOnTheImproperSheet) {
  // The whole-minus-mixed kind is included here, unlike the repeat-key loop above.
  for (const Kind kind : {Kind::ProperSum, Kind::ImproperSum, Kind::MixedSum, Kind::MixedSumWithCarry,
                          Kind::ProperDifference, Kind::MixedDifference, Kind::OneAndFractionMinusProper,
                          Kind::WholeMinusMixed}) {
    SCOPED_TRACE(nameOf(kind));
    const SheetSpec sheet = sameDenominatorSheet(kind);
    // Each sample generates a whole sheet, so the 16-problem count, the 16 answer lines and the 80
    // block lines (16 × 5) are all checked together.
    for (const GeneratedSheet& s : checks::sampleSheets(sheet, 30)) {
      ASSERT_EQ(s.problems.size(), 16u);
      EXPECT_EQ(s.answerPart.size(), 16u);
      EXPECT_EQ(s.problemPart.size(), 80u);
      std::set<std::vector<Num>> keys;
      for (const Values& v : s.problems) {
        const SameDenominator x = sameDenominatorOf(v);
        // answerNumerator is the numerator left over after any whole part, so 0 here would mean an
        // answer such as 3 0/7.
        EXPECT_GT(x.answerNumerator, 0);
        if (kind == Kind::ImproperSum) {
          // Strictly greater, because an improper sum of exactly 1 (for example 3/7 + 4/7) is
          // refused.
          EXPECT_GT(x.answerNumerator, x.d);
        } else {
          EXPECT_LT(x.answerNumerator, x.d);
        }
        std::vector<Num> key;
        // The key is built from the same slots that the sheet's repeat test compares, so 16
        // distinct keys means no fraction triple appears twice on one sheet.
        for (int slot : sheet.repeatKeys) key.push_back(v[static_cast<size_t>(slot)]);
        keys.insert(key);
      }
      EXPECT_EQ(keys.size(), 16u) << "no fractions twice on a sheet";
    }
  }
}

}  // namespace
}  // namespace drill
