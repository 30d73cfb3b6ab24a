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

}  // namespace
}  // namespace plat
