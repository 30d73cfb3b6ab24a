// add10k: addition with sums up to 10000 (grade 2): three-digit plus three-digit numbers
// with a four-digit sum to be written in columns (15 numbered problems on a grid), and whole
// thousands added mentally (20 unnumbered problems). It prints with the settings it shares with sub10k.

#include "drills/addsub/to10000_print/to10000_print.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, S = kResult };

bool carries(const Values& v, bool ones, bool tens) {
  return carriesAtOnes(v[A], v[B], v[S]) == ones && carriesAtTens(v[A], v[B], v[S]) == tens;
}

// Two three-digit addends (no multiple of ten) whose sum passes 1000.
bool threePlusThree(const Values& v) {
  return v[A] > 100 && v[B] > 100 && v[S] > 1000 && !isMultipleOfTen(v[A]) && !isMultipleOfTen(v[B]);
}

SheetSpec columnSheet(std::function<bool(const Values&)> own) {
  return binarySheet({.count = 15,
                      .first = drawn(1000),
                      .second = drawn(1000),
                      .result = [](Num a, Num b) { return a + b; },
                      .rules = [own = std::move(own)](const Values& v) { return v[A] != 0 && v[B] != 0 && v[S] != 0 && own(v); },
                      .numbering = Numbering::Round,
                      .answerOperator = "＋"});
}

SheetSpec columnSheet(bool carryAtOnes, bool carryAtTens) {
  return columnSheet([=](const Values& v) { return threePlusThree(v) && carries(v, carryAtOnes, carryAtTens); });
}

// Two whole thousands from 1000 to 9000 with a sum up to 10000.
SheetSpec thousandsSheet() {
  return binarySheet({.count = 20,
                      .first = drawn(10, 1000),
                      .second = drawn(10, 1000),
                      .result = [](Num a, Num b) { return a + b; },
                      .rules = [](const Values& v) { return v[A] > 0 && v[B] > 0 && v[S] <= 10000; },
                      .answerOperator = "＋"});
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "add10k";
  p.windows = {
      {"manta1", "(3位数)+(3位数)=(4位数)623+612 百の位に繰り上がり", columnSheet(false, false),
       to10000::printSettings(to10000::SheetKind::Written, Guard::Off)},
      {"manta2", "(3位数)+(3位数)=(4位数)836+429 百,一の位に繰り上がりあり", columnSheet(true, false),
       to10000::printSettings(to10000::SheetKind::Written, Guard::On)},
      {"manta3", "(3位数)+(3位数)=(4位数)548+785 百,十,一の位に繰り上がりあり", columnSheet(true, true),
       to10000::printSettings(to10000::SheetKind::Written, Guard::On)},
      {"manta4", "(3位数)+(3位数)=(4位数)383+619 和が1001～1099",
       columnSheet([](const Values& v) { return threePlusThree(v) && v[S] < 1100 && carries(v, true, true); }),
       to10000::printSettings(to10000::SheetKind::Written, Guard::On)},
      {"manta5", "(何千)+(何千)=(何千) 4000+2000", thousandsSheet(), to10000::printSettings(to10000::SheetKind::Mental, Guard::On)},
  };
  p.menu.formName = "menu2nen";
  p.menu.caption = "１００００までの数のたし算";
  p.menu.outerWidth = 5910;
  p.menu.outerHeight = 3270;
  p.menu.buttonWidth = 5055;
  p.menu.buttons = {
      {"Command55", 360, 360, "(1)　(3位数)+(3位数)=(4位数)623+612 百の位繰り上がり", 0, tags::LightGreen},
      {"Command56", 360, 840, "(2)　(3位数)+(3位数)=(4位数)836+429 百,一の位　　 〃  ", 1, tags::LightGreen},
      {"Command57", 360, 1320, "(3)　(3位数)+(3位数)=(4位数)548+785 百,十,一の位　〃  ", 2, tags::LightGreen},
      {"Command58", 360, 1800, "(4)　(3位数)+(3位数)=(4位数)383+619 和が1001～1099  ", 3, tags::LightGreen},
      {"Command59", 360, 2520, "(5)　(何千)+(何千)=(何千) 4000+2000                        ", 4, tags::LightGreen},
  };
  return p;
}

}  // namespace drill
