// intdiv: division by two- and three-digit divisors (grade 4). Every sheet holds numbered
// problems D ÷ d = q (with "... r" on the remainder sheets): 40 in two columns, or 15, 12 or
// 9 on a grid with work boxes.

#include "drills/framework/core/division_sheet.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

const TitleBlock& kPlainTitle = titles::PrintTitleWholeDivision;
const TitleBlock& kWrittenTitle = titles::PrintTitleWholeDivisionWritten;
const TitleBlock& kRemainderTitle = titles::PrintTitleWholeDivisionRemainder;

struct MultiDigitDivision {
  const char* name;
  const char* caption;
  int count;  // 40 in two columns; 15, 12 or 9 on a grid of three columns
  Operand divisor;
  Operand quotient;
  std::optional<Operand> remainder;
  std::function<bool(const Division&)> drawAgainWhen;
  const TitleBlock& title;
  bool guard;
  double answerSize = 12;  // of the answers at the foot
};

const Layout& layoutFor(int count) {
  switch (count) {
    case 40: return layouts::PrintColumns2x20SetFontEachLine;
    case 15: return layouts::PrintGrid3x5Boxes;
    case 12: return layouts::PrintGrid3x4Boxes;
    default: return layouts::PrintGrid3x3Boxes;
  }
}

WorksheetWindow window(const MultiDigitDivision& w) {
  const DivisionProblem problem{.count = w.count,
                                .divisor = w.divisor,
                                .quotient = w.quotient,
                                .remainder = w.remainder,
                                .drawAgainWhen = w.drawAgainWhen,
                                .numbering = Numbering::Round};
  PrintSettings p = sheetPrintSettings(w.count, w.title, boxes::PrintNameScoreBox, layoutFor(w.count),
                                       w.count == 40 ? 5 : 3, w.guard);
  // The 40 answers of the list sheets stand in eight rows of five from higher up, in smaller type.
  p.footerY = w.count == 40 ? 245 : 255;
  p.answerFontSize = w.answerSize;
  return WorksheetWindow{w.name, w.caption, divisionSheet(problem), p};
}

// A two-digit divisor is never 11 or below, nor a multiple of ten.
bool poorTwoDigitDivisor(Num d) { return d <= 11 || isMultipleOfTen(d); }
// A two- or three-digit quotient: from 12, never a multiple of ten.
bool poorQuotient(Num q) { return q <= 11 || isMultipleOfTen(q); }
bool fourDigits(Num D) { return D > 1000 && D < 10000; }
bool threeDigits(Num D) { return D > 100 && D < 1000; }

bool tensByTens(const Division& x) { return x.d == 10 || x.q == 1; }
bool twoByTwo(const Division& x) { return x.q == 1 || x.D >= 100 || poorTwoDigitDivisor(x.d); }
bool threeByTwoOneDigitQuotient(const Division& x) { return x.q == 1 || x.D <= 100 || poorTwoDigitDivisor(x.d); }
bool threeByTwoTwoDigitQuotient(const Division& x) {
  return !threeDigits(x.D) || poorTwoDigitDivisor(x.d) || poorQuotient(x.q);
}
// Quotients with a 0 tens digit belong to their own sheets.
bool fourByTwo(const Division& x) {
  return !fourDigits(x.D) || poorTwoDigitDivisor(x.d) || poorQuotient(x.q) || (x.q >= 100 && hasZeroTens(x.q));
}
// Three-digit quotients whose tens digit is 0, never ending in 0 and never 101.
bool fourByTwoZeroTens(const Division& x) {
  return x.q <= 100 || !fourDigits(x.D) || poorTwoDigitDivisor(x.d) || isMultipleOfTen(x.q) || !hasZeroTens(x.q) ||
         x.q == 101;
}

}  // namespace

