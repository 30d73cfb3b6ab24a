// bigsub: written subtraction with three-digit numbers (grade 2). Every sheet holds 15
// numbered problems a － b on a 3 × 5 grid with work boxes.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, D = kResult };

bool borrows(const Values& v, bool ones, bool tens) {
  return borrowsAtOnes(v[A], v[B], v[D]) == ones && borrowsAtTens(v[A], v[B], v[D]) == tens;
}

bool noWholeTens(const Values& v) { return !isMultipleOfTen(v[A]) && !isMultipleOfTen(v[B]); }

// Three-digit minus three-digit, a difference above 100, no multiple of ten.
bool threeMinusThree(const Values& v) {
  return v[A] > 100 && v[B] > 100 && v[A] > v[B] && v[D] > 100 && noWholeTens(v);
}
// Three-digit minus two-digit, a difference above 100, no multiple of ten, a's tens digit not 0.
bool threeMinusTwo(const Values& v) {
  return v[A] > 100 && v[B] > 10 && v[D] > 100 && noWholeTens(v) && !hasZeroTens(v[A]);
}

bool noZeroTens(const Values& v) { return !hasZeroTens(v[A]) && !hasZeroTens(v[B]); }

// Subtrahends drawn 0 to 999 or 0 to 99.
enum class Subtrahend { ThreeDigits, TwoDigits };

SheetSpec sheet(Operand minuend, Subtrahend subtrahend, std::function<bool(const Values&)> own) {
  return binarySheet({.count = 15,
                      .first = minuend,
                      .second = drawn(subtrahend == Subtrahend::ThreeDigits ? 1000 : 100),
                      .result = [](Num a, Num b) { return a - b; },
                      .rules = [own = std::move(own)](const Values& v) { return v[A] != 0 && v[B] != 0 && v[D] != 0 && own(v); },
                      .numbering = Numbering::Round,
                      .answerOperator = "－"});
}

SheetSpec threeDigitSheet(bool borrowAtOnes, bool borrowAtTens) {
  return sheet(drawn(1000), Subtrahend::ThreeDigits, [=](const Values& v) {
    return threeMinusThree(v) && noZeroTens(v) && borrows(v, borrowAtOnes, borrowAtTens);
  });
}

SheetSpec twoDigitSheet(bool borrowAtOnes, bool borrowAtTens) {
  return sheet(drawn(1000), Subtrahend::TwoDigits,
               [=](const Values& v) { return threeMinusTwo(v) && borrows(v, borrowAtOnes, borrowAtTens); });
}

PrintSettings printSettings(bool guard) {
  return sheetPrintSettings(15, titles::PrintTitleLargeSubtraction, boxes::PrintNameScoreBoxKana,
                            layouts::PrintGrid3x5BoxesLarge, 3, guard);
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "bigsub";
  p.windows = {
      {"oohi1", "(3位数)-(3位数) 繰り下がりなし", threeDigitSheet(false, false), printSettings(false)},
      {"oohi2", "(3位数)-(2位数) 繰り下がりなし", twoDigitSheet(false, false), printSettings(true)},
      {"oohi3", "(3位数)-(3位数) 692-458  十の位から繰り下がる", threeDigitSheet(true, false), printSettings(true)},
      {"oohi4", "(3位数)-(3位数) 329- 173 百の位から繰り下がる", threeDigitSheet(false, true), printSettings(true)},
      {"oohi5", "(3位数)-(3位数) 425-286  百十の位から繰り下がる", threeDigitSheet(true, true), printSettings(true)},
      {"oohi6", "(3位数)-(2位数) 242- 64  百十の位から繰り下がる", twoDigitSheet(true, true), printSettings(true)},
      {"oohi7", "(3位数)-(2位数) 132- 47  1??-??  百位から　〃",
       sheet(drawn(1000), Subtrahend::TwoDigits,
             [](const Values& v) {
               return v[A] > 100 && v[A] < 200 && v[B] > 10 && noWholeTens(v) && !hasZeroTens(v[A]) &&
                      borrows(v, true, true);
             }),
       printSettings(true)},
      {"oohi8", "(3位数)-(3位数) 305-178  被減数の十の位が空位",
       sheet(drawn(1000), Subtrahend::ThreeDigits,
             [](const Values& v) {
               return threeMinusThree(v) && hasZeroTens(v[A]) && !hasZeroTens(v[B]) && borrows(v, true, true);
             }),
       printSettings(true)},
      {"oohi9", "(何百)-(2,3位数) 500-63,800-297 繰り下がりあり",
       sheet(drawn(10, 100), Subtrahend::ThreeDigits,
             [](const Values& v) {
               return v[A] > 100 && v[B] > 10 && v[A] > v[B] && v[D] > 100 && !isMultipleOfTen(v[B]);
             }),
       printSettings(true)},
      {"oohi10", "(3位数)-(2位数) 106-59   10?-?? 繰り下がりあり",
       sheet(drawn(1000), Subtrahend::TwoDigits,
             [](const Values& v) {
               return v[A] > 100 && v[A] < 110 && v[B] > 10 && v[D] > 10 && !isMultipleOfTen(v[B]);
             }),
       printSettings(true)},
  };
  p.menu.formName = "menu2nen";
  p.menu.caption = "大きな数のひき算";
  p.menu.outerWidth = 5910;
  p.menu.outerHeight = 5670;
  p.menu.buttonWidth = 5055;
  p.menu.buttons = {
      {"Command5", 360, 360, "(1)　(3位数)-(3位数) 649-533 繰り下がりなし             ", 0, tags::LightGreen},
      {"Command30", 360, 840, "(2)　(3位数)-(2位数) 496-42   繰り下がりなし             ", 1, tags::LightGreen},
      {"Command31", 360, 1440, "(3)　(3位数)-(3位数) 692-458  十の位から繰り下がる   ", 2, tags::LightGreen},
      {"Command32", 360, 1920, "(4)　(3位数)-(3位数) 329- 173 百の位から繰り下がる   ", 3, tags::LightGreen},
      {"Command33", 360, 2400, "(5)　(3位数)-(3位数) 425-286  百十の位から繰り下がる", 4, tags::LightGreen},
      {"Command34", 360, 2880, "(6)　(3位数)-(2位数) 242- 64  百十の位から繰り下がる ", 5, tags::LightGreen},
      {"Command35", 360, 3360, "(7)　(3位数)-(2位数) 132- 47  1??-??  百位から　〃     ", 6, tags::LightGreen},
      {"Command36", 360, 3960, "(8)　(3位数)-(3位数) 305-178  被減数の十の位が空位 ", 7, tags::LightGreen},
      {"Command37", 360, 4440, "(9)　(何百)-(2,3位数) 500-63,800-297 繰り下がりあり    ", 8, tags::LightGreen},
      {"Command38", 360, 4920, "(10)　(3位数)-(2位数) 106-59   10?-?? 繰り下がりあり      ", 9, tags::LightGreen},
  };
  return p;
}

}  // namespace drill
