// coldiv: long division by a one-digit divisor (grade 3). Every sheet holds 12 or 9 numbered
// problems D ÷ d = q (with "... r" on the remainder sheets) on a grid with work boxes.

#include "drills/framework/core/division_sheet.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

const TitleBlock& kExactTitle = titles::PrintTitleWrittenDivision;
const TitleBlock& kRemainderTitle = titles::PrintTitleWrittenDivisionRemainder;

// One kind of sheet: a one-digit divisor, the quotient drawn below `quotientBound`, with or
// without a one-digit remainder (never 1, so these divisors are 3 to 9).
struct LongDivision {
  const char* name;
  const char* caption;
  int count;  // 12 on a 3 × 4 grid, 9 on a 3 × 3 grid
  int quotientBound;
  bool remainder;
  std::function<bool(const Division&)> drawAgainWhen;
  bool guard;
};

WorksheetWindow window(const LongDivision& w) {
  DivisionProblem problem{.count = w.count,
                          .divisor = drawn(10),
                          .quotient = drawn(w.quotientBound),
                          .drawAgainWhen = [own = w.drawAgainWhen, remainder = w.remainder](const Division& x) {
                            return (remainder && x.r == 1) || own(x);
                          },
                          .numbering = Numbering::Round};
  if (w.remainder) problem.remainder = drawn(10);
  return WorksheetWindow{w.name, w.caption, divisionSheet(problem),
                         sheetPrintSettings(w.count, w.remainder ? kRemainderTitle : kExactTitle,
                                            boxes::PrintNameScoreBox,
                                            w.count == 9 ? layouts::PrintGrid3x3Boxes : layouts::PrintGrid3x4Boxes, 3,
                                            w.guard)};
}

// The three-digit dividends with a two-digit quotient, never ending in 0.
bool threeDigitsTwoDigitQuotient(const Division& x) {
  return x.d == 1 || x.q <= 10 || x.D <= 100 || x.D >= 1000 || isMultipleOfTen(x.D);
}

}  // namespace

DrillProgram makeDrillProgram() {
  const LongDivision sheets[] = {
      {"wahi1", "(2位数)÷(1位数)=(1位数)余りあり 62÷7=8...6", 12, 10, true,
       [](const Division& x) { return x.q == 1 || x.D <= 10; }, false},
      {"wahi2", "(2位数)÷(1位数)=(2位数)余りなし 72÷3=24", 12, 100, false,
       [](const Division& x) { return x.d == 1 || x.q <= 10 || x.D >= 100; }, true},
      {"wahi3", "(2位数)÷(1位数)=(2位数)余りあり 74÷3=24...2", 12, 100, true,
       [](const Division& x) { return x.d == 1 || x.q <= 10 || x.D >= 100; }, true},
      {"wahi4", "(3位数)÷(1位数)=(3位数)余りなし 536÷4=134", 9, 1000, false,
       [](const Division& x) { return x.d == 1 || x.q <= 100 || x.D >= 1000 || isMultipleOfTen(x.D); }, true},
      {"wahi5", "(3位数)÷(1位数)=(3位数)余りあり 539÷4=134..3", 9, 1000, true,
       [](const Division& x) { return x.d == 1 || x.q <= 100 || x.D >= 1000 || isMultipleOfTen(x.D); }, true},
      {"wahi6", "(3位数)÷(1位数)=(2位数)余りなし 316÷4=79", 12, 100, false, threeDigitsTwoDigitQuotient, true},
      {"wahi7", "(3位数)÷(1位数)=(2位数)余りあり 254÷3=84...2", 12, 100, true, threeDigitsTwoDigitQuotient, true},
      {"wahi8", "(4位数)÷(1位数)=(4,3位数)余なし  5384÷4=1346", 9, 10000, false,
       [](const Division& x) {
         return x.d == 1 || x.q <= 100 || x.D <= 1000 || x.D >= 10000 || isMultipleOfTen(x.D);
       },
       true},
  };
  DrillProgram p;
  p.name = "coldiv";
  for (const LongDivision& sheet : sheets) p.windows.push_back(window(sheet));
  p.menu.formName = "menu3nen";
  p.menu.caption = "わり算の筆算";
  p.menu.outerWidth = 5790;
  p.menu.outerHeight = 4935;
  p.menu.buttonWidth = 4935;
  p.menu.buttons = {
      {"Command3", 360, 360, "(1)　(2位数)÷(1位数)=(1位数)余りあり 62÷7=8...6       ", 0, tags::LightOrange},
      {"Command24", 360, 840, "(2)　(2位数)÷(1位数)=(2位数)余りなし 72÷3=24        ", 1, tags::LightOrange},
      {"Command25", 360, 1320, "(3)　(2位数)÷(1位数)=(2位数)余りあり 74÷3=24...2    ", 2, tags::LightOrange},
      {"Command26", 360, 2040, "(4)　(3位数)÷(1位数)=(3位数)余りなし 536÷4=134    ", 3, tags::LightOrange},
      {"Command27", 360, 2520, "(5)　(3位数)÷(1位数)=(3位数)余りあり 539÷4=134..3 ", 4, tags::LightOrange},
      {"Command28", 360, 3000, "(6)　(3位数)÷(1位数)=(2位数)余りなし 316÷4=79     ", 5, tags::LightOrange},
      {"Command29", 360, 3480, "(7)　(3位数)÷(1位数)=(2位数)余りあり 254÷3=84...2  ", 6, tags::LightOrange},
      {"Command30", 360, 4200, "(8)　(4位数)÷(1位数)=(4,3位数)余なし  5384÷4=1346", 7, tags::LightOrange},
  };
  return p;
}

}  // namespace drill
