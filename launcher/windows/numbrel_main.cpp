// The calculation menu: one copy at a time, tested before it touches its folder.
#include "launcher/windows/kwoclipmain.h"
#include "platform/app/run_program.h"

int main(int argc, char** argv) {
  return plat::runProgram(argc, argv,
                          {.lockName = "numbrel",
                           .firstWindow = [](const plat::ui::SingleInstanceLock* lock) {
                             return launcher::startCalcMenu(*lock);
                           }});
}
