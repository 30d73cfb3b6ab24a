#pragma once
// Oracles shared by the tests of the division programs: the lines of a division sheet read
// back and checked, and a window driven through making a sheet and its three print actions.

#include <filesystem>
#include <optional>
#include <string>

#include "core/division_sheet.h"
#include "windows/drill_program.h"
#include "windows/grade_menu_form.h"
#include "windows/worksheet_form.h"

namespace drill::testing {

// The Parts' counts of possible problems: distinct compared tuples per window.
struct ProblemCount {
  const char* window;
  size_t count;
};
void expectProblemCounts(const DrillProgram& program, const std::vector<ProblemCount>& counts);

// One candidate and whether the window may write it.
struct Candidate {
  const char* window;
  int d, q, r;
  bool admitted;
};
void expectCandidates(const DrillProgram& program, const std::vector<Candidate>& cases);

// True when the window can draw divisor d, quotient q and remainder r and its rules admit them.
bool admits(const WorksheetWindow& window, Num d, Num q, Num r = 0);

// What the print settings of one window must put on paper.
struct PrintedSheet {
  const char* window;
  const char* button;  // the menu button that opens it
  bool remainder;      // answers end in "... r"
  bool numbered;
  const TitleBlock* title;
  bool guard;          // on the sheet and separate-sheet actions
  int answersPerRow;
  double footerY = 255;
  double answerSize = 12;
};

// Reads the problem file of a division sheet: N answer lines D ÷ d = q [... r] and N problem
// lines D ÷ d, numbered when the sheet is; checks their form, D = d × q + r, 0 < r < d and the
// window's rules, and returns the lines.
std::vector<std::string> expectDivisionFile(const std::filesystem::path& problemFile, const WorksheetWindow& window,
                                            const PrintedSheet& expected);

// Makes a sheet in the open window, prints it in the three modes onto the recorder and checks
// the pages; then removes the problem file and checks what each action does without it.
// `messages` are the test's recorded message boxes.
void expectWindowMakesAndPrints(WorksheetForm& form, const WorksheetWindow& window, const PrintedSheet& expected,
                                const std::filesystem::path& problemFile, const std::vector<QString>& messages);

// Opens every listed window from the menu and runs expectWindowMakesAndPrints on it.
void expectEveryWindowMakesAndPrints(GradeMenuForm& menu, const DrillProgram& program,
                                     const std::vector<PrintedSheet>& sheets, const std::filesystem::path& problemFile,
                                     const std::vector<QString>& messages);

// Opens the window from the menu, makes a sheet, prints it to PDF in the three modes and
// checks the text of each file against the problem file's lines.
void expectSheetPrintsToPdf(GradeMenuForm& menu, const DrillProgram& program, const PrintedSheet& expected,
                            const std::filesystem::path& problemFile, const std::filesystem::path& pdfFolder);

}  // namespace drill::testing
