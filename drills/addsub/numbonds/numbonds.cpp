// numbonds: the numbers up to 10 as two parts (grade 1). Every sheet holds 20 unnumbered
// sentences with the last number left out; a problem line ends with its particle.

#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A, B, S };

using LineOf = std::string (*)(const Values&);

// Two parts a and b from 1 to 9 whose whole s is at most 10, the ordered pair never repeated.
SheetSpec numberBonds(LineOf answer, LineOf problem) {
  SheetSpec sheetSpec;
  sheetSpec.count = 20;
  sheetSpec.operands = {drawn(10), drawn(10)};
  sheetSpec.derive = [](Values& v) { v[S] = v[A] + v[B]; };
  sheetSpec.rules = [](const Values& v) { return v[A] != 0 && v[B] != 0 && v[S] <= 10; };
  sheetSpec.repeatKeys = {A, B};
  sheetSpec.answer = [answer](const Values& v, int) { return Lines{answer(v)}; };
  sheetSpec.problem = [problem](const Values& v, int) { return Lines{problem(v)}; };
  return sheetSpec;
}

PrintSettings printSettings(bool guard) {
  return sheetPrintSettings(20, titles::PrintTitleNumberBonds, boxes::PrintNameScoreBoxLarge,
                            layouts::PrintColumns2x10Large, 5, guard);
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "numbonds";
  p.windows = {
      // a と b で s: the parts make the whole.
      WorksheetWindow{"gousei", "いくつといくつ　10までの数の合成",
                      numberBonds([](const Values& v) { return line(v[A], "と", v[B], "で", v[S]); },
                                  [](const Values& v) { return line(v[A], "と", v[B], "で"); }),
                      printSettings(false)},
      // s は a と b: the whole is one part and the other.
      WorksheetWindow{"bunkai", "いくつといくつ　10までの数の 分解",
                      numberBonds([](const Values& v) { return line(v[S], "は", v[A], "と", v[B]); },
                                  [](const Values& v) { return line(v[S], "は", v[A], "と"); }),
                      printSettings(true)},
  };
  p.menu.formName = "mainpc1";
  p.menu.caption = "いくつといくつ";
  p.menu.outerWidth = 5430;
  p.menu.outerHeight = 1605;
  p.menu.buttonWidth = 4575;
  p.menu.buttons = {
      {"Command6", 360, 360, "(1)　10までの数の合成    （８と２で）", 0, tags::LightRed},
      {"Command7", 360, 840, "(2)　10までの数の分解    （７は３と）", 1, tags::LightRed},
  };
  return p;
}

}  // namespace drill
