/*
 * Tests the fraction formatting and lookup helpers: the reducible-fraction tables against a gcd
 * brute force, isReducible looked up number for number, the 6-and-9 pair rule, how line() spaces
 * fractions, mixed numbers and problem numbers, the exact rows each blockRows pattern yields,
 * comparisonSign on three-way comparisons, and fractionBlock stacking a number over those rows.
 */
#include "drills/framework/core/fraction_rules.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <utility>

namespace drill {
namespace {

using Pairs = std::set<std::pair<int, int>>;

// An ordered set lets a table be compared with the brute force whatever its order; a pair listed
// twice collapses to one.
Pairs pairsOf(ReduciblePairs table) {
  Pairs pairs;
  for (const FractionPair& p : table) pairs.insert({p.numerator, p.denominator});
  return pairs;
}

// Every n/d with 2 ≤ n < d ≤ maxDenominator whose two numbers share a factor.
Pairs sharingAFactor(int maxDenominator) {
  Pairs pairs;
  // d starts at 3 because the smallest numerator is 2 and n must stay below d.
  for (int d = 3; d <= maxDenominator; ++d) {
    for (int n = 2; n < d; ++n) {
      // A gcd above 1 means a shared factor: gcd(6, 9) = 3 admits 6/9, while gcd(3, 7) = 1 skips
      // 3/7.
      if (std::gcd(n, d) > 1) pairs.insert({n, d});
    }
  }
  return pairs;
}

TEST(ReduciblePairTables, HoldTheReducibleProperFractionsOfTheirRange) {
  // Up to denominator 9 the brute force finds 9 pairs (2/4; 2/6, 3/6, 4/6; 2/8, 4/8, 6/8; 3/9,
  // 6/9), so the table of 8 is exactly those without 6/9.
  EXPECT_EQ(fractions::ReduciblePairTable.size(), 8u);
  EXPECT_EQ(fractions::ReduciblePairTableWithSixNinths.size(), 9u);
  EXPECT_EQ(fractions::ReduciblePairTableTo18.size(), 52u);
  EXPECT_EQ(fractions::ReduciblePairTableNumeratorTo9.size(), 39u);
  Pairs withoutSixNinths = sharingAFactor(9);
  withoutSixNinths.erase({6, 9});
  EXPECT_EQ(pairsOf(fractions::ReduciblePairTable), withoutSixNinths);
  EXPECT_EQ(pairsOf(fractions::ReduciblePairTableWithSixNinths), sharingAFactor(9));
  EXPECT_EQ(pairsOf(fractions::ReduciblePairTableTo18), sharingAFactor(18));
  // The numerator-to-9 table must equal the to-18 set with numerators 10 to 18 removed, leaving
  // the 39 it holds.
  Pairs numeratorsTo9 = sharingAFactor(18);
  std::erase_if(numeratorsTo9, [](const auto& p) { return p.first > 9; });
  EXPECT_EQ(pairsOf(fractions::ReduciblePairTableNumeratorTo9), numeratorsTo9);
}

TEST(ReduciblePairTables, RefuseOnlyWhatTheyHoldNumberForNumber) {
  struct Case {
    ReduciblePairs table;
    int numerator, denominator;
    bool reducible;
  };
  const ReduciblePairs eight = fractions::ReduciblePairTable, nine = fractions::ReduciblePairTableWithSixNinths,
                       to18 = fractions::ReduciblePairTableTo18, to9 = fractions::ReduciblePairTableNumeratorTo9;
  // Each case names its table, so one pair can be checked against two, as 6/9 and 10/15 are. Only
  // listed pairs count as reducible, so improper, zero-numerator and out-of-range pairs give false
  // even when they share a factor.
  const Case cases[] = {
      {.table = eight, .numerator = 6, .denominator = 9, .reducible = false},
      {.table = nine, .numerator = 6, .denominator = 9, .reducible = true},
      {.table = eight, .numerator = 6, .denominator = 8, .reducible = true},
      {.table = eight, .numerator = 8, .denominator = 6, .reducible = false},  // an improper fraction is never listed
      {.table = nine, .numerator = 8, .denominator = 4, .reducible = false},
      {.table = nine, .numerator = 4, .denominator = 8, .reducible = true},
      {.table = eight, .numerator = 3, .denominator = 7, .reducible = false},
      {.table = to18, .numerator = 6, .denominator = 15, .reducible = true},
      {.table = to18, .numerator = 7, .denominator = 14, .reducible = true},
      {.table = to18, .numerator = 16, .denominator = 18, .reducible = true},
      {.table = to18, .numerator = 11, .denominator = 18, .reducible = false},
      {.table = to18, .numerator = 9, .denominator = 20, .reducible = false},
      {.table = to18, .numerator = 10, .denominator = 20, .reducible = false},  // beyond the list
      {.table = nine, .numerator = 9, .denominator = 6, .reducible = false},
      {.table = nine, .numerator = 0, .denominator = 4, .reducible = false},
      {.table = to9, .numerator = 6, .denominator = 15, .reducible = true},
      {.table = to9, .numerator = 7, .denominator = 14, .reducible = true},
      {.table = to9, .numerator = 10, .denominator = 15, .reducible = false},  // numerators stop at 9
      {.table = to18, .numerator = 10, .denominator = 15, .reducible = true},
  };
  for (const Case& c : cases) {
    // The message gives the pair and the table size, which is what tells the four tables apart.
    EXPECT_EQ(isReducible(c.table, c.numerator, c.denominator), c.reducible)
        << c.numerator << "/" << c.denominator << " in a list of " << c.table.size();
  }
}

TEST(PairRuleSixAndNine, HoldsForSixAndNineInEitherOrderOnly) {
  // Only the unordered pair {6, 9} matches; equal numbers and other multiples of 3 do not.
  EXPECT_TRUE(areSixAndNine(6, 9));
  EXPECT_TRUE(areSixAndNine(9, 6));
  EXPECT_FALSE(areSixAndNine(6, 6));
  EXPECT_FALSE(areSixAndNine(9, 9));
  EXPECT_FALSE(areSixAndNine(3, 9));
  EXPECT_FALSE(areSixAndNine(6, 18));
}

TEST(FractionItems, ANumberTakesItsBlanksAndAMixedNumberTwoBeforeItsNumerator) {
  // A fraction gets one blank on each side; a mixed number has two blanks between its whole part
  // and numerator.
  EXPECT_EQ(line(Fraction{2, 7}), " 2 / 7 ");
  EXPECT_EQ(line(MixedNumber{2, 3, 7}), " 2  3 / 7 ");
  EXPECT_EQ(line(Fraction{12, 15}), " 12 / 15 ");
  // Items are joined by single blanks, and the problem number fills six characters, so ( 1 ) has a
  // leading blank and ( 10 ) does not.
  EXPECT_EQ(line(ProblemNumber{1}, Fraction{2, 7}, "+", Fraction{3, 7}, "=", Fraction{5, 7}),
            " ( 1 ) 2 / 7 + 3 / 7 = 5 / 7 ");
  EXPECT_EQ(line(ProblemNumber{10}, MixedNumber{2, 3, 7}, "+", MixedNumber{1, 6, 7}, "=", MixedNumber{4, 2, 7}),
            "( 10 ) 2  3 / 7 + 1  6 / 7 = 4  2 / 7 ");
}

// The rows exactly as the layouts need them, one case per pattern, and the shift of one
// character that a two-digit number makes.
TEST(BlockRows, PatternsGiveTheirExactRows) {
  struct Case {
    const char* pattern;
    BlockRows rows;
    const char* numerators;
    const char* middle;
    const char* denominators;
  };
  // Each case gives the rows as written, blanks included. Comparing 7/12 + 1/10 with 2/7 + 3/7
  // shows a two-digit number pushing later columns one to the right, while the wide triple starts
  // its two-digit denominators one column earlier.
  const Case cases[] = {
      {.pattern = "proper pair 2/7 + 3/7",
       .rows = blockRowsProperPair(2, 7, "＋", 3, 7),
       .numerators = "       2      3 ",
       .middle = "          ＋",
       .denominators = "       7      7 "},
      {.pattern = "proper pair 5/6 - 1/4",
       .rows = blockRowsProperPair(5, 6, "－", 1, 4),
       .numerators = "       5      1 ",
       .middle = "          －",
       .denominators = "       6      4 "},
      {.pattern = "proper pair with two-digit denominators",
       .rows = blockRowsProperPair(7, 12, "＋", 1, 10),
       .numerators = "       7      1 ",
       .middle = "          ＋",
       .denominators = "       12      10 "},
      {.pattern = "mixed pair 2 3/7 + 1 2/7",
       .rows = blockRowsMixedPair(2, 3, 7, "＋", 1, 2, 7),
       .numerators = "       3         2 ",
       .middle = "    2     ＋ 1 ",
       .denominators = "       7         7 "},
      {.pattern = "mixed pair 3 5/7 - 1 2/7",
       .rows = blockRowsMixedPair(3, 5, 7, "－", 1, 2, 7),
       .numerators = "       5         2 ",
       .middle = "    3     － 1 ",
       .denominators = "       7         7 "},
      {.pattern = "one and a fraction minus a fraction 1 2/7 - 5/7",
       .rows = blockRowsOneMinusProper(2, 5, 7),
       .numerators = "       2       5 ",
       .middle = "    1     －",
       .denominators = "       7       7 "},
      {.pattern = "whole minus mixed 5 - 2 3/7",
       .rows = blockRowsWholeMinusMixed(5, 2, 3, 7),
       .numerators = "               3 ",
       .middle = "     5 － 2 ",
       .denominators = "               7 "},
      {.pattern = "proper triple 1/2 + 1/3 + 1/9",
       .rows = blockRowsProperTriple(1, 2, "＋", 1, 3, "＋", 1, 9),
       .numerators = "       1      1      1 ",
       .middle = "          ＋     ＋",
       .denominators = "       2      3      9 "},
      {.pattern = "proper triple 1/6 - 1/2 + 4/9",
       .rows = blockRowsProperTriple(1, 6, "－", 1, 2, "＋", 4, 9),
       .numerators = "       1      1      4 ",
       .middle = "          －     ＋",
       .denominators = "       6      2      9 "},
      {.pattern = "wide proper triple 9/10 + 1/12 + 1/5",
       .rows = blockRowsProperTripleWide(9, 10, "＋", 1, 12, "＋", 1, 5),
       .numerators = "       9      1      1 ",
       .middle = "          ＋     ＋",
       .denominators = "      10     12     5 "},
      // After a one-digit second denominator the two-digit third keeps a fourth blank.
      {.pattern = "wide proper triple 9/10 + 1/2 + 4/15",
       .rows = blockRowsProperTripleWide(9, 10, "＋", 1, 2, "＋", 4, 15),
       .numerators = "       9      1      4 ",
       .middle = "          ＋     ＋",
       .denominators = "      10     2      15 "},
      {.pattern = "mixed triple 1 1/2 + 1 1/3 + 2 5/6",
       .rows = blockRowsMixedTriple(1, 1, 2, "＋", 1, 1, 3, 2, 5, 6),
       .numerators = "       1         1         5 ",
       .middle = "    1     ＋ 1     ＋ 2 ",
       .denominators = "       2         3         6 "},
      {.pattern = "3/12 to reduce",
       .rows = blockRowsSingleFraction(3, 12),
       .numerators = "          3 ",
       .middle = "",
       .denominators = "         12 "},
      {.pattern = "18/24 to reduce",
       .rows = blockRowsSingleFraction(18, 24),
       .numerators = "         18 ",
       .middle = "",
       .denominators = "         24 "},
      {.pattern = "2/3 against 3/5",
       .rows = blockRowsComparePair(2, 3, 3, 5),
       .numerators = "          2         3 ",
       .middle = "",
       .denominators = "          3         5 "},
      {.pattern = "1 1/3 against 5/4",
       .rows = blockRowsCompareMixedImproper(1, 1, 3, 5, 4),
       .numerators = "          1         5 ",
       .middle = "      1 ",
       .denominators = "          3         4 "},
      {.pattern = "2/3 and 1/5 to a common denominator",
       .rows = blockRowsCommonDenominatorPair(2, 3, 1, 5),
       .numerators = "          2  　 1 ",
       .middle = "       (             )",
       .denominators = "          3  ， 5 "},
      {.pattern = "one fraction, a decimal after the operator",
       .rows = blockRowsOneFraction(9, 3, "              ＋ .25 ", 9, 5),
       .numerators = "          3 ",
       .middle = "              ＋ .25 ",
       .denominators = "          5 "},
  };
  for (const Case& c : cases) {
    // Labels a failure with its pattern, since the row strings alone are hard to tell apart.
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(c.rows.numerators, c.numerators);
    EXPECT_EQ(c.rows.middle, c.middle);
    EXPECT_EQ(c.rows.denominators, c.denominators);
  }
}

// The sign between a left and a right value, in double precision or exact.
TEST(ComparisonSign, SaysWhichSideIsGreater) {
  // comparisonSign takes the ordering of left against right, so 0.5 <=> 0.4 is greater and gives
  // ＞; integer orderings work too.
  EXPECT_STREQ(comparisonSign(0.5 <=> 0.4), "＞");
  EXPECT_STREQ(comparisonSign(3 <=> 4), "＜");
  EXPECT_STREQ(comparisonSign(1.0 / 2 <=> 3.0 / 6), "＝");
  // 1/3 and 2/6 round to the same double, so the comparison sees exact equality.
  EXPECT_STREQ(comparisonSign(1.0 / 3 <=> 2.0 / 6), "＝") << "equal fractions give one double";
}

TEST(FractionBlock, IsTheNumberTheThreeRowsAndAnEmptyLine) {
  const BlockRows rows = blockRowsMixedPair(2, 3, 7, "＋", 1, 2, 7);
  // One block is five lines: the problem number, numerators, the middle row with whole parts and
  // operator, denominators, then an empty separator.
  EXPECT_EQ(fractionBlock(1, rows),
            (Lines{" ( 1 )", "       3         2 ", "    2     ＋ 1 ", "       7         7 ", ""}));
  // A two-digit number fills the same six characters without the leading blank.
  EXPECT_EQ(fractionBlock(12, rows).front(), "( 12 )");
}

}  // namespace
}  // namespace drill
