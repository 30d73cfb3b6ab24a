// colsub: column subtraction of two-digit numbers (grade 2). Every sheet holds 12 numbered
// problems a － b, printed on a grid with work boxes under the short-line name box.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, D = kResult };

using Rules = std::function<bool(const Values&)>;

bool noZeros(const Values& v) { return v[A] != 0 && v[B] != 0 && v[D] != 0; }
// Minuend above subtrahend, both from 11 up, the difference from 11 up.
bool twoDigitOperands(const Values& v) { return noZeros(v) && v[A] > v[B] && v[A] >= 11 && v[B] >= 11 && v[D] >= 11; }
bool noWholeTenOperand(const Values& v) { return !isMultipleOfTen(v[A]) && !isMultipleOfTen(v[B]); }
bool borrows(const Values& v) { return borrowsAtOnes(v[A], v[B], v[D]); }

PrintSettings printSettings(bool guard) {
  return sheetPrintSettings(12, titles::PrintTitleWrittenSubtraction, boxes::PrintNameScoreBoxKanaShortLine,
                            layouts::PrintGrid3x4BoxesLarge, 3, guard);
}

WorksheetWindow window(std::string name, std::string caption, bool guard, Operand first, Operand second, Rules rules) {
  SheetSpec sheet = binarySheet({.count = 12,
                                 .first = first,
                                 .second = second,
                                 .result = [](Num a, Num b) { return a - b; },
                                 .rules = std::move(rules),
                                 .numbering = Numbering::Round,
                                 .answerOperator = "－"});
  return WorksheetWindow{std::move(name), std::move(caption), std::move(sheet), printSettings(guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  const Operand upTo99 = drawn(100), tens = drawn(10, 10), oneDigit = drawn(10);
  DrillProgram p;
  p.name = "colsub";
  p.windows = {
      window("qa1", "(２位数)－(２位数)　38-12　　繰り下がりなし", false, upTo99, upTo99,
             [](const Values& v) { return twoDigitOperands(v) && noWholeTenOperand(v) && !borrows(v); }),
      window("qa2", "(２位数)－(何十)　　56-40　　繰り下がりなし", true, upTo99, tens,
             [](const Values& v) { return twoDigitOperands(v) && !isMultipleOfTen(v[A]); }),
      window("qa3", "(２位数)－(１位数)　74- 3　　繰り下がりなし", true, upTo99, oneDigit,
             [](const Values& v) {
               return noZeros(v) && v[B] != 1 && v[A] >= 11 && !isMultipleOfTen(v[A]) && !borrows(v);
             }),
      window("qa4", "(２位数)－(２位数)　45-27　　繰り下がりあり", true, upTo99, upTo99,
             [](const Values& v) { return twoDigitOperands(v) && noWholeTenOperand(v) && borrows(v); }),
      window("qa5", "(何十)－(２位数)　　70-23　　繰り下がりあり", true, tens, upTo99,
             [](const Values& v) { return twoDigitOperands(v) && !isMultipleOfTen(v[B]) && borrows(v); }),
      window("qa6", "(２位数)－(２位数)　73-67　　差が１位数", true, upTo99, upTo99,
             [](const Values& v) {
               return noZeros(v) && v[A] > v[B] && v[A] >= 11 && v[B] >= 11 && v[D] <= 9 && noWholeTenOperand(v) &&
                      borrows(v);
             }),
      window("qa7", "(２位数)－(１位数)　35- 8　　繰り下がりあり", true, upTo99, oneDigit,
             [](const Values& v) {
               return noZeros(v) && v[A] >= 11 && v[D] >= 11 && !isMultipleOfTen(v[A]) && borrows(v);
             }),
      window("qa8", "(２位数)－(２位数，１位数)　混合", true, upTo99, upTo99,
             [](const Values& v) { return noZeros(v) && v[A] > v[B] && v[A] >= 11 && v[D] >= 11; }),
  };
  p.menu.formName = "menu2nen";
  p.menu.caption = "ひき算の筆算";
  p.menu.outerWidth = 5430;
  p.menu.outerHeight = 4950;
  p.menu.buttonWidth = 4575;
  p.menu.buttons = {
      {"Command1", 360, 360, "(1)　(２位数)－(２位数)　38-12　　繰り下がりなし ", 0, tags::LightYellow},
      {"Command16", 360, 840, "(2)　(２位数)－(何十)　　56-40　　繰り下がりなし ", 1, tags::LightYellow},
      {"Command17", 360, 1320, "(3)　(２位数)－(１位数)　74- 3　　繰り下がりなし ", 2, tags::LightYellow},
      {"Command18", 360, 2040, "(4)　(２位数)－(２位数)　45-27　　繰り下がりあり ", 3, tags::LightYellow},
      {"Command19", 360, 2520, "(5)　(何十)－(２位数)　　70-23　　繰り下がりあり ", 4, tags::LightYellow},
      {"Command20", 360, 3240, "(6)　(２位数)－(２位数)　73-67　　差が１位数      ", 5, tags::LightYellow},
      {"Command21", 360, 3720, "(7)　(２位数)－(１位数)　35- 8　　繰り下がりあり  ", 6, tags::LightYellow},
      {"Command22", 360, 4200, "(8)　(２位数)－(２位数，１位数)　(1)～(7)混合      ", 7, tags::LightYellow},
  };
  return p;
}

}  // namespace drill
