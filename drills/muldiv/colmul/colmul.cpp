// colmul: written multiplication of a two- or three-digit number by a one-digit number
// (grade 3). Every sheet holds 15 numbered problems a × b of one carry pattern, printed on a
// three-by-five grid with work boxes.

#include <vector>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"
#include "drills/muldiv/colmul/multiplication_carries.h"

namespace drill {
namespace {

enum { A = kA, B = kB, C = kResult };

// One digit test of a sheet and the outcome the sheet needs.
struct DigitRule {
  bool (*test)(Num a, Num b, Num c);
  bool holds;
};

bool productHasZeroTens(Num, Num, Num c) { return hasZeroTens(c); }
bool multiplicandHasZeroTens(Num a, Num, Num) { return hasZeroTens(a); }
bool productIsMultipleOf100(Num, Num, Num c) { return c.floor() % 100 == 0; }

DigitRule must(bool (*test)(Num, Num, Num)) { return {test, true}; }
DigitRule mustNot(bool (*test)(Num, Num, Num)) { return {test, false}; }

struct Sheet {
  const char* name;
  const char* caption;
  bool threeDigit;   // a from 101 to 999 (else 12 to 99); the product is cut at 1000 (else 100)
  bool longProduct;  // one digit more than a: c above the cut (else below it)
  int excluded;      // a multiplicand refused besides the multiples of ten (0: none)
  bool guard;
  std::vector<DigitRule> digitRules;  // in the order they are tested
};

bool obeys(const Sheet& s, const Values& v) {
  const Num a = v[A], b = v[B], c = v[C];
  const Num cut = s.threeDigit ? 1000 : 100;
  if (a == 0 || b == 0 || c == 0) return false;
  if (a <= (s.threeDigit ? 100 : 10) || b <= 1) return false;
  if (s.longProduct ? c <= cut : c >= cut) return false;
  if (a == s.excluded) return false;
  if (isMultipleOfTen(a)) return false;
  for (const DigitRule& rule : s.digitRules) {
    if (rule.test(a, b, c) != rule.holds) return false;
  }
  return true;
}

PrintSettings printSettings(bool guard) {
  return sheetPrintSettings(15, titles::PrintTitleWrittenMultiplication, boxes::PrintNameScoreBox,
                            layouts::PrintGrid3x5Boxes, 3, guard);
}

WorksheetWindow window(const Sheet& s) {
  SheetSpec sheetSpec = binarySheet({.count = 15,
                                .first = drawn(s.threeDigit ? 1000 : 100),
                                .second = drawn(10),
                                .result = [](Num a, Num b) { return a * b; },
                                .rules = [s](const Values& v) { return obeys(s, v); },
                                .numbering = Numbering::Round,
                                .answerOperator = "×",
                                .problemOperator = "×"});
  return WorksheetWindow{s.name, s.caption, std::move(sheetSpec), printSettings(s.guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  const auto ones = &multiplicationCarriesAtOnes;
  const auto tens = &multiplicationCarriesAtTens;
  // clang-format off
  const Sheet sheets[] = {
      {"kahi1", "(2)×(1)=(2) 23×3=69", false, false, 11, false, {mustNot(ones)}},
      {"kahi2", "(2)×(1)=(3) 72×4=288  答えが３位数", false, true, 11, true,
       {mustNot(ones), mustNot(productHasZeroTens)}},
      {"kahi3", "(2)×(1)=(2) 26×3=78   十の位に繰り上がりあり", false, false, 11, true, {must(ones)}},
      {"kahi4", "(2)×(1)=(3) 34×3=102  積の十の位が０", false, true, 11, true,
       {must(ones), must(productHasZeroTens), mustNot(productIsMultipleOf100)}},
      {"kahi5", "(2)×(1)=(3) 46×7=322  十,百の位に繰り上がり", false, true, 11, true,
       {must(ones), mustNot(productHasZeroTens)}},
      {"kahi6", "(3)×(1)=(3) 213×3=639 繰り上がりありなし", true, false, 111, false, {mustNot(ones), mustNot(tens)}},
      {"kahi7", "(3)×(1)=(4) 461×3=1383  繰り上がり２回", true, true, 0, true, {mustNot(ones), must(tens)}},
      {"kahi8", "(3)×(1)=(4) 876×7=6132  繰り上がり３回", true, true, 0, true, {must(ones), must(tens)}},
      {"kahi9", "(3)×(1)=(4) 476×4=1904  繰り上がり３回 積に０", true, true, 0, true,
       {must(productHasZeroTens), must(ones), must(tens)}},
      {"kahi10", "(3)×(1)=(4) 405×8=3240  被乗数に空位", true, true, 0, true, {must(multiplicandHasZeroTens)}},
  };
  // clang-format on
  DrillProgram p;
  p.name = "colmul";
  for (const Sheet& s : sheets) p.windows.push_back(window(s));
  p.menu.formName = "menu3nen";
  p.menu.caption = "かけ算の筆算";
  p.menu.outerWidth = 5670;
  p.menu.outerHeight = 5670;
  p.menu.buttonWidth = 4815;
  p.menu.buttons = {
      {"Command1", 360, 360, "(1)　(2)×(1)=(2) 23×3=69   繰り上がりなし              ", 0, tags::LightGreen},
      {"Command2", 360, 840, "(2)　(2)×(1)=(3) 72×4=288  答えが３位数               ", 1, tags::LightGreen},
      {"Command16", 360, 1320, "(3)　(2)×(1)=(2) 26×3=78   十の位に繰り上がりあり  ", 2, tags::LightGreen},
      {"Command17", 360, 1800, "(4)　(2)×(1)=(3) 34×3=102  積の十の位が０           ", 3, tags::LightGreen},
      {"Command18", 360, 2280, "(5)　(2)×(1)=(3) 46×7=322  十,百の位に繰り上がり   ", 4, tags::LightGreen},
      {"Command19", 360, 2880, "(6)　(3)×(1)=(3) 213×3=639   繰り上がりありなし     ", 5, tags::LightGreen},
      {"Command20", 360, 3360, "(7)　(3)×(1)=(4) 461×3=1383  繰り上がり２回          ", 6, tags::LightGreen},
      {"Command21", 360, 3840, "(8)　(3)×(1)=(4) 876×7=6132  繰り上がり３回          ", 7, tags::LightGreen},
      {"Command22", 360, 4320, "(9)　(3)×(1)=(4) 476×4=1904  繰り上がり３回 積に０  ", 8, tags::LightGreen},
      {"Command23", 360, 4920, "(10)　(3)×(1)=(4) 405×8=3240  被乗数に空位            ", 9, tags::LightGreen},
  };
  return p;
}

}  // namespace drill
