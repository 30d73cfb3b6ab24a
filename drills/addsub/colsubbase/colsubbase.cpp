// colsubbase: first steps of column subtraction (grade 2). Every sheet holds 15 numbered
// problems a － b with a minuend of at most two digits, printed on a grid with work boxes.

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using Tests = bool (*)(const Binary& x);

// Every window prints 15 answers, three per footer row and so five rows, on a 3 × 5 grid.
PrintSettings printSettings(Guard guard) {
  return sheetPrintSettings({.answerCount = 15,
                             .title = titles::PrintTitleWrittenSubtraction,
                             .header = boxes::PrintNameScoreBoxKana,
                             .layout = layouts::PrintGrid3x5BoxesLarge,
                             .answersPerRow = 3,
                             .guard = guard});
}

// Every window refuses a zero operand or difference and a minuend not above the subtrahend;
// its own tests come on top.
WorksheetWindow window(std::string name, std::string caption, Guard guard, Operand first, Tests own) {
  // The base tests run first and short-circuit, so own only sees pairs with a > b and no zero; 20
  // − 20 never reaches it. The count must stay 15 to match answerCount above.
  SheetSpec sheet = binarySheet(
      {.count = 15,
       .first = first,
       .second = drawn(100),
       .result = [](Num a, Num b) { return a - b; },
       .rules = [own](const Binary& x) { return x.a != 0 && x.b != 0 && x.result != 0 && x.a > x.b && own(x); },
       .numbering = Numbering::Round,
       .answerOperator = "－"});
  return WorksheetWindow{
      .name = std::move(name), .caption = std::move(caption), .sheet = std::move(sheet), .print = printSettings(guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  // Only the minuend draw varies by window; every subtrahend comes from drawn(100) in window.
  const Operand upTo99 = drawn(100), tens = drawn(10, 10);
  DrillProgram p;
  p.name = "colsubbase";
  // A window's position here is its button's .window index. qa1 keeps the difference at most 9
  // with a minuend in the teens, which forces a borrow: 16 − 8 = 8 passes, 16 − 5 = 11 fails. qa9
  // adds no test of its own, so its subtrahend is bounded only by the base a > b, from 1 to 19.
  // qa14 refuses only 10 as the minuend.
  p.windows = {
      window("qa1", "(１？)－(１位数)　16-8　　繰り下がりあり", Guard::Off, upTo99,
             [](const Binary& x) { return x.a >= 11 && x.a <= 19 && x.b <= 9 && x.result <= 9; }),
      window("qa2", "(２？)－(１位数)　26-8　　繰り下がりあり", Guard::On, upTo99,
             [](const Binary& x) { return x.a >= 21 && x.a <= 29 && x.b <= 9 && x.result <= 19; }),
      window("qa3", "(３？)－(１位数)　36-8　　繰り下がりあり", Guard::On, upTo99,
             [](const Binary& x) { return x.a >= 31 && x.a <= 39 && x.b <= 9 && x.result <= 29; }),
      // With a one-digit subtrahend the tens of the difference differ from those of the
      // minuend exactly when the ones borrow.
      window("qa4", "(２位数)－(１位数)　96-8　繰り下がりあり", Guard::On, upTo99,
             [](const Binary& x) { return x.a >= 11 && x.b <= 9 && borrowsAtOnes(x.a, x.b, x.result); }),
      window("qa5", "(2位数 20未満)－(1,2位数)　16-12　繰り下がりあり・なし", Guard::On, upTo99,
             [](const Binary& x) { return x.a >= 11 && x.a <= 19; }),
      window("qa6", "(2位数 30未満)－(１,2位数)　26-18　繰り下がりあり・なし", Guard::On, upTo99,
             [](const Binary& x) { return x.a >= 11 && x.a <= 29; }),
      window("qa7", "(2位数 50未満)－(1,2位数)　46-18　繰り下がりあり・なし", Guard::On, upTo99,
             [](const Binary& x) { return x.a >= 11 && x.a <= 49; }),
      window("qa8", "(2位数)－(1,2位数)　96-18　繰り下がりあり・なし", Guard::On, upTo99,
             [](const Binary& x) { return x.a >= 11; }),
      window("qa9", "２０－(２位数)　20-18　　繰り下がりあり", Guard::Off, fixedValue(20),
             [](const Binary&) { return true; }),
      window("qa10", "３０－(２位数)　30-18　　繰り下がりあり", Guard::Off, fixedValue(30),
             [](const Binary& x) { return x.b >= 11; }),
      window("qa11", "４０－(２位数)　40-18　　繰り下がりあり", Guard::Off, fixedValue(40),
             [](const Binary& x) { return x.b >= 11; }),
      window("qa12", "(何十)－(１位数)　90-8　　繰り下がりあり", Guard::Off, tens,
             [](const Binary& x) { return x.b <= 9 && x.result >= 11; }),
      window("qa13", "(何十)－(２位数)　90-18　　繰り下がりあり", Guard::Off, tens,
             [](const Binary& x) { return x.b >= 11 && x.result >= 11; }),
      window("qa14", "(何十)－(1,2位数)　90-18　　繰り下がりあり", Guard::Off, tens,
             [](const Binary& x) { return x.a != 10; }),
  };
  // Two columns: the left buttons use buttonWidthTwips at x 360, and the right ones set their own
  // x and width.
  p.menu.formName = "menu2nen";
  p.menu.caption = "ひき算の筆算（基本）";
  p.menu.outerWidthTwips = 10350;
  p.menu.outerHeightTwips = 4635;
  p.menu.buttonWidthTwips = 4815;  // the left column; the right column is narrower
  // The left column ends at 360 + 4815 = 5175 twips, leaving 465 before the right column at 5640.
  constexpr int kRightX = 5640, kRightWidth = 4215;
  const auto Y = tags::LightYellow;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command1", .xTwips = 360, .yTwips = 360, .window = 0, .tag = Y,
       .caption = "(1)　(１？)－(１位数)　16-8　　繰り下がりあり"},
      {.name = "Command16", .xTwips = 360, .yTwips = 840, .window = 1, .tag = Y,
       .caption = "(2)　(２？)－(１位数)　26-8　　繰り下がりあり"},
      {.name = "Command17", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = Y,
       .caption = "(3)　(３？)－(１位数)　36-8　　繰り下がりあり"},
      {.name = "Command6", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = Y,
       .caption = "(4)　(２位数)－(１位数)　96-8　繰り下がりあり"},
      {.name = "Command18", .xTwips = 360, .yTwips = 2400, .window = 4, .tag = Y,
       .caption = "(5) (2位数 20未満)－(1,2位数)　16-12　繰り下がりあり・なし"},
      {.name = "Command19", .xTwips = 360, .yTwips = 2880, .window = 5, .tag = Y,
       .caption = "(6) (2位数 30未満)－(１,2位数)　26-18　繰り下がりあり・なし"},
      {.name = "Command20", .xTwips = 360, .yTwips = 3360, .window = 6, .tag = Y,
       .caption = "(7) (2位数 50未満)－(1,2位数)　46-18　繰り下がりあり・なし"},
      {.name = "Command9", .xTwips = 360, .yTwips = 3840, .window = 7, .tag = Y,
       .caption = "(8)　(2位数)－(1,2位数)　96-18　繰り下がりあり・なし"},
      {.name = "Command21", .xTwips = kRightX, .yTwips = 360, .widthTwips = kRightWidth, .window = 8, .tag = Y,
       .caption = "(9)　２０－(1,2位数)　20-18　　繰り下がりあり"},
      {.name = "Command22", .xTwips = kRightX, .yTwips = 840, .widthTwips = kRightWidth, .window = 9, .tag = Y,
       .caption = "(10)　３０－(２位数)　30-18　　繰り下がりあり"},
      {.name = "Command2", .xTwips = kRightX, .yTwips = 1320, .widthTwips = kRightWidth, .window = 10, .tag = Y,
       .caption = "(11)　４０－(２位数)　40-18　　繰り下がりあり"},
      {.name = "Command5", .xTwips = kRightX, .yTwips = 1920, .widthTwips = kRightWidth, .window = 11, .tag = Y,
       .caption = "(12)　(何十)－(１位数)　90-8　　繰り下がりあり"},
      {.name = "Command7", .xTwips = kRightX, .yTwips = 2400, .widthTwips = kRightWidth, .window = 12, .tag = Y,
       .caption = "(13)　(何十)－(２位数)　90-18　　繰り下がりあり"},
      {.name = "Command8", .xTwips = kRightX, .yTwips = 2880, .widthTwips = kRightWidth, .window = 13, .tag = Y,
       .caption = "(14)　(何十)－(1,2位数)　90-18　　繰り下がりあり"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
