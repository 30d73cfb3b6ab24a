// letterexpr: letters in expressions (grade 5). Every sheet holds 20 equations in the letter χ,
// each written as two lines: the equation, then χ with its value in the answer part.
//
// Each sheet draws its numbers in the order of its `draws` and computes one more; the functions
// of a row take them by name in that order, the computed one last.

#include <string>

#include "drills/framework/core/expression_sheet.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using Sq = SquareBracketProblemNumber;

// Every sheet alike: no guard; at the bottom the lines at 9 pt, 20 blanks apart.
PrintSettings letterEquationPrint() {
  return twoLineSheetPrintSettings({.title = titles::PrintTitleLetterExpression,
                                    .layout = layouts::PrintColumns2x20,
                                    .answerSizePt = 9,
                                    .blanksAfterLine = 20,
                                    .guard = Guard::Off});
}

const UnknownValueLine kChiLine{.blanks = 16, .mark = kUnknownChi};

struct Sheet {
  const char* name;
  const char* caption;
  ExpressionProblem problem;
};

}  // namespace

DrillProgram makeDrillProgram() {
  // clang-format off
  const Sheet sheets[] = {
      {.name = "shiki1", .caption = "文字と式　χ＋５＝３０",
       .problem = {.draws = {drawn(100), drawn(100)},  // χ + a = s
                   .compute = [](Num a, Num s) { return s - a; },  // x, the value of χ
                   .repeatKeys = {0, 1},  // (a, s)
                   .drawAgainIf = {[](Num a) { return a <= 2; },
                                   [](Num, Num s) { return s == 0; },
                                   [](Num, Num, Num x) { return x <= 0; }},
                   .answer = [](int i, Num a, Num s) { return line(Sq{i}, "χ", "＋", a, "=", s); },
                   .unknownLine = kChiLine,
                   .unknownValue = [](Num, Num, Num x) { return x; }}},
      {.name = "shiki2", .caption = "文字と式　７６＋χ＝９１",
       .problem = {.draws = {drawn(100), drawn(100)},  // a + χ = s
                   .compute = [](Num a, Num s) { return s - a; },  // x
                   .repeatKeys = {0, 1},  // (a, s)
                   .drawAgainIf = {[](Num a) { return a <= 2; },
                                   [](Num, Num s) { return s == 0; },
                                   [](Num, Num, Num x) { return x <= 0; }},
                   .answer = [](int i, Num a, Num s) { return line(Sq{i}, a, "＋", "χ", "=", s); },
                   .unknownLine = kChiLine,
                   .unknownValue = [](Num, Num, Num x) { return x; }}},
      {.name = "shiki3", .caption = "文字と式　χ－２３＝３６",
       .problem = {.draws = {drawn(100), drawn(100)},  // χ − a = r
                   .compute = [](Num a, Num r) { return a + r; },  // x
                   .repeatKeys = {0, 1},  // (a, r)
                   .drawAgainIf = {[](Num a) { return a <= 2; },
                                   [](Num, Num r) { return r == 0; },
                                   [](Num, Num, Num x) { return x >= 100; }},
                   .answer = [](int i, Num a, Num r) { return line(Sq{i}, "χ", "－", a, "=", r); },
                   .unknownLine = kChiLine,
                   .unknownValue = [](Num, Num, Num x) { return x; }}},
      {.name = "shiki4", .caption = "文字と式　χ×５＝３０",
       .problem = {.draws = {drawn(100), drawn(100)},  // χ × a = p, drawn a and x, the value of χ
                   .compute = [](Num a, Num x) { return a * x; },  // p
                   .repeatKeys = {0, 1},  // (a, x)
                   .drawAgainIf = {[](Num a) { return a <= 1 || a >= 10; },
                                   [](Num, Num x) { return x == 0; },
                                   [](Num, Num, Num p) { return p >= 200; }},
                   .answer = [](int i, Num a, Num, Num p) { return line(Sq{i}, "χ", "×", a, "=", p); },
                   .unknownLine = kChiLine,
                   .unknownValue = [](Num, Num x) { return x; }}},
      {.name = "shiki5", .caption = "文字と式　χ×３＋４＝４０",
       .problem = {.draws = {drawn(100), drawn(100), drawn(100)},  // χ × a + c = s, drawn a, x and c
                   .compute = [](Num a, Num x, Num c) { return a * x + c; },  // s
                   .repeatKeys = {0, 1},  // (a, x)
                   .drawAgainIf = {[](Num a) { return a <= 1 || a >= 10; },
                                   [](Num, Num x) { return x == 0; },
                                   [](Num, Num, Num c) { return c <= 2 || c >= 10; },
                                   [](Num, Num, Num, Num s) { return s > 100; }},
                   .answer = [](int i, Num a, Num, Num c, Num s) { return line(Sq{i}, "χ", "×", a, "＋", c, "=", s); },
                   .unknownLine = kChiLine,
                   .unknownValue = [](Num, Num x) { return x; }}},
      {.name = "shiki6", .caption = "文字と式　χ×４－８＝７２",
       .problem = {.draws = {drawn(100), drawn(100), drawn(100)},  // χ × a − c = s, drawn a, x and c
                   .compute = [](Num a, Num x, Num c) { return a * x - c; },  // s
                   .repeatKeys = {0, 1},  // (a, x)
                   // A right side of 0 or below is refused, as on every subtraction sheet of the
                   // suite: a negative one (2 × 1 − 9) is no problem for this grade.
                   .drawAgainIf = {[](Num a) { return a <= 1 || a >= 10; },
                                   [](Num, Num x) { return x == 0; },
                                   [](Num, Num, Num c) { return c <= 2 || c >= 10; },
                                   [](Num, Num, Num, Num s) { return s <= 0 || s > 100; }},
                   .answer = [](int i, Num a, Num, Num c, Num s) { return line(Sq{i}, "χ", "×", a, "－", c, "=", s); },
                   .unknownLine = kChiLine,
                   .unknownValue = [](Num, Num x) { return x; }}},
      {.name = "shiki7", .caption = "文字と式　χ÷４＝６",
       .problem = {.draws = {drawn(100), drawn(100)},  // χ ÷ d = q
                   .compute = [](Num d, Num q) { return d * q; },  // x
                   .repeatKeys = {0, 1},  // (d, q)
                   .drawAgainIf = {[](Num d) { return d <= 1 || d > 10; },
                                   [](Num, Num q) { return q <= 1 || q > 10; }},
                   .answer = [](int i, Num d, Num q) { return line(Sq{i}, "χ", "÷", d, "=", q); },
                   .unknownLine = kChiLine,
                   .unknownValue = [](Num, Num, Num x) { return x; }}},
  };
  // clang-format on
  DrillProgram p;
  p.name = "letterexpr";
  for (const Sheet& s : sheets) {
    p.windows.push_back(WorksheetWindow{
        .name = s.name, .caption = s.caption, .sheet = expressionSheet(s.problem), .print = letterEquationPrint()});
  }
  p.menu.formName = "menu5nen";
  p.menu.caption = "文字と式";
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 4110;
  p.menu.buttonWidthTwips = 4575;
  p.menu.labels = {advancedProblemsLabel(360, 120)};
  const plat::Rgb tag = tags::White;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command5", .xTwips = 360, .yTwips = 480, .window = 0, .tag = tag, .caption = "(1)　 χ＋５＝３０     "},
      {.name = "Command53", .xTwips = 360, .yTwips = 960, .window = 1, .tag = tag, .caption = "(2)　 ７６＋χ＝９１   "},
      {.name = "Command54", .xTwips = 360, .yTwips = 1440, .window = 2, .tag = tag, .caption = "(3)　 χ－２３＝３６   "},
      {.name = "Command55", .xTwips = 360, .yTwips = 1920, .window = 3, .tag = tag, .caption = "(4)　 χ×５＝３０     "},
      {.name = "Command56", .xTwips = 360, .yTwips = 2400, .window = 4, .tag = tag, .caption = "(5)　 χ×３＋４＝４０"},
      {.name = "Command57", .xTwips = 360, .yTwips = 2880, .window = 5, .tag = tag, .caption = "(6)　 χ×４－８＝７２"},
      {.name = "Command58", .xTwips = 360, .yTwips = 3360, .window = 6, .tag = tag, .caption = "(7)　 χ÷４＝６       "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
