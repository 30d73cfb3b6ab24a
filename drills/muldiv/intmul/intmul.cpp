// intmul: written multiplication with a three-digit multiplier (grade 4). Every sheet holds
// 9 or 12 numbered problems a × b, printed on a three-column grid with work boxes.

#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, C = kResult };

bool isMultipleOf100(Num x) { return x.floor() % 100 == 0; }

// Factors from `aMin` and 101 up and a product of at most five digits.
bool bounded(const Values& v, int aMin) { return v[A] >= aMin && v[B] >= 101 && v[C] <= 99999; }

struct Sheet {
  const char* name;
  const char* caption;
  int count;
  Operand first, second;
  bool guard;
  std::function<bool(const Values&)> tests;  // after the zero test, in the order given
};

PrintSettings printSettings(int count, bool guard) {
  return sheetPrintSettings(count, titles::PrintTitleWholeMultiplication, boxes::PrintNameScoreBox,
                            count == 9 ? layouts::PrintGrid3x3Boxes : layouts::PrintGrid3x4Boxes, 3, guard);
}

WorksheetWindow window(const Sheet& s) {
  SheetSpec sheetSpec = binarySheet(
      {.count = s.count,
       .first = s.first,
       .second = s.second,
       .result = [](Num a, Num b) { return a * b; },
       .rules = [tests = s.tests](const Values& v) { return v[A] != 0 && v[B] != 0 && v[C] != 0 && tests(v); },
       .numbering = Numbering::Round,
       .answerOperator = "×",
       .problemOperator = "×"});
  return WorksheetWindow{s.name, s.caption, std::move(sheetSpec), printSettings(s.count, s.guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  const Sheet sheets[] = {
      {"kake", "整数のかけ算　３桁×３桁", 9, drawn(1000), drawn(1000), false,
       [](const Values& v) {
         return bounded(v, 101) && !isMultipleOfTen(v[A]) && !isMultipleOfTen(v[B]) && !hasZeroTens(v[A]) &&
                !hasZeroTens(v[B]);
       }},
      {"kake2", "整数のかけ算　２桁×３桁", 9, drawn(100), drawn(1000), true,
       [](const Values& v) {
         return bounded(v, 21) && !isMultipleOfTen(v[A]) && !isMultipleOfTen(v[B]) && !hasZeroTens(v[B]);
       }},
      {"kake3", "整数のかけ算　３桁×３桁　一の位に空位のある計算", 12, drawn(1000), drawn(1000), true,
       [](const Values& v) {
         return bounded(v, 101) && !isMultipleOfTen(v[A]) && isMultipleOfTen(v[B]) && !hasZeroTens(v[A]) &&
                !hasZeroTens(v[B]);
       }},
      {"kake4", "整数のかけ算　３桁×３桁　十の位に空位のある計算", 12, drawn(1000), drawn(1000), true,
       [](const Values& v) {
         return bounded(v, 101) && !isMultipleOfTen(v[A]) && !isMultipleOfTen(v[B]) && hasZeroTens(v[B]);
       }},
      {"kake5", "整数のかけ算　３桁×３桁　末尾に０がついた計算", 12, drawn(100, 10), drawn(100, 10), true,
       [](const Values& v) {
         return v[A] != 10 && v[A] != 100 && v[B] != 10 && v[B] != 100 &&
                (isMultipleOf100(v[A]) || isMultipleOf100(v[B]));
       }},
      {"kakezen", "整数のかけ算　(1)～(5) 混合", 9, drawn(1000), drawn(1000), true,
       [](const Values& v) { return bounded(v, 101); }},
  };
  DrillProgram p;
  p.name = "intmul";
  for (const Sheet& s : sheets) p.windows.push_back(window(s));
  p.menu.formName = "menu4nen";
  p.menu.caption = "整数のかけ算";
  p.menu.outerWidth = 5430;
  p.menu.outerHeight = 3750;
  p.menu.buttonWidth = 4575;
  p.menu.buttons = {
      {"Command8", 360, 360, "(1)　かけ算　３桁×３桁　　　　　　　　　　　　　　　　　　", 0, tags::LightOrange},
      {"Command13", 360, 840, "(2)　かけ算　２桁×３桁　　　　　　　　　　　　　　　　　　", 1, tags::LightOrange},
      {"Command14", 360, 1320, "(3)　かけ算　３桁×３桁  　一の位に空位のある計算", 2, tags::LightOrange},
      {"Command15", 360, 1800, "(4)　かけ算　３桁×３桁　  十の位に空位のある計算", 3, tags::LightOrange},
      {"Command16", 360, 2280, "(5)　かけ算　3,2桁×３桁     　末尾に０がついた計算", 4, tags::LightOrange},
      {"Command17", 360, 3000, "(6)　かけ算　(1)～(5)　混合　　　　　　　　　　　　　　　　", 5, tags::LightOrange},
  };
  return p;
}

}  // namespace drill
