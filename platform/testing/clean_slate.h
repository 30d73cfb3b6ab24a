#pragma once
// A test's clean start: every hook and override of the platform layer taken away, both when
// the test begins and when it ends (also after a failed check), so that no test sees what
// another left behind.

#include <gtest/gtest.h>

namespace plat::testkit {

// Resets the message hook and the program title, the printer and font dialog hooks, the
// injected clock, the program folder, the injected file faults, the back-end override and
// the system printer, PLOVANA_PDF_DIR and PLOVANA_PRINT_LOG, and the process's printer (no
// open job, its starting state, jobs counted from 1); then the reset steps that areas added.
class CleanSlate {
 public:
  CleanSlate() { reset(); }
  ~CleanSlate() { reset(); }
  CleanSlate(const CleanSlate&) = delete;
  CleanSlate& operator=(const CleanSlate&) = delete;
  static void reset();

  // The reset of a hook that an area of the suite keeps itself (the platform knows no area).
  // The area's test fixtures add theirs, so that it runs wherever they are linked: it runs at
  // once, then with every reset of the process. A step added again is kept once.
  using ResetStep = void (*)();
  static void addResetStep(ResetStep step);
};

// A GoogleTest fixture with a clean slate.
class PlatformTest : public ::testing::Test {
 private:
  CleanSlate slate_;
};

}  // namespace plat::testkit
