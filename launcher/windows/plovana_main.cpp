// The suite launcher.
#include "launcher/windows/program_main.h"
#include "launcher/windows/schoolmain.h"

int main(int argc, char** argv) { return launcher::runProgram(argc, argv, "plovana", launcher::startLauncher); }
