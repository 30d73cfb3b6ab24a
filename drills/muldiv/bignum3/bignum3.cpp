// bignum3: calculations with large numbers ending in many zeros (grade 4). Each sheet draws
// two small numbers, applies its rules to them and writes the problem scaled up.

#include <functional>
#include <string>

#include "drills/framework/core/generator.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

// The drawn pair and its small result, which the rules and the repeat test see, and the
// scaled operands and result, which the lines show.
enum { A = 0, B = 1, Small = 2, X = 3, Y = 4, R = 5 };

struct Sheet {
  const char* name;
  const char* caption;
  int count;
  int m;  // both numbers are drawn 0 to m - 1
  std::function<Num(Num a, Num b)> small;
  std::function<void(Values&)> scale;        // X, Y and R from A, B and Small
  std::function<bool(const Values&)> tests;  // after the zero test
  const char* op;
  PrintSettings print;
};

SheetSpec sheetSpec(const Sheet& s) {
  SheetSpec sheetSpec;
  sheetSpec.count = s.count;
  sheetSpec.operands = {drawn(s.m), drawn(s.m)};
  sheetSpec.derive = [small = s.small, scale = s.scale](Values& v) {
    v[Small] = small(v[A], v[B]);
    scale(v);
  };
  sheetSpec.rules = [tests = s.tests](const Values& v) { return v[A] != 0 && v[B] != 0 && v[Small] != 0 && tests(v); };
  sheetSpec.repeatKeys = {A, B};
  sheetSpec.answer = [op = std::string(s.op)](const Values& v, int i) {
    return Lines{line(ProblemNumber{i}, v[X], op, v[Y], "=", v[R])};
  };
  sheetSpec.problem = [op = std::string(s.op)](const Values& v, int i) {
    return Lines{line(ProblemNumber{i}, v[X], op, v[Y])};
  };
  return sheetSpec;
}

PrintSettings printSettings(int count, bool guard, const TitleBlock& title, const Layout& layout, double footerY,
                            double answerFontSize, int answersPerRow, const char* answerGap) {
  PrintSettings p = sheetPrintSettings(count, title, boxes::PrintNameScoreBox, layout, answersPerRow, guard);
  p.footerY = footerY;
  p.answerFontSize = answerFontSize;
  p.answerGap = answerGap;
  return p;
}

}  // namespace

DrillProgram makeDrillProgram() {
  const Num hundredMillion = 100'000'000LL;
  const Sheet sheets[] = {
      {"ooki1", "大きなかずの計算　たし算", 20, 100, [](Num a, Num b) { return a + b; },
       [=](Values& v) {
         v[X] = v[A] * hundredMillion;
         v[Y] = v[B] * hundredMillion;
         v[R] = v[X] + v[Y];
       },
       [](const Values& v) { return v[A] >= 11 && v[B] >= 11 && v[Small] <= 99; }, "＋",
       printSettings(20, false, titles::PrintTitleLargeNumbers, layouts::PrintColumns1x20, 245, 9, 2, "          ")},
      {"ooki2", "大きなかずの計算　かけ算", 12, 100, [](Num a, Num b) { return a * b; },
       [](Values& v) {
         v[X] = v[A] * 10000;
         v[Y] = v[B];
         v[R] = v[X] * v[Y];
       },
       [](const Values& v) { return v[A] >= 11 && v[B] >= 11 && v[B] <= 19 && v[Small] <= 999; }, "×",
       printSettings(12, true, titles::PrintTitleLargeNumbersWritten, layouts::PrintGrid3x4Boxes, 255, 12, 3,
                     kFourBlanks)},
      {"ooki3", "大きなかずの計算　わり算", 40, 10, [](Num a, Num b) { return a * b; },
       [](Values& v) {
         v[X] = v[Small] * 10000;  // the dividend
         v[Y] = v[B];              // the divisor
         v[R] = v[A] * 10000;      // the quotient
       },
       [](const Values& v) { return v[A] != 1 && v[B] != 1 && v[Small] >= 10; }, "÷",
       printSettings(40, true, titles::PrintTitleLargeNumbers, layouts::PrintColumns2x20SetFontEachLine, 245, 9, 5,
                     kFourBlanks)},
  };
  DrillProgram p;
  p.name = "bignum3";
  for (const Sheet& s : sheets) p.windows.push_back(WorksheetWindow{s.name, s.caption, sheetSpec(s), s.print});
  p.menu.formName = "menu4nen";
  p.menu.caption = "大きな数３";
  p.menu.outerWidth = 5430;
  p.menu.outerHeight = 2070;
  p.menu.buttonWidth = 4575;
  p.menu.buttons = {
      {"Command1", 360, 360, "(1)　たし算　(2300000000+1400000000)", 0, tags::LightOrange},
      {"Command18", 360, 840, "(2)　かけ算　(520000×12)　　　　　　　　", 1, tags::LightOrange},
      {"Command19", 360, 1320, "(3)　わり算　(350000÷5)　　　　　　　　　", 2, tags::LightOrange},
  };
  return p;
}

}  // namespace drill
