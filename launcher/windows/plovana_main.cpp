// The suite launcher: one copy at a time, tested once its window has its place.
#include "launcher/windows/schoolmain.h"
#include "platform/app/run_program.h"

int main(int argc, char** argv) {
  return plat::runProgram(argc, argv,
                          {.lockName = "plovana",
                           .firstWindow = [](const plat::ui::SingleInstanceLock* lock) {
                             return launcher::startLauncher(*lock);
                           }});
}
