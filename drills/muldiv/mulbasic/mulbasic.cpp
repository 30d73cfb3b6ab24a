// mulbasic: multiplication in the head with whole tens and hundreds (grade 3). Every sheet
// holds 20 unnumbered problems a × b, the pair never repeated.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB };

SheetSpec mentalMultiplication(Operand first, Operand second, std::function<bool(const Values&)> rules) {
  return binarySheet({.count = 20,
                      .first = first,
                      .second = second,
                      .result = [](Num a, Num b) { return a * b; },
                      .rules = std::move(rules),
                      .answerOperator = "×"});
}

PrintSettings printSettings(bool guard) {
  return sheetPrintSettings(20, titles::PrintTitleMultiplication, boxes::PrintNameScoreBox,
                            layouts::PrintColumns2x10Large, 5, guard);
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "mulbasic";
  p.windows = {
      // Tens 20 to 90 times 2 to 9.
      {"kake1", "何十のかけ算　何十×１桁 20×4  30×5",
       mentalMultiplication(drawn(10, 10), drawn(10),
                            [](const Values& v) { return v[A] != 10 && v[B] != 1 && v[A] != 0 && v[B] != 0; }),
       printSettings(false)},
      // Hundreds 200 to 900 times 2 to 9.
      {"kake2", "何百のかけ算　何百×１桁 300×2  400×3",
       mentalMultiplication(drawn(10, 100), drawn(10),
                            [](const Values& v) { return v[A] != 100 && v[B] != 1 && v[A] != 0 && v[B] != 0; }),
       printSettings(true)},
      // 11 to 99 times 10 or 100: the multiplier is drawn 0 to 999 until it is one of the two.
      {"kake3", "(2位数)×(何十、何百)  25×10, 25×100",
       mentalMultiplication(drawn(100), drawn(1000),
                            [](const Values& v) { return v[A] > 10 && (v[B] == 10 || v[B] == 100); }),
       printSettings(true)},
  };
  p.menu.formName = "menu3nen";
  p.menu.caption = "かけ算";
  p.menu.outerWidth = 5430;
  p.menu.outerHeight = 2070;
  p.menu.buttonWidth = 4575;
  p.menu.buttons = {
      {"Command6", 360, 360, "(1)　何十のかけ算　何十×１桁 20×4  30×5   ", 0, tags::LightGreen},
      {"Command8", 360, 840, "(2)　何百のかけ算　何百×１桁 300×2  400×3", 1, tags::LightGreen},
      {"Command11", 360, 1320, "(3)　(2位数)×(何十、何百)  25×10, 25×100   ", 2, tags::LightGreen},
  };
  return p;
}

}  // namespace drill
