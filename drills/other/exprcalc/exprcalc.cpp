// exprcalc: expressions and the order of operations (grade 4). Nine sheets of expressions with
// brackets and mixed operations, 20 numbered problems in one column; four sheets of equations
// of one operation with the missing number "□", 20 two-line problems in two columns.
//
// Each sheet draws its numbers in the order of its `draws` and computes one more; the functions
// of a row take them by name in that order, the computed one last.

#include <string>

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/expression_sheet.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using Sq = SquareBracketProblemNumber;

// The expression sheets: answers at the bottom four to a row, 10 pt unless a row says otherwise.
PrintSettings orderOfOperationsPrint(Guard guard, double answerSizePt) {
  // Shared by the nine expression sheets: 20 answers in one column, four to a row at the bottom;
  // only the guard and the answer size vary.
  PrintSettings p = sheetPrintSettings({.answerCount = 20,
                                        .title = titles::PrintTitleOrderOfOperations,
                                        .header = boxes::PrintNameScoreBox,
                                        .layout = layouts::PrintColumns1x20,
                                        .answersPerRow = 4,
                                        .guard = guard});
  // Set after sheetPrintSettings so the row's size replaces the size that call set. shiki7 and
  // shiki9 pass 9, shiki8 passes 8, and the rest pass 10.
  p.answerTextSizePt = answerSizePt;
  return p;
}

// The equation sheets: at the bottom their lines at 9 pt, 12 blanks apart.
PrintSettings inverseOperationPrint(Guard guard) {
  // The four equation sheets share the title and two-column layout; the guard is Off for shiki10
  // and On for the others. Traced through their rules: shiki10 with a = 52, s = 92 gives □ = 40.
  // shiki11 with s = 30, r = 25 gives □ = 55 < 100. shiki12 draws a = 7 and □ = 9 and computes p =
  // 63 < 100. shiki13 with d = 6, q = 12 gives □ = 72 < 200.
  return twoLineSheetPrintSettings({.title = titles::PrintTitleExpressionFindBox,
                                    .layout = layouts::PrintColumns2x20,
                                    .answerSizePt = 9,
                                    .blanksAfterLine = 12,
                                    .guard = guard});
}

// The box mark comes after the given number of blanks: 16 for shiki10, 17 for shiki11, and 15 for
// shiki12 and shiki13.
UnknownValueLine boxAfter(int blanks) { return {.blanks = blanks, .mark = kUnknownBox}; }

// One window of the program; print is computed when the sheets array is built, before any window
// exists.
struct Sheet {
  const char* name;
  const char* caption;
  // Traced examples. shiki2 with a = 200, b = 180, c = 50 gives x = 70, a multiple of ten, with b
  // < 200 and b − c > 0. In shiki3, 16 + 4 = 20 is a multiple of ten and c = 3 > 1, so x = 60.
  // shiki4 with a = 5 has b − c = 14 − 9 = 5 in 1…9, and x = 25 ≥ 10.
  ExpressionProblem problem;
  PrintSettings print;
};

}  // namespace

