// divbasic: first divisions (grade 3). Every sheet holds 20 unnumbered problems D ÷ d = q
// (with "... r" on the remainder sheet), built from a one-digit divisor and quotient.

#include "drills/framework/core/division_sheet.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

// These sheets test repeats on the drawn values themselves.
const std::vector<int> kExactKeys = {kDivisor, kQuotient};
const std::vector<int> kRemainderKeys = {kDivisor, kQuotient, kRemainder};

PrintSettings printSettings(const TitleBlock& title, bool guard) {
  return sheetPrintSettings(20, title, boxes::PrintNameScoreBox, layouts::PrintColumns2x10Large, 5, guard);
}

WorksheetWindow window(std::string name, std::string caption, DivisionProblem problem, const TitleBlock& title,
                       bool guard) {
  return WorksheetWindow{std::move(name), std::move(caption), divisionSheet(problem), printSettings(title, guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "divbasic";
  p.windows = {
      window("wari1", "(2)÷(1)=(1)  15(45まで)÷3=5 九九を利用して",
             {.drawAgainWhen = [](const Division& x) { return x.q == 1 || x.D <= 10 || x.D >= 46; },
              .repeatKeys = kExactKeys},
             titles::PrintTitleDivision, false),
      window("wari2", "(2)÷(1)=(1)    81(81まで)÷9=9  九九を利用して",
             {.drawAgainWhen = [](const Division& x) { return x.q == 1 || x.D <= 10; }, .repeatKeys = kExactKeys},
             titles::PrintTitleDivision, true),
      window("wari3", "(1)(2)と 6÷6, 3÷1, 0÷5などの混合", {.allowZeroQuotient = true, .repeatKeys = kExactKeys},
             titles::PrintTitleDivision, true),
      window("wari4", "(2)÷(1)=(1)  23÷5=4...3 余りのあるわり算",
             {.remainder = drawn(10),
              .drawAgainWhen = [](const Division& x) { return x.d == 1 || x.q == 1 || x.D <= 10; },
              .repeatKeys = kRemainderKeys},
             titles::PrintTitleDivisionRemainder, true),
  };
  p.menu.formName = "menu3nen";
  p.menu.caption = "わり算";
  p.menu.outerWidth = 5430;
  p.menu.outerHeight = 2790;
  p.menu.buttonWidth = 4575;
  p.menu.buttons = {
      {"Command12", 360, 360, "(1)　(2)÷(1)=(1)  15(45まで)÷3=5 九九を利用して", 0, tags::LightGreen},
      {"Command13", 360, 840, "(2)　(2)÷(1)=(1)    81(81まで)÷9=9     　  〃      ", 1, tags::LightGreen},
      {"Command14", 360, 1320, "(3)　(1)(2)と 6÷6, 3÷1, 0÷5などの混合             ", 2, tags::LightGreen},
      {"Command15", 360, 2040, "(4)　(2)÷(1)=(1)  23÷5=4...3 余りのあるわり算     ", 3, tags::LightGreen},
  };
  return p;
}

}  // namespace drill
