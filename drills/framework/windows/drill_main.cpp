// The start of every drill program: its grade menu.
#include "drills/framework/windows/grade_menu_form.h"

int main(int argc, char** argv) { return drill::runDrillProgram(argc, argv, drill::thisDrillProgram()); }
