#pragma once
// Checks shared by the tests of the two-operand drill programs (a op b = r): which candidates
// a window admits, the sheets that the real windows write and guard, and the printed pages.

#include <optional>
#include <string>
#include <vector>

#include "tests/support/drill_test_support.h"

namespace drill::testing {

// Whether a window can draw these operands (in draw order) and its rules accept them.
bool admits(const SheetSpec& sheetSpec, const std::vector<Num>& operands);

struct Candidate {
  std::string window;
  Num a, b;
  bool admitted;
};
void expectCandidates(const DrillProgram& program, const std::vector<Candidate>& candidates);

// The lines a window writes for problem i with operands a and b (result derived).
struct ExampleLines {
  std::string window;
  Num a, b;
  int i;
  std::string answer, problem;
};
void expectExampleLines(const DrillProgram& program, const std::vector<ExampleLines>& examples);

// The distinct problems (ordered pairs a, b) that a window's rules admit, counted by trying
// every draw, and the smallest and largest a, b and result among them where given.
struct Span {
  long min, max;
};
struct Admissible {
  std::string window;
  size_t problems;
  std::optional<Span> a, b, result;
};
void expectAdmissible(const DrillProgram& program, const std::vector<Admissible>& windows);

// The head of every line: " ( 1 )" … " ( 9 )", "( 10 )" … on numbered sheets.
struct SheetFormat {
  int problems;
  bool numbered;
};

// One menu button and the sheet its window writes.
struct MenuEntry {
  std::string button;
  int x, y, width;  // twips
  std::string window;
  std::string op;  // the sign between the operands, e.g. "＋" or "-"
  bool guard;      // the sheet and separate-sheet prints test for the problem file
  std::optional<SheetFormat> format = std::nullopt;  // none: the program's
};

// What a print of a window puts on the worksheet page.
struct PrintedSheet {
  std::string button;
  std::vector<std::string> texts;  // title, instruction, name label, score mark
  double scoreLineX;               // the score line runs from here to x 180 at y 23
  int workBoxes;                   // dotted boxes of a grid, 0 on a list
  double problemSize;              // points of the problem lines
  int answersPerRow;               // in the footer, under the standard rule
};

class SheetRunTest : public DrillProgramTest {
 protected:
  // Every button in its place and order with its colour tag, opening its window; each
  // window writes its sheet (checked against `format` and the entry's sign), and with
  // kwo.dat removed its print button closes the window (guard) or says why and stays open.
  void expectMenuRuns(const DrillProgram& program, plat::Rgb tag, const SheetFormat& format,
                      const std::vector<MenuEntry>& entries);
  // A sheet made in the window and printed: recorded at the bottom-answers print (geometry,
  // sizes, footer rows), then to PDF in the three modes (pages and texts).
  void expectPrints(const DrillProgram& program, const PrintedSheet& sheet);
};

}  // namespace drill::testing
