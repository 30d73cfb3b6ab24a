// subbasic: one-digit subtraction (grade 1). Every sheet holds 20 unnumbered problems a － b;
// the answer lines write the minus in ASCII, the problem lines in full width.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using Rules = std::function<bool(const Binary&)>;

// Minuend and subtrahend drawn alike and narrowed by the rules, the ordered pair never repeated.
SheetSpec oneDigitSubtraction(Operand operands, Rules rules) {
  // The rules receive the computed difference, and both operands come from one range, so a
  // negative result can be drawn. Each window's rules then decide whether 0 or only positive
  // differences stay.
  return binarySheet({.count = 20,
                      .first = operands,
                      .second = operands,
                      .result = [](Num a, Num b) { return a - b; },
                      .rules = std::move(rules),
                      .answerOperator = "-",
                      .problemOperator = "－"});
}

// Every window prints alike apart from the guard: 20 answers five to a footer row, so four rows,
// under the 2x10 layout.
PrintSettings printSettings(Guard guard) {
  return sheetPrintSettings({.answerCount = 20,
                             .title = titles::PrintTitleSubtraction,
                             .header = boxes::PrintNameScoreBoxLarge,
                             .layout = layouts::PrintColumns2x10Large,
                             .answersPerRow = 5,
                             .guard = guard});
}

// One operand draws both the minuend and the subtrahend, so its range has to reach the largest
// minuend a window wants; the rules then narrow the pairs.
WorksheetWindow window(std::string name, std::string caption, Guard guard, Operand operands, Rules rules) {
  return WorksheetWindow{.name = std::move(name),
                         .caption = std::move(caption),
                         .sheet = oneDigitSubtraction(operands, std::move(rules)),
                         .print = printSettings(guard)};
}

const Operand kOneDigit = drawn(10);  // 0 to 9
// The wider range serves the windows whose minuend reaches 10 or the teens; their rules cut it
// back, e.g. hikuari keeps only teen minuends.
const Operand kUpTo99 = drawn(100);   // 0 to 99

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "subbasic";
  // The menu buttons name these windows by their index in this list, so hikunai1 is 0 and hizen0
  // is 6; reordering them rewires the menu.
  p.windows = {
      window("hikunai1", "ひき算　１桁－１桁", Guard::Off, kOneDigit,
             [](const Binary& x) { return x.a != 0 && x.b != 0 && x.result >= 1; }),
      window("hikunai2", "ひき算　１０－１桁を含む", Guard::On, kUpTo99,
             [](const Binary& x) { return x.a != 0 && x.b != 0 && x.a <= 10 && x.result >= 1; }),
      window("hikunai0", "ひき算　０の減法", Guard::On, kUpTo99,
             [](const Binary& x) { return x.result >= 0 && x.a <= 10 && (x.b == 0 || x.b == x.a); }),
      window("hikunaik", "ひき算　(1) (3) 混合", Guard::On, kUpTo99,
             [](const Binary& x) { return x.result >= 0 && x.a <= 9; }),
      window("hikuari", "ひき算　繰り下がりあり", Guard::On, kUpTo99,
             [](const Binary& x) {
               // With a in the teens, result <= 9 forces a borrow, because b must exceed the ones
               // digit of a: 12 − 9 = 3 passes while 12 − 2 = 10 fails. No b up to 9 brings 19
               // down to 9, so a ends at 18.
               return x.result >= 0 && x.a >= 11 && x.a <= 19 && x.b >= 1 && x.b <= 9 && x.result <= 9;
             }),
      window("hizen", "ひき算　繰り下がりなし・あり混合", Guard::On, kUpTo99,
             [](const Binary& x) {
               // A result from 1 to 9 with b from 1 to 9 gives each b nine differences, mixing 8 −
               // 2 = 6 with the borrowing 12 − 3 = 9. hizen0 below drops the nonzero limit on b
               // and adds the a − 0 problems.
               return x.result >= 1 && x.a >= 1 && x.a <= 19 && x.b >= 1 && x.b <= 9 && x.result <= 9;
             }),
      window("hizen0", "ひき算　繰り下がりなし・あり混合", Guard::On, kUpTo99,
             [](const Binary& x) { return x.result >= 1 && x.a <= 19 && x.b <= 9 && x.result <= 9; }),
  };
  p.menu.formName = "mainpc1";
  p.menu.caption = "ひき算";
  // Form and button sizes are in twips, a twentieth of a point.
  p.menu.outerWidthTwips = 5550;
  p.menu.outerHeightTwips = 4470;
  p.menu.buttonWidthTwips = 4695;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command2", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightRed,
       .caption = "(1)　1桁-1桁　繰り下がりなし      (8-2)           "},
      {.name = "Command3", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightRed,
       .caption = "(2)　10-1桁を含む      (10-7)                       "},
      {.name = "Command15", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightRed,
       .caption = "(3)　0の減法      (7-7  8-0  0-0)                  "},
      {.name = "Command16", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightRed,
       .caption = "(4)　(1)(3)混合                                         "},
      {.name = "Command17", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::LightRed,
       .caption = "(5)　1?-1桁　繰り下がりあり      (12-9)           "},
      {.name = "Command18", .xTwips = 360, .yTwips = 3240, .window = 5, .tag = tags::LightRed,
       .caption = "(6)　繰り下がりなし・あり混合  　(1)(2)(5)混合   "},
      {.name = "Command19", .xTwips = 360, .yTwips = 3720, .window = 6, .tag = tags::LightRed,
       .caption = "(7)　繰り下がりなし・あり混合  　(1)(2)(3)(5)混合"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
