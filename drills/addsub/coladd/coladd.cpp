// coladd: column addition of two-digit numbers (grade 2). Every sheet holds 12 numbered
// problems a ＋ b, printed on a grid with work boxes.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, S = kResult };

using Rules = std::function<bool(const Values&)>;

bool noZeros(const Values& v) { return v[A] != 0 && v[B] != 0 && v[S] != 0; }
// Both addends from 11 up, the sum at most 99.
bool twoDigitAddends(const Values& v) { return noZeros(v) && v[A] >= 11 && v[B] >= 11 && v[S] <= 99; }
// One addend of one digit (2 to 9), the other of two, either way round.
bool oneAndTwoDigitAddends(const Values& v) {
  return noZeros(v) && v[A] != 1 && v[B] != 1 && !(v[A] >= 10 && v[B] >= 10) && !(v[A] <= 10 && v[B] <= 10) &&
         v[S] <= 99;
}
bool noWholeTenAddend(const Values& v) { return !isMultipleOfTen(v[A]) && !isMultipleOfTen(v[B]); }
bool carries(const Values& v) { return carriesAtOnes(v[A], v[B], v[S]); }

PrintSettings printSettings(bool guard) {
  return sheetPrintSettings(12, titles::PrintTitleWrittenAddition, boxes::PrintNameScoreBoxKana,
                            layouts::PrintGrid3x4BoxesLarge, 3, guard);
}

// The second addend is drawn 0 to 99, or as a whole ten where the sheet adds tens.
WorksheetWindow window(std::string name, std::string caption, bool guard, Operand second, Rules rules) {
  SheetSpec sheet = binarySheet({.count = 12,
                                 .first = drawn(100),
                                 .second = second,
                                 .result = [](Num a, Num b) { return a + b; },
                                 .rules = std::move(rules),
                                 .numbering = Numbering::Round,
                                 .answerOperator = "＋"});
  return WorksheetWindow{std::move(name), std::move(caption), std::move(sheet), printSettings(guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "coladd";
  p.windows = {
      window("ta1", "(２位数)＋(２位数)　31+57　　繰り上がりなし", false, drawn(100),
             [](const Values& v) { return twoDigitAddends(v) && noWholeTenAddend(v) && !carries(v); }),
      window("ta2", "(２位数)＋(何十)　　27+30　　繰り上がりなし", true, drawn(10, 10),
             [](const Values& v) { return twoDigitAddends(v) && !isMultipleOfTen(v[A]); }),
      window("ta3", "(２位数)＋(１位数)　36+ 2　　繰り上がりなし", true, drawn(100),
             [](const Values& v) { return oneAndTwoDigitAddends(v) && noWholeTenAddend(v) && !carries(v); }),
      window("ta4", "(２位数)＋(２位数)　38+27　　繰り上がりあり", true, drawn(100),
             [](const Values& v) {
               return twoDigitAddends(v) && !isMultipleOfTen(v[S]) && noWholeTenAddend(v) && carries(v);
             }),
      window("ta5", "(２位数)＋(１位数)　34+ 8　　繰り上がりあり", true, drawn(100),
             [](const Values& v) {
               return oneAndTwoDigitAddends(v) && !isMultipleOfTen(v[S]) && noWholeTenAddend(v) && carries(v);
             }),
      window("ta6", "(２位数)＋(２位数)　72+18　　和が(何十)", true, drawn(100),
             [](const Values& v) {
               return twoDigitAddends(v) && isMultipleOfTen(v[S]) && noWholeTenAddend(v) && carries(v);
             }),
      window("ta7", "(２位数)＋(１，２位数)　(1)～(6)混合", true, drawn(100),
             [](const Values& v) { return v[S] != 0 && v[B] >= 6 && v[A] >= 11 && v[S] <= 99; }),
  };
  p.menu.formName = "menu2nen";
  p.menu.caption = "たし算の筆算";
  p.menu.outerWidth = 5430;
  p.menu.outerHeight = 4455;
  p.menu.buttonWidth = 4575;
  p.menu.buttons = {
      {"Command6", 360, 360, "(1)　(２位数)＋(２位数)　31+57　　繰り上がりなし ", 0, tags::LightYellow},
      {"Command8", 360, 840, "(2)　(２位数)＋(何十)　　27+30　　繰り上がりなし ", 1, tags::LightYellow},
      {"Command11", 360, 1320, "(3)　(２位数)＋(１位数)　36+ 2　　繰り上がりなし  ", 2, tags::LightYellow},
      {"Command12", 360, 2040, "(4)　(２位数)＋(２位数)　38+27　　繰り上がりあり ", 3, tags::LightYellow},
      {"Command13", 360, 2520, "(5)　(２位数)＋(１位数)　34+ 8　　繰り上がりあり  ", 4, tags::LightYellow},
      {"Command14", 360, 3240, "(6)　(２位数)＋(２位数)　72+18　　和が(何十)      ", 5, tags::LightYellow},
      {"Command15", 360, 3720, "(7)　(２位数)＋(１，２位数)　(1)～(6)混合            ", 6, tags::LightYellow},
  };
  return p;
}

}  // namespace drill
