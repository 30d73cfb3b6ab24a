#pragma once
// Test checks shared by the tests of bigadd, bigsub, add10k and sub10k: sheets of problems
// "a ＋ b" or "a － b", made through the real windows, read back from kwo.dat and printed.

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/drill_test_support.h"

namespace drill::testing {

struct Problem {
  long long a = 0, b = 0, result = 0;
};

// How the lines of a window's sheet are written.
struct SheetShape {
  int count = 15;
  bool numbered = true;
  std::string sign;  // "＋" (the result is the sum) or "－" (the difference)
};

// Reads kwo.dat and checks its bytes: N answer lines and then N problem lines, each ended by
// CR LF, the sign in CP932 between blanks; answer line i is the problem's number (where the
// sheet numbers them), a, the sign, b, "=" and the right result in the number print form,
// and problem line i is the same line without "= result". Returns the problems.
std::vector<Problem> readSheet(const fs::path& problemFile, const SheetShape& shape);

// One window as the menu opens it.
struct WindowCase {
  std::string button;
  std::string window;
  bool guard;
  SheetShape shape;
};

// For each case: opens the window by its menu button (the caption is the window's), makes
// a sheet, checks its file and that every problem passes the window's rules; then removes
// kwo.dat and prints: a guarded window closes without a word, an unguarded one stays open
// and tells why. Expects one message per unguarded window in `messages`.
void expectWindowsMakeSheetsAndGuardPrints(const DrillProgram& program, const fs::path& problemFile,
                                           const std::vector<WindowCase>& cases, const std::vector<QString>& messages);

// What the worksheet page shows.
struct PageTexts {
  std::vector<std::string> texts;  // title, instruction, name box
  std::string footerRule;
};

// Opens the window of `button`, makes a sheet and prints it in the three modes to PDF:
// the worksheet alone (its texts and problems, no answers), the answers on page 1 and the
// worksheet on page 2, and the worksheet with every answer under the footer rule.
// Returns the problems of the sheet.
std::vector<Problem> expectPrintsInThreeModes(const DrillProgram& program, const fs::path& folder,
                                              const std::string& button, const SheetShape& shape,
                                              const PageTexts& page);

// Makes a sheet in the window of `button` and prints its answers at the bottom onto the
// recorder: the rule at (0, 255) in 12 pt, a blank line, then the N answer lines of kwo.dat
// in rows of `perRow`, each followed by four blanks inside its row, at `answerSize`.
void expectAnswerFooter(const DrillProgram& program, const fs::path& problemFile, const std::string& button, int count,
                        int perRow, double answerSize);

// The problems that a window admits: the count of distinct compared pairs and, where known,
// the least and the greatest result among them (`extremes`) or bounds that every result keeps.
struct ResultRange {
  long long least, greatest;
};
struct Admissible {
  std::string window;
  size_t pairs;
  std::optional<ResultRange> extremes;
  std::optional<ResultRange> within;
};
void expectAdmissible(const DrillProgram& program, const std::vector<Admissible>& cases);

// A pair that a window's rules accept or refuse.
struct Example {
  std::string window;
  long long a, b;
  bool accepted;
};
void expectExamples(const DrillProgram& program, const std::vector<Example>& examples);

// The print settings of a window (the separate sheet at 15 pt from (35, 25), the footer at
// y 255 under the standard rule in every window of these programs).
struct PrintCase {
  std::string window;
  const TitleBlock* title;
  const Layout* layout;
  int answerCount;
  int answersPerRow;
  std::optional<double> answerFontSize;
};
void expectPrintSettings(const DrillProgram& program, const std::vector<PrintCase>& cases);

}  // namespace drill::testing
