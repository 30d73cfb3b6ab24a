#include <functional>
#include <map>
#include <regex>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using testing::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

// What a window writes: "X op Y = R" with each value in its range and a multiple of its step.
struct Written {
  long long low, high, step;
};
struct Shape {
  const char* op;
  Written x, y, r;
  std::function<bool(long long x, long long y, long long r)> arithmetic;
  std::function<std::pair<int, int>(long long x, long long y, long long r)> drawnPair;
};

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

enum { X = 3, Y = 4, R = 5 };

// Each problem's lines: the plain digits of every value (never an exponent), the arithmetic,
// the ranges, the problem line the answer line without its result, and the lines the window
// writes for the pair they were drawn from, which is returned.
std::optional<std::vector<Num>> readLines(const WorksheetWindow& w, const testing::ProblemLines& l) {
  const Shape& shape = shapes().at(w.name);
  const std::string head = testing::numberHead(true, l.i);
  const std::regex form(std::string(" (\\d+) ") + shape.op + " (\\d+) = (\\d+) ");
  std::smatch m;
  const std::string rest = l.answer.starts_with(head) ? l.answer.substr(head.size()) : std::string();
  if (!std::regex_match(rest, m, form)) {
    ADD_FAILURE() << "line " << l.i << ": " << l.answer;
    return std::nullopt;
  }
  const long long x = std::stoll(m[1]), y = std::stoll(m[2]), r = std::stoll(m[3]);
  EXPECT_TRUE(shape.arithmetic(x, y, r)) << l.answer;
  for (const auto& [value, range] : {std::pair{x, shape.x}, std::pair{y, shape.y}, std::pair{r, shape.r}}) {
    EXPECT_GE(value, range.low) << l.answer;
    EXPECT_LE(value, range.high) << l.answer;
    EXPECT_EQ(value % range.step, 0) << l.answer;
  }
  EXPECT_EQ(l.problem, l.answer.substr(0, l.answer.rfind("= "))) << l.problem;
  const auto [a, b] = shape.drawnPair(x, y, r);
  const Values v = testing::valuesOf(w.sheet, {a, b});
  EXPECT_EQ(w.sheet.answer(v, l.i), Lines{l.answer});
  EXPECT_EQ(w.sheet.problem(v, l.i), Lines{l.problem});
  return std::vector<Num>{a, b};
}

TEST(Bignum3, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 60); }

