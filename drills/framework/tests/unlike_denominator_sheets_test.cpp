#include "drills/framework/core/unlike_denominator_sheets.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <set>

#include "drills/framework/core/fraction_rules.h"
#include "drills/framework/tests/support/drill_test_support.h"
#include "drills/framework/tests/support/sheet_checks.h"

namespace drill {
namespace {

using Kind = UnlikeDenominatorSheet;

std::string nameOf(Kind kind) {
  switch (kind) {
    case Kind::ProperSum: return "ProperSum";
    case Kind::ProperSumAboveOne: return "ProperSumAboveOne";
    case Kind::MixedSum: return "MixedSum";
    case Kind::MixedSumWithCarry: return "MixedSumWithCarry";
    case Kind::ProperDifference: return "ProperDifference";
    case Kind::MixedDifference: return "MixedDifference";
    case Kind::MixedDifferenceWithBorrow: return "MixedDifferenceWithBorrow";
  }
  return "?";
}

constexpr Kind kKinds[] = {Kind::ProperSum,        Kind::ProperSumAboveOne, Kind::MixedSum,
                           Kind::MixedSumWithCarry, Kind::ProperDifference,  Kind::MixedDifference,
                           Kind::MixedDifferenceWithBorrow};

bool isProperAndUnlisted(int n, int d) {
  return n < d && !isReducible(fractions::ReduciblePairTable, n, d);
}

// The fractions (b, a, d, c) that the rules describe, worked out here with the least common
// multiple of the denominators: proper, off the list, L at most 32 and neither denominator,
// not 6 and 9; `keep` decides on the two numerators over L.
std::set<std::vector<Num>> fractionsWhere(const std::function<bool(int first, int second, int L)>& keep) {
  std::set<std::vector<Num>> kept;
  for (int b = 2; b <= 9; ++b) {
    for (int d = 2; d <= 9; ++d) {
      const int L = std::lcm(b, d);
      if (L > 32 || L == b || L == d || (b == 6 && d == 9) || (b == 9 && d == 6)) continue;
      for (int a = 1; a <= 9; ++a) {
        for (int c = 1; c <= 9; ++c) {
          if (isProperAndUnlisted(a, b) && isProperAndUnlisted(c, d) && keep(a * (L / b), c * (L / d), L)) {
            kept.insert({b, a, d, c});
          }
        }
      }
    }
  }
  return kept;
}

// The problems each sheet admits by its compared values (b, a, d, c), found by trying every
// draw, against the sets the rules describe and the counts of them; and the whole parts that
// go with them.
TEST(UnlikeDenominatorSheets, AdmitExactlyTheFractionsOfTheirRules) {
  struct Row {
    Kind kind;
    size_t count;
    std::function<bool(int first, int second, int L)> fractions;
    std::function<bool(int u, int w)> wholes;  // none: no whole parts
  };
  const auto below1 = [](int x, int y, int L) { return x + y < L; };
  const auto above1 = [](int x, int y, int L) { return x + y > L; };
  const auto positive = [](int x, int y, int) { return x > y; };
  const auto borrow = [](int x, int y, int) { return x < y; };
  const Row rows[] = {
      {.kind = Kind::ProperSum, .count = 90, .fractions = below1},
      {.kind = Kind::ProperSumAboveOne, .count = 92, .fractions = above1},
      {.kind = Kind::MixedSum, .count = 90, .fractions = below1, .wholes = [](int u, int w) { return u + w <= 9; }},
      {.kind = Kind::MixedSumWithCarry,
       .count = 92,
       .fractions = above1,
       .wholes = [](int u, int w) { return u + w <= 8; }},
      {.kind = Kind::ProperDifference, .count = 91, .fractions = positive},
      {.kind = Kind::MixedDifference, .count = 91, .fractions = positive, .wholes = [](int u, int w) { return w < u; }},
      {.kind = Kind::MixedDifferenceWithBorrow,
       .count = 91,
       .fractions = borrow,
       .wholes = [](int u, int w) { return w + 2 <= u; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(nameOf(row.kind));
    const SheetSpec sheet = unlikeDenominatorSheet(row.kind);
    EXPECT_EQ(sheet.count, 16);
    EXPECT_EQ(sheet.repeatKeys, (std::vector<int>{kUnlikeFirstDenominator, kUnlikeFirstNumerator,
                                                  kUnlikeSecondDenominator, kUnlikeSecondNumerator}));
    const auto admitted = checks::admissibleProblems(sheet);
    EXPECT_EQ(admitted.size(), row.count);
    EXPECT_EQ(admitted, fractionsWhere(row.fractions));
    std::set<std::pair<long long, long long>> wholes, expectedWholes;
    checks::forEachAdmittedDraw(sheet, [&](const Values& v) {
      const UnlikeDenominator x = unlikeDenominatorOf(v);
      wholes.insert({x.u, x.w});
    });
    if (row.wholes) {
      for (int u = 1; u <= 9; ++u) {
        for (int w = 1; w <= 9; ++w) {
          if (row.wholes(u, w)) expectedWholes.insert({u, w});
        }
      }
    } else {
      expectedWholes.insert({0, 0});
      EXPECT_EQ(sheet.operands.size(), 4u) << "no whole parts drawn";
    }
    EXPECT_EQ(wholes, expectedWholes);
  }
}

// Every answer stands over the common denominator, one of eleven, as computed: proper, never
// 0/L, and reducible only where 6/9 (off the list) meets 1/2.
TEST(UnlikeDenominatorSheets, AnswerOverTheCommonDenominatorAsComputed) {
  const std::set<long long> commonDenominators = {6, 10, 12, 14, 15, 18, 20, 21, 24, 28, 30};
  for (const Kind kind : kKinds) {
    SCOPED_TRACE(nameOf(kind));
    std::set<long long> seen;
    checks::forEachAdmittedDraw(unlikeDenominatorSheet(kind), [&](const Values& v) {
      const UnlikeDenominator x = unlikeDenominatorOf(v);
      seen.insert(x.L);
      const long long n = x.answerNumerator;
      EXPECT_GT(n, 0);
      EXPECT_LT(n, x.L);
      // The answer is the problem's value: u + w (or u − w) and a/b ± c/d over L.
      const bool sum = kind == Kind::ProperSum || kind == Kind::ProperSumAboveOne || kind == Kind::MixedSum ||
                       kind == Kind::MixedSumWithCarry;
      const long long whole = x.u + (sum ? x.w : -x.w);
      const long long numerator = x.a * x.L / x.b + (sum ? 1 : -1) * x.c * x.L / x.d;
      EXPECT_EQ((x.answerWhole - whole) * x.L + n, numerator) << x.b << " " << x.a << " " << x.d << " " << x.c;
      const bool sixNinthsAndAHalf = (x.a == 6 && x.b == 9 && x.c == 1 && x.d == 2) ||
                                     (x.a == 1 && x.b == 2 && x.c == 6 && x.d == 9);
      EXPECT_EQ(std::gcd(n, x.L) > 1, sixNinthsAndAHalf) << n << "/" << x.L;
    });
    EXPECT_EQ(seen, commonDenominators);
  }
}

// Draws in draw order b, a, d, c (and u, w).
TEST(UnlikeDenominatorSheets, RefuseTheEdgesTheirRulesExclude) {
  struct Case {
    Kind kind;
    std::vector<Num> draw;
    bool admitted;
  };
  const Case cases[] = {
      {.kind = Kind::ProperSum, .draw = {3, 2, 4, 1}, .admitted = true},    // 2/3 + 1/4 = 11/12
      {.kind = Kind::ProperSum, .draw = {2, 1, 4, 1}, .admitted = false},   // L is the denominator 4
      {.kind = Kind::ProperSum, .draw = {3, 1, 9, 2}, .admitted = false},   // L is 9
      {.kind = Kind::ProperSum, .draw = {5, 1, 8, 1}, .admitted = false},   // L 40 is above 32
      {.kind = Kind::ProperSum, .draw = {7, 1, 8, 1}, .admitted = false},   // L 56
      {.kind = Kind::ProperSum, .draw = {7, 1, 4, 1}, .admitted = true},    // L 28
      {.kind = Kind::ProperSum, .draw = {6, 1, 9, 1}, .admitted = false},   // 6 and 9
      {.kind = Kind::ProperSum, .draw = {9, 1, 6, 1}, .admitted = false},   // either way round
      {.kind = Kind::ProperSum, .draw = {3, 1, 3, 1}, .admitted = false},   // one denominator
      {.kind = Kind::ProperSum, .draw = {4, 2, 3, 1}, .admitted = false},   // 2/4 is listed
      {.kind = Kind::ProperSum, .draw = {3, 0, 4, 1}, .admitted = false},
      {.kind = Kind::ProperSum, .draw = {3, 4, 5, 1}, .admitted = false},   // 4/3 is not proper
      {.kind = Kind::ProperSumAboveOne, .draw = {9, 6, 2, 1}, .admitted = true},   // 6/9 is not listed
      {.kind = Kind::ProperSumAboveOne, .draw = {3, 2, 4, 1}, .admitted = false},  // below 1
      {.kind = Kind::MixedSum, .draw = {2, 1, 5, 2, 1, 1}, .admitted = true},
      {.kind = Kind::MixedSum, .draw = {2, 1, 5, 2, 5, 4}, .admitted = true},   // whole sum 9
      {.kind = Kind::MixedSum, .draw = {2, 1, 5, 2, 5, 5}, .admitted = false},  // whole sum 10
      {.kind = Kind::MixedSum, .draw = {2, 1, 5, 2, 0, 5}, .admitted = false},
      {.kind = Kind::MixedSumWithCarry, .draw = {3, 2, 4, 3, 1, 2}, .admitted = true},
      {.kind = Kind::MixedSumWithCarry, .draw = {3, 2, 4, 3, 5, 3}, .admitted = true},   // 8 + the carry
      {.kind = Kind::MixedSumWithCarry, .draw = {3, 2, 4, 3, 5, 4}, .admitted = false},  // 9 + the carry
      {.kind = Kind::MixedSumWithCarry, .draw = {3, 2, 4, 1, 1, 2}, .admitted = false},  // no carry
      {.kind = Kind::ProperDifference, .draw = {7, 6, 4, 3}, .admitted = true},   // 6/7 − 3/4 = 3/28
      {.kind = Kind::ProperDifference, .draw = {4, 3, 7, 6}, .admitted = false},  // below 0
      {.kind = Kind::MixedDifference, .draw = {4, 3, 3, 1, 9, 1}, .admitted = true},  // any u − w above 0
      {.kind = Kind::MixedDifference, .draw = {4, 3, 3, 1, 3, 3}, .admitted = false},
      {.kind = Kind::MixedDifference, .draw = {3, 1, 4, 3, 3, 1}, .admitted = false},  // a borrow
      {.kind = Kind::MixedDifferenceWithBorrow, .draw = {2, 1, 7, 4, 6, 4}, .admitted = true},
      {.kind = Kind::MixedDifferenceWithBorrow, .draw = {2, 1, 9, 6, 3, 1}, .admitted = true},   // 15/18
      {.kind = Kind::MixedDifferenceWithBorrow, .draw = {2, 1, 7, 4, 6, 5}, .admitted = false},  // no whole left
      {.kind = Kind::MixedDifferenceWithBorrow, .draw = {7, 4, 2, 1, 6, 4}, .admitted = false},  // no borrow
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checks::admits(unlikeDenominatorSheet(c.kind), c.draw), c.admitted)
        << nameOf(c.kind) << " " << ::testing::PrintToString(c.draw);
  }
}

}  // namespace
}  // namespace drill