DrillProgram makeDrillProgram() {
  const MultiDigitDivision sheets[] = {
      {"wari1", "整数のわり算　何百何十÷何十　何十÷何十", 40, drawn(10, 10), drawn(10), std::nullopt, tensByTens,
       kPlainTitle, false, 10},
      {"wari2", "整数のわり算　何百何十÷何十　何十÷何十　余りあり", 40, drawn(10, 10), drawn(10), drawn(10, 10),
       tensByTens, kPlainTitle, false, 9},
      {"wari3", "整数のわり算　２桁÷２桁＝商１桁", 15, drawn(100), drawn(10), std::nullopt, twoByTwo, kWrittenTitle, true},
      {"wari4", "整数のわり算　２桁÷２桁＝商１桁　余りあり", 15, drawn(100), drawn(10), drawn(10), twoByTwo,
       kRemainderTitle, true},
      {"wari5", "整数のわり算　３桁÷２桁＝商１桁", 15, drawn(100), drawn(10), std::nullopt, threeByTwoOneDigitQuotient,
       kWrittenTitle, true},
      {"wari6", "整数のわり算　３桁÷２桁＝商１桁　余りあり", 15, drawn(100), drawn(10), drawn(100),
       [](const Division& x) { return threeByTwoOneDigitQuotient(x) || x.r >= 20; }, kRemainderTitle, true},
      {"wari7", "整数のわり算　３桁÷２桁＝商２桁", 12, drawn(100), drawn(100), std::nullopt, threeByTwoTwoDigitQuotient,
       kWrittenTitle, true},
      {"wari8", "整数のわり算　３桁÷２桁＝商２桁　余りあり", 12, drawn(100), drawn(100), drawn(100),
       threeByTwoTwoDigitQuotient, kRemainderTitle, true},
      {"wari9", "整数のわり算　４桁÷２桁＝商２桁、または、３桁", 9, drawn(100), drawn(1000), std::nullopt, fourByTwo,
       kWrittenTitle, false},
      {"waria", "整数のわり算　４桁÷２桁＝商２桁、または、３桁　余りあり", 9, drawn(100), drawn(1000), drawn(100),
       fourByTwo, kRemainderTitle, false},
      // Every problem here has a remainder, yet the sheet gives the instruction of the exact sheets.
      {"warib", "整数のわり算　３桁÷２桁＝商　何十　一の位に０が立つ", 15, drawn(100), drawn(10, 10), drawn(100),
       [](const Division& x) { return x.q == 10 || !threeDigits(x.D) || poorTwoDigitDivisor(x.d); }, kWrittenTitle, true},
      {"waric", "整数のわり算　４桁÷２桁＝３桁　商の十の位に０が立つ", 12, drawn(100), drawn(1000), std::nullopt,
       fourByTwoZeroTens, kWrittenTitle, true},
      {"warid", "整数のわり算　４桁÷２桁＝３桁　商の十の位に０　余りあり", 12, drawn(100), drawn(1000), drawn(100),
       fourByTwoZeroTens, kRemainderTitle, true},
      {"warie", "整数のわり算　４桁÷３桁＝商２桁　余りあり", 12, drawn(1000), drawn(100), drawn(1000),
       [](const Division& x) { return poorQuotient(x.q) || x.d <= 100 || !fourDigits(x.D); }, kRemainderTitle, true},
      {"warif", "整数のわり算　４桁÷３桁＝商１桁", 15, drawn(1000), drawn(10), std::nullopt,
       [](const Division& x) { return !fourDigits(x.D); }, kWrittenTitle, true},
      {"warig", "整数のわり算　４桁÷３桁＝商１桁　余りあり", 15, drawn(1000), drawn(10), drawn(1000),
       [](const Division& x) { return x.q == 1 || !fourDigits(x.D); }, kRemainderTitle, true},
  };
  DrillProgram p;
  p.name = "intdiv";
  for (const MultiDigitDivision& sheet : sheets) p.windows.push_back(window(sheet));
  p.menu.formName = "menu4nen";
  p.menu.caption = "整数のわり算";
  p.menu.outerWidth = 6750;
  p.menu.outerHeight = 4935;
  p.menu.buttonWidth = 2655;
  const plat::Rgb basic = tags::LightOrange, advanced = tags::White;
  p.menu.buttons = {
      {"Command20", 360, 360, "(1)　何百何十÷何十", 0, basic},
      {"Command2", 360, 840, "(2)　　　〃　　余りあり", 1, basic},
      {"Command21", 360, 1320, "(3)　2桁÷2桁=商1桁", 2, basic},
      {"Command22", 360, 1800, "(4)　　　〃　　余りあり", 3, basic},
      {"Command23", 360, 2280, "(5)　3桁÷2桁=商1桁", 4, basic},
      {"Command24", 360, 2760, "(6)　　　〃　　余りあり", 5, basic},
      {"Command25", 360, 3240, "(7)　3桁÷2桁=商2桁", 6, basic},
      {"Command26", 360, 3720, "(8)　　　〃　　余りあり", 7, basic},
      {"Command27", 3600, 360, "(9)　4桁÷2桁=商２，３桁　", 8, basic},
      {"Command28", 3600, 840, "(10)　　　　〃　　　　余りあり　", 9, basic},
      {"Command29", 3600, 1320, "(11)　3桁÷2桁 商の一位0　", 10, basic},
      {"Command30", 3600, 2280, "(12)　4桁÷2桁 商の十位0　", 11, advanced},
      {"Command31", 3600, 2760, "(13)　　　　〃　　　　余りあり　", 12, advanced},
      {"Command32", 3600, 3240, "(14) 4桁÷3桁=商2桁 余あり", 13, advanced},
      {"Command33", 3600, 3720, "(15)　4桁÷3桁=商1桁　　　　", 14, advanced},
      {"Command34", 3600, 4200, "(16)　　　　〃　　　　余りあり　", 15, advanced},
  };
  p.menu.labels = {advancedProblemsLabel(3600, 1920)};  // heads buttons (12) to (16)
  return p;
}

}  // namespace drill
