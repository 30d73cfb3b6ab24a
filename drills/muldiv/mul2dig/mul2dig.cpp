// mul2dig: multiplication with two-digit numbers (grade 3). The first two sheets hold 20
// unnumbered problems in two columns, the other three 12 numbered problems on a grid with
// work boxes; no sheet repeats a pair.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, P = kResult };

// The 20-problem sheets are worked in the head, the 12-problem sheets as written calculations.
enum class Kind { Mental, Written };

SheetSpec twoDigitMultiplication(Kind kind, Operand first, Operand second, std::function<bool(const Values&)> rules) {
  const bool written = kind == Kind::Written;
  return binarySheet({.count = written ? 12 : 20,
                      .first = first,
                      .second = second,
                      .result = [](Num a, Num b) { return a * b; },
                      .rules = std::move(rules),
                      .numbering = written ? Numbering::Round : Numbering::None,
                      .answerOperator = "×"});
}

PrintSettings printSettings(Kind kind, bool guard) {
  const bool written = kind == Kind::Written;
  return written ? sheetPrintSettings(12, titles::PrintTitleTwoDigitMultiplicationWritten, boxes::PrintNameScoreBox,
                                      layouts::PrintGrid3x4Boxes, 3, guard)
                 : sheetPrintSettings(20, titles::PrintTitleTwoDigitMultiplication, boxes::PrintNameScoreBox,
                                      layouts::PrintColumns2x10Large, 5, guard);
}

WorksheetWindow window(std::string name, std::string caption, Kind kind, bool guard, Operand first, Operand second,
                       std::function<bool(const Values&)> rules) {
  return WorksheetWindow{std::move(name), std::move(caption),
                         twoDigitMultiplication(kind, first, second, std::move(rules)), printSettings(kind, guard)};
}

bool eitherIsMultipleOfTen(const Values& v) { return isMultipleOfTen(v[A]) || isMultipleOfTen(v[B]); }

}  // namespace

DrillProgram makeDrillProgram() {
  using enum Kind;
  DrillProgram p;
  p.name = "mul2dig";
  p.windows = {
      window("ka21", "(1位数)×(何十) 4×30", Mental, false, drawn(10), drawn(10, 10),
             [](const Values& v) { return v[A] > 1 && v[B] > 10; }),
      window("ka22", "(何十)×(何十) 70×30", Mental, true, drawn(10, 10), drawn(10, 10),
             [](const Values& v) { return v[A] > 10 && v[B] > 10; }),
      // Three-digit products only.
      window("ka23", "(2位数)×(2位数) 23×12 部分積に繰り上ありも含む", Written, true, drawn(100), drawn(100),
             [](const Values& v) { return v[A] > 11 && v[B] > 11 && v[P] < 1000 && !eitherIsMultipleOfTen(v); }),
      // Four-digit products only.
      window("ka24", "(2位数)×(何十) 35×70", Written, true, drawn(100), drawn(10, 10),
             [](const Values& v) { return v[A] > 11 && v[B] > 10 && v[P] > 1000 && !isMultipleOfTen(v[A]); }),
      window("ka25", "(3位数)×(2位数) 123×32", Written, true, drawn(1000), drawn(100),
             [](const Values& v) { return v[A] > 111 && v[B] > 11 && !eitherIsMultipleOfTen(v); }),
  };
  p.menu.formName = "menu3nen";
  p.menu.caption = "２けたのかけ算";
  p.menu.outerWidth = 5670;
  p.menu.outerHeight = 3270;
  p.menu.buttonWidth = 4815;
  p.menu.buttons = {
      {"Command38", 360, 360, "(1)　(1位数)×(何十) 4×30                                  ", 0, tags::LightGreen},
      {"Command39", 360, 840, "(2)　(何十)×(何十) 70×30                                  ", 1, tags::LightGreen},
      {"Command40", 360, 1320, "(3)　(2位数)×(2位数) 23×12部分積に繰上ありも含む", 2, tags::LightGreen},
      {"Command41", 360, 1800, "(4)　(2位数)×(何十) 35×70                                ", 3, tags::LightGreen},
      {"Command42", 360, 2520, "(5)　(3位数)×(2位数) 123×32                             ", 4, tags::LightOrange},
  };
  return p;
}

}  // namespace drill
