// The one set of tables of a drill program, made on first use.
#include "drills/framework/windows/drill_program.h"

namespace drill {

const DrillProgram& thisDrillProgram() {
  static const DrillProgram program = makeDrillProgram();
  return program;
}

}  // namespace drill
