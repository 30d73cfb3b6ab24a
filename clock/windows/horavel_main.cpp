// The clock sheet program: one copy at a time.
#include "clock/windows/clomain.h"
#include "platform/app/run_program.h"

int main(int argc, char** argv) {
  return plat::runProgram(argc, argv,
                          {.lockName = "horavel", .firstWindow = [](const plat::ui::SingleInstanceLock* lock) {
                             return clocks::startClockProgram(*lock);
                           }});
}
