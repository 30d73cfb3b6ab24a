#pragma once
// The lines of a fraction product sheet, its problems fraction blocks read by forms that a
// test writes from the sheet's rules, and every draw such a sheet admits, however many digits
// it draws (walked with its early rules, without the generator's budget).

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "drills/framework/core/admitted_draws.h"
#include "drills/framework/tests/support/fraction_sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill::checks {

// Every draw that the sheet's rules admit, grouped by repeat key.
std::shared_ptr<const AdmittedDraws> everyAdmittedDraw(const SheetSpec& sheetSpec);

// The values that `value` takes on the view of each draw that a window admits.
template <typename View>
std::set<long long> valuesOverAdmittedDraws(const DrillProgram& program, const std::string& window,
                                            View (*viewOf)(const Values&),
                                            std::type_identity_t<long long (*)(const View&)> value) {
  const auto draws = everyAdmittedDraw(windowNamed(program, window).sheet);
  std::set<long long> seen;
  for (uint32_t d = 0; d < draws->drawCount(); ++d) seen.insert(value(viewOf(draws->values(d))));
  return seen;
}

// How many of a comparison window's admitted draws write each sign in their answer line.
struct SignCounts {
  size_t equal = 0, greater = 0, less = 0;  // "＝", "＞", "＜"
  friend bool operator==(const SignCounts&, const SignCounts&) = default;
};
inline void PrintTo(const SignCounts& c, std::ostream* os) {
  *os << "＝ " << c.equal << ", ＞ " << c.greater << ", ＜ " << c.less;
}
SignCounts comparisonSignsOverAdmittedDraws(const DrillProgram& program, const std::string& window);

struct BlockForms {
  // The answer line after its number head; its groups are the numbers it writes, in order.
  std::string answer;
  // The numerator, middle and denominator rows of the block, each whole; their groups are
  // numbers of the answer line.
  std::array<std::string, 3> rows;
  // Where the rows' numbers, taken row by row, stand among the answer line's numbers.
  std::vector<size_t> rowNumbersAt;
  // What the sheet's rules say of the answer line's numbers (EXPECTs of the test).
  std::function<void(const std::vector<long long>& numbers)> check;
  // CP932 runs that stand in every answer line (e.g. "×" as 81 7E between blanks).
  std::vector<std::string> answerBytes = {};
  // The answer line's numbers that are decimals of one place in their print form (".3", "1.2",
  // "2"), read in tenths (3, 12, 20), in the line and in the rows; match them with kTenths.
  std::set<size_t> tenthsAt = {};
  // The head of the answer lines (the block's number line is always round).
  Numbering answerNumbering = Numbering::Round;
  // The groups are decimals in their print form (".05", "3"), given in hundredths (5, 300).
  bool numbersInHundredths = false;
  // The decimal places the k-th number of the answer line is read in (0: a whole number).
  int placesOfAnswerNumber(size_t k) const { return numbersInHundredths ? 2 : tenthsAt.contains(k) ? 1 : 0; }
};
// A decimal of one place or a whole number in its print form.
inline constexpr const char* kTenths = R"((\d*\.\d|\d+))";

// Reads a problem of a fraction product sheet as every fraction block is read
// (readFractionBlock): its answer line after the number head and its block's rows by their
// forms, the rows' numbers those of the answer line, and the sheet's rules on its numbers.
// Returns the digits of an admitted draw that writes exactly these lines; fails when there
// is none.
LineOracle blockFormLines(BlockForms forms);

// Exact fractions for the tests' arithmetic on the numbers of a line.
struct ExactFraction {
  long long numerator = 0;
  long long denominator = 1;
};
inline ExactFraction mixed(long long whole, long long numerator, long long denominator) {
  return {.numerator = whole * denominator + numerator, .denominator = denominator};
}
inline ExactFraction operator*(ExactFraction a, ExactFraction b) {
  return {.numerator = a.numerator * b.numerator, .denominator = a.denominator * b.denominator};
}
inline bool operator==(ExactFraction a, ExactFraction b) {
  return a.numerator * b.denominator == b.numerator * a.denominator;
}
inline void PrintTo(ExactFraction f, std::ostream* os) { *os << f.numerator << "/" << f.denominator; }
// n/d is in lowest terms and proper, with 1 ≤ n < d.
void expectProperInLowestTerms(long long numerator, long long denominator);

// The CP932 bytes of "×" between blanks, as the answer lines of the product sheets hold it.
inline constexpr const char* kTimesBytes = " \x81\x7E ";

}  // namespace drill::checks
