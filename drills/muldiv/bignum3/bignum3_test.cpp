/*
 * Checks the bignum3 program's three windows, which print large-number addition, multiplication
 * and division lines scaled up from a small drawn pair. The shapes() table gives, for each window
 * name, the operator, the written range and step of x, y and r, the arithmetic they must satisfy,
 * and how to recover the drawn pair from a line. readLines uses that table to parse and rebuild
 * each printed answer line, and the admission test reuses its ranges as the spans each window must
 * reach. The remaining tests hand tables of expected counts, edge cases, example lines, print
 * settings and menu captions to the shared checks.
 */
#include <functional>
#include <map>
#include <regex>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "drills/muldiv/bignum3/bignum3_slots.h"

namespace drill {
namespace {

using enum checks::Verdict;

using checks::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

// What a window writes: "X op Y = R" with each value in its range and a multiple of its step.
struct Written {
  // Bounds are inclusive: readLines requires low <= value <= high and value % step == 0.
  long long low, high, step;
};
struct Shape {
  const char* op;
  Written x, y, r;
  // Applied to the three parsed numbers; ooki3 checks division as y * r == x, so only exact
  // quotients pass.
  std::function<bool(long long x, long long y, long long r)> arithmetic;
  // Undoes the scaling: ooki1 divides both operands by 100000000, ooki2 divides only x by 10000,
  // and ooki3 takes the quotient r / 10000 with the divisor y, so 350000 ÷ 5 = 70000 gives the
  // pair (7, 5).
  std::function<std::pair<int, int>(long long x, long long y, long long r)> drawnPair;
};

// Built once, on the first call, as a function-local static. Callers use at(), which throws for
// any window name not in the table. The ranges are small ranges times a scale: ooki1 11..88 times
// 100000000 with sums up to 99, ooki2 11..90 times 10000 by 11..19, and ooki3 quotients 2..9 times
// 10000 by divisors 2..9.
const std::map<std::string, Shape>& shapes() {
  static const std::map<std::string, Shape> table = {
      {"ooki1",
       {"＋",
        {1100000000, 8800000000, 100000000},
        {1100000000, 8800000000, 100000000},
        {2200000000, 9900000000, 100000000},
        [](long long x, long long y, long long r) { return x + y == r; },
        [](long long x, long long y, long long) { return std::pair<int, int>(x / 100000000, y / 100000000); }}},
      {"ooki2",
       {"×",
        {110000, 900000, 10000},
        {11, 19, 1},
        {1210000, 9960000, 10000},
        [](long long x, long long y, long long r) { return x * y == r; },
        [](long long x, long long y, long long) { return std::pair<int, int>(x / 10000, y); }}},
      {"ooki3",
       {"÷",
        {100000, 810000, 10000},
        {2, 9, 1},
        {20000, 90000, 10000},
        [](long long x, long long y, long long r) { return y * r == x; },
        [](long long, long long y, long long r) { return std::pair<int, int>(r / 10000, y); }}},
  };
  return table;
}

// Each problem's lines: the plain digits of every value (never an exponent), the arithmetic,
// the ranges, the problem line the answer line without its result, and the lines the window
// writes for the pair they were drawn from, which is returned.
std::optional<std::vector<Num>> readLines(const WorksheetWindow& w, const checks::ProblemLines& l) {
  const Shape& shape = shapes().at(w.name);
  // Only the text after the numbered head is matched. The heads differ in width, as " ( 1 ) " and
  // "( 20 ) " in the example lines show.
  const std::string head = checks::numberHead(Numbering::Round, l.i);
  // \d+ admits only plain digit runs, so a value printed with an exponent, sign or separator fails
  // to match. Single spaces must surround each part, including one after the result.
  const std::regex form(std::string(" (\\d+) ") + shape.op + " (\\d+) = (\\d+) ");
  std::smatch m;
  // A line without the expected head becomes an empty string, which the regex rejects, so both
  // cases reach the same ADD_FAILURE.
  const std::string rest = l.answer.starts_with(head) ? l.answer.substr(head.size()) : std::string();
  if (!std::regex_match(rest, m, form)) {
    ADD_FAILURE() << "line " << l.i << ": " << l.answer;
    return std::nullopt;
  }
  // long long is needed because ooki1 values reach 9900000000, beyond a 32-bit int.
  const long long x = std::stoll(m[1]), y = std::stoll(m[2]), r = std::stoll(m[3]);
  EXPECT_TRUE(shape.arithmetic(x, y, r)) << l.answer;
  for (const auto& [value, range] : {std::pair{x, shape.x}, std::pair{y, shape.y}, std::pair{r, shape.r}}) {
    EXPECT_GE(value, range.low) << l.answer;
    EXPECT_LE(value, range.high) << l.answer;
    EXPECT_EQ(value % range.step, 0) << l.answer;
  }
  // The problem line must be the answer line cut just before its last "= ", with the trailing
  // space kept: " ( 1 ) 520000 × 12 = 6240000 " gives " ( 1 ) 520000 × 12 ".
  EXPECT_EQ(l.problem, l.answer.substr(0, l.answer.rfind("= "))) << l.problem;
  const auto [a, b] = shape.drawnPair(x, y, r);
  // Rebuilds the slot values from the pair alone and asks the sheet to write line i again. The
  // check therefore fails unless the printed text is exactly what that pair produces.
  const Values v = checks::valuesOf(w.sheet, {a, b});
  EXPECT_EQ(w.sheet.answer(v, l.i), Lines{l.answer});
  EXPECT_EQ(w.sheet.problem(v, l.i), Lines{l.problem});
  // The recovered small pair, not the scaled values, is what the caller receives for each line.
  return std::vector<Num>{a, b};
}

TEST(Bignum3, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 60); }

TEST(Bignum3, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The counts follow from the ranges in shapes(). ooki1 pairs 11..88 whose sum is at most 99,
// giving 78 + 77 + ... + 1 = 3081. ooki2 sums, for each b from 11 to 19, the values of a from 11
// up to min(90, 996 / b): 80 + 73 + ... + 42 = 523. ooki3 takes the 64 pairs of 2..9 less the six
// whose product is below 10, giving 58.
TEST(Bignum3, RulesAdmitTheCountedPairsWhoseValuesSpanTheirRanges) {
  const std::pair<const char*, size_t> counts[] = {{"ooki1", 3081}, {"ooki2", 523}, {"ooki3", 58}};
  std::vector<checks::Admissible> windows;
  for (const auto& [name, count] : counts) {
    const Shape& shape = shapes().at(name);
    windows.push_back({.window = name,
                       .problems = count,
                       .spans = {{.slot = bignum3::kX, .least = shape.x.low, .greatest = shape.x.high},
                                 {.slot = bignum3::kY, .least = shape.y.low, .greatest = shape.y.high},
                                 {.slot = bignum3::kR, .least = shape.r.low, .greatest = shape.r.high}}});
  }
  checks::expectAdmissible(program(), windows);
}

// {11, 88} reaches the top sum 99 and {88, 12} passes it. {20, 13} shows that ooki2 admits a
// multiple of ten. For ooki3, {2, 5} has the least product, 10, while {3, 3} and {2, 4} fall below
// it; {1, 9} and {9, 1} leave the quotient and divisor ranges.
TEST(Bignum3, ProblemsAtTheEdgesOfTheRules) {
  const std::vector<checks::Candidate> cases = {
      {"ooki1", {11, 88}, Admitted}, {"ooki1", {88, 12}, Refused},  {"ooki1", {10, 50}, Refused},
      {"ooki1", {50, 10}, Refused},  {"ooki2", {52, 12}, Admitted}, {"ooki2", {52, 20}, Refused},
      {"ooki2", {20, 13}, Admitted}, {"ooki2", {91, 11}, Refused},  {"ooki2", {10, 15}, Refused},
      {"ooki2", {90, 11}, Admitted}, {"ooki3", {7, 5}, Admitted},   {"ooki3", {2, 5}, Admitted},
      {"ooki3", {5, 2}, Admitted},   {"ooki3", {3, 3}, Refused},    {"ooki3", {2, 4}, Refused},
      {"ooki3", {1, 9}, Refused},    {"ooki3", {9, 1}, Refused},
  };
  checks::expectCandidates(program(), cases);
}

TEST(Bignum3, LinesWriteTheScaledValuesWithAllTheirDigits) {
  checks::expectExampleLines(program(), {
                                            {.window = "ooki1",
                                             .operands = {23, 14},
                                             .i = 1,
                                             .answer = " ( 1 ) 2300000000 ＋ 1400000000 = 3700000000 ",
                                             .problem = " ( 1 ) 2300000000 ＋ 1400000000 "},
                                            {.window = "ooki1",
                                             .operands = {88, 11},
                                             .i = 20,
                                             .answer = "( 20 ) 8800000000 ＋ 1100000000 = 9900000000 ",
                                             .problem = "( 20 ) 8800000000 ＋ 1100000000 "},
                                            {.window = "ooki2",
                                             .operands = {52, 12},
                                             .i = 1,
                                             .answer = " ( 1 ) 520000 × 12 = 6240000 ",
                                             .problem = " ( 1 ) 520000 × 12 "},
                                            {.window = "ooki3",
                                             .operands = {7, 5},
                                             .i = 1,
                                             .answer = " ( 1 ) 350000 ÷ 5 = 70000 ",
                                             .problem = " ( 1 ) 350000 ÷ 5 "},
                                            {.window = "ooki3",
                                             .operands = {9, 9},
                                             .i = 40,
                                             .answer = "( 40 ) 810000 ÷ 9 = 90000 ",
                                             .problem = "( 40 ) 810000 ÷ 9 "},
                                        });
}

// The repeat test looks at the drawn pair, not at the scaled values on the lines: no two
// problems of a sheet share a pair, and ooki3 fills 40 places from its 58 pairs.
TEST(Bignum3, NoSheetRepeatsADrawnPair) {
  // Samples 100 sheets per window. For ooki3, 40 places out of only 58 pairs makes a duplicate
  // likely if the repeat test slips.
  for (const WorksheetWindow& w : program().windows) {
    for (const auto& sheet : checks::sampleSheets(w.sheet, 100)) {
      std::set<std::pair<Num, Num>> pairs;
      // scaledProblemOf reads slots kA and kB, the drawn pair, rather than the scaled x and y.
      for (const auto& v : sheet.problems) pairs.insert({bignum3::scaledProblemOf(v).a, bignum3::scaledProblemOf(v).b});
      // A set drops duplicates, so its size equals the sheet's count only when every drawn pair on
      // the sheet is distinct.
      EXPECT_EQ(pairs.size(), static_cast<size_t>(w.sheet.count)) << w.name;
      // The number of distinct answer texts must equal the number of distinct pairs, so no two
      // problems on a sheet print the same line.
      EXPECT_EQ(std::set<std::string>(sheet.answerPart.begin(), sheet.answerPart.end()).size(), pairs.size()) << w.name;
    }
  }
}

// ooki2 leaves answerTextSizePt and footerYMm out, so it is compared against whatever those fields
// hold by default.
TEST(Bignum3, PrintSettingsOfEveryWindow) {
  const auto* box = &boxes::PrintNameScoreBox;
  checks::expectPrintSettings(program(), {
                                             {.window = "ooki1",
                                              .answerCount = 20,
                                              .title = &titles::PrintTitleLargeNumbers,
                                              .header = box,
                                              .layout = &layouts::PrintColumns1x20,
                                              .answersPerRow = 2,
                                              .answerTextSizePt = 9,
                                              .footerYMm = 245,
                                              .answerGap = "          ",
                                              .guard = Guard::Off},
                                             {.window = "ooki2",
                                              .answerCount = 12,
                                              .title = &titles::PrintTitleLargeNumbersWritten,
                                              .header = box,
                                              .layout = &layouts::PrintGrid3x4Boxes,
                                              .answersPerRow = 3,
                                              .answerGap = "    ",
                                              .guard = Guard::On},
                                             {.window = "ooki3",
                                              .answerCount = 40,
                                              .title = &titles::PrintTitleLargeNumbers,
                                              .header = box,
                                              .layout = &layouts::PrintColumns2x20SetFontEachLine,
                                              .answersPerRow = 5,
                                              .answerTextSizePt = 9,
                                              .footerYMm = 245,
                                              .answerGap = "    ",
                                              .guard = Guard::On},
                                         });
}

TEST(Bignum3, MenuCaptionsEndInTheirFullWidthSpaces) {
  // The number of full-width (U+3000) spaces expected at the end of each button caption, keyed by
  // button name.
  const std::map<std::string, size_t> trailing = {{"Command1", 0}, {"Command18", 8}, {"Command19", 9}};
  checks::expectCaptionEndings(program(), "　", trailing, tags::LightOrange);
}

TEST(Bignum3, MenuWindowShowsItsTable) { checks::expectMenuShowsItsTable(program()); }

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command1", .window = "ooki1", .guard = Guard::Off, .problems = 20, .lines = readLines,
     .answersPerRow = 2, .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command18", .window = "ooki2", .guard = Guard::On, .problems = 12, .lines = readLines, .answersPerRow = 3},
    {.button = "Command19", .window = "ooki3", .guard = Guard::On, .problems = 40, .lines = readLines,
     .answersPerRow = 5, .answerSizePt = 9, .footerYMm = 245},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}};

// Hands kRuns and kPages to the shared window-run tests; readLines is the per-line check for all
// three runs.
DRILL_WINDOW_RUN_TESTS(Bignum3, kRuns, kPages);

}  // namespace
}  // namespace drill
