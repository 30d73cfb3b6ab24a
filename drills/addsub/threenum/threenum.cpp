// threenum: calculations with three numbers (grade 1). Every sheet holds 20 unnumbered
// problems a op b op c; the file-name box and the file steps name the problem file by its
// full path in the program's folder.

#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A, B, C, R };

using Rules = std::function<bool(const Values&)>;

struct Operators {
  const char* first;   // between a and b
  const char* second;  // between b and c
  Num (*result)(Num a, Num b, Num c);
};
const Operators kPlusPlus{"＋", "＋", [](Num a, Num b, Num c) { return a + b + c; }};
const Operators kMinusMinus{"－", "－", [](Num a, Num b, Num c) { return a - b - c; }};
const Operators kMinusPlus{"－", "＋", [](Num a, Num b, Num c) { return a - b + c; }};

// a (drawn 0 to 9, or fixed), b and c drawn 0 to 9; the ordered triple never repeated. Both
// lines write the same full-width operators.
SheetSpec threeNumbers(Operand first, const Operators& ops, Rules rules) {
  SheetSpec sheetSpec;
  sheetSpec.count = 20;
  sheetSpec.operands = {first, drawn(10), drawn(10)};
  sheetSpec.derive = [result = ops.result](Values& v) { v[R] = result(v[A], v[B], v[C]); };
  sheetSpec.rules = std::move(rules);
  sheetSpec.repeatKeys = {A, B, C};
  sheetSpec.answer = [ops](const Values& v, int) { return Lines{line(v[A], ops.first, v[B], ops.second, v[C], "=", v[R])}; };
  sheetSpec.problem = [ops](const Values& v, int) { return Lines{line(v[A], ops.first, v[B], ops.second, v[C])}; };
  return sheetSpec;
}

PrintSettings printSettings(bool guard) {
  PrintSettings p = sheetPrintSettings(20, titles::PrintTitleThreeNumbers, boxes::PrintNameScoreBoxLarge,
                                       layouts::PrintColumns2x10Large, 5, guard);
  p.answerFontSize = std::nullopt;  // the answers keep the footer's size
  return p;
}

bool noZero(const Values& v) { return v[A] != 0 && v[B] != 0 && v[C] != 0; }

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "threenum";
  p.fullPathInFileBox = true;
  p.windows = {
      WorksheetWindow{"mtashi1", "３つの数　たし算　10をまず作って",
                      threeNumbers(drawn(10), kPlusPlus,
                                   [](const Values& v) { return noZero(v) && v[A] + v[B] == 10 && v[R] < 20; }),
                      printSettings(false)},
      WorksheetWindow{"mtashi2", "３つの数　たし算　和が10まで",
                      threeNumbers(drawn(10), kPlusPlus, [](const Values& v) { return noZero(v) && v[R] <= 10; }),
                      printSettings(true)},
      WorksheetWindow{"mhiki", "３つの数　ひき算",
                      threeNumbers(drawn(10), kMinusMinus, [](const Values& v) { return noZero(v) && v[R] > 0; }),
                      printSettings(true)},
      WorksheetWindow{
          "mtahi", "３つの数　加減混合",
          threeNumbers(fixedValue(10), kMinusPlus, [](const Values& v) { return v[B] != 0 && v[C] != 0 && v[R] < 10; }),
          printSettings(true)},
  };
  p.menu.formName = "mainpc1";
  p.menu.caption = "３つの数";
  p.menu.outerWidth = 5550;
  p.menu.outerHeight = 2670;
  p.menu.buttonWidth = 4695;
  p.menu.buttons = {
      {"Command5", 360, 480, "(1)　たし算　10をまず作って  　(7+3+4)", 0, tags::White},
      {"Command30", 360, 960, "(2)　たし算　和が10まで　  (2+3+4)     ", 1, tags::White},
      {"Command31", 360, 1440, "(3)　ひき算　10以下の減法  　(9-3-2) ", 2, tags::White},
      {"Command32", 360, 1920, "(4)　加減混合  　(10-7+2)                ", 3, tags::White},
  };
  p.menu.labels = {advancedProblemsLabel(360, 120)};  // every sheet of the menu is an advanced one
  return p;
}

}  // namespace drill
