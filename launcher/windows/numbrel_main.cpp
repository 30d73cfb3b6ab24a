// The calculation menu.
#include "launcher/windows/kwoclipmain.h"
#include "launcher/windows/program_main.h"

int main(int argc, char** argv) { return launcher::runProgram(argc, argv, "numbrel", launcher::startCalcMenu); }
