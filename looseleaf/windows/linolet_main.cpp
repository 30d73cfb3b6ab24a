// The loose-leaf generator: one copy at a time, tested before its window shows.
#include "looseleaf/windows/leaf_main.h"
#include "platform/app/run_program.h"

int main(int argc, char** argv) {
  return plat::runProgram(argc, argv,
                          {.lockName = "linolet",
                           .firstWindow = [](const plat::ui::SingleInstanceLock* lock) {
                             return looseleaf::startLeafMain(*lock);
                           }});
}
