#pragma once
// Checks of the fraction sheets: readers of their lines for the window runs (an answer line
// read by a pattern, and the problem's five-line block checked row by row against rows written
// here from the numbers the answer line shows), and what their windows and print settings share.

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drills/framework/core/same_denominator_sheets.h"
#include "drills/framework/core/three_fraction_sheets.h"
#include "drills/framework/core/unlike_denominator_sheets.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill::checks {

// One problem of a fraction sheet: its answer line after the number head, and the numerator,
// middle and denominator rows of its block, decoded and as written.
struct FractionBlockLines {
  std::string answer;
  std::array<std::string, 3> rows, rowBytes;
};
// A problem read so: its answer line starts with its number head, and its problem part is a
// block of five lines, the head alone, the three rows and an empty line; nothing (a failure
// reported) where it is not.
std::optional<FractionBlockLines> readFractionBlock(const ProblemLines& l, Numbering numbering);

// The three rows of a block between its number line and its empty last line.
struct ExpectedRows {
  std::string numerators, middle, denominators;
};

struct BlockPattern {
  std::string answer;  // the answer line after its number; its groups are the line's numbers in written order
  // The draw (operands in draw order) that the numbers of the answer line show.
  std::function<std::vector<long long>(const std::vector<long long>& numbers)> operands;
  // The numbers the answer line must show for that draw, and the rows of its block.
  std::function<std::vector<long long>(const std::vector<long long>& operands)> written;
  std::function<ExpectedRows(const std::vector<long long>& operands)> rows;
  std::vector<std::string> answerBytes = {};  // CP932 runs that stand in every answer line
  std::vector<std::string> middleBytes = {};  // and in every middle row
};
LineOracle blockLines(BlockPattern pattern, Numbering numbering);

// A number item as the block rows write it: a blank, the digits, a blank.
std::string numberItem(long long n);

// The lines of the sheets of sums and differences over one denominator, numbered.
LineOracle sameDenominatorLines(SameDenominatorSheet sheet);

// The lines of the sheets of two fractions with different denominators, numbered; the answers
// worked out here over the least common multiple of the denominators.
LineOracle unlikeDenominatorLines(UnlikeDenominatorSheet sheet);

// The lines of the three-fraction sheets, numbered; likewise.
LineOracle threeFractionLines(ThreeFractionSheet sheet);

// The compared tuples that the frame's sheet of this kind admits (admissibleProblems): what a
// window meant to draw that kind must admit, exactly.
std::set<std::vector<Num>> problemsOfKind(SameDenominatorSheet kind);
std::set<std::vector<Num>> problemsOfKind(UnlikeDenominatorSheet kind);
std::set<std::vector<Num>> problemsOfKind(ThreeFractionSheet kind);
// The operands of every draw that the frame's sheet of this kind admits, in draw order.
std::set<std::vector<Num>> drawsOfKind(ThreeFractionSheet kind);

// The print settings of a sheet of 16 fraction problems: 16 answer lines, the name box of
// grades 3 to 6, the footer's answers counted from 81; the rest as `e` gives it.
ExpectedPrint sixteenFractionsPrint(ExpectedPrint e);

}  // namespace drill::checks
