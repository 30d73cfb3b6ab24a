// bignum3: calculations with large numbers ending in many zeros (grade 4). Each sheet draws
// two small numbers, applies its rules to them and writes the problem scaled up.

#include <functional>
#include <string>

#include "drills/framework/core/sheet_definition.h"
#include "drills/framework/windows/drill_program.h"
#include "drills/muldiv/bignum3/bignum3_slots.h"

namespace drill {
namespace {

using bignum3::ScaledProblem;
using bignum3::scaledProblemOf;

// The scaled values x, y and r from the drawn pair and its small result.
struct Scaling {
  Num x, y, r;
};

// One worksheet window's table row; sheetSpec turns it into the generator's SheetSpec.
struct Sheet {
  const char* name;
  const char* caption;
  int count;
  Operand pair;  // both numbers are drawn alike
  // The unscaled result of a and b, stored in kSmall before scale runs.
  std::function<Num(Num a, Num b)> small;
  std::function<Scaling(const ScaledProblem&)> scale;  // from a, b and small
  std::function<bool(const ScaledProblem&)> tests;     // after the zero test, on a, b and small
  const char* op;
  PrintSettings print;
};

// derive must set kSmall first, since scale reads it through scaledProblemOf.
SheetSpec sheetSpec(const Sheet& s) {
  using namespace bignum3;
  SheetSpec sheetSpec;
  sheetSpec.count = s.count;
  sheetSpec.operands = {s.pair, s.pair};
  // The functions are copied into the lambdas, so the SheetSpec keeps working after the local
  // sheets array in makeDrillProgram is gone.
  sheetSpec.derive = [small = s.small, scale = s.scale](Values& v) {
    v[kSmall] = small(v[kA], v[kB]);
    const Scaling scaled = scale(scaledProblemOf(v));
    v[kX] = scaled.x;
    v[kY] = scaled.y;
    v[kR] = scaled.r;
  };
  sheetSpec.rules = [tests = s.tests](const Values& v) {
    const ScaledProblem p = scaledProblemOf(v);
    // The zero checks come first and && stops at the first false, so tests never sees a zero a, b
    // or small.
    return p.a != 0 && p.b != 0 && p.small != 0 && tests(p);
  };
  sheetSpec.repeatKeys = {kA, kB};
  sheetSpec.answer = [op = std::string(s.op)](const Values& v, int i) {
    const ScaledProblem p = scaledProblemOf(v);
    // The answer line is the problem line with "= r" added: number, x, op, y.
    return Lines{line(ProblemNumber{i}, p.x, op, p.y, "=", p.r)};
  };
  sheetSpec.problem = [op = std::string(s.op)](const Values& v, int i) {
    const ScaledProblem p = scaledProblemOf(v);
    return Lines{line(ProblemNumber{i}, p.x, op, p.y)};
  };
  return sheetSpec;
}

// The print settings beside the basics: where the footer stands, the answers' size and the
// gap between them.
struct Footer {
  double yMm;
  double answerSizePt;
  const char* answerGap;
};

// The basics are applied first, then the footer fields override them.
PrintSettings printSettings(const SheetBasics& basics, const Footer& footer) {
  PrintSettings p = sheetPrintSettings(basics);
  p.footerYMm = footer.yMm;
  p.answerTextSizePt = footer.answerSizePt;
  p.answerGap = footer.answerGap;
  return p;
}

}  // namespace

DrillProgram makeDrillProgram() {
  const Num hundredMillion = 100'000'000LL;
  // For the division sheet, a = 7 and b = 5 give small 35, shown as 350000 ÷ 5 with quotient
  // 70000. Its tests reject a or b of 1 and a product below 10.
  const Sheet sheets[] = {
      {.name = "ooki1",
       .caption = "大きなかずの計算　たし算",
       .count = 20,
       .pair = drawn(100),
       .small = [](Num a, Num b) { return a + b; },
       .scale =
           [=](const ScaledProblem& p) {
             // a = 23 and b = 14 give 2300000000 + 1400000000 = 3700000000, as on the first menu
             // button. small ≤ 99 keeps the sum to two digits before the eight zeros.
             const Num x = p.a * hundredMillion, y = p.b * hundredMillion;
             return Scaling{.x = x, .y = y, .r = x + y};
           },
       .tests = [](const ScaledProblem& p) { return p.a >= 11 && p.b >= 11 && p.small <= 99; },
       .op = "＋",
       .print = printSettings({.answerCount = 20,
                               .title = titles::PrintTitleLargeNumbers,
                               .header = boxes::PrintNameScoreBox,
                               .layout = layouts::PrintColumns1x20,
                               .answersPerRow = 2,
                               .guard = Guard::Off},
                              {.yMm = 245, .answerSizePt = 9, .answerGap = "          "})},
      {.name = "ooki2",
       .caption = "大きなかずの計算　かけ算",
       .count = 12,
       .pair = drawn(100),
       .small = [](Num a, Num b) { return a * b; },
       .scale =
           [](const ScaledProblem& p) {
             // Only a is scaled. a = 52 and b = 12 give 520000 × 12 = 6240000. The tests keep b
             // within 11 to 19 and the product at most 999.
             const Num x = p.a * 10000, y = p.b;
             return Scaling{.x = x, .y = y, .r = x * y};
           },
       .tests = [](const ScaledProblem& p) { return p.a >= 11 && p.b >= 11 && p.b <= 19 && p.small <= 999; },
       .op = "×",
       .print = printSettings({.answerCount = 12,
                               .title = titles::PrintTitleLargeNumbersWritten,
                               .header = boxes::PrintNameScoreBox,
                               .layout = layouts::PrintGrid3x4Boxes,
                               .answersPerRow = 3,
                               .guard = Guard::On},
                              {.yMm = 255, .answerSizePt = 12, .answerGap = kFourBlanks})},
      {.name = "ooki3",
       .caption = "大きなかずの計算　わり算",
       .count = 40,
       .pair = drawn(10),
       .small = [](Num a, Num b) { return a * b; },
       // The dividend is the scaled product, the divisor b, the quotient the scaled a.
       .scale = [](const ScaledProblem& p) { return Scaling{.x = p.small * 10000, .y = p.b, .r = p.a * 10000}; },
       .tests = [](const ScaledProblem& p) { return p.a != 1 && p.b != 1 && p.small >= 10; },
       .op = "÷",
       .print = printSettings({.answerCount = 40,
                               .title = titles::PrintTitleLargeNumbers,
                               .header = boxes::PrintNameScoreBox,
                               .layout = layouts::PrintColumns2x20SetFontEachLine,
                               .answersPerRow = 5,
                               .guard = Guard::On},
                              {.yMm = 245, .answerSizePt = 9, .answerGap = kFourBlanks})},
  };
  DrillProgram p;
  p.name = "bignum3";
  // Windows are pushed in table order, so sheet i becomes window index i, which the buttons'
  // .window values 0, 1 and 2 refer to.
  for (const Sheet& s : sheets) {
    p.windows.push_back(WorksheetWindow{.name = s.name, .caption = s.caption, .sheet = sheetSpec(s), .print = s.print});
  }
  p.menu.formName = "menu4nen";
  p.menu.caption = "大きな数３";
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 2070;
  // The buttons leave widthTwips at 0 and so take 4575. Each colour tag then starts at 360 + 4575
  // − 15 = 4920 and ends at 5055, within the outer width of 5430.
  p.menu.buttonWidthTwips = 4575;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command1", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightOrange,
       .caption = "(1)　たし算　(2300000000+1400000000)"},
      {.name = "Command18", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightOrange,
       .caption = "(2)　かけ算　(520000×12)　　　　　　　　"},
      {.name = "Command19", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightOrange,
       .caption = "(3)　わり算　(350000÷5)　　　　　　　　　"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
