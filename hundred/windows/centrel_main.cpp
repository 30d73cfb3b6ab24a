// The hundred-problem program: one copy at a time.
#include "hundred/windows/hyakukwomain.h"
#include "platform/app/run_program.h"

// Passes the arguments, the lock name and a first-window factory to runProgram; the factory
// forwards whatever lock it receives to startCentrel.
int main(int argc, char** argv) {
  return plat::runProgram(argc, argv,
                          {.lockName = hundred::kProgramLockName,
                           .firstWindow = [](const plat::ui::SingleInstanceLock* lock) {
                             return hundred::startCentrel(lock);
                           }});
}
