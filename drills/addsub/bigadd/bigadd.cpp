// bigadd: written addition of larger numbers (grade 2). Every sheet holds 15 numbered
// problems a ＋ b on a 3 × 5 grid with work boxes.

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using Rules = std::function<bool(const Binary&)>;

// Refuses an addend with a zero ones digit, such as 150 or 300, on either side.
bool noWholeTens(const Binary& x) { return !isMultipleOfTen(x.a) && !isMultipleOfTen(x.b); }

// Two three-digit addends (101 or more) with a three-digit sum.
bool threeDigits(const Binary& x) { return x.a >= 101 && x.b >= 101 && x.result <= 999; }

// Both addends drawn 0 to m − 1; no addend or sum is 0.
SheetSpec sheet(int m, Rules own) {
  // The caller's rules run only after the zero checks, so own never sees a 0. m bounds both
  // addends: 1000 for three digits and 100 for two.
  return binarySheet(
      {.count = 15,
       .first = drawn(m),
       .second = drawn(m),
       .result = [](Num a, Num b) { return a + b; },
       .rules = [own = std::move(own)](const Binary& x) { return x.a != 0 && x.b != 0 && x.result != 0 && own(x); },
       .numbering = Numbering::Round,
       .answerOperator = "＋"});
}

// Three-digit addends, no multiples of ten, carrying at exactly the columns given.
SheetSpec threeDigitSheetCarryingAt(Columns columns) {
  // For example, 238 + 546 = 784 carries only at the ones (8 + 6 = 14), so it belongs to
  // Columns::Ones, as in oota2's caption.
  return sheet(1000,
               [columns](const Binary& x) { return threeDigits(x) && noWholeTens(x) && carriesExactlyAt(x, columns); });
}

// Fifteen answers at three per row make five footer rows, the same 3 × 5 shape as the numbered
// grid of the sheet.
PrintSettings printSettings(Guard guard) {
  return sheetPrintSettings({.answerCount = 15,
                             .title = titles::PrintTitleLargeAddition,
                             .header = boxes::PrintNameScoreBoxKana,
                             .layout = layouts::PrintGrid3x5BoxesLarge,
                             .answersPerRow = 3,
                             .guard = guard});
}

}  // namespace

// Every window prints with the same layout and differs only by its guard: Off for the carry-free
// oota1 and On for the rest.
DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "bigadd";
  // The order here sets each button's .window index below. oota5 takes two-digit addends from 11
  // to 99 whose sum is 101 or more, for example 29 + 87 = 116. oota6 applies only threeDigits, so
  // it mixes every carry pattern and admits whole tens, up to a sum of 999.
  p.windows = {
      {.name = "oota1",
       .caption = "(3位数)＋(3位数) 215+143 繰り上がりなし",
       .sheet = threeDigitSheetCarryingAt(Columns::None),
       .print = printSettings(Guard::Off)},
      {.name = "oota2",
       .caption = "(3位数)＋(3位数) 238+546 一の位に繰り上がり",
       .sheet = threeDigitSheetCarryingAt(Columns::Ones),
       .print = printSettings(Guard::On)},
      {.name = "oota3",
       .caption = "(3位数)＋(3位数) 563+271 十の位に繰り上がり",
       .sheet = threeDigitSheetCarryingAt(Columns::Tens),
       .print = printSettings(Guard::On)},
      {.name = "oota4",
       .caption = "(3位数)＋(3位数) 248+186 一十の位に繰り上がり",
       .sheet = threeDigitSheetCarryingAt(Columns::OnesAndTens),
       .print = printSettings(Guard::On)},
      {.name = "oota5",
       .caption = "(2位数)＋(2位数)  29+ 87  和が 1??",
       .sheet = sheet(100, [](const Binary& x) { return x.a >= 11 && x.b >= 11 && x.result >= 101 && noWholeTens(x); }),
       .print = printSettings(Guard::On)},
      {.name = "oota6",
       .caption = "(3位数)＋(3位数) 繰り上がりあり、なし混合",
       .sheet = sheet(1000, threeDigits),
       .print = printSettings(Guard::On)},
  };
  // The six buttons stand 360 twips from the left. Steps of 720 twips before (2), (5) and (6)
  // split them into groups: 360, 1080, 1560, 2040, 2760, 3480.
  p.menu.formName = "menu2nen";
  p.menu.caption = "大きな数のたし算";
  p.menu.outerWidthTwips = 5670;
  p.menu.outerHeightTwips = 4230;
  // 5670 − 360 − 4815 leaves 495 twips to the right of the buttons, the same margin as in addbasic
  // and add10k.
  p.menu.buttonWidthTwips = 4815;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command4", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightGreen,
       .caption = "(1)　(3位数)＋(3位数) 215+143 繰り上がりなし             "},
      {.name = "Command25", .xTwips = 360, .yTwips = 1080, .window = 1, .tag = tags::LightGreen,
       .caption = "(2)　(3位数)＋(3位数) 238+546 一の位に繰り上がり      "},
      {.name = "Command26", .xTwips = 360, .yTwips = 1560, .window = 2, .tag = tags::LightGreen,
       .caption = "(3)　(3位数)＋(3位数) 563+271 十の位に繰り上がり      "},
      {.name = "Command27", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tags::LightGreen,
       .caption = "(4)　(3位数)＋(3位数) 248+186 一十の位に繰り上がり   "},
      {.name = "Command28", .xTwips = 360, .yTwips = 2760, .window = 4, .tag = tags::LightGreen,
       .caption = "(5)　(2位数)＋(2位数)  29+ 87  和が 1??                    "},
      {.name = "Command29", .xTwips = 360, .yTwips = 3480, .window = 5, .tag = tags::LightGreen,
       .caption = "(6)　(3位数)＋(3位数) (1)～(4) 繰り上がりあり、なし混合"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
