// coladd: column addition of two-digit numbers (grade 2). Every sheet holds 12 numbered
// problems a ＋ b, printed on a grid with work boxes.

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using Rules = std::function<bool(const Binary&)>;

bool noZeros(const Binary& x) { return x.a != 0 && x.b != 0 && x.result != 0; }
// Both addends from 11 up, the sum at most 99.
bool twoDigitAddends(const Binary& x) { return noZeros(x) && x.a >= 11 && x.b >= 11 && x.result <= 99; }
// One addend of one digit (2 to 9), the other of two, either way round.
bool oneAndTwoDigitAddends(const Binary& x) {
  // A 10 fails both ways: with a two-digit partner both addends are at least 10, and with a
  // one-digit partner both are at most 10. For example, 12 + 13 and 10 + 5 are both refused.
  return noZeros(x) && x.a != 1 && x.b != 1 && !(x.a >= 10 && x.b >= 10) && !(x.a <= 10 && x.b <= 10) && x.result <= 99;
}
bool noWholeTenAddend(const Binary& x) { return !isMultipleOfTen(x.a) && !isMultipleOfTen(x.b); }
// Feeds the sum together with the addends to carriesAtOnes. ta1 and ta3 negate it, so 25 + 35 and
// 36 + 4 fall out of the no-carry sheets.
bool carries(const Binary& x) { return carriesAtOnes(x.a, x.b, x.result); }

// Twelve answers at three per row fill four footer rows. The guard is the one setting that varies
// between windows; only ta1 passes Guard::Off.
PrintSettings printSettings(Guard guard) {
  return sheetPrintSettings({.answerCount = 12,
                             .title = titles::PrintTitleWrittenAddition,
                             .header = boxes::PrintNameScoreBoxKana,
                             .layout = layouts::PrintGrid3x4BoxesLarge,
                             .answersPerRow = 3,
                             .guard = guard});
}

// The second addend is drawn 0 to 99, or as a whole ten where the sheet adds tens.
WorksheetWindow window(std::string name, std::string caption, Guard guard, Operand second, Rules rules) {
  // The first addend is always drawn 0 to 99, and the rules alone decide which pairs stay. ta7
  // skips noZeros and instead requires b ≥ 6 and a ≥ 11.
  SheetSpec sheet = binarySheet({.count = 12,
                                 .first = drawn(100),
                                 .second = second,
                                 .result = [](Num a, Num b) { return a + b; },
                                 .rules = std::move(rules),
                                 .numbering = Numbering::Round,
                                 .answerOperator = "＋"});
  return WorksheetWindow{
      .name = std::move(name), .caption = std::move(caption), .sheet = std::move(sheet), .print = printSettings(guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "coladd";
  // Menu buttons refer to windows by their position in this list (.window = 0 to 6), so reordering
  // the list changes which sheet each button opens.
  p.windows = {
      window("ta1", "(２位数)＋(２位数)　31+57　　繰り上がりなし", Guard::Off, drawn(100),
             [](const Binary& x) { return twoDigitAddends(x) && noWholeTenAddend(x) && !carries(x); }),
      window("ta2", "(２位数)＋(何十)　　27+30　　繰り上がりなし", Guard::On, drawn(10, 10),
             [](const Binary& x) { return twoDigitAddends(x) && !isMultipleOfTen(x.a); }),
      window("ta3", "(２位数)＋(１位数)　36+ 2　　繰り上がりなし", Guard::On, drawn(100),
             [](const Binary& x) { return oneAndTwoDigitAddends(x) && noWholeTenAddend(x) && !carries(x); }),
      window("ta4", "(２位数)＋(２位数)　38+27　　繰り上がりあり", Guard::On, drawn(100),
             [](const Binary& x) {
               // Sums that are whole tens, such as 35 + 25 = 60, are kept out here and left to
               // ta6.
               return twoDigitAddends(x) && !isMultipleOfTen(x.result) && noWholeTenAddend(x) && carries(x);
             }),
      window("ta5", "(２位数)＋(１位数)　34+ 8　　繰り上がりあり", Guard::On, drawn(100),
             [](const Binary& x) {
               // As in ta4, a whole-ten sum such as 33 + 7 = 40 is refused here and belongs to
               // ta6.
               return oneAndTwoDigitAddends(x) && !isMultipleOfTen(x.result) && noWholeTenAddend(x) && carries(x);
             }),
      window("ta6", "(２位数)＋(２位数)　72+18　　和が(何十)", Guard::On, drawn(100),
             [](const Binary& x) {
               // A whole-ten sum with no whole-ten addend forces the ones digits to add to 10, as
               // in 72 + 18 = 90 (2 + 8). The noWholeTenAddend check keeps out 70 + 20.
               return twoDigitAddends(x) && isMultipleOfTen(x.result) && noWholeTenAddend(x) && carries(x);
             }),
      window("ta7", "(２位数)＋(１，２位数)　(1)～(6)混合", Guard::On, drawn(100),
             [](const Binary& x) { return x.result != 0 && x.b >= 6 && x.a >= 11 && x.result <= 99; }),
  };
  p.menu.formName = "menu2nen";
  p.menu.caption = "たし算の筆算";
  // Sizes are in twips (1/1440 inch). The buttons start 360 twips from the left edge, and
  // coladd_test checks their width of 4575.
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 4455;
  p.menu.buttonWidthTwips = 4575;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command6", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightYellow,
       .caption = "(1)　(２位数)＋(２位数)　31+57　　繰り上がりなし "},
      {.name = "Command8", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightYellow,
       .caption = "(2)　(２位数)＋(何十)　　27+30　　繰り上がりなし "},
      {.name = "Command11", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightYellow,
       .caption = "(3)　(２位数)＋(１位数)　36+ 2　　繰り上がりなし  "},
      {.name = "Command12", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tags::LightYellow,
       .caption = "(4)　(２位数)＋(２位数)　38+27　　繰り上がりあり "},
      {.name = "Command13", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::LightYellow,
       .caption = "(5)　(２位数)＋(１位数)　34+ 8　　繰り上がりあり  "},
      {.name = "Command14", .xTwips = 360, .yTwips = 3240, .window = 5, .tag = tags::LightYellow,
       .caption = "(6)　(２位数)＋(２位数)　72+18　　和が(何十)      "},
      {.name = "Command15", .xTwips = 360, .yTwips = 3720, .window = 6, .tag = tags::LightYellow,
       .caption = "(7)　(２位数)＋(１，２位数)　(1)～(6)混合            "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
