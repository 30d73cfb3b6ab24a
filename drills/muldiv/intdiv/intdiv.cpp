// intdiv: division by two- and three-digit divisors (grade 4). Every sheet holds numbered
// problems D ÷ d = q (with "... r" on the remainder sheets): 40 in two columns, or 15, 12 or
// 9 on a grid with work boxes.

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/division_sheet.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

// The three titles the sheets below choose from.
const TitleBlock& kPlainTitle = titles::PrintTitleWholeDivision;
const TitleBlock& kWrittenTitle = titles::PrintTitleWholeDivisionWritten;
const TitleBlock& kRemainderTitle = titles::PrintTitleWholeDivisionRemainder;

// Everything one window needs; window() turns it into a DivisionProblem and print settings.
struct MultiDigitDivision {
  const char* name;
  const char* caption;
  int count;  // 40 in two columns; 15, 12 or 9 on a grid of three columns
  Operand divisor;
  Operand quotient;
  // std::nullopt on the exact sheets, a drawn operand on the sheets with remainders.
  std::optional<Operand> remainder;
  // Returns true for a drawn problem the sheet must not keep; the tests' Refused candidates are
  // cases these predicates return true for, such as divisor 10 on wari1.
  std::function<bool(const Division&)> drawAgainWhen;
  const TitleBlock& title;
  // Passed to the print settings; the tests check what the worksheet and separate-sheet actions do
  // without the problem file according to this value.
  Guard guard;
  double answerSizePt = 12;  // of the answers at the foot
};

// A count of 9, and any count not listed, falls to the 3 × 3 grid.
const Layout& layoutFor(int count) {
  switch (count) {
    case 40: return layouts::PrintColumns2x20SetFontEachLine;
    case 15: return layouts::PrintGrid3x5Boxes;
    case 12: return layouts::PrintGrid3x4Boxes;
    default: return layouts::PrintGrid3x3Boxes;
  }
}

// Numbering is Round for every sheet. The 40-problem lists put five answers per row at the foot,
// the grids three.
WorksheetWindow window(const MultiDigitDivision& w) {
  const DivisionProblem problem{.count = w.count,
                                .divisor = w.divisor,
                                .quotient = w.quotient,
                                .remainder = w.remainder,
                                .drawAgainWhen = w.drawAgainWhen,
                                .numbering = Numbering::Round};
  PrintSettings p = sheetPrintSettings({.answerCount = w.count,
                                        .title = w.title,
                                        .header = boxes::PrintNameScoreBox,
                                        .layout = layoutFor(w.count),
                                        .answersPerRow = w.count == 40 ? 5 : 3,
                                        .guard = w.guard});
  // The 40 answers of the list sheets stand in eight rows of five from higher up, in smaller type.
  p.footerYMm = w.count == 40 ? 245 : 255;
  // 12 pt unless the sheet sets it; wari1 and wari2 use 10 and 9.
  p.answerTextSizePt = w.answerSizePt;
  // divisionSheet receives the draws together with the refusal predicate.
  return WorksheetWindow{.name = w.name, .caption = w.caption, .sheet = divisionSheet(problem), .print = p};
}

// A two-digit divisor is never 11 or below, nor a multiple of ten.
bool poorTwoDigitDivisor(Num d) { return d <= 11 || isMultipleOfTen(d); }
// A two- or three-digit quotient: from 12, never a multiple of ten.
bool poorQuotient(Num q) { return q <= 11 || isMultipleOfTen(q); }
// The bounds are strict, so 1000 and 100 count as neither: 10 × 100 is refused wherever fourDigits
// is required.
bool fourDigits(Num D) { return D > 1000 && D < 10000; }
bool threeDigits(Num D) { return D > 100 && D < 1000; }

