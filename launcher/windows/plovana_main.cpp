// The suite launcher.
#include "windows/program_main.h"
#include "windows/schoolmain.h"

int main(int argc, char** argv) { return launcher::runProgram(argc, argv, "plovana", launcher::startLauncher); }
