// mulbasic: multiplication in the head with whole tens and hundreds (grade 3). Every sheet
// holds 20 unnumbered problems a × b, the pair never repeated.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

SheetSpec mentalMultiplication(Operand first, Operand second, std::function<bool(const Binary&)> rules) {
  return binarySheet({.count = 20,
                      .first = first,
                      .second = second,
                      .result = [](Num a, Num b) { return a * b; },
                      .rules = std::move(rules),
                      .answerOperator = "×"});
}

PrintSettings printSettings(Guard guard) {
  return sheetPrintSettings({.answerCount = 20,
                             .title = titles::PrintTitleMultiplication,
                             .header = boxes::PrintNameScoreBox,
                             .layout = layouts::PrintColumns2x10Large,
                             .answersPerRow = 5,
                             .guard = guard});
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "mulbasic";
  p.windows = {
      // Tens 20 to 90 times 2 to 9.
      {.name = "kake1",
       .caption = "何十のかけ算　何十×１桁 20×4  30×5",
       .sheet = mentalMultiplication(drawn(10, 10), drawn(10),
                                     [](const Binary& x) { return x.a != 10 && x.b != 1 && x.a != 0 && x.b != 0; }),
       .print = printSettings(Guard::Off)},
      // Hundreds 200 to 900 times 2 to 9.
      {.name = "kake2",
       .caption = "何百のかけ算　何百×１桁 300×2  400×3",
       .sheet = mentalMultiplication(drawn(10, 100), drawn(10),
                                     [](const Binary& x) { return x.a != 100 && x.b != 1 && x.a != 0 && x.b != 0; }),
       .print = printSettings(Guard::On)},
      // 11 to 99 times 10 or 100: the multiplier is drawn 0 to 999 until it is one of the two.
      {.name = "kake3",
       .caption = "(2位数)×(何十、何百)  25×10, 25×100",
       .sheet = mentalMultiplication(drawn(100), drawn(1000),
                                     [](const Binary& x) { return x.a > 10 && (x.b == 10 || x.b == 100); }),
       .print = printSettings(Guard::On)},
  };
  p.menu.formName = "menu3nen";
  p.menu.caption = "かけ算";
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 2070;
  p.menu.buttonWidthTwips = 4575;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command6", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightGreen,
       .caption = "(1)　何十のかけ算　何十×１桁 20×4  30×5   "},
      {.name = "Command8", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightGreen,
       .caption = "(2)　何百のかけ算　何百×１桁 300×2  400×3"},
      {.name = "Command11", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightGreen,
       .caption = "(3)　(2位数)×(何十、何百)  25×10, 25×100   "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
