/*
 * Tests Num's decimal values: exact sums, products and comparisons, digits() text with no zero
 * before the point, floor, and the two quotients.
 */
#include <gtest/gtest.h>

#include "drills/problem_file/num.h"

namespace drill {
namespace {

TEST(Num, DecimalArithmeticIsExact) {
  const Num tenth = Num::decimal(1, 1);
  EXPECT_EQ(tenth * 3, Num::decimal(3, 1));
  // Ten tenths times three make exactly 3, where the double 0.1 * 30 gives 3.0000000000000004.
  EXPECT_EQ(tenth * 30, Num(3));
  EXPECT_EQ(Num::decimal(7, 1) + Num::decimal(3, 1), Num(1));
  EXPECT_EQ(Num::decimal(85, 2) - Num::decimal(35, 2), Num::decimal(5, 1));
  EXPECT_LT(Num::decimal(99, 2), Num(1));
  // 53 hundred million exceeds the largest 32-bit int, so Num holds it.
  EXPECT_GT(Num(100000000) * 53, Num(2147483647));
}

TEST(Num, DigitsHaveNoZeroBeforeThePoint) {
  const std::pair<Num, const char*> cases[] = {
      {Num(0), "0"},
      {Num(7655), "7655"},
      {Num::decimal(37, 1), "3.7"},
      {Num::decimal(85, 2), ".85"},
      {Num::decimal(-5, 1), "-.5"},
      {Num::decimal(105, 3), ".105"},
      {Num::decimal(2000, 3), "2"},
      {Num(100000000) * 53, "5300000000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(value.digits(), text);
}

TEST(Num, IntegerPartsAndQuotients) {
  EXPECT_EQ(Num::decimal(37, 1).floor(), 3);
  // floor goes down: -.5 gives -1, not 0.
  EXPECT_EQ(Num::decimal(-5, 1).floor(), -1);
  EXPECT_EQ(intQuotient(Num(840), Num(20)), 42);
  // The remainder is dropped: 59 / 10 gives 5.
  EXPECT_EQ(intQuotient(Num(59), Num(10)), 5);
  EXPECT_EQ(exactQuotient(Num(235), Num::decimal(5, 1)), Num(470));
  EXPECT_EQ(exactQuotient(Num(1), Num(8)), Num::decimal(125, 3));
  // One third has no finite decimal, so exactQuotient returns a value that tests false, as it does
  // for division by zero.
  EXPECT_FALSE(exactQuotient(Num(1), Num(3)));
  EXPECT_FALSE(exactQuotient(Num(1), Num(0)));
}

}  // namespace
}  // namespace drill
