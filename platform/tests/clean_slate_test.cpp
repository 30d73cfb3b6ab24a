// The test kit itself: the clean slate runs the reset steps that areas add to it, and a path
// quoted for the shell reaches the shell as it is.
#include "platform/testing/clean_slate.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"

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

// The folders of the tests' disk images may hold any character; a quote must not end the
// quoting, nor "$" or "`" start a substitution.
TEST(ShellQuoted, HandsThePathToTheShellAsItIs) {
  for (const std::string path : {"/tmp/plain", "/tmp/it's here", "/tmp/''", "/tmp/$HOME `id` \\ \"x\" ;"}) {
    EXPECT_EQ(runCommand("printf %s " + shellQuoted(path)), path);
  }
}

}  // namespace
}  // namespace plat::testkit
