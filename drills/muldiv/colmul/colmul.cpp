// colmul: written multiplication of a two- or three-digit number by a one-digit number
// (grade 3). Every sheet holds 15 numbered problems a × b of one carry pattern, printed on a
// three-by-five grid with work boxes.

#include <vector>

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"
#include "drills/muldiv/colmul/multiplication_carries.h"

namespace drill {
namespace {

// One digit test of a sheet and the outcome the sheet needs.
struct DigitRule {
  // A digit test receives the multiplicand a, the one-digit b and the product c.
  bool (*test)(Num a, Num b, Num c);
  // The test must return this value for the problem to stay; obeys() rejects the problem on the
  // first rule that disagrees.
  bool holds;
};

bool productHasZeroTens(Num, Num, Num c) { return hasZeroTens(c); }
bool multiplicandHasZeroTens(Num a, Num, Num) { return hasZeroTens(a); }
// floor() turns the Num into an integer first, so 300 passes and 102 does not.
bool productIsMultipleOf100(Num, Num, Num c) { return c.floor() % 100 == 0; }

// must and mustNot build a rule from one test; the same test can appear as must on one sheet and
// mustNot on another.
DigitRule must(bool (*test)(Num, Num, Num)) { return {.test = test, .holds = true}; }
DigitRule mustNot(bool (*test)(Num, Num, Num)) { return {.test = test, .holds = false}; }

// The multiplicand a: 12 to 99 or 101 to 999; the product is cut at 100 or 1000.
enum class Multiplicand { TwoDigits, ThreeDigits };
// The product c below the cut (as many digits as a) or above it (one digit more).
enum class Product { SameDigits, OneDigitMore };

struct Sheet {
  const char* name;
  const char* caption;
  Multiplicand multiplicand;
  Product product;
  // 0 adds no refusal, because obeys() already rejects a == 0 before it compares a with this
  // value.
  int excluded;  // a multiplicand refused besides the multiples of ten (0: none)
  Guard guard;
  std::vector<DigitRule> digitRules;  // in the order they are tested
};

// Returns false for a draw to be replaced, and true only when every check passes.
bool obeys(const Sheet& s, const Binary& x) {
  const Num a = x.a, b = x.b, c = x.result;
  const bool threeDigit = s.multiplicand == Multiplicand::ThreeDigits;
  // The product boundary: 100 for two-digit multiplicands and 1000 for three-digit ones.
  const Num cut = threeDigit ? 1000 : 100;
  // Zero in any slot is refused before the digit rules see it.
  if (a == 0 || b == 0 || c == 0) return false;
  // This sets the lower end of each range: a from 11 or from 101, and b from 2.
  if (a <= (threeDigit ? 100 : 10) || b <= 1) return false;
  // A product equal to the cut is refused on both kinds of sheet. For example, 25 × 4 = 100 is
  // neither below 100 nor above it.
  if (s.product == Product::OneDigitMore ? c <= cut : c >= cut) return false;
  if (a == s.excluded) return false;
  // Every multiplicand that is a multiple of ten is refused, so kahi10 accepts 405 but not 400.
  if (isMultipleOfTen(a)) return false;
  for (const DigitRule& rule : s.digitRules) {
    // Rules are tried in vector order and the loop stops at the first mismatch, so cheaper or more
    // selective tests can be listed first.
    if (rule.test(a, b, c) != rule.holds) return false;
  }
  return true;
}

// All ten sheets share 15 answers on the 3 × 5 grid and the same title; only the guard differs.
PrintSettings printSettings(Guard guard) {
  return sheetPrintSettings({.answerCount = 15,
                             .title = titles::PrintTitleWrittenMultiplication,
                             .header = boxes::PrintNameScoreBox,
                             .layout = layouts::PrintGrid3x5Boxes,
                             .answersPerRow = 3,
                             .guard = guard});
}

WorksheetWindow window(const Sheet& s) {
  // The draw bound matches the multiplicand size, and obeys() trims the low end, multiples of ten
  // and products on the wrong side of the cut.
  SheetSpec sheetSpec = binarySheet({.count = 15,
                                     .first = drawn(s.multiplicand == Multiplicand::ThreeDigits ? 1000 : 100),
                                     .second = drawn(10),
                                     .result = [](Num a, Num b) { return a * b; },
                                     .rules = [s](const Binary& x) { return obeys(s, x); },
                                     .numbering = Numbering::Round,
                                     .answerOperator = "×",
                                     .problemOperator = "×"});
  // sheetSpec is moved into the window, since it is not used afterwards.
  return WorksheetWindow{
      .name = s.name, .caption = s.caption, .sheet = std::move(sheetSpec), .print = printSettings(s.guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  // Function pointers to the two carry tests, shared by the digit rules of several sheets below.
  const auto ones = &multiplicationCarriesAtOnes;
  const auto tens = &multiplicationCarriesAtTens;
  // Sheet order gives each window's index, which the menu buttons use as .window. For example,
  // kahi4 keeps 34 × 3 = 102: the ones carry, the product's tens digit is 0, and the product is
  // not a multiple of 100.
  const Sheet sheets[] = {
      {.name = "kahi1",
       .caption = "(2)×(1)=(2) 23×3=69",
       .multiplicand = Multiplicand::TwoDigits,
       .product = Product::SameDigits,
       .excluded = 11,
       .guard = Guard::Off,
       .digitRules = {mustNot(ones)}},
      {.name = "kahi2",
       .caption = "(2)×(1)=(3) 72×4=288  答えが３位数",
       .multiplicand = Multiplicand::TwoDigits,
       .product = Product::OneDigitMore,
       .excluded = 11,
       .guard = Guard::On,
       .digitRules = {mustNot(ones), mustNot(productHasZeroTens)}},
      {.name = "kahi3",
       .caption = "(2)×(1)=(2) 26×3=78   十の位に繰り上がりあり",
       .multiplicand = Multiplicand::TwoDigits,
       .product = Product::SameDigits,
       .excluded = 11,
       .guard = Guard::On,
       .digitRules = {must(ones)}},
      {.name = "kahi4",
       .caption = "(2)×(1)=(3) 34×3=102  積の十の位が０",
       .multiplicand = Multiplicand::TwoDigits,
       .product = Product::OneDigitMore,
       .excluded = 11,
       .guard = Guard::On,
       .digitRules = {must(ones), must(productHasZeroTens), mustNot(productIsMultipleOf100)}},
      {.name = "kahi5",
       .caption = "(2)×(1)=(3) 46×7=322  十,百の位に繰り上がり",
       .multiplicand = Multiplicand::TwoDigits,
       .product = Product::OneDigitMore,
       .excluded = 11,
       .guard = Guard::On,
       .digitRules = {must(ones), mustNot(productHasZeroTens)}},
      {.name = "kahi6",
       .caption = "(3)×(1)=(3) 213×3=639 繰り上がりありなし",
       .multiplicand = Multiplicand::ThreeDigits,
       .product = Product::SameDigits,
       .excluded = 111,
       .guard = Guard::Off,
       .digitRules = {mustNot(ones), mustNot(tens)}},
      {.name = "kahi7",
       .caption = "(3)×(1)=(4) 461×3=1383  繰り上がり２回",
       .multiplicand = Multiplicand::ThreeDigits,
       .product = Product::OneDigitMore,
       .excluded = 0,
       .guard = Guard::On,
       .digitRules = {mustNot(ones), must(tens)}},
      {.name = "kahi8",
       .caption = "(3)×(1)=(4) 876×7=6132  繰り上がり３回",
       .multiplicand = Multiplicand::ThreeDigits,
       .product = Product::OneDigitMore,
       .excluded = 0,
       .guard = Guard::On,
       .digitRules = {must(ones), must(tens)}},
      {.name = "kahi9",
       .caption = "(3)×(1)=(4) 476×4=1904  繰り上がり３回 積に０",
       .multiplicand = Multiplicand::ThreeDigits,
       .product = Product::OneDigitMore,
       .excluded = 0,
       .guard = Guard::On,
       .digitRules = {must(productHasZeroTens), must(ones), must(tens)}},
      {.name = "kahi10",
       .caption = "(3)×(1)=(4) 405×8=3240  被乗数に空位",
       .multiplicand = Multiplicand::ThreeDigits,
       .product = Product::OneDigitMore,
       .excluded = 0,
       .guard = Guard::On,
       .digitRules = {must(multiplicandHasZeroTens)}},
  };
  DrillProgram p;
  p.name = "colmul";
  // Each window is built from its Sheet in array order, so window i corresponds to sheets[i].
  for (const Sheet& s : sheets) p.windows.push_back(window(s));
  p.menu.formName = "menu3nen";
  p.menu.caption = "かけ算の筆算";
  // Menu sizes and button positions are in twips, 1440 to the inch; the buttons step down by 480
  // and by 600 in two places.
  p.menu.outerWidthTwips = 5670;
  p.menu.outerHeightTwips = 5670;
  p.menu.buttonWidthTwips = 4815;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command1", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightGreen,
       .caption = "(1)　(2)×(1)=(2) 23×3=69   繰り上がりなし              "},
      {.name = "Command2", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightGreen,
       .caption = "(2)　(2)×(1)=(3) 72×4=288  答えが３位数               "},
      {.name = "Command16", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightGreen,
       .caption = "(3)　(2)×(1)=(2) 26×3=78   十の位に繰り上がりあり  "},
      {.name = "Command17", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightGreen,
       .caption = "(4)　(2)×(1)=(3) 34×3=102  積の十の位が０           "},
      {.name = "Command18", .xTwips = 360, .yTwips = 2280, .window = 4, .tag = tags::LightGreen,
       .caption = "(5)　(2)×(1)=(3) 46×7=322  十,百の位に繰り上がり   "},
      {.name = "Command19", .xTwips = 360, .yTwips = 2880, .window = 5, .tag = tags::LightGreen,
       .caption = "(6)　(3)×(1)=(3) 213×3=639   繰り上がりありなし     "},
      {.name = "Command20", .xTwips = 360, .yTwips = 3360, .window = 6, .tag = tags::LightGreen,
       .caption = "(7)　(3)×(1)=(4) 461×3=1383  繰り上がり２回          "},
      {.name = "Command21", .xTwips = 360, .yTwips = 3840, .window = 7, .tag = tags::LightGreen,
       .caption = "(8)　(3)×(1)=(4) 876×7=6132  繰り上がり３回          "},
      {.name = "Command22", .xTwips = 360, .yTwips = 4320, .window = 8, .tag = tags::LightGreen,
       .caption = "(9)　(3)×(1)=(4) 476×4=1904  繰り上がり３回 積に０  "},
      {.name = "Command23", .xTwips = 360, .yTwips = 4920, .window = 9, .tag = tags::LightGreen,
       .caption = "(10)　(3)×(1)=(4) 405×8=3240  被乗数に空位            "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
