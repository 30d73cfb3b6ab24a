// The easy-print printer: one copy at a time.
#include "platform/app/run_program.h"
#include "wordlist/easyprint/windows/easy_main.h"

int main(int argc, char** argv) {
  return plat::runProgram(argc, argv, {.lockName = easyprint::kEasyLockName, .firstWindow = easyprint::startEasyPrinter});
}