// Refuses divisor 10 and quotient 1, so (20, 1) is refused although it is drawable.
bool tensByTens(const Division& x) { return x.d == 10 || x.q == 1; }
// Keeps dividends below 100 only: 13 × 8 = 104 is refused and 12 × 8 = 96 is kept.
bool twoByTwo(const Division& x) { return x.q == 1 || x.D >= 100 || poorTwoDigitDivisor(x.d); }
// A dividend of 100 or less is refused, so 12 × 8 = 96 is dropped here while 12 × 9 = 108 is kept.
bool threeByTwoOneDigitQuotient(const Division& x) { return x.q == 1 || x.D <= 100 || poorTwoDigitDivisor(x.d); }
// The dividend must have three digits: 83 × 12 = 996 is kept and 84 × 12 = 1008 refused.
bool threeByTwoTwoDigitQuotient(const Division& x) {
  return !threeDigits(x.D) || poorTwoDigitDivisor(x.d) || poorQuotient(x.q);
}
// Quotients with a 0 tens digit belong to their own sheets.
bool fourByTwo(const Division& x) {
  // 23 × 146 = 3358 is kept. 12 × 106 is refused for its 0 tens, and 12 × 83 = 996 is refused for
  // having three digits.
  return !fourDigits(x.D) || poorTwoDigitDivisor(x.d) || poorQuotient(x.q) || (x.q >= 100 && hasZeroTens(x.q));
}
// Three-digit quotients whose tens digit is 0, never ending in 0 and never 101.
bool fourByTwoZeroTens(const Division& x) {
  // 12 × 102 = 1224 is kept. 110 has tens digit 1, 200 ends in 0 and 101 is excluded outright, so
  // all three are refused; 99 × 102 = 10098 has five digits.
  return x.q <= 100 || !fourDigits(x.D) || poorTwoDigitDivisor(x.d) || isMultipleOfTen(x.q) || !hasZeroTens(x.q) ||
         x.q == 101;
}

}  // namespace

