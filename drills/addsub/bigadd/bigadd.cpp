// bigadd: written addition of larger numbers (grade 2). Every sheet holds 15 numbered
// problems a ＋ b on a 3 × 5 grid with work boxes.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, S = kResult };

bool carries(const Values& v, bool ones, bool tens) {
  return carriesAtOnes(v[A], v[B], v[S]) == ones && carriesAtTens(v[A], v[B], v[S]) == tens;
}

bool noWholeTens(const Values& v) { return !isMultipleOfTen(v[A]) && !isMultipleOfTen(v[B]); }

// Two three-digit addends (101 or more) with a three-digit sum.
bool threeDigits(const Values& v) { return v[A] >= 101 && v[B] >= 101 && v[S] <= 999; }

SheetSpec sheet(int m, std::function<bool(const Values&)> own) {
  return binarySheet({.count = 15,
                      .first = drawn(m),
                      .second = drawn(m),
                      .result = [](Num a, Num b) { return a + b; },
                      .rules = [own = std::move(own)](const Values& v) { return v[A] != 0 && v[B] != 0 && v[S] != 0 && own(v); },
                      .numbering = Numbering::Round,
                      .answerOperator = "＋"});
}

// Three-digit addends, no multiples of ten, the carries as given.
SheetSpec threeDigitSheet(bool ones, bool tens) {
  return sheet(1000, [ones, tens](const Values& v) { return threeDigits(v) && noWholeTens(v) && carries(v, ones, tens); });
}

PrintSettings printSettings(bool guard) {
  return sheetPrintSettings(15, titles::PrintTitleLargeAddition, boxes::PrintNameScoreBoxKana,
                            layouts::PrintGrid3x5BoxesLarge, 3, guard);
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "bigadd";
  p.windows = {
      {"oota1", "(3位数)＋(3位数) 215+143 繰り上がりなし", threeDigitSheet(false, false), printSettings(false)},
      {"oota2", "(3位数)＋(3位数) 238+546 一の位に繰り上がり", threeDigitSheet(true, false), printSettings(true)},
      {"oota3", "(3位数)＋(3位数) 563+271 十の位に繰り上がり", threeDigitSheet(false, true), printSettings(true)},
      {"oota4", "(3位数)＋(3位数) 248+186 一十の位に繰り上がり", threeDigitSheet(true, true), printSettings(true)},
      {"oota5", "(2位数)＋(2位数)  29+ 87  和が 1??",
       sheet(100, [](const Values& v) { return v[A] >= 11 && v[B] >= 11 && v[S] >= 101 && noWholeTens(v); }),
       printSettings(true)},
      {"oota6", "(3位数)＋(3位数) 繰り上がりあり、なし混合", sheet(1000, threeDigits), printSettings(true)},
  };
  p.menu.formName = "menu2nen";
  p.menu.caption = "大きな数のたし算";
  p.menu.outerWidth = 5670;
  p.menu.outerHeight = 4230;
  p.menu.buttonWidth = 4815;
  p.menu.buttons = {
      {"Command4", 360, 360, "(1)　(3位数)＋(3位数) 215+143 繰り上がりなし             ", 0, tags::LightGreen},
      {"Command25", 360, 1080, "(2)　(3位数)＋(3位数) 238+546 一の位に繰り上がり      ", 1, tags::LightGreen},
      {"Command26", 360, 1560, "(3)　(3位数)＋(3位数) 563+271 十の位に繰り上がり      ", 2, tags::LightGreen},
      {"Command27", 360, 2040, "(4)　(3位数)＋(3位数) 248+186 一十の位に繰り上がり   ", 3, tags::LightGreen},
      {"Command28", 360, 2760, "(5)　(2位数)＋(2位数)  29+ 87  和が 1??                    ", 4, tags::LightGreen},
      {"Command29", 360, 3480, "(6)　(3位数)＋(3位数) (1)～(4) 繰り上がりあり、なし混合", 5, tags::LightGreen},
  };
  return p;
}

}  // namespace drill
