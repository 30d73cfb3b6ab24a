#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/testing/clean_slate.h"
#include "platform/time/clock.h"

namespace plat {
namespace {

using Clock = testkit::PlatformTest;

TEST_F(Clock, TimeOfDayIsHhMmSsAndCanBeInjected) {
  EXPECT_TRUE(std::regex_match(timeOfDay(), std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]")));
  setTimeOfDaySource([] { return std::string("09:05:07"); });
  EXPECT_EQ(timeOfDay(), "09:05:07");
}

TEST(Random, SameSeedSameSequenceAndValuesInUnitInterval) {
  Random a(507), b(507), c(508);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const float r = a.next();
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 1.0f);
    EXPECT_EQ(r, b.next());
    differs |= r != c.next();
  }
  EXPECT_TRUE(differs);
}

TEST(Random, CoversEveryDigitPair) {
  // Sheets that accept few draws need every combination of two digits to come up.
  Random random(1);
  std::set<int> pairs;
  for (int i = 0; i < 5000; ++i) {
    const int a = static_cast<int>(10 * random.next());
    const int b = static_cast<int>(10 * random.next());
    pairs.insert(a * 10 + b);
  }
  EXPECT_EQ(pairs.size(), 100u);
}

TEST(Random, WholeNumbersBelowNAreInRangeAndUnbiased) {
  Random random(9);
  std::set<uint32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const uint32_t x = random.below(7);
    EXPECT_LT(x, 7u);
    seen.insert(x);
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(random.below(1), 0u);
  // With n = 3 × 2^30 a plain remainder of a 32-bit output would fall below 2^30 half the
  // time instead of a third of the time.
  const uint32_t n = 3u << 30;
  int low = 0;
  const int draws = 30000;
  for (int i = 0; i < draws; ++i) {
    const uint32_t x = random.below(n);
    EXPECT_LT(x, n);
    low += x < (1u << 30);
  }
  EXPECT_NEAR(static_cast<double>(low) / draws, 1.0 / 3, 0.03);
}

}  // namespace
}  // namespace plat
