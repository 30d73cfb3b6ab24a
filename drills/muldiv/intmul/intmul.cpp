// intmul: written multiplication with a three-digit multiplier (grade 4). Every sheet holds
// 9 or 12 numbered problems a × b, printed on a three-column grid with work boxes.

#include <functional>

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

// Takes the integer part with floor() before the remainder, so 300 and 900 pass while 230 and 450
// do not; kake5 needs at least one factor to pass.
bool isMultipleOf100(Num x) { return x.floor() % 100 == 0; }

// Factors from `aMin` and 101 up and a product of at most five digits.
bool bounded(const Binary& x, int aMin) { return x.a >= aMin && x.b >= 101 && x.result <= 99999; }

// One worksheet window's settings, turned into a WorksheetWindow by window(); count must be 9 or
// 12 to match the two print grids, and guard goes only to the print settings.
struct Sheet {
  const char* name;
  const char* caption;
  int count;
  Operand first, second;
  Guard guard;
  std::function<bool(const Binary&)> tests;  // after the zero test, in the order given
};

// Chooses the grid from count alone: 9 gives the 3×3 grid and any other count the 3×4 grid, always
// three answers to a row, so 12 problems print as 4 rows.
PrintSettings printSettings(int count, Guard guard) {
  return sheetPrintSettings({.answerCount = count,
                             .title = titles::PrintTitleWholeMultiplication,
                             .header = boxes::PrintNameScoreBox,
                             .layout = count == 9 ? layouts::PrintGrid3x3Boxes : layouts::PrintGrid3x4Boxes,
                             .answersPerRow = 3,
                             .guard = guard});
}

WorksheetWindow window(const Sheet& s) {
  // The rules lambda copies tests into itself, so it outlives the local sheets array; the && chain
  // refuses any zero factor or product before tests runs, so no test has to handle zero.
  SheetSpec sheetSpec = binarySheet(
      {.count = s.count,
       .first = s.first,
       .second = s.second,
       .result = [](Num a, Num b) { return a * b; },
       .rules = [tests = s.tests](const Binary& x) { return x.a != 0 && x.b != 0 && x.result != 0 && tests(x); },
       .numbering = Numbering::Round,
       .answerOperator = "×",
       .problemOperator = "×"});
  return WorksheetWindow{
      .name = s.name, .caption = s.caption, .sheet = std::move(sheetSpec), .print = printSettings(s.count, s.guard)};
}

}  // namespace

// Builds six windows in the order of sheets; each menu button names its window by that index (0
// for kake to 5 for kakezen), so reordering sheets means renumbering the buttons.
DrillProgram makeDrillProgram() {
  const Sheet sheets[] = {
      {.name = "kake",
       .caption = "整数のかけ算　３桁×３桁",
       .count = 9,
       .first = drawn(1000),
       .second = drawn(1000),
       .guard = Guard::Off,
       .tests =
           [](const Binary& x) {
             // Three-digit factors with no zero in the ones or tens place: 123 × 405 is refused by
             // the tens test, and 911 × 111 by the product bound, since 101121 is over 99999.
             return bounded(x, 101) && !isMultipleOfTen(x.a) && !isMultipleOfTen(x.b) && !hasZeroTens(x.a) &&
                    !hasZeroTens(x.b);
           }},
      {.name = "kake2",
       .caption = "整数のかけ算　２桁×３桁",
       .count = 9,
       .first = drawn(100),
       .second = drawn(1000),
       .guard = Guard::On,
       .tests =
           [](const Binary& x) {
             // The first factor runs 21 to 99 and cannot end in zero; only the multiplier's tens
             // place is checked, so 99 × 909 is refused while 21 × 999 = 20979 passes.
             return bounded(x, 21) && !isMultipleOfTen(x.a) && !isMultipleOfTen(x.b) && !hasZeroTens(x.b);
           }},
      {.name = "kake3",
       .caption = "整数のかけ算　３桁×３桁　一の位に空位のある計算",
       .count = 12,
       .first = drawn(1000),
       .second = drawn(1000),
       .guard = Guard::On,
       .tests =
           [](const Binary& x) {
             // The multiplier must end in zero but keep a nonzero tens place: 236 × 350 = 82600
             // passes, 236 × 400 fails the tens test, and 206 × 350 fails on the first factor.
             return bounded(x, 101) && !isMultipleOfTen(x.a) && isMultipleOfTen(x.b) && !hasZeroTens(x.a) &&
                    !hasZeroTens(x.b);
           }},
      {.name = "kake4",
       .caption = "整数のかけ算　３桁×３桁　十の位に空位のある計算",
       .count = 12,
       .first = drawn(1000),
       .second = drawn(1000),
       .guard = Guard::On,
       .tests =
           [](const Binary& x) {
             // The multiplier needs a zero tens place and a nonzero ones place, and the first
             // factor's tens place goes unchecked, so both 236 × 305 and 203 × 405 pass.
             return bounded(x, 101) && !isMultipleOfTen(x.a) && !isMultipleOfTen(x.b) && hasZeroTens(x.b);
           }},
      {.name = "kake5",
       .caption = "整数のかけ算　３桁×３桁　末尾に０がついた計算",
       .count = 12,
       .first = drawn(100, 10),
       .second = drawn(100, 10),
       .guard = Guard::On,
       .tests =
           [](const Binary& x) {
             // No bounded() here: the factors come as multiples of ten, 10 and 100 are barred, and
             // one factor must be a whole hundred, so 900 × 990 = 891000 passes with six digits.
             return x.a != 10 && x.a != 100 && x.b != 10 && x.b != 100 &&
                    (isMultipleOf100(x.a) || isMultipleOf100(x.b));
           }},
      {.name = "kakezen",
       .caption = "整数のかけ算　(1)～(5) 混合",
       .count = 9,
       .first = drawn(1000),
       .second = drawn(1000),
       .guard = Guard::On,
       .tests = [](const Binary& x) { return bounded(x, 101); }},
  };
  DrillProgram p;
  p.name = "intmul";
  // push_back in sheet order makes windows[i] the window built from sheets[i], which the button
  // indices below rely on.
  for (const Sheet& s : sheets) p.windows.push_back(window(s));
  p.menu.formName = "menu4nen";
  p.menu.caption = "整数のかけ算";
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 3750;
  p.menu.buttonWidthTwips = 4575;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command8", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightOrange,
       .caption = "(1)　かけ算　３桁×３桁　　　　　　　　　　　　　　　　　　"},
      {.name = "Command13", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightOrange,
       .caption = "(2)　かけ算　２桁×３桁　　　　　　　　　　　　　　　　　　"},
      {.name = "Command14", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightOrange,
       .caption = "(3)　かけ算　３桁×３桁  　一の位に空位のある計算"},
      {.name = "Command15", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightOrange,
       .caption = "(4)　かけ算　３桁×３桁　  十の位に空位のある計算"},
      {.name = "Command16", .xTwips = 360, .yTwips = 2280, .window = 4, .tag = tags::LightOrange,
       .caption = "(5)　かけ算　3,2桁×３桁     　末尾に０がついた計算"},
      {.name = "Command17", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tags::LightOrange,
       .caption = "(6)　かけ算　(1)～(5)　混合　　　　　　　　　　　　　　　　"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
