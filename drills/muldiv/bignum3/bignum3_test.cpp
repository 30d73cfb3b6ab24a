#include <map>

#include "../colmul/sheet_run_checks.h"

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

// Each answer line: the plain digits of every value (never an exponent), the arithmetic,
// the ranges, and the rules on the pair it was drawn from.
void checkAnswer(const WorksheetWindow& w, const std::string& answer) {
  const Shape& shape = shapes().at(w.name);
  const std::regex form(std::string("^ ?\\( \\d+ \\) (\\d+) ") + shape.op + " (\\d+) = (\\d+) $");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(answer, m, form)) << answer;
  const long long x = std::stoll(m[1]), y = std::stoll(m[2]), r = std::stoll(m[3]);
  EXPECT_TRUE(shape.arithmetic(x, y, r)) << answer;
  for (const auto& [value, range] : {std::pair{x, shape.x}, std::pair{y, shape.y}, std::pair{r, shape.r}}) {
    EXPECT_GE(value, range.low) << answer;
    EXPECT_LE(value, range.high) << answer;
    EXPECT_EQ(value % range.step, 0) << answer;
  }
  const auto [a, b] = shape.drawnPair(x, y, r);
  const Values v = testing::derivedValues(w.sheet, a, b);
  EXPECT_TRUE(w.sheet.rules(v)) << answer;
  EXPECT_EQ(w.sheet.answer(v, 1)[0].substr(6), answer.substr(6)) << answer;
}

TEST(Bignum3, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 60); }

