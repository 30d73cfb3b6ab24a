// The clean slate runs the reset steps that areas add to it.
#include "platform/testing/clean_slate.h"

#include <gtest/gtest.h>

namespace plat::testkit {
namespace {

int resetsSeen = 0;
void countReset() { ++resetsSeen; }

// Added, a step runs at once and then with every reset, once however often it was added.
TEST(CleanSlateResetSteps, RunOnceAtEachResetFromTheirAdding) {
  resetsSeen = 0;
  CleanSlate::addResetStep(&countReset);
  EXPECT_EQ(resetsSeen, 1);
  CleanSlate::addResetStep(&countReset);
  EXPECT_EQ(resetsSeen, 2) << "added again: run at once, kept once";
  { CleanSlate slate; }
  EXPECT_EQ(resetsSeen, 4) << "a clean slate resets when it begins and when it ends";
}

}  // namespace
}  // namespace plat::testkit