TEST(Bignum3, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

TEST(Bignum3, RulesAdmitTheCountedPairsWhoseValuesSpanTheirRanges) {
  const std::pair<const char*, size_t> counts[] = {{"ooki1", 3081}, {"ooki2", 523}, {"ooki3", 58}};
  std::vector<testing::Admissible> windows;
  for (const auto& [name, count] : counts) {
    const Shape& shape = shapes().at(name);
    windows.push_back(
        {name,
         count,
         {{X, shape.x.low, shape.x.high}, {Y, shape.y.low, shape.y.high}, {R, shape.r.low, shape.r.high}}});
  }
  testing::expectAdmissible(program(), windows);
}

TEST(Bignum3, ProblemsAtTheEdgesOfTheRules) {
  const std::vector<testing::Candidate> cases = {
      {"ooki1", {11, 88}, true},  {"ooki1", {88, 12}, false}, {"ooki1", {10, 50}, false}, {"ooki1", {50, 10}, false},
      {"ooki2", {52, 12}, true},  {"ooki2", {52, 20}, false}, {"ooki2", {20, 13}, true},  {"ooki2", {91, 11}, false},
      {"ooki2", {10, 15}, false}, {"ooki2", {90, 11}, true},  {"ooki3", {7, 5}, true},    {"ooki3", {2, 5}, true},
      {"ooki3", {5, 2}, true},    {"ooki3", {3, 3}, false},   {"ooki3", {2, 4}, false},   {"ooki3", {1, 9}, false},
      {"ooki3", {9, 1}, false},
  };
  testing::expectCandidates(program(), cases);
}

TEST(Bignum3, LinesWriteTheScaledValuesWithAllTheirDigits) {
  testing::expectExampleLines(
      program(),
      {
          {"ooki1", {23, 14}, 1, " ( 1 ) 2300000000 ＋ 1400000000 = 3700000000 ", " ( 1 ) 2300000000 ＋ 1400000000 "},
          {"ooki1", {88, 11}, 20, "( 20 ) 8800000000 ＋ 1100000000 = 9900000000 ", "( 20 ) 8800000000 ＋ 1100000000 "},
          {"ooki2", {52, 12}, 1, " ( 1 ) 520000 × 12 = 6240000 ", " ( 1 ) 520000 × 12 "},
          {"ooki3", {7, 5}, 1, " ( 1 ) 350000 ÷ 5 = 70000 ", " ( 1 ) 350000 ÷ 5 "},
          {"ooki3", {9, 9}, 40, "( 40 ) 810000 ÷ 9 = 90000 ", "( 40 ) 810000 ÷ 9 "},
      });
}

// The repeat test looks at the drawn pair, not at the scaled values on the lines: no two
// problems of a sheet share a pair, and ooki3 fills 40 places from its 58 pairs.
TEST(Bignum3, NoSheetRepeatsADrawnPair) {
  for (const WorksheetWindow& w : program().windows) {
    for (const auto& sheet : testing::sampleSheets(w.sheet, 100)) {
      std::set<std::pair<Num, Num>> pairs;
      for (const auto& v : sheet.problems) pairs.insert({v[0], v[1]});
      EXPECT_EQ(pairs.size(), static_cast<size_t>(w.sheet.count)) << w.name;
      EXPECT_EQ(std::set<std::string>(sheet.answerPart.begin(), sheet.answerPart.end()).size(), pairs.size()) << w.name;
    }
  }
}

TEST(Bignum3, PrintSettingsOfEveryWindow) {
  const auto* box = &boxes::PrintNameScoreBox;
  testing::expectPrintSettings(
      program(), {
                     {"ooki1", 20, &titles::PrintTitleLargeNumbers, box, &layouts::PrintColumns1x20, 2, 9, 245,
                      "          ", kStandardFooterRule, false},
                     {"ooki2", 12, &titles::PrintTitleLargeNumbersWritten, box, &layouts::PrintGrid3x4Boxes, 3, 12, 255,
                      "    ", kStandardFooterRule, true},
                     {"ooki3", 40, &titles::PrintTitleLargeNumbers, box, &layouts::PrintColumns2x20SetFontEachLine, 5,
                      9, 245, "    ", kStandardFooterRule, true},
                 });
}

TEST(Bignum3, MenuCaptionsEndInTheirFullWidthSpaces) {
  const std::map<std::string, size_t> trailing = {{"Command1", 0}, {"Command18", 8}, {"Command19", 9}};
  testing::expectCaptionEndings(program(), "　", trailing, tags::LightOrange);
}

TEST(Bignum3, MenuWindowShowsItsTable) { testing::expectMenuShowsItsTable(program()); }

// Button, window, guard, N, lines, answers per footer row, answer size and footer y.
const std::vector<testing::WindowRun> kRuns = {
    {"Command1", "ooki1", false, 20, readLines, 2, 9, 245},
    {"Command18", "ooki2", true, 12, readLines, 3, 12, 255},
    {"Command19", "ooki3", true, 40, readLines, 5, 9, 245},
};
// Five 9-pt answers of the division sheet need about 216 mm with the proportional gothic of
// this system, whose digits are wider than the sheet was laid out for (see the README).
const testing::SheetPages kPages{.texts = {"名　前", "点"}, .widerThanA4 = {"ooki3"}};

DRILL_WINDOW_RUN_TESTS(Bignum3, kRuns, kPages);

}  // namespace
}  // namespace drill
