// The calculation menu.
#include "windows/kwoclipmain.h"
#include "windows/program_main.h"

int main(int argc, char** argv) { return launcher::runProgram(argc, argv, "numbrel", launcher::startCalcMenu); }
