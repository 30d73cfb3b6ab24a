// mul2dig: multiplication with two-digit numbers (grade 3). The first two sheets hold 20
// unnumbered problems in two columns, the other three 12 numbered problems on a grid with
// work boxes; no sheet repeats a pair.

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

// The 20-problem sheets are worked in the head, the 12-problem sheets as written calculations.
enum class Kind { Mental, Written };

// Kind alone picks count and numbering: Written gives 12 problems numbered in rounds, and Mental
// gives 20 with no numbers. The caller's rules decide which pairs may appear.
SheetSpec twoDigitMultiplication(Kind kind, Operand first, Operand second, std::function<bool(const Binary&)> rules) {
  const bool written = kind == Kind::Written;
  return binarySheet({.count = written ? 12 : 20,
                      .first = first,
                      .second = second,
                      .result = [](Num a, Num b) { return a * b; },
                      .rules = std::move(rules),
                      .numbering = written ? Numbering::Round : Numbering::None,
                      .answerOperator = "×"});
}

// Must agree with twoDigitMultiplication: Written prints 12 answers on the 3×4 grid, three to a
// row, and Mental prints 20 in two columns of ten, five to a row.
PrintSettings printSettings(Kind kind, Guard guard) {
  return kind == Kind::Written ? sheetPrintSettings({.answerCount = 12,
                                                     .title = titles::PrintTitleTwoDigitMultiplicationWritten,
                                                     .header = boxes::PrintNameScoreBox,
                                                     .layout = layouts::PrintGrid3x4Boxes,
                                                     .answersPerRow = 3,
                                                     .guard = guard})
                               : sheetPrintSettings({.answerCount = 20,
                                                     .title = titles::PrintTitleTwoDigitMultiplication,
                                                     .header = boxes::PrintNameScoreBox,
                                                     .layout = layouts::PrintColumns2x10Large,
                                                     .answersPerRow = 5,
                                                     .guard = guard});
}

// Name and caption are taken by value and moved in. Kind feeds both the sheet and the print
// settings, so the two cannot disagree on the count.
WorksheetWindow window(std::string name, std::string caption, Kind kind, Guard guard, Operand first, Operand second,
                       std::function<bool(const Binary&)> rules) {
  return WorksheetWindow{.name = std::move(name),
                         .caption = std::move(caption),
                         .sheet = twoDigitMultiplication(kind, first, second, std::move(rules)),
                         .print = printSettings(kind, guard)};
}

// True when either factor ends in zero, so ka23 and ka25 refuse pairs such as 20 × 13.
bool eitherIsMultipleOfTen(const Binary& x) { return isMultipleOfTen(x.a) || isMultipleOfTen(x.b); }

}  // namespace

DrillProgram makeDrillProgram() {
  using enum Kind;
  DrillProgram p;
  p.name = "mul2dig";
  // The order sets each window's index for the menu buttons. ka21 takes 2 to 9 times 20 to 90.
  // ka23 lets 31 × 32 = 992 through but not 32 × 32 = 1024. ka24 needs more than 1000, so 25 × 40
  // = 1000 is refused. ka25 starts at 112 × 12.
  p.windows = {
      window("ka21", "(1位数)×(何十) 4×30", Mental, Guard::Off, drawn(10), drawn(10, 10),
             [](const Binary& x) { return x.a > 1 && x.b > 10; }),
      window("ka22", "(何十)×(何十) 70×30", Mental, Guard::On, drawn(10, 10), drawn(10, 10),
             [](const Binary& x) { return x.a > 10 && x.b > 10; }),
      // Three-digit products only.
      window("ka23", "(2位数)×(2位数) 23×12 部分積に繰り上ありも含む", Written, Guard::On, drawn(100), drawn(100),
             [](const Binary& x) { return x.a > 11 && x.b > 11 && x.result < 1000 && !eitherIsMultipleOfTen(x); }),
      // Four-digit products only.
      window("ka24", "(2位数)×(何十) 35×70", Written, Guard::On, drawn(100), drawn(10, 10),
             [](const Binary& x) { return x.a > 11 && x.b > 10 && x.result > 1000 && !isMultipleOfTen(x.a); }),
      window("ka25", "(3位数)×(2位数) 123×32", Written, Guard::On, drawn(1000), drawn(100),
             [](const Binary& x) { return x.a > 111 && x.b > 11 && !eitherIsMultipleOfTen(x); }),
  };
  p.menu.formName = "menu3nen";
  p.menu.caption = "２けたのかけ算";
  p.menu.outerWidthTwips = 5670;
  p.menu.outerHeightTwips = 3270;
  // Buttons stand 480 twips apart, with a wider 720 gap before (5), which is the only button
  // tagged LightOrange.
  p.menu.buttonWidthTwips = 4815;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command38", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightGreen,
       .caption = "(1)　(1位数)×(何十) 4×30                                  "},
      {.name = "Command39", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightGreen,
       .caption = "(2)　(何十)×(何十) 70×30                                  "},
      {.name = "Command40", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightGreen,
       .caption = "(3)　(2位数)×(2位数) 23×12部分積に繰上ありも含む"},
      {.name = "Command41", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightGreen,
       .caption = "(4)　(2位数)×(何十) 35×70                                "},
      {.name = "Command42", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::LightOrange,
       .caption = "(5)　(3位数)×(2位数) 123×32                             "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
