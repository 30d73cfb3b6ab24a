// bigsub: written subtraction with three-digit numbers (grade 2). Every sheet holds 15
// numbered problems a － b on a 3 × 5 grid with work boxes.

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

bool noWholeTens(const Binary& x) { return !isMultipleOfTen(x.a) && !isMultipleOfTen(x.b); }

// Three-digit minus three-digit, a difference above 100, no multiple of ten.
bool threeMinusThree(const Binary& x) {
  return x.a > 100 && x.b > 100 && x.a > x.b && x.result > 100 && noWholeTens(x);
}
// Three-digit minus two-digit, a difference above 100, no multiple of ten, a's tens digit not 0.
bool threeMinusTwo(const Binary& x) {
  return x.a > 100 && x.b > 10 && x.result > 100 && noWholeTens(x) && !hasZeroTens(x.a);
}

bool noZeroTens(const Binary& x) { return !hasZeroTens(x.a) && !hasZeroTens(x.b); }

// Subtrahends drawn 0 to 999 or 0 to 99.
enum class Subtrahend { ThreeDigits, TwoDigits };

SheetSpec sheet(Operand minuend, Subtrahend subtrahend, std::function<bool(const Binary&)> own) {
  return binarySheet(
      {.count = 15,
       .first = minuend,
       .second = drawn(subtrahend == Subtrahend::ThreeDigits ? 1000 : 100),
       .result = [](Num a, Num b) { return a - b; },
       .rules = [own = std::move(own)](const Binary& x) { return x.a != 0 && x.b != 0 && x.result != 0 && own(x); },
       .numbering = Numbering::Round,
       .answerOperator = "－"});
}

// Three-digit minus three-digit or two-digit numbers borrowing at exactly the columns given.
SheetSpec threeDigitSheetBorrowingAt(Columns columns) {
  return sheet(drawn(1000), Subtrahend::ThreeDigits, [columns](const Binary& x) {
    return threeMinusThree(x) && noZeroTens(x) && borrowsExactlyAt(x, columns);
  });
}

SheetSpec twoDigitSheetBorrowingAt(Columns columns) {
  return sheet(drawn(1000), Subtrahend::TwoDigits,
               [columns](const Binary& x) { return threeMinusTwo(x) && borrowsExactlyAt(x, columns); });
}

