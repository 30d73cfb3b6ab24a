// The start-up entry: what every program gets before its own steps, the lock taken first,
// and the program running until its last window closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "platform/app/run_program.h"
#include "platform/print/printer.h"
#include "platform/testing/clean_slate.h"
#include "platform/ui/process.h"

namespace plat {
namespace {
namespace fs = std::filesystem;

class RunProgram : public testkit::PlatformTest {
 protected:
  ~RunProgram() override { QApplication::setFont(savedFont_); }
  int run(const ProgramStart& start) {
    char name[] = "prog";
    char* argv[] = {name, nullptr};
    return runProgram(1, argv, start);
  }
  const std::string lockName = "plovana-test-start-" + std::to_string(::getpid());

 private:
  QFont savedFont_ = QApplication::font();
};

TEST_F(RunProgram, EveryProgramGetsTheControlFontTheSystemPrinterAndAnchoredOutput) {
  // Before: no destination for a job at all.
  EXPECT_THROW(openJobBackend(JobInfo{.jobNumber = 1, .program = "prog"}), PrintError);
  setenv("PLOVANA_PRINT_LOG", "print.log", 1);
  EXPECT_EQ(run({.firstWindow = [](const ui::SingleInstanceLock*) { return nullptr; }}), 0);
  EXPECT_EQ(QApplication::font().family(), "IPAPGothic");
  EXPECT_EQ(QApplication::font().pointSize(), 9);
  EXPECT_EQ(fs::path(std::getenv("PLOVANA_PRINT_LOG")), fs::current_path() / "print.log");
  // The system printer takes the jobs now (its back end is made, not started).
  unsetenv("PLOVANA_PRINT_LOG");
  EXPECT_NE(openJobBackend(JobInfo{.jobNumber = 1, .program = "prog"}), nullptr);
}

TEST_F(RunProgram, TheLockIsTakenBeforeTheProgramsStepsWhichDecideWhenToLook) {
  bool stepsRan = false;
  run({.lockName = lockName, .firstWindow = [&](const ui::SingleInstanceLock* lock) {
         stepsRan = true;
         EXPECT_NE(lock, nullptr);
         if (!lock) return nullptr;
         EXPECT_TRUE(lock->acquired());
         EXPECT_FALSE(ui::SingleInstanceLock(lockName).acquired()) << "held while the program starts";
         return nullptr;
       }});
  EXPECT_TRUE(stepsRan);
  EXPECT_TRUE(ui::SingleInstanceLock(lockName).acquired()) << "let go when the program ends";

  // A copy that finds the lock taken gets it unacquired and ends itself.
  ui::SingleInstanceLock running(lockName);
  ASSERT_TRUE(running.acquired());
  bool refused = false;
  run({.lockName = lockName, .firstWindow = [&](const ui::SingleInstanceLock* lock) {
         refused = lock && !lock->acquired();
         return nullptr;
       }});
  EXPECT_TRUE(refused);

  // Without a lock name any number of copies run.
  bool noLock = false;
  run({.firstWindow = [&](const ui::SingleInstanceLock* lock) {
         noLock = lock == nullptr;
         return nullptr;
       }});
  EXPECT_TRUE(noLock);
}

TEST_F(RunProgram, RunsUntilTheFirstWindowIsClosed) {
  QDialog* shown = nullptr;
  bool gaveUp = false;
  QTimer::singleShot(5000, [&] {  // a program that never ends fails the test instead of hanging it
    gaveUp = true;
    QApplication::quit();
  });
  const int status = run({.firstWindow = [&](const ui::SingleInstanceLock*) {
    auto dialog = std::make_unique<QDialog>();
    shown = dialog.get();
    QTimer::singleShot(0, dialog.get(), [d = dialog.get()] {
      EXPECT_TRUE(d->isVisible());
      d->reject();  // a dialog closed as its close box closes it
    });
    return dialog;
  }});
  EXPECT_EQ(status, 0);
  EXPECT_NE(shown, nullptr);
  EXPECT_FALSE(gaveUp);
}

}  // namespace
}  // namespace plat
