// subbasic: one-digit subtraction (grade 1). Every sheet holds 20 unnumbered problems a － b;
// the answer lines write the minus in ASCII, the problem lines in full width.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, D = kResult };

using Rules = std::function<bool(const Values&)>;

// Minuend and subtrahend drawn 0 to m - 1 and narrowed by the rules, the ordered pair never repeated.
SheetSpec oneDigitSubtraction(int m, Rules rules) {
  return binarySheet({.count = 20,
                      .first = drawn(m),
                      .second = drawn(m),
                      .result = [](Num a, Num b) { return a - b; },
                      .rules = std::move(rules),
                      .answerOperator = "-",
                      .problemOperator = "－"});
}

PrintSettings printSettings(bool guard) {
  return sheetPrintSettings(20, titles::PrintTitleSubtraction, boxes::PrintNameScoreBoxLarge,
                            layouts::PrintColumns2x10Large, 5, guard);
}

WorksheetWindow window(std::string name, std::string caption, bool guard, int m, Rules rules) {
  return WorksheetWindow{std::move(name), std::move(caption), oneDigitSubtraction(m, std::move(rules)),
                         printSettings(guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "subbasic";
  p.windows = {
      window("hikunai1", "ひき算　１桁－１桁", false, 10,
             [](const Values& v) { return v[A] != 0 && v[B] != 0 && v[D] >= 1; }),
      window("hikunai2", "ひき算　１０－１桁を含む", true, 100,
             [](const Values& v) { return v[A] != 0 && v[B] != 0 && v[A] <= 10 && v[D] >= 1; }),
      window("hikunai0", "ひき算　０の減法", true, 100,
             [](const Values& v) { return v[D] >= 0 && v[A] <= 10 && (v[B] == 0 || v[B] == v[A]); }),
      window("hikunaik", "ひき算　(1) (3) 混合", true, 100, [](const Values& v) { return v[D] >= 0 && v[A] <= 9; }),
      window(
          "hikuari", "ひき算　繰り下がりあり", true, 100,
          [](const Values& v) { return v[D] >= 0 && v[A] >= 11 && v[A] <= 19 && v[B] >= 1 && v[B] <= 9 && v[D] <= 9; }),
      window(
          "hizen", "ひき算　繰り下がりなし・あり混合", true, 100,
          [](const Values& v) { return v[D] >= 1 && v[A] >= 1 && v[A] <= 19 && v[B] >= 1 && v[B] <= 9 && v[D] <= 9; }),
      window("hizen0", "ひき算　繰り下がりなし・あり混合", true, 100,
             [](const Values& v) { return v[D] >= 1 && v[A] <= 19 && v[B] <= 9 && v[D] <= 9; }),
  };
  p.menu.formName = "mainpc1";
  p.menu.caption = "ひき算";
  p.menu.outerWidth = 5550;
  p.menu.outerHeight = 4470;
  p.menu.buttonWidth = 4695;
  p.menu.buttons = {
      {"Command2", 360, 360, "(1)　1桁-1桁　繰り下がりなし      (8-2)           ", 0, tags::LightRed},
      {"Command3", 360, 840, "(2)　10-1桁を含む      (10-7)                       ", 1, tags::LightRed},
      {"Command15", 360, 1320, "(3)　0の減法      (7-7  8-0  0-0)                  ", 2, tags::LightRed},
      {"Command16", 360, 1800, "(4)　(1)(3)混合                                         ", 3, tags::LightRed},
      {"Command17", 360, 2520, "(5)　1?-1桁　繰り下がりあり      (12-9)           ", 4, tags::LightRed},
      {"Command18", 360, 3240, "(6)　繰り下がりなし・あり混合  　(1)(2)(5)混合   ", 5, tags::LightRed},
      {"Command19", 360, 3720, "(7)　繰り下がりなし・あり混合  　(1)(2)(3)(5)混合", 6, tags::LightRed},
  };
  return p;
}

}  // namespace drill
