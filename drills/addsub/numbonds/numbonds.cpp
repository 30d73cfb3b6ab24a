// numbonds: the numbers up to 10 as two parts (grade 1). Every sheet holds 20 unnumbered
// sentences with the last number left out; a problem line ends with its particle.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

// The two parts and the whole, in the slots of the two-operand sheets: a + b = result.
using LineOf = std::string (*)(const Binary&);

// Two parts a and b from 1 to 9 whose whole is at most 10, the ordered pair never repeated.
SheetSpec numberBonds(LineOf answer, LineOf problem) {
  SheetSpec sheetSpec;
  sheetSpec.count = 20;
  sheetSpec.operands = {drawn(10), drawn(10)};
  sheetSpec.derive = [](Values& v) { v[kResult] = v[kA] + v[kB]; };
  sheetSpec.rules = [](const Values& v) {
    const Binary x = binaryOf(v);
    return x.a != 0 && x.b != 0 && x.result <= 10;
  };
  sheetSpec.repeatKeys = {kA, kB};
  sheetSpec.answer = [answer](const Values& v, int) { return Lines{answer(binaryOf(v))}; };
  sheetSpec.problem = [problem](const Values& v, int) { return Lines{problem(binaryOf(v))}; };
  return sheetSpec;
}

PrintSettings printSettings(Guard guard) {
  return sheetPrintSettings({.answerCount = 20,
                             .title = titles::PrintTitleNumberBonds,
                             .header = boxes::PrintNameScoreBoxLarge,
                             .layout = layouts::PrintColumns2x10Large,
                             .answersPerRow = 5,
                             .guard = guard});
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "numbonds";
  p.windows = {
      // a と b で s: the parts make the whole.
      {.name = "gousei",
       .caption = "いくつといくつ　10までの数の合成",
       .sheet = numberBonds([](const Binary& x) { return line(x.a, "と", x.b, "で", x.result); },
                            [](const Binary& x) { return line(x.a, "と", x.b, "で"); }),
       .print = printSettings(Guard::Off)},
      // s は a と b: the whole is one part and the other.
      {.name = "bunkai",
       .caption = "いくつといくつ　10までの数の 分解",
       .sheet = numberBonds([](const Binary& x) { return line(x.result, "は", x.a, "と", x.b); },
                            [](const Binary& x) { return line(x.result, "は", x.a, "と"); }),
       .print = printSettings(Guard::On)},
  };
  p.menu.formName = "mainpc1";
  p.menu.caption = "いくつといくつ";
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 1605;
  p.menu.buttonWidthTwips = 4575;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command6", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightRed,
       .caption = "(1)　10までの数の合成    （８と２で）"},
      {.name = "Command7", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightRed,
       .caption = "(2)　10までの数の分解    （７は３と）"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
