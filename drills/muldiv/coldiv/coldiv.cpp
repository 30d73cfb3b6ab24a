// coldiv: long division by a one-digit divisor (grade 3). Every sheet holds 12 or 9 numbered
// problems D ÷ d = q (with "... r" on the remainder sheets) on a grid with work boxes.

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/division_sheet.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

// Exact sheets and remainder sheets differ in this title; window() picks one by
// LongDivision::remainder.
const TitleBlock& kExactTitle = titles::PrintTitleWrittenDivision;
const TitleBlock& kRemainderTitle = titles::PrintTitleWrittenDivisionRemainder;

// One kind of sheet: a one-digit divisor, the quotient drawn below `quotientBound`, with or
// without a one-digit remainder (never 1, so these divisors are 3 to 9).
struct LongDivision {
  const char* name;
  const char* caption;
  int count;  // 12 on a 3 × 4 grid, 9 on a 3 × 3 grid
  // Passed to drawn() for the quotient. drawAgainWhen then removes the quotients and dividends
  // outside the sheet's digit counts.
  int quotientBound;
  bool remainder;  // with a remainder drawn 0 to 9
  // Returns true for a draw that must be replaced. window() adds the remainder-1 case on top of
  // this test.
  std::function<bool(const Division&)> drawAgainWhen;
  Guard guard;
};

WorksheetWindow window(const LongDivision& w) {
  DivisionProblem problem{.count = w.count,
                          .divisor = drawn(10),
                          .quotient = drawn(w.quotientBound),
                          .drawAgainWhen = [own = w.drawAgainWhen, remainder = w.remainder](const Division& x) {
                            // The sheet's own test is captured by copy, so the lambda stays valid
                            // after the sheets array in makeDrillProgram is gone. A remainder of 1
                            // is redrawn only on remainder sheets.
                            return (remainder && x.r == 1) || own(x);
                          },
                          .numbering = Numbering::Round};
  // Only remainder sheets give the problem a remainder draw; exact sheets keep DivisionProblem's
  // own remainder setting.
  if (w.remainder) problem.remainder = drawn(10);
  return WorksheetWindow{
      .name = w.name,
      .caption = w.caption,
      .sheet = divisionSheet(problem),
      .print = sheetPrintSettings({.answerCount = w.count,
                                   .title = w.remainder ? kRemainderTitle : kExactTitle,
                                   .header = boxes::PrintNameScoreBox,
                                   .layout = w.count == 9 ? layouts::PrintGrid3x3Boxes : layouts::PrintGrid3x4Boxes,
                                   .answersPerRow = 3,
                                   .guard = w.guard})};
}

// The three-digit dividends with a two-digit quotient, never ending in 0.
bool threeDigitsTwoDigitQuotient(const Division& x) {
  // Example: 4 × 80 = 320 ends in 0 and is redrawn, and so is 9 × 11 = 99, which has only two
  // digits. 9 × 12 = 108 stays. q <= 10 keeps the quotient at two digits.
  return x.d == 1 || x.q <= 10 || x.D <= 100 || x.D >= 1000 || isMultipleOfTen(x.D);
}

}  // namespace

