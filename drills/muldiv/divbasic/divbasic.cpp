// divbasic: first divisions (grade 3). Every sheet holds 20 unnumbered problems D ÷ d = q
// (with "... r" on the remainder sheet), built from a one-digit divisor and quotient.

#include "drills/framework/core/division_sheet.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

// These sheets test repeats on the drawn values themselves.
const std::vector<int> kExactKeys = {kDivisor, kQuotient};
// On the remainder sheet the drawn remainder is also a key, next to the divisor and quotient.
const std::vector<int> kRemainderKeys = {kDivisor, kQuotient, kRemainder};

// Every window shares this layout: 20 answers in two large columns of ten, printed five per row
// (four rows). Only the title and the guard vary.
PrintSettings printSettings(const TitleBlock& title, Guard guard) {
  return sheetPrintSettings({.answerCount = 20,
                             .title = title,
                             .header = boxes::PrintNameScoreBox,
                             .layout = layouts::PrintColumns2x10Large,
                             .answersPerRow = 5,
                             .guard = guard});
}

// Builds the sheet from the division rules given, and the print settings from the title and guard.
// Name and caption are moved in.
WorksheetWindow window(std::string name, std::string caption, DivisionProblem problem, const TitleBlock& title,
                       Guard guard) {
  return WorksheetWindow{.name = std::move(name),
                         .caption = std::move(caption),
                         .sheet = divisionSheet(problem),
                         .print = printSettings(title, guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "divbasic";
  // The order here is the window index that menu buttons use, so reordering breaks the menu. wari1
  // redraws for quotient 1, a dividend of 10 or less, or one above 45, leaving dividends 11 to 45.
  // wari2 drops the upper bound, up to 9 × 9 = 81. wari3 allows a zero quotient, which gives 0 ÷
  // d. wari4 draws a remainder and also redraws for divisor 1.
  p.windows = {
      window("wari1", "(2)÷(1)=(1)  15(45まで)÷3=5 九九を利用して",
             {.drawAgainWhen = [](const Division& x) { return x.q == 1 || x.D <= 10 || x.D >= 46; },
              .repeatKeys = kExactKeys},
             titles::PrintTitleDivision, Guard::Off),
      window("wari2", "(2)÷(1)=(1)    81(81まで)÷9=9  九九を利用して",
             {.drawAgainWhen = [](const Division& x) { return x.q == 1 || x.D <= 10; }, .repeatKeys = kExactKeys},
             titles::PrintTitleDivision, Guard::On),
      window("wari3", "(1)(2)と 6÷6, 3÷1, 0÷5などの混合", {.allowZeroQuotient = true, .repeatKeys = kExactKeys},
             titles::PrintTitleDivision, Guard::On),
      window("wari4", "(2)÷(1)=(1)  23÷5=4...3 余りのあるわり算",
             {.remainder = drawn(10),
              .drawAgainWhen = [](const Division& x) { return x.d == 1 || x.q == 1 || x.D <= 10; },
              .repeatKeys = kRemainderKeys},
             titles::PrintTitleDivisionRemainder, Guard::On),
  };
  // The menu size and button positions are in twips. The buttons step 480 down from 360, with a
  // wider 720 gap before the remainder button at 2040.
  p.menu.formName = "menu3nen";
  p.menu.caption = "わり算";
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 2790;
  p.menu.buttonWidthTwips = 4575;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command12", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightGreen,
       .caption = "(1)　(2)÷(1)=(1)  15(45まで)÷3=5 九九を利用して"},
      {.name = "Command13", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightGreen,
       .caption = "(2)　(2)÷(1)=(1)    81(81まで)÷9=9     　  〃      "},
      {.name = "Command14", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightGreen,
       .caption = "(3)　(1)(2)と 6÷6, 3÷1, 0÷5などの混合             "},
      {.name = "Command15", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tags::LightGreen,
       .caption = "(4)　(2)÷(1)=(1)  23÷5=4...3 余りのあるわり算     "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