TEST(Bignum3, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

TEST(Bignum3, RulesAdmitTheCountedPairsWhoseValuesSpanTheirRanges) {
  const std::pair<const char*, size_t> counts[] = {{"ooki1", 3081}, {"ooki2", 523}, {"ooki3", 58}};
  for (const auto& [name, count] : counts) {
    const WorksheetWindow& w = windowNamed(program(), name);
    const Shape& shape = shapes().at(name);
    const auto pairs = testing::admissibleProblems(w.sheet);
    EXPECT_EQ(pairs.size(), count) << name;
    std::map<int, std::pair<long long, long long>> extremes;
    for (const auto& key : pairs) {
      const Values v =
          testing::derivedValues(w.sheet, static_cast<int>(key[0].floor()), static_cast<int>(key[1].floor()));
      for (int slot : {X, Y, R}) {
        const long long value = v[static_cast<size_t>(slot)].floor();
        auto [it, fresh] = extremes.try_emplace(slot, value, value);
        it->second = {std::min(it->second.first, value), std::max(it->second.second, value)};
      }
    }
    EXPECT_EQ(extremes[X], std::pair(shape.x.low, shape.x.high)) << name;
    EXPECT_EQ(extremes[Y], std::pair(shape.y.low, shape.y.high)) << name;
    EXPECT_EQ(extremes[R], std::pair(shape.r.low, shape.r.high)) << name;
  }
}

TEST(Bignum3, ProblemsAtTheEdgesOfTheRules) {
  const std::vector<testing::PairCase> cases = {
      {"ooki1", 11, 88, true},  {"ooki1", 88, 12, false}, {"ooki1", 10, 50, false}, {"ooki1", 50, 10, false},
      {"ooki2", 52, 12, true},  {"ooki2", 52, 20, false}, {"ooki2", 20, 13, true},  {"ooki2", 91, 11, false},
      {"ooki2", 10, 15, false}, {"ooki2", 90, 11, true},  {"ooki3", 7, 5, true},    {"ooki3", 2, 5, true},
      {"ooki3", 5, 2, true},    {"ooki3", 3, 3, false},   {"ooki3", 2, 4, false},   {"ooki3", 1, 9, false},
      {"ooki3", 9, 1, false},
  };
  testing::expectPairCases(program(), cases);
}

TEST(Bignum3, LinesWriteTheScaledValuesWithAllTheirDigits) {
  struct Example {
    const char* window;
    int a, b, i;
    const char* answer;
    const char* problem;
  };
  const Example examples[] = {
      {"ooki1", 23, 14, 1, " ( 1 ) 2300000000 ＋ 1400000000 = 3700000000 ", " ( 1 ) 2300000000 ＋ 1400000000 "},
      {"ooki1", 88, 11, 20, "( 20 ) 8800000000 ＋ 1100000000 = 9900000000 ", "( 20 ) 8800000000 ＋ 1100000000 "},
      {"ooki2", 52, 12, 1, " ( 1 ) 520000 × 12 = 6240000 ", " ( 1 ) 520000 × 12 "},
      {"ooki3", 7, 5, 1, " ( 1 ) 350000 ÷ 5 = 70000 ", " ( 1 ) 350000 ÷ 5 "},
      {"ooki3", 9, 9, 40, "( 40 ) 810000 ÷ 9 = 90000 ", "( 40 ) 810000 ÷ 9 "},
  };
  for (const auto& e : examples) {
    const SheetSpec& sheetSpec = windowNamed(program(), e.window).sheet;
    const Values v = testing::derivedValues(sheetSpec, e.a, e.b);
    EXPECT_EQ(sheetSpec.answer(v, e.i), Lines{e.answer}) << e.window;
    EXPECT_EQ(sheetSpec.problem(v, e.i), Lines{e.problem}) << e.window;
  }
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
  struct Row {
    const char* window;
    const TitleBlock* title;
    const Layout* layout;
    int count;
    bool guard;
    double footerY, answerSize;
    int perRow;
    const char* gap;
  };
  const Row rows[] = {
      {"ooki1", &titles::PrintTitleLargeNumbers, &layouts::PrintColumns1x20, 20, false, 245, 9, 2, "          "},
      {"ooki2", &titles::PrintTitleLargeNumbersWritten, &layouts::PrintGrid3x4Boxes, 12, true, 255, 12, 3, "    "},
      {"ooki3", &titles::PrintTitleLargeNumbers, &layouts::PrintColumns2x20SetFontEachLine, 40, true, 245, 9, 5,
       "    "},
  };
  for (const Row& r : rows) {
    const PrintSettings& p = windowNamed(program(), r.window).print;
    EXPECT_EQ(p.title, r.title) << r.window;
    EXPECT_EQ(p.header, &boxes::PrintNameScoreBox) << r.window;
    EXPECT_EQ(p.layout, r.layout) << r.window;
    EXPECT_EQ(p.answerCount, r.count) << r.window;
    EXPECT_EQ(p.guard, r.guard) << r.window;
    EXPECT_EQ(p.footerY, r.footerY) << r.window;
    EXPECT_EQ(p.footerFontSize, 12) << r.window;
    EXPECT_EQ(p.answerFontSize, r.answerSize) << r.window;
    EXPECT_EQ(p.answersPerRow, r.perRow) << r.window;
    EXPECT_EQ(p.answerGap, r.gap) << r.window;
  }
}

TEST(Bignum3, MenuCaptionsEndInTheirFullWidthSpaces) {
  const std::map<std::string, size_t> trailing = {{"Command1", 0}, {"Command18", 8}, {"Command19", 9}};
  testing::expectCaptionEndings(program(), "　", trailing, tags::LightOrange);
}

class Bignum3Run : public testing::DrillProgramTest {};

TEST_F(Bignum3Run, EveryWindowMakesItsSheetAndPrintsItInTheThreeModes) {
  testing::expectEveryWindowMakesAndPrints(program(), folder(), checkAnswer);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Bignum3Run, AnswersAtTheBottomStayWithinThePageWidth) {
  // Five 9-pt answers of the division sheet need about 216 mm with the proportional gothic of
  // this system, whose digits are wider than the sheet was laid out for (see the README).
  testing::expectAnswersAtBottomWithinPageWidth(program(), {"ooki3"});
}

TEST_F(Bignum3Run, MenuWindowShowsItsTable) { testing::expectMenuShowsItsTable(program()); }

}  // namespace
}  // namespace drill