DrillProgram makeDrillProgram() {
  // Array order is menu order: the button with .window = i opens sheets[i], so inserting a sheet
  // shifts every later index. The inline predicates adjust the shared ones: wari6 also refuses
  // remainders of 20 or more, warib refuses quotient 10, warie needs a divisor above 100, warif
  // checks only the dividend's four digits, and warig also refuses quotient 1.
  const MultiDigitDivision sheets[] = {
      {.name = "wari1",
       .caption = "整数のわり算　何百何十÷何十　何十÷何十",
       .count = 40,
       .divisor = drawn(10, 10),
       .quotient = drawn(10),
       .remainder = std::nullopt,
       .drawAgainWhen = tensByTens,
       .title = kPlainTitle,
       .guard = Guard::Off,
       .answerSizePt = 10},
      {.name = "wari2",
       .caption = "整数のわり算　何百何十÷何十　何十÷何十　余りあり",
       .count = 40,
       .divisor = drawn(10, 10),
       .quotient = drawn(10),
       .remainder = drawn(10, 10),
       .drawAgainWhen = tensByTens,
       .title = kPlainTitle,
       .guard = Guard::Off,
       .answerSizePt = 9},
      {.name = "wari3",
       .caption = "整数のわり算　２桁÷２桁＝商１桁",
       .count = 15,
       .divisor = drawn(100),
       .quotient = drawn(10),
       .remainder = std::nullopt,
       .drawAgainWhen = twoByTwo,
       .title = kWrittenTitle,
       .guard = Guard::On},
      {.name = "wari4",
       .caption = "整数のわり算　２桁÷２桁＝商１桁　余りあり",
       .count = 15,
       .divisor = drawn(100),
       .quotient = drawn(10),
       .remainder = drawn(10),
       .drawAgainWhen = twoByTwo,
       .title = kRemainderTitle,
       .guard = Guard::On},
      {.name = "wari5",
       .caption = "整数のわり算　３桁÷２桁＝商１桁",
       .count = 15,
       .divisor = drawn(100),
       .quotient = drawn(10),
       .remainder = std::nullopt,
       .drawAgainWhen = threeByTwoOneDigitQuotient,
       .title = kWrittenTitle,
       .guard = Guard::On},
      {.name = "wari6",
       .caption = "整数のわり算　３桁÷２桁＝商１桁　余りあり",
       .count = 15,
       .divisor = drawn(100),
       .quotient = drawn(10),
       .remainder = drawn(100),
       .drawAgainWhen = [](const Division& x) { return threeByTwoOneDigitQuotient(x) || x.r >= 20; },
       .title = kRemainderTitle,
       .guard = Guard::On},
      {.name = "wari7",
       .caption = "整数のわり算　３桁÷２桁＝商２桁",
       .count = 12,
       .divisor = drawn(100),
       .quotient = drawn(100),
       .remainder = std::nullopt,
       .drawAgainWhen = threeByTwoTwoDigitQuotient,
       .title = kWrittenTitle,
       .guard = Guard::On},
      {.name = "wari8",
       .caption = "整数のわり算　３桁÷２桁＝商２桁　余りあり",
       .count = 12,
       .divisor = drawn(100),
       .quotient = drawn(100),
       .remainder = drawn(100),
       .drawAgainWhen = threeByTwoTwoDigitQuotient,
       .title = kRemainderTitle,
       .guard = Guard::On},
      {.name = "wari9",
       .caption = "整数のわり算　４桁÷２桁＝商２桁、または、３桁",
       .count = 9,
       .divisor = drawn(100),
       .quotient = drawn(1000),
       .remainder = std::nullopt,
       .drawAgainWhen = fourByTwo,
       .title = kWrittenTitle,
       .guard = Guard::Off},
      {.name = "waria",
       .caption = "整数のわり算　４桁÷２桁＝商２桁、または、３桁　余りあり",
       .count = 9,
       .divisor = drawn(100),
       .quotient = drawn(1000),
       .remainder = drawn(100),
       .drawAgainWhen = fourByTwo,
       .title = kRemainderTitle,
       .guard = Guard::Off},
      // Every problem here has a remainder, yet the sheet gives the instruction of the exact sheets.
      {.name = "warib",
       .caption = "整数のわり算　３桁÷２桁＝商　何十　一の位に０が立つ",
       .count = 15,
       .divisor = drawn(100),
       .quotient = drawn(10, 10),
       .remainder = drawn(100),
       .drawAgainWhen = [](const Division& x) { return x.q == 10 || !threeDigits(x.D) || poorTwoDigitDivisor(x.d); },
       .title = kWrittenTitle,
       .guard = Guard::On},
      {.name = "waric",
       .caption = "整数のわり算　４桁÷２桁＝３桁　商の十の位に０が立つ",
       .count = 12,
       .divisor = drawn(100),
       .quotient = drawn(1000),
       .remainder = std::nullopt,
       .drawAgainWhen = fourByTwoZeroTens,
       .title = kWrittenTitle,
       .guard = Guard::On},
      {.name = "warid",
       .caption = "整数のわり算　４桁÷２桁＝３桁　商の十の位に０　余りあり",
       .count = 12,
       .divisor = drawn(100),
       .quotient = drawn(1000),
       .remainder = drawn(100),
       .drawAgainWhen = fourByTwoZeroTens,
       .title = kRemainderTitle,
       .guard = Guard::On},
      {.name = "warie",
       .caption = "整数のわり算　４桁÷３桁＝商２桁　余りあり",
       .count = 12,
       .divisor = drawn(1000),
       .quotient = drawn(100),
       .remainder = drawn(1000),
       .drawAgainWhen = [](const Division& x) { return poorQuotient(x.q) || x.d <= 100 || !fourDigits(x.D); },
       .title = kRemainderTitle,
       .guard = Guard::On},
      {.name = "warif",
       .caption = "整数のわり算　４桁÷３桁＝商１桁",
       .count = 15,
       .divisor = drawn(1000),
       .quotient = drawn(10),
       .remainder = std::nullopt,
       .drawAgainWhen = [](const Division& x) { return !fourDigits(x.D); },
       .title = kWrittenTitle,
       .guard = Guard::On},
      {.name = "warig",
       .caption = "整数のわり算　４桁÷３桁＝商１桁　余りあり",
       .count = 15,
       .divisor = drawn(1000),
       .quotient = drawn(10),
       .remainder = drawn(1000),
       .drawAgainWhen = [](const Division& x) { return x.q == 1 || !fourDigits(x.D); },
       .title = kRemainderTitle,
       .guard = Guard::On},
  };
  DrillProgram p;
  p.name = "intdiv";
  // Pushing in array order keeps each window's index equal to its array index.
  for (const MultiDigitDivision& sheet : sheets) p.windows.push_back(window(sheet));
  p.menu.formName = "menu4nen";
  p.menu.caption = "整数のわり算";
  // Sizes are in twips, 1/1440 inch.
  p.menu.outerWidthTwips = 6750;
  p.menu.outerHeightTwips = 4935;
  p.menu.buttonWidthTwips = 2655;
  // The first eleven buttons take the basic tag and the last five the advanced one.
  const plat::Rgb basic = tags::LightOrange, advanced = tags::White;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command20", .xTwips = 360, .yTwips = 360, .window = 0, .tag = basic, .caption = "(1)　何百何十÷何十"},
      {.name = "Command2", .xTwips = 360, .yTwips = 840, .window = 1, .tag = basic, .caption = "(2)　　　〃　　余りあり"},
      {.name = "Command21", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = basic, .caption = "(3)　2桁÷2桁=商1桁"},
      {.name = "Command22", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = basic, .caption = "(4)　　　〃　　余りあり"},
      {.name = "Command23", .xTwips = 360, .yTwips = 2280, .window = 4, .tag = basic, .caption = "(5)　3桁÷2桁=商1桁"},
      {.name = "Command24", .xTwips = 360, .yTwips = 2760, .window = 5, .tag = basic, .caption = "(6)　　　〃　　余りあり"},
      {.name = "Command25", .xTwips = 360, .yTwips = 3240, .window = 6, .tag = basic, .caption = "(7)　3桁÷2桁=商2桁"},
      {.name = "Command26", .xTwips = 360, .yTwips = 3720, .window = 7, .tag = basic, .caption = "(8)　　　〃　　余りあり"},
      {.name = "Command27", .xTwips = 3600, .yTwips = 360, .window = 8, .tag = basic,
       .caption = "(9)　4桁÷2桁=商２，３桁　"},
      {.name = "Command28", .xTwips = 3600, .yTwips = 840, .window = 9, .tag = basic,
       .caption = "(10)　　　　〃　　　　余りあり　"},
      {.name = "Command29", .xTwips = 3600, .yTwips = 1320, .window = 10, .tag = basic,
       .caption = "(11)　3桁÷2桁 商の一位0　"},
      {.name = "Command30", .xTwips = 3600, .yTwips = 2280, .window = 11, .tag = advanced,
       .caption = "(12)　4桁÷2桁 商の十位0　"},
      {.name = "Command31", .xTwips = 3600, .yTwips = 2760, .window = 12, .tag = advanced,
       .caption = "(13)　　　　〃　　　　余りあり　"},
      {.name = "Command32", .xTwips = 3600, .yTwips = 3240, .window = 13, .tag = advanced,
       .caption = "(14) 4桁÷3桁=商2桁 余あり"},
      {.name = "Command33", .xTwips = 3600, .yTwips = 3720, .window = 14, .tag = advanced,
       .caption = "(15)　4桁÷3桁=商1桁　　　　"},
      {.name = "Command34", .xTwips = 3600, .yTwips = 4200, .window = 15, .tag = advanced,
       .caption = "(16)　　　　〃　　　　余りあり　"},
  };
  // clang-format on
  p.menu.labels = {advancedProblemsLabel(3600, 1920)};  // heads buttons (12) to (16)
  // The program holds sixteen windows, one per array entry, and sixteen menu buttons.
  return p;
}

}  // namespace drill