// Each row gives its draws, the value computed from them and its drawAgainIf predicates; each
// predicate takes a prefix of the values, the computed one last. repeatKeys index that same
// sequence, so {3, 1} in shiki5 means the dividend D and b. In shiki1, 700, 500 and 180 pass every
// predicate and give x = 20. shiki5 computes D = (b + c) × q, so q = 4, b = 3, c = 5 give D = 32
// and the quotient is exact. shiki6 draws q = 6, b = 12, c = 6 and computes a = 48 < 100, giving
// (48－12)÷6=6.
DrillProgram makeDrillProgram() {
  using enum Guard;
  // clang-format off
  const Sheet sheets[] = {
      {.name = "shiki1", .caption = "式と計算　△－（□＋○）",
       .problem = {.draws = {drawn(10, 100), drawn(10, 100), drawn(100, 10)},  // a, b, c
                   .compute = [](Num a, Num b, Num c) { return a - (b + c); },  // x
                   .repeatKeys = {0, 1},  // (a, b)
                   .drawAgainIf = {[](Num a, Num b) { return a == 0 || b == 0; },
                                   [](Num, Num, Num c) { return c == 0; },
                                   [](Num, Num, Num, Num x) { return x <= 0; }},
                   // The answer line writes the bracket's plus and minus in ASCII.
                   .answer = [](int i, Num a, Num b, Num c, Num x) { return line(Sq{i}, a, "-(", b, "+", c, ")=", x); },
                   .problem = [](int i, Num a, Num b, Num c) { return line(Sq{i}, a, "－(", b, "＋", c, ")"); }},
       .print = orderOfOperationsPrint(Off, 10)},
      {.name = "shiki2", .caption = "式と計算　△－（□－○）",
       .problem = {.draws = {drawn(10, 100), drawn(1000), drawn(100)},  // a, b, c
                   .compute = [](Num a, Num b, Num c) { return a - (b - c); },  // x
                   .repeatKeys = {0, 1},  // (a, b)
                   .drawAgainIf = {[](Num a, Num b) { return a == 0 || b == 0 || b >= 200; },
                                   [](Num, Num b, Num c) { return c == 0 || b - c <= 0; },
                                   [](Num, Num, Num, Num x) { return x <= 0 || !isMultipleOfTen(x); }},
                   .answer = [](int i, Num a, Num b, Num c, Num x) { return line(Sq{i}, a, "-(", b, "-", c, ")=", x); },
                   .problem = [](int i, Num a, Num b, Num c) { return line(Sq{i}, a, "－(", b, "－", c, ")"); }},
       .print = orderOfOperationsPrint(On, 10)},
      {.name = "shiki3", .caption = "式と計算　（○＋△）×□",
       .problem = {.draws = {drawn(100), drawn(100), drawn(10)},  // a, b, c
                   .compute = [](Num a, Num b, Num c) { return (a + b) * c; },  // x
                   .repeatKeys = {0, 1},  // (a, b)
                   .drawAgainIf = {[](Num a, Num b) { return a < 10 || b < 10 || !isMultipleOfTen(a + b); },
                                   [](Num, Num, Num c) { return c <= 1; }},
                   .answer = [](int i, Num a, Num b, Num c, Num x) { return line(Sq{i}, "(", a, "＋", b, ")×", c, "=", x); },
                   .problem = [](int i, Num a, Num b, Num c) { return line(Sq{i}, "(", a, "＋", b, ")×", c); }},
       .print = orderOfOperationsPrint(On, 10)},
      {.name = "shiki4", .caption = "式と計算　○×（△－□）",
       .problem = {.draws = {drawn(10), drawn(100), drawn(10)},  // a, b, c
                   .compute = [](Num a, Num b, Num c) { return a * (b - c); },  // x
                   .repeatKeys = {0, 1},  // (a, b)
                   .drawAgainIf = {[](Num a, Num b) { return a == 0 || b == 0; },
                                   [](Num, Num b, Num c) { return c == 0 || b - c <= 0 || b - c >= 10; },
                                   [](Num, Num, Num, Num x) { return x < 10; }},
                   .answer = [](int i, Num a, Num b, Num c, Num x) { return line(Sq{i}, a, "×(", b, "－", c, ")=", x); },
                   .problem = [](int i, Num a, Num b, Num c) { return line(Sq{i}, a, "×(", b, "－", c, ")"); }},
       .print = orderOfOperationsPrint(On, 10)},
      {.name = "shiki5", .caption = "式と計算　○÷（△＋□）",
       .problem = {.draws = {drawn(10), drawn(10), drawn(10)},  // the quotient q, the divisor's terms b and c
                   .compute = [](Num q, Num b, Num c) { return (b + c) * q; },  // the dividend D
                   .repeatKeys = {3, 1},  // (D, b)
                   .drawAgainIf = {[](Num q, Num b) { return q == 0 || b == 0; },
                                   [](Num, Num b, Num c) { return c == 0 || b + c >= 10; },
                                   [](Num, Num, Num, Num D) { return D <= 10; }},
                   .answer = [](int i, Num q, Num b, Num c, Num D) { return line(Sq{i}, D, "÷(", b, "＋", c, ")=", q); },
                   .problem = [](int i, Num, Num b, Num c, Num D) { return line(Sq{i}, D, "÷(", b, "＋", c, ")"); }},
       .print = orderOfOperationsPrint(On, 10)},
      {.name = "shiki6", .caption = "式と計算　（○－△）÷□",
       .problem = {.draws = {drawn(100), drawn(100), drawn(10)},  // the quotient q, the subtrahend b, the divisor c
                   .compute = [](Num q, Num b, Num c) { return q * c + b; },  // the first term a
                   .repeatKeys = {3, 1},  // (a, b)
                   .drawAgainIf = {[](Num q) { return q <= 1 || q >= 10; },
                                   [](Num, Num b) { return b == 0; },
                                   [](Num, Num, Num c) { return c <= 1; },
                                   [](Num, Num, Num, Num a) { return a >= 100; }},
                   .answer = [](int i, Num q, Num b, Num c, Num a) { return line(Sq{i}, "(", a, "－", b, ")÷", c, "=", q); },
                   .problem = [](int i, Num, Num b, Num c, Num a) { return line(Sq{i}, "(", a, "－", b, ")÷", c); }},
       .print = orderOfOperationsPrint(On, 10)},
      {.name = "shiki7", .caption = "式と計算　△×●－□×●",
       .problem = {.draws = {drawn(100), drawn(10), drawn(100)},  // a, m, c
                   .compute = [](Num a, Num m, Num c) { return a * m - c * m; },  // x
                   .repeatKeys = {0, 1},  // (a, m)
                   .drawAgainIf = {[](Num a, Num m) { return a <= 1 || m <= 1; },
                                   [](Num a, Num, Num c) { return c <= 1 || !isMultipleOfTen(a - c); },
                                   [](Num, Num, Num, Num x) { return x <= 1; }},
                   .answer = [](int i, Num a, Num m, Num c, Num x) {
                     // With a = 38, m = 5, c = 18: a − c = 20 is a multiple of ten, c > 1, and x =
                     // 190 − 90 = 100 > 1. The one drawn m appears in both products.
                     return line(Sq{i}, a, "×", m, "－", c, "×", m, "=", x);
                   },
                   .problem = [](int i, Num a, Num m, Num c) { return line(Sq{i}, a, "×", m, "－", c, "×", m); }},
       .print = orderOfOperationsPrint(On, 9)},
      {.name = "shiki8", .caption = "式と計算　（△＋○）×（□－●）",
       .problem = {.draws = {drawn(100), drawn(100), drawn(100), drawn(100)},  // a, b, c, d
                   .compute = [](Num a, Num b, Num c, Num d) { return (a + b) * (c - d); },  // x
                   .repeatKeys = {0, 1},  // (a, b)
                   .drawAgainIf = {[](Num a, Num b) { return a == 0 || b == 0 || !isMultipleOfTen(a + b) || a + b >= 100; },
                                   [](Num, Num, Num c) { return c == 0 || c > 50; },
                                   [](Num, Num, Num c, Num d) { return d == 0 || c - d == 1 || c - d >= 10; },
                                   [](Num, Num, Num, Num, Num x) { return x <= 0; }},
                   .answer = [](int i, Num a, Num b, Num c, Num d, Num x) {
                     // a = 16 and b = 24 sum to 40, a multiple of ten under 100. c = 15 is at most
                     // 50, and d = 8 leaves c − d = 7, which is neither 1 nor 10 or more. So x =
                     // 40 × 7 = 280.
                     return line(Sq{i}, "(", a, "＋", b, ")×(", c, "－", d, ")=", x);
                   },
                   .problem = [](int i, Num a, Num b, Num c, Num d) {
                     // The problem line is the answer line without "=" and x, with the same
                     // full-width ＋ and －.
                     return line(Sq{i}, "(", a, "＋", b, ")×(", c, "－", d, ")");
                   }},
       .print = orderOfOperationsPrint(On, 8)},
      {.name = "shiki9", .caption = "式と計算　△＋○÷（□－●）",
       .problem = {.draws = {drawn(100), drawn(100), drawn(10), drawn(100)},  // a, c, d and q, the whole value
                   .compute = [](Num a, Num c, Num d, Num q) { return (q - a) * (c - d); },  // the dividend D
                   .repeatKeys = {0, 4},  // (a, D)
                   .drawAgainIf = {[](Num a) { return a == 0 || a >= 50; },
                                   [](Num, Num c) { return c == 0; },
                                   [](Num, Num c, Num d) { return d == 0 || c - d <= 1 || c - d >= 10; },
                                   [](Num, Num, Num, Num q) { return q == 0; },
                                   [](Num, Num, Num, Num, Num D) { return D <= 0 || D > 81; }},
                   .answer = [](int i, Num a, Num c, Num d, Num q, Num D) {
                     // q is the whole value, and D is computed so the division comes out exact. a
                     // = 12, c = 5, d = 2 and q = 17 give D = (17 − 12) × 3 = 15, which lies
                     // within 1…81, so the line reads 12＋15÷(5－2)=17. Any q ≤ a gives D ≤ 0 and is
                     // rejected.
                     return line(Sq{i}, a, "＋", D, "÷(", c, "－", d, ")=", q);
                   },
                   .problem = [](int i, Num a, Num c, Num d, Num, Num D) {
                     // q is taken but left unnamed; the problem line shows only a, D, c and d.
                     return line(Sq{i}, a, "＋", D, "÷(", c, "－", d, ")");
                   }},
       .print = orderOfOperationsPrint(On, 9)},
      {.name = "shiki10", .caption = "式と計算　計算の関係　たし算",
       .problem = {.draws = {drawn(100), drawn(100)},  // a + □ = s
                   .compute = [](Num a, Num s) { return s - a; },  // x, the value of □
                   .repeatKeys = {0, 1},  // (a, s)
                   .drawAgainIf = {[](Num a) { return a < 10; },
                                   [](Num, Num s) { return s == 0; },
                                   [](Num, Num, Num x) { return x <= 0; }},
                   .answer = [](int i, Num a, Num s) { return line(ProblemNumber{i}, a, "＋", "□", "=", s); },
                   .unknownLine = boxAfter(16),
                   .unknownValue = [](Num, Num, Num x) { return x; }},
       .print = inverseOperationPrint(Off)},
      {.name = "shiki11", .caption = "式と計算　計算の関係　ひき算",
       .problem = {.draws = {drawn(100), drawn(100)},  // □ − s = r
                   .compute = [](Num s, Num r) { return s + r; },  // x, the value of □
                   .repeatKeys = {0, 1},  // (s, r)
                   .drawAgainIf = {[](Num s) { return s < 10; },
                                   [](Num, Num r) { return r < 10; },
                                   [](Num, Num, Num x) { return x >= 100; }},
                   .answer = [](int i, Num s, Num r) { return line(ProblemNumber{i}, "□ －", s, "=", r); },
                   .unknownLine = boxAfter(17),
                   .unknownValue = [](Num, Num, Num x) { return x; }},
       .print = inverseOperationPrint(On)},
      {.name = "shiki12", .caption = "式と計算　計算の関係　かけ算",
       .problem = {.draws = {drawn(100), drawn(100)},  // a × □ = p, drawn a and x, the value of □
                   .compute = [](Num a, Num x) { return a * x; },  // p
                   .repeatKeys = {0, 1},  // (a, x)
                   .drawAgainIf = {[](Num a) { return a <= 1; },
                                   [](Num, Num x) { return x <= 1; },
                                   [](Num, Num, Num p) { return p >= 100; }},
                   // The answer part spaces "□" as one item, the problem part does not.
                   .answer = [](int i, Num a, Num, Num p) { return line(ProblemNumber{i}, a, "× □ = ", p); },
                   .problem = [](int i, Num a, Num, Num p) { return line(ProblemNumber{i}, a, "×", "□", "=", p); },
                   .unknownLine = boxAfter(15),
                   .unknownValue = [](Num, Num x) { return x; }},
       .print = inverseOperationPrint(On)},
      {.name = "shiki13", .caption = "式と計算　計算の関係　わり算",
       .problem = {.draws = {drawn(100), drawn(100)},  // □ ÷ d = q
                   .compute = [](Num d, Num q) { return d * q; },  // x, the value of □
                   .repeatKeys = {0, 1},  // (d, q)
                   .drawAgainIf = {[](Num d) { return d <= 1; },
                                   [](Num, Num q) { return q <= 1; },
                                   [](Num, Num, Num x) { return x >= 200; }},
                   .answer = [](int i, Num d, Num q) { return line(ProblemNumber{i}, "□ ÷", d, "=", q); },
                   .unknownLine = boxAfter(15),
                   .unknownValue = [](Num, Num, Num x) { return x; }},
       .print = inverseOperationPrint(On)},
  };
  // clang-format on
  DrillProgram p;
  // Windows follow the array's order, so window index k is sheets[k], and the buttons' .window
  // values rely on that.
  p.name = "exprcalc";
  // expressionSheet turns each row's ExpressionProblem into the window's sheet; the print settings
  // are passed as built.
  for (const Sheet& s : sheets) {
    p.windows.push_back(
        WorksheetWindow{.name = s.name, .caption = s.caption, .sheet = expressionSheet(s.problem), .print = s.print});
  }
  // Object name and caption of the grade menu form.
  p.menu.formName = "menu4nen";
  p.menu.caption = "式と計算";
  // Twips, 1440 to the inch: the menu is about 4.6 × 2.8 inches.
  p.menu.outerWidthTwips = 6630;
  p.menu.outerHeightTwips = 3990;
  // With buttons at x 360 and 3480, the columns span 360–3015 and 3480–6135 twips. Rows sit 480
  // twips apart from y 360 to 3240; the left column fills all seven rows, the right column six.
  p.menu.buttonWidthTwips = 2655;
  // Two columns; the right one leaves its third row empty. The expression sheets carry light
  // orange tags, the equation sheets light cyan ones.
  const plat::Rgb expressions = tags::LightOrange, equations = tags::LightCyan;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command3", .xTwips = 360, .yTwips = 360, .window = 0, .tag = expressions, .caption = "(1)　700-(500+180) "},
      {.name = "Command35", .xTwips = 360, .yTwips = 840, .window = 1, .tag = expressions, .caption = "(2)　200-(180-50)   "},
      {.name = "Command36", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = expressions, .caption = "(3)　(16+4)×3       "},
      {.name = "Command37", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = expressions, .caption = "(4)　5×(14-9)       "},
      {.name = "Command38", .xTwips = 360, .yTwips = 2280, .window = 4, .tag = expressions, .caption = "(5)　80÷(9+7)       "},
      {.name = "Command39", .xTwips = 360, .yTwips = 2760, .window = 5, .tag = expressions, .caption = "(6)　(48-12)÷6      "},
      {.name = "Command40", .xTwips = 360, .yTwips = 3240, .window = 6, .tag = expressions, .caption = "(7)　38×5-18×5    "},
      {.name = "Command41", .xTwips = 3480, .yTwips = 360, .window = 7, .tag = expressions, .caption = "(8)　(16+24)×(15-8)"},
      {.name = "Command42", .xTwips = 3480, .yTwips = 840, .window = 8, .tag = expressions, .caption = "(9)　12+15÷(5-2)    "},
      {.name = "Command43", .xTwips = 3480, .yTwips = 1800, .window = 9, .tag = equations, .caption = "(10)　52+□=92   "},
      {.name = "Command44", .xTwips = 3480, .yTwips = 2280, .window = 10, .tag = equations, .caption = "(11)　□-87=45   "},
      {.name = "Command45", .xTwips = 3480, .yTwips = 2760, .window = 11, .tag = equations, .caption = "(12)　12×□=156"},
      {.name = "Command46", .xTwips = 3480, .yTwips = 3240, .window = 12, .tag = equations, .caption = "(13)　□÷15=23  "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