DrillProgram makeDrillProgram() {
  // Order matters: each menu button names its window by index into this array, from wahi1 at 0 to
  // wahi8 at 7.
  const LongDivision sheets[] = {
      {.name = "wahi1",
       .caption = "(2位数)÷(1位数)=(1位数)余りあり 62÷7=8...6",
       .count = 12,
       .quotientBound = 10,
       .remainder = true,
       .drawAgainWhen = [](const Division& x) { return x.q == 1 || x.D <= 10; },
       .guard = Guard::Off},
      {.name = "wahi2",
       .caption = "(2位数)÷(1位数)=(2位数)余りなし 72÷3=24",
       .count = 12,
       .quotientBound = 100,
       .remainder = false,
       .drawAgainWhen = [](const Division& x) { return x.d == 1 || x.q <= 10 || x.D >= 100; },
       .guard = Guard::On},
      {.name = "wahi3",
       .caption = "(2位数)÷(1位数)=(2位数)余りあり 74÷3=24...2",
       .count = 12,
       .quotientBound = 100,
       .remainder = true,
       .drawAgainWhen = [](const Division& x) { return x.d == 1 || x.q <= 10 || x.D >= 100; },
       .guard = Guard::On},
      {.name = "wahi4",
       .caption = "(3位数)÷(1位数)=(3位数)余りなし 536÷4=134",
       .count = 9,
       .quotientBound = 1000,
       .remainder = false,
       .drawAgainWhen = [](const Division& x) { return x.d == 1 || x.q <= 100 || x.D >= 1000 || isMultipleOfTen(x.D); },
       .guard = Guard::On},
      {.name = "wahi5",
       .caption = "(3位数)÷(1位数)=(3位数)余りあり 539÷4=134..3",
       .count = 9,
       .quotientBound = 1000,
       .remainder = true,
       .drawAgainWhen = [](const Division& x) { return x.d == 1 || x.q <= 100 || x.D >= 1000 || isMultipleOfTen(x.D); },
       .guard = Guard::On},
      {.name = "wahi6",
       .caption = "(3位数)÷(1位数)=(2位数)余りなし 316÷4=79",
       .count = 12,
       .quotientBound = 100,
       .remainder = false,
       .drawAgainWhen = threeDigitsTwoDigitQuotient,
       .guard = Guard::On},
      {.name = "wahi7",
       .caption = "(3位数)÷(1位数)=(2位数)余りあり 254÷3=84...2",
       .count = 12,
       .quotientBound = 100,
       .remainder = true,
       .drawAgainWhen = threeDigitsTwoDigitQuotient,
       .guard = Guard::On},
      {.name = "wahi8",
       .caption = "(4位数)÷(1位数)=(4,3位数)余なし  5384÷4=1346",
       .count = 9,
       .quotientBound = 10000,
       .remainder = false,
       .drawAgainWhen =
           [](const Division& x) {
             // q can run from 101 upward while D stays between 1001 and 9999. This admits
             // three-digit quotients such as 9 × 112 = 1008 and four-digit ones such as 2 × 4999 =
             // 9998.
             return x.d == 1 || x.q <= 100 || x.D <= 1000 || x.D >= 10000 || isMultipleOfTen(x.D);
           },
       .guard = Guard::On},
  };
  DrillProgram p;
  p.name = "coldiv";
  // Windows are pushed in array order, so p.windows indices match the .window fields of the
  // buttons below.
  for (const LongDivision& sheet : sheets) p.windows.push_back(window(sheet));
  p.menu.formName = "menu3nen";
  p.menu.caption = "わり算の筆算";
  // Menu sizes and button positions are in twips, 1440 to the inch; the buttons step down by 480,
  // with 720 before the groups starting at Command26 and Command30.
  p.menu.outerWidthTwips = 5790;
  p.menu.outerHeightTwips = 4935;
  p.menu.buttonWidthTwips = 4935;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command3", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightOrange,
       .caption = "(1)　(2位数)÷(1位数)=(1位数)余りあり 62÷7=8...6       "},
      {.name = "Command24", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightOrange,
       .caption = "(2)　(2位数)÷(1位数)=(2位数)余りなし 72÷3=24        "},
      {.name = "Command25", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightOrange,
       .caption = "(3)　(2位数)÷(1位数)=(2位数)余りあり 74÷3=24...2    "},
      {.name = "Command26", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tags::LightOrange,
       .caption = "(4)　(3位数)÷(1位数)=(3位数)余りなし 536÷4=134    "},
      {.name = "Command27", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::LightOrange,
       .caption = "(5)　(3位数)÷(1位数)=(3位数)余りあり 539÷4=134..3 "},
      {.name = "Command28", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tags::LightOrange,
       .caption = "(6)　(3位数)÷(1位数)=(2位数)余りなし 316÷4=79     "},
      {.name = "Command29", .xTwips = 360, .yTwips = 3480, .window = 6, .tag = tags::LightOrange,
       .caption = "(7)　(3位数)÷(1位数)=(2位数)余りあり 254÷3=84...2  "},
      {.name = "Command30", .xTwips = 360, .yTwips = 4200, .window = 7, .tag = tags::LightOrange,
       .caption = "(8)　(4位数)÷(1位数)=(4,3位数)余なし  5384÷4=1346"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
