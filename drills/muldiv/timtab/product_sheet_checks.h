#pragma once
// Checks shared by the tests of the multiplication programs whose sheets are products
// a × b = p (timtab, mulbasic, mul2dig): each window is driven through its real menu
// button, its problem file is read back byte by byte, its footer is measured with the
// recorder and its three print modes are printed to PDF.

#include <functional>
#include <set>
#include <vector>

#include "core/sheet_shapes.h"
#include "tests/support/drill_test_support.h"

namespace drill::product_checks {

// One menu button, the window it opens and what that window's sheet and handlers are.
struct WindowRow {
  const char* button;
  const char* window;
  bool guarded;   // the problem-file guard of Command6 and Command5
  bool numbered;  // lines begin with the problem number " ( 1 )"
  int perRow;     // K, answers per footer row
  double answerSize;  // points, of the answers at the bottom
};

// from, from + step, … up to `to`; with `skipTens` the multiples of ten left out.
std::vector<int> numbers(int from, int to, int step = 1, bool skipTens = false);
inline std::vector<int> numbersWithoutTens(int from, int to) { return numbers(from, to, 1, true); }

// The ordered pairs (a, b) of a from `firsts` and b from `seconds` that `keep` accepts, in
// the form admissibleProblems gives them.
std::set<std::vector<Num>> pairsWhere(const std::vector<int>& firsts, const std::vector<int>& seconds,
                                      const std::function<bool(int a, int b)>& keep = {});

class ProductProgramTest : public testing::DrillProgramTest {
 protected:
  // For every row: the button opens the window of its name and caption, which makes a sheet
  // whose kwo.dat holds N answer lines a × b = a·b that obey the window's rules (no repeated
  // pair where the window has the repeat test) and then N problem lines; the answers at the
  // bottom lie in full rows of K from the footer rule down and the last row ends on an A4
  // page; each mode prints to PDF; the guard closes the window or a missing file is reported.
  void expectEveryWindowWorks(const DrillProgram& program, const std::vector<WindowRow>& rows);
};

}  // namespace drill::product_checks