PrintSettings printSettings(Guard guard) {
  return sheetPrintSettings({.answerCount = 15,
                             .title = titles::PrintTitleLargeSubtraction,
                             .header = boxes::PrintNameScoreBoxKana,
                             .layout = layouts::PrintGrid3x5BoxesLarge,
                             .answersPerRow = 3,
                             .guard = guard});
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "bigsub";
  p.windows = {
      {.name = "oohi1",
       .caption = "(3位数)-(3位数) 繰り下がりなし",
       .sheet = threeDigitSheetBorrowingAt(Columns::None),
       .print = printSettings(Guard::Off)},
      {.name = "oohi2",
       .caption = "(3位数)-(2位数) 繰り下がりなし",
       .sheet = twoDigitSheetBorrowingAt(Columns::None),
       .print = printSettings(Guard::On)},
      {.name = "oohi3",
       .caption = "(3位数)-(3位数) 692-458  十の位から繰り下がる",
       .sheet = threeDigitSheetBorrowingAt(Columns::Ones),
       .print = printSettings(Guard::On)},
      {.name = "oohi4",
       .caption = "(3位数)-(3位数) 329- 173 百の位から繰り下がる",
       .sheet = threeDigitSheetBorrowingAt(Columns::Tens),
       .print = printSettings(Guard::On)},
      {.name = "oohi5",
       .caption = "(3位数)-(3位数) 425-286  百十の位から繰り下がる",
       .sheet = threeDigitSheetBorrowingAt(Columns::OnesAndTens),
       .print = printSettings(Guard::On)},
      {.name = "oohi6",
       .caption = "(3位数)-(2位数) 242- 64  百十の位から繰り下がる",
       .sheet = twoDigitSheetBorrowingAt(Columns::OnesAndTens),
       .print = printSettings(Guard::On)},
      {.name = "oohi7",
       .caption = "(3位数)-(2位数) 132- 47  1??-??  百位から　〃",
       .sheet = sheet(drawn(1000), Subtrahend::TwoDigits,
                      [](const Binary& x) {
                        return x.a > 100 && x.a < 200 && x.b > 10 && noWholeTens(x) && !hasZeroTens(x.a) &&
                               borrowsExactlyAt(x, Columns::OnesAndTens);
                      }),
       .print = printSettings(Guard::On)},
      {.name = "oohi8",
       .caption = "(3位数)-(3位数) 305-178  被減数の十の位が空位",
       .sheet = sheet(drawn(1000), Subtrahend::ThreeDigits,
                      [](const Binary& x) {
                        return threeMinusThree(x) && hasZeroTens(x.a) && !hasZeroTens(x.b) &&
                               borrowsExactlyAt(x, Columns::OnesAndTens);
                      }),
       .print = printSettings(Guard::On)},
      {.name = "oohi9",
       .caption = "(何百)-(2,3位数) 500-63,800-297 繰り下がりあり",
       .sheet = sheet(drawn(10, 100), Subtrahend::ThreeDigits,
                      [](const Binary& x) {
                        return x.a > 100 && x.b > 10 && x.a > x.b && x.result > 100 && !isMultipleOfTen(x.b);
                      }),
       .print = printSettings(Guard::On)},
      {.name = "oohi10",
       .caption = "(3位数)-(2位数) 106-59   10?-?? 繰り下がりあり",
       .sheet = sheet(drawn(1000), Subtrahend::TwoDigits,
                      [](const Binary& x) {
                        return x.a > 100 && x.a < 110 && x.b > 10 && x.result > 10 && !isMultipleOfTen(x.b);
                      }),
       .print = printSettings(Guard::On)},
  };
  p.menu.formName = "menu2nen";
  p.menu.caption = "大きな数のひき算";
  p.menu.outerWidthTwips = 5910;
  p.menu.outerHeightTwips = 5670;
  p.menu.buttonWidthTwips = 5055;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command5", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightGreen,
       .caption = "(1)　(3位数)-(3位数) 649-533 繰り下がりなし             "},
      {.name = "Command30", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightGreen,
       .caption = "(2)　(3位数)-(2位数) 496-42   繰り下がりなし             "},
      {.name = "Command31", .xTwips = 360, .yTwips = 1440, .window = 2, .tag = tags::LightGreen,
       .caption = "(3)　(3位数)-(3位数) 692-458  十の位から繰り下がる   "},
      {.name = "Command32", .xTwips = 360, .yTwips = 1920, .window = 3, .tag = tags::LightGreen,
       .caption = "(4)　(3位数)-(3位数) 329- 173 百の位から繰り下がる   "},
      {.name = "Command33", .xTwips = 360, .yTwips = 2400, .window = 4, .tag = tags::LightGreen,
       .caption = "(5)　(3位数)-(3位数) 425-286  百十の位から繰り下がる"},
      {.name = "Command34", .xTwips = 360, .yTwips = 2880, .window = 5, .tag = tags::LightGreen,
       .caption = "(6)　(3位数)-(2位数) 242- 64  百十の位から繰り下がる "},
      {.name = "Command35", .xTwips = 360, .yTwips = 3360, .window = 6, .tag = tags::LightGreen,
       .caption = "(7)　(3位数)-(2位数) 132- 47  1??-??  百位から　〃     "},
      {.name = "Command36", .xTwips = 360, .yTwips = 3960, .window = 7, .tag = tags::LightGreen,
       .caption = "(8)　(3位数)-(3位数) 305-178  被減数の十の位が空位 "},
      {.name = "Command37", .xTwips = 360, .yTwips = 4440, .window = 8, .tag = tags::LightGreen,
       .caption = "(9)　(何百)-(2,3位数) 500-63,800-297 繰り下がりあり    "},
      {.name = "Command38", .xTwips = 360, .yTwips = 4920, .window = 9, .tag = tags::LightGreen,
       .caption = "(10)　(3位数)-(2位数) 106-59   10?-?? 繰り下がりあり      "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
