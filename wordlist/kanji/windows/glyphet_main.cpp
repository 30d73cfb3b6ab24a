// The kanji printer: one copy at a time.
#include "platform/app/run_program.h"
#include "wordlist/kanji/windows/kanji_main.h"

int main(int argc, char** argv) {
  return plat::runProgram(argc, argv, {.lockName = "glyphet", .firstWindow = kanji::startKanjiPrinter});
}
