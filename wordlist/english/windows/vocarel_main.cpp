// The English-word printer: one copy at a time.
#include "platform/app/run_program.h"
#include "wordlist/english/windows/english_main.h"

int main(int argc, char** argv) {
  return plat::runProgram(argc, argv, {.lockName = "vocarel", .firstWindow = english::startEnglishPrinter});
}
