// The manuscript-paper generator: one copy at a time.
#include "manuscript/windows/genmain.h"
#include "platform/app/run_program.h"

int main(int argc, char** argv) {
  return plat::runProgram(argc, argv,
                          {.lockName = "quadrel",
                           .firstWindow = [](const plat::ui::SingleInstanceLock* lock) {
                             return manuscript::startQuadrel(*lock);
                           }});
}
