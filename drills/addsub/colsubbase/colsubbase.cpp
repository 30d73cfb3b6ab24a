// colsubbase: first steps of column subtraction (grade 2). Every sheet holds 15 numbered
// problems a － b with a minuend of at most two digits, printed on a grid with work boxes.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, D = kResult };

using Tests = bool (*)(Num a, Num b, Num d);

PrintSettings printSettings(bool guard) {
  return sheetPrintSettings(15, titles::PrintTitleWrittenSubtraction, boxes::PrintNameScoreBoxKana,
                            layouts::PrintGrid3x5BoxesLarge, 3, guard);
}

// Every window refuses a zero operand or difference and a minuend not above the subtrahend;
// its own tests come on top.
WorksheetWindow window(std::string name, std::string caption, bool guard, Operand first, Tests own) {
  SheetSpec sheet = binarySheet({.count = 15,
                                 .first = first,
                                 .second = drawn(100),
                                 .result = [](Num a, Num b) { return a - b; },
                                 .rules =
                                     [own](const Values& v) {
                                       return v[A] != 0 && v[B] != 0 && v[D] != 0 && v[A] > v[B] && own(v[A], v[B], v[D]);
                                     },
                                 .numbering = Numbering::Round,
                                 .answerOperator = "－"});
  return WorksheetWindow{std::move(name), std::move(caption), std::move(sheet), printSettings(guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  const Operand upTo99 = drawn(100), tens = drawn(10, 10);
  DrillProgram p;
  p.name = "colsubbase";
  p.windows = {
      window("qa1", "(１？)－(１位数)　16-8　　繰り下がりあり", false, upTo99,
             [](Num a, Num b, Num d) { return a >= 11 && a <= 19 && b <= 9 && d <= 9; }),
      window("qa2", "(２？)－(１位数)　26-8　　繰り下がりあり", true, upTo99,
             [](Num a, Num b, Num d) { return a >= 21 && a <= 29 && b <= 9 && d <= 19; }),
      window("qa3", "(３？)－(１位数)　36-8　　繰り下がりあり", true, upTo99,
             [](Num a, Num b, Num d) { return a >= 31 && a <= 39 && b <= 9 && d <= 29; }),
      // With a one-digit subtrahend the tens of the difference differ from those of the
      // minuend exactly when the ones borrow.
      window("qa4", "(２位数)－(１位数)　96-8　繰り下がりあり", true, upTo99,
             [](Num a, Num b, Num d) { return a >= 11 && b <= 9 && borrowsAtOnes(a, b, d); }),
      window("qa5", "(2位数 20未満)－(1,2位数)　16-12　繰り下がりあり・なし", true, upTo99,
             [](Num a, Num, Num) { return a >= 11 && a <= 19; }),
      window("qa6", "(2位数 30未満)－(１,2位数)　26-18　繰り下がりあり・なし", true, upTo99,
             [](Num a, Num, Num) { return a >= 11 && a <= 29; }),
      window("qa7", "(2位数 50未満)－(1,2位数)　46-18　繰り下がりあり・なし", true, upTo99,
             [](Num a, Num, Num) { return a >= 11 && a <= 49; }),
      window("qa8", "(2位数)－(1,2位数)　96-18　繰り下がりあり・なし", true, upTo99,
             [](Num a, Num, Num) { return a >= 11; }),
      window("qa9", "２０－(２位数)　20-18　　繰り下がりあり", false, fixedValue(20), [](Num, Num, Num) { return true; }),
      window("qa10", "３０－(２位数)　30-18　　繰り下がりあり", false, fixedValue(30),
             [](Num, Num b, Num) { return b >= 11; }),
      window("qa11", "４０－(２位数)　40-18　　繰り下がりあり", false, fixedValue(40),
             [](Num, Num b, Num) { return b >= 11; }),
      window("qa12", "(何十)－(１位数)　90-8　　繰り下がりあり", false, tens,
             [](Num, Num b, Num d) { return b <= 9 && d >= 11; }),
      window("qa13", "(何十)－(２位数)　90-18　　繰り下がりあり", false, tens,
             [](Num, Num b, Num d) { return b >= 11 && d >= 11; }),
      window("qa14", "(何十)－(1,2位数)　90-18　　繰り下がりあり", false, tens, [](Num a, Num, Num) { return a != 10; }),
  };
  p.menu.formName = "menu2nen";
  p.menu.caption = "ひき算の筆算（基本）";
  p.menu.outerWidth = 10350;
  p.menu.outerHeight = 4635;
  p.menu.buttonWidth = 4815;  // the left column; the right column is narrower
  constexpr int kRightX = 5640, kRightWidth = 4215;
  const auto Y = tags::LightYellow;
  p.menu.buttons = {
      {"Command1", 360, 360, "(1)　(１？)－(１位数)　16-8　　繰り下がりあり", 0, Y},
      {"Command16", 360, 840, "(2)　(２？)－(１位数)　26-8　　繰り下がりあり", 1, Y},
      {"Command17", 360, 1320, "(3)　(３？)－(１位数)　36-8　　繰り下がりあり", 2, Y},
      {"Command6", 360, 1800, "(4)　(２位数)－(１位数)　96-8　繰り下がりあり", 3, Y},
      {"Command18", 360, 2400, "(5) (2位数 20未満)－(1,2位数)　16-12　繰り下がりあり・なし", 4, Y},
      {"Command19", 360, 2880, "(6) (2位数 30未満)－(１,2位数)　26-18　繰り下がりあり・なし", 5, Y},
      {"Command20", 360, 3360, "(7) (2位数 50未満)－(1,2位数)　46-18　繰り下がりあり・なし", 6, Y},
      {"Command9", 360, 3840, "(8)　(2位数)－(1,2位数)　96-18　繰り下がりあり・なし", 7, Y},
      {"Command21", kRightX, 360, "(9)　２０－(1,2位数)　20-18　　繰り下がりあり", 8, Y, kRightWidth},
      {"Command22", kRightX, 840, "(10)　３０－(２位数)　30-18　　繰り下がりあり", 9, Y, kRightWidth},
      {"Command2", kRightX, 1320, "(11)　４０－(２位数)　40-18　　繰り下がりあり", 10, Y, kRightWidth},
      {"Command5", kRightX, 1920, "(12)　(何十)－(１位数)　90-8　　繰り下がりあり", 11, Y, kRightWidth},
      {"Command7", kRightX, 2400, "(13)　(何十)－(２位数)　90-18　　繰り下がりあり", 12, Y, kRightWidth},
      {"Command8", kRightX, 2880, "(14)　(何十)－(1,2位数)　90-18　　繰り下がりあり", 13, Y, kRightWidth},
  };
  return p;
}

}  // namespace drill
