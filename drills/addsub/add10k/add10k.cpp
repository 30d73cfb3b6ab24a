// add10k: addition with sums up to 10000 (grade 2): three-digit plus three-digit numbers
// with a four-digit sum to be written in columns (15 numbered problems on a grid), and whole
// thousands added mentally (20 unnumbered problems). It prints with the settings it shares with sub10k.

#include "drills/addsub/to10000_print/to10000_print.h"
#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using Rules = std::function<bool(const Binary&)>;

// Two three-digit addends (no multiple of ten) whose sum passes 1000.
bool threePlusThree(const Binary& x) {
  return x.a > 100 && x.b > 100 && x.result > 1000 && !isMultipleOfTen(x.a) && !isMultipleOfTen(x.b);
}

SheetSpec columnSheet(Rules own) {
  return binarySheet(
      {.count = 15,
       .first = drawn(1000),
       .second = drawn(1000),
       .result = [](Num a, Num b) { return a + b; },
       .rules = [own = std::move(own)](const Binary& x) { return x.a != 0 && x.b != 0 && x.result != 0 && own(x); },
       .numbering = Numbering::Round,
       .answerOperator = "＋"});
}

// Every sum carries into the thousands; below the hundreds it carries at exactly these columns.
SheetSpec columnSheetCarryingAt(Columns columns) {
  return columnSheet([columns](const Binary& x) { return threePlusThree(x) && carriesExactlyAt(x, columns); });
}

// Two whole thousands from 1000 to 9000 with a sum up to 10000.
SheetSpec thousandsSheet() {
  return binarySheet({.count = 20,
                      .first = drawn(10, 1000),
                      .second = drawn(10, 1000),
                      .result = [](Num a, Num b) { return a + b; },
                      .rules = [](const Binary& x) { return x.a > 0 && x.b > 0 && x.result <= 10000; },
                      .answerOperator = "＋"});
}

}  // namespace

DrillProgram makeDrillProgram() {
  using to10000::SheetKind;
  DrillProgram p;
  p.name = "add10k";
  p.windows = {
      {.name = "manta1",
       .caption = "(3位数)+(3位数)=(4位数)623+612 百の位に繰り上がり",
       .sheet = columnSheetCarryingAt(Columns::None),
       .print = to10000::printSettings(SheetKind::Written, Guard::Off)},
      {.name = "manta2",
       .caption = "(3位数)+(3位数)=(4位数)836+429 百,一の位に繰り上がりあり",
       .sheet = columnSheetCarryingAt(Columns::Ones),
       .print = to10000::printSettings(SheetKind::Written, Guard::On)},
      {.name = "manta3",
       .caption = "(3位数)+(3位数)=(4位数)548+785 百,十,一の位に繰り上がりあり",
       .sheet = columnSheetCarryingAt(Columns::OnesAndTens),
       .print = to10000::printSettings(SheetKind::Written, Guard::On)},
      {.name = "manta4",
       .caption = "(3位数)+(3位数)=(4位数)383+619 和が1001～1099",
       .sheet = columnSheet([](const Binary& x) {
         return threePlusThree(x) && x.result < 1100 && carriesExactlyAt(x, Columns::OnesAndTens);
       }),
       .print = to10000::printSettings(SheetKind::Written, Guard::On)},
      {.name = "manta5",
       .caption = "(何千)+(何千)=(何千) 4000+2000",
       .sheet = thousandsSheet(),
       .print = to10000::printSettings(SheetKind::Mental, Guard::On)},
  };
  p.menu.formName = "menu2nen";
  p.menu.caption = "１００００までの数のたし算";
  p.menu.outerWidthTwips = 5910;
  p.menu.outerHeightTwips = 3270;
  p.menu.buttonWidthTwips = 5055;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command55", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightGreen,
       .caption = "(1)　(3位数)+(3位数)=(4位数)623+612 百の位繰り上がり"},
      {.name = "Command56", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightGreen,
       .caption = "(2)　(3位数)+(3位数)=(4位数)836+429 百,一の位　　 〃  "},
      {.name = "Command57", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightGreen,
       .caption = "(3)　(3位数)+(3位数)=(4位数)548+785 百,十,一の位　〃  "},
      {.name = "Command58", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightGreen,
       .caption = "(4)　(3位数)+(3位数)=(4位数)383+619 和が1001～1099  "},
      {.name = "Command59", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::LightGreen,
       .caption = "(5)　(何千)+(何千)=(何千) 4000+2000                        "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
