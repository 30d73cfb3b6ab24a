// colsub: column subtraction of two-digit numbers (grade 2). Every sheet holds 12 numbered
// problems a － b, printed on a grid with work boxes under the short-line name box.

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using Rules = std::function<bool(const Binary&)>;

// Any zero among minuend, subtrahend and difference refuses the pair, so a − a and a − 0 never
// reach a sheet.
bool noZeros(const Binary& x) { return x.a != 0 && x.b != 0 && x.result != 0; }
// Minuend above subtrahend, both from 11 up, the difference from 11 up.
bool twoDigitOperands(const Binary& x) { return noZeros(x) && x.a > x.b && x.a >= 11 && x.b >= 11 && x.result >= 11; }
// Refuses a multiple of ten on either side: 30 − 12 and 38 − 30 fail, 38 − 12 passes.
bool noWholeTenOperand(const Binary& x) { return !isMultipleOfTen(x.a) && !isMultipleOfTen(x.b); }
bool borrows(const Binary& x) { return borrowsAtOnes(x.a, x.b, x.result); }

// Every window prints the same 12-answer grid with three answers per footer row, four rows in all;
// only the guard differs between windows.
PrintSettings printSettings(Guard guard) {
  return sheetPrintSettings({.answerCount = 12,
                             .title = titles::PrintTitleWrittenSubtraction,
                             .header = boxes::PrintNameScoreBoxKanaShortLine,
                             .layout = layouts::PrintGrid3x4BoxesLarge,
                             .answersPerRow = 3,
                             .guard = guard});
}

WorksheetWindow window(std::string name, std::string caption, Guard guard, Operand first, Operand second, Rules rules) {
  // The count must stay 12 to match answerCount in printSettings. The result is always a − b, and
  // round numbering with the full-width sign gives lines such as " ( 1 ) 45 － 27 = 18 ".
  SheetSpec sheet = binarySheet({.count = 12,
                                 .first = first,
                                 .second = second,
                                 .result = [](Num a, Num b) { return a - b; },
                                 .rules = std::move(rules),
                                 .numbering = Numbering::Round,
                                 .answerOperator = "－"});
  return WorksheetWindow{
      .name = std::move(name), .caption = std::move(caption), .sheet = std::move(sheet), .print = printSettings(guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  // Each window takes its two draws from these three and narrows them with its rules; a pair
  // outside its draws is refused before the rules run.
  const Operand upTo99 = drawn(100), tens = drawn(10, 10), oneDigit = drawn(10);
  DrillProgram p;
  p.name = "colsub";
  // A window's position in this list is the .window index of its menu button below, so reordering
  // the list reassigns the buttons.
  p.windows = {
      window("qa1", "(２位数)－(２位数)　38-12　　繰り下がりなし", Guard::Off, upTo99, upTo99,
             [](const Binary& x) { return twoDigitOperands(x) && noWholeTenOperand(x) && !borrows(x); }),
      window("qa2", "(２位数)－(何十)　　56-40　　繰り下がりなし", Guard::On, upTo99, tens,
             [](const Binary& x) { return twoDigitOperands(x) && !isMultipleOfTen(x.a); }),
      window(
          "qa3", "(２位数)－(１位数)　74- 3　　繰り下がりなし", Guard::On, upTo99, oneDigit,
          [](const Binary& x) { return noZeros(x) && x.b != 1 && x.a >= 11 && !isMultipleOfTen(x.a) && !borrows(x); }),
      window("qa4", "(２位数)－(２位数)　45-27　　繰り下がりあり", Guard::On, upTo99, upTo99,
             [](const Binary& x) { return twoDigitOperands(x) && noWholeTenOperand(x) && borrows(x); }),
      window("qa5", "(何十)－(２位数)　　70-23　　繰り下がりあり", Guard::On, tens, upTo99,
             [](const Binary& x) { return twoDigitOperands(x) && !isMultipleOfTen(x.b) && borrows(x); }),
      window("qa6", "(２位数)－(２位数)　73-67　　差が１位数", Guard::On, upTo99, upTo99,
             [](const Binary& x) {
               // qa6 spells out the two-digit tests because it wants a difference of at most 9
               // instead of at least 11: 73 − 67 = 6 borrows and passes, while 38 − 32 does not
               // borrow and fails.
               return noZeros(x) && x.a > x.b && x.a >= 11 && x.b >= 11 && x.result <= 9 && noWholeTenOperand(x) &&
                      borrows(x);
             }),
      window("qa7", "(２位数)－(１位数)　35- 8　　繰り下がりあり", Guard::On, upTo99, oneDigit,
             [](const Binary& x) {
               // No minuend-above test is needed, because a difference of at least 11 already puts
               // a above a one-digit b: 21 − 9 = 12 passes, and 20 − 9 fails as a multiple of ten.
               return noZeros(x) && x.a >= 11 && x.result >= 11 && !isMultipleOfTen(x.a) && borrows(x);
             }),
      window("qa8", "(２位数)－(２位数，１位数)　混合", Guard::On, upTo99, upTo99,
             [](const Binary& x) { return noZeros(x) && x.a > x.b && x.a >= 11 && x.result >= 11; }),
  };
  // Form size and button width are in twips, and every button takes buttonWidthTwips.
  p.menu.formName = "menu2nen";
  p.menu.caption = "ひき算の筆算";
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 4950;
  // Buttons step down 480 twips at x 360, with 720 between groups: 1320 to 2040 and 2520 to 3240.
  p.menu.buttonWidthTwips = 4575;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command1", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightYellow,
       .caption = "(1)　(２位数)－(２位数)　38-12　　繰り下がりなし "},
      {.name = "Command16", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightYellow,
       .caption = "(2)　(２位数)－(何十)　　56-40　　繰り下がりなし "},
      {.name = "Command17", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightYellow,
       .caption = "(3)　(２位数)－(１位数)　74- 3　　繰り下がりなし "},
      {.name = "Command18", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tags::LightYellow,
       .caption = "(4)　(２位数)－(２位数)　45-27　　繰り下がりあり "},
      {.name = "Command19", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::LightYellow,
       .caption = "(5)　(何十)－(２位数)　　70-23　　繰り下がりあり "},
      {.name = "Command20", .xTwips = 360, .yTwips = 3240, .window = 5, .tag = tags::LightYellow,
       .caption = "(6)　(２位数)－(２位数)　73-67　　差が１位数      "},
      {.name = "Command21", .xTwips = 360, .yTwips = 3720, .window = 6, .tag = tags::LightYellow,
       .caption = "(7)　(２位数)－(１位数)　35- 8　　繰り下がりあり  "},
      {.name = "Command22", .xTwips = 360, .yTwips = 4200, .window = 7, .tag = tags::LightYellow,
       .caption = "(8)　(２位数)－(２位数，１位数)　(1)～(7)混合      "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
