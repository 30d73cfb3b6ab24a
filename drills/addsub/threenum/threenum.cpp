// threenum: calculations with three numbers (grade 1). Every sheet holds 20 unnumbered
// problems a op b op c; the file-name box and the file steps name the problem file by its
// full path in the program's folder.

#include "drills/addsub/threenum/threenum_slots.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using threenum::ThreeNumbers;
using threenum::threeNumbersOf;
using Rules = std::function<bool(const ThreeNumbers&)>;

struct Operators {
  const char* first;   // between a and b
  const char* second;  // between b and c
  Num (*result)(Num a, Num b, Num c);
};
const Operators kPlusPlus{.first = "＋", .second = "＋", .result = [](Num a, Num b, Num c) { return a + b + c; }};
const Operators kMinusMinus{.first = "－", .second = "－", .result = [](Num a, Num b, Num c) { return a - b - c; }};
const Operators kMinusPlus{.first = "－", .second = "＋", .result = [](Num a, Num b, Num c) { return a - b + c; }};

// a (drawn 0 to 9, or fixed), b and c drawn 0 to 9; the ordered triple never repeated. Both
// lines write the same full-width operators.
SheetSpec threeNumbers(Operand first, const Operators& ops, Rules rules) {
  using namespace threenum;
  SheetSpec sheetSpec;
  sheetSpec.count = 20;
  sheetSpec.operands = {first, drawn(10), drawn(10)};
  sheetSpec.derive = [result = ops.result](Values& v) { v[kResult] = result(v[kA], v[kB], v[kC]); };
  sheetSpec.rules = [rules = std::move(rules)](const Values& v) { return rules(threeNumbersOf(v)); };
  sheetSpec.repeatKeys = {kA, kB, kC};
  sheetSpec.answer = [ops](const Values& v, int) {
    const ThreeNumbers x = threeNumbersOf(v);
    return Lines{line(x.a, ops.first, x.b, ops.second, x.c, "=", x.result)};
  };
  sheetSpec.problem = [ops](const Values& v, int) {
    const ThreeNumbers x = threeNumbersOf(v);
    return Lines{line(x.a, ops.first, x.b, ops.second, x.c)};
  };
  return sheetSpec;
}

PrintSettings printSettings(Guard guard) {
  PrintSettings p = sheetPrintSettings({.answerCount = 20,
                                        .title = titles::PrintTitleThreeNumbers,
                                        .header = boxes::PrintNameScoreBoxLarge,
                                        .layout = layouts::PrintColumns2x10Large,
                                        .answersPerRow = 5,
                                        .guard = guard});
  p.answerTextSizePt = std::nullopt;  // the answers keep the footer's size
  return p;
}

bool noZero(const ThreeNumbers& x) { return x.a != 0 && x.b != 0 && x.c != 0; }

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "threenum";
  p.fullPathInFileBox = true;
  p.windows = {
      {.name = "mtashi1",
       .caption = "３つの数　たし算　10をまず作って",
       .sheet = threeNumbers(drawn(10), kPlusPlus,
                             [](const ThreeNumbers& x) { return noZero(x) && x.a + x.b == 10 && x.result < 20; }),
       .print = printSettings(Guard::Off)},
      {.name = "mtashi2",
       .caption = "３つの数　たし算　和が10まで",
       .sheet = threeNumbers(drawn(10), kPlusPlus, [](const ThreeNumbers& x) { return noZero(x) && x.result <= 10; }),
       .print = printSettings(Guard::On)},
      {.name = "mhiki",
       .caption = "３つの数　ひき算",
       .sheet = threeNumbers(drawn(10), kMinusMinus, [](const ThreeNumbers& x) { return noZero(x) && x.result > 0; }),
       .print = printSettings(Guard::On)},
      {.name = "mtahi",
       .caption = "３つの数　加減混合",
       .sheet = threeNumbers(fixedValue(10), kMinusPlus,
                             [](const ThreeNumbers& x) { return x.b != 0 && x.c != 0 && x.result < 10; }),
       .print = printSettings(Guard::On)},
  };
  p.menu.formName = "mainpc1";
  p.menu.caption = "３つの数";
  p.menu.outerWidthTwips = 5550;
  p.menu.outerHeightTwips = 2670;
  p.menu.buttonWidthTwips = 4695;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command5", .xTwips = 360, .yTwips = 480, .window = 0, .tag = tags::White,
       .caption = "(1)　たし算　10をまず作って  　(7+3+4)"},
      {.name = "Command30", .xTwips = 360, .yTwips = 960, .window = 1, .tag = tags::White,
       .caption = "(2)　たし算　和が10まで　  (2+3+4)     "},
      {.name = "Command31", .xTwips = 360, .yTwips = 1440, .window = 2, .tag = tags::White,
       .caption = "(3)　ひき算　10以下の減法  　(9-3-2) "},
      {.name = "Command32", .xTwips = 360, .yTwips = 1920, .window = 3, .tag = tags::White,
       .caption = "(4)　加減混合  　(10-7+2)                "},
  };
  // clang-format on
  p.menu.labels = {advancedProblemsLabel(360, 120)};  // every sheet of the menu is an advanced one
  return p;
}

}  // namespace drill
