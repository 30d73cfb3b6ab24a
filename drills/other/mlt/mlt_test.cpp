/*
 * Checks the two mlt worksheet windows, find-the-multiple (mlt1) and find-the-base-quantity
 * (mlt2). multipleLines and baseLines parse each printed answer with a regex, check the arithmetic
 * between its numbers and the CP932 bytes of the unit, rebuild the expected problem text, and
 * return the operands in slot order; kRuns hands them to DRILL_WINDOW_RUN_TESTS together with
 * kPages. The other tests recount the admissible problems from the stated rules, try candidates at
 * the edges of the rules, pin example lines and print settings, measure where mlt2's fraction
 * digits fall against their bars, and check the menu.
 */
#include <map>
#include <numeric>
#include <regex>

#include "drills/framework/sheets/sheet_printing.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "drills/other/mlt/mlt_slots.h"
#include "platform/print/fonts.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/tables/table_lookup.h"
#include "platform/testing/clean_slate.h"

namespace drill {
namespace {

using enum checks::Verdict;
using checks::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

// The unit words by index, with their CP932 bytes: the four unit characters are one
// character each.
struct Unit {
  // The value this word takes in the unit slot (kMultipleUnit or kBaseUnit); the parsers return it
  // as the fourth operand.
  int index;
  std::string word, bytes;
};
// The indices run 1 to 7 in table order, which matches the unit slot's span of 1 … 7 in
// RulesAdmitTheCountedProblems; units 0 and 8 are refused in the edge cases.
const std::vector<Unit> kUnits = {{1, "人", "\x90\x6c"},     {2, "本", "\x96\x7b"}, {3, "㎞", "\x87\x71"},
                                  {4, "㎡", "\x87\x75"},     {5, "円", "\x89\x7e"}, {6, "㎝", "\x87\x70"},
                                  {7, "㎏", "\x87\x73"}};
// Looks the row up by its word; the parsers only pass words captured by kUnitPattern, which lists
// exactly the seven words of kUnits.
const Unit& unitOf(const std::string& word) { return plat::rowWith(kUnits, &Unit::word, word); }

// Fifteen blanks and □= open mlt1's second line on both the answer and the problem, so the problem
// is the answer cut off after □=.
const std::string kBox = std::string(15, ' ') + "□=";
// One capture group per use, which fixes the group numbers: in mlt1's form they are A, unit, B,
// unit, n, d; in mlt2's form they are unit, n, d, v, unit, r.
const std::string kUnitPattern = "(人|本|㎞|㎡|円|㎝|㎏)";

// mlt1: "A unitは、 B unitの□倍" over "□= n / d " (the answer) or "□=" (the problem), with A = k × n,
// B = k × d; the operands n, d, k, u.
std::optional<std::vector<Num>> multipleLines(const WorksheetWindow&, const checks::ProblemLines& l) {
  // The round head, as in ' ( 1 ) ' or '( 10 ) ', where a two-digit number takes the place of the
  // leading blank.
  const std::string head = checks::numberHead(Numbering::Round, l.i);
  // Built once per process; n and d are single digits, while A and B may have more.
  static const std::regex form(" (\\d+) " + kUnitPattern + "は、 (\\d+) " + kUnitPattern + "の□倍\n" + kBox +
                               " (\\d) / (\\d) ");
  std::smatch m;
  // A line without its head leaves rest empty, so the regex cannot match and the same failure
  // reports it.
  const std::string rest = l.answer.starts_with(head) ? l.answer.substr(head.size()) : "";
  if (!std::regex_match(rest, m, form)) {
    ADD_FAILURE() << "line " << l.i << ": " << l.answer;
    return std::nullopt;
  }
  const long long a = std::stoll(m[1]), b = std::stoll(m[3]), n = std::stoll(m[5]), d = std::stoll(m[6]);
  EXPECT_EQ(m[2], m[4]) << "one unit for both quantities: " << l.answer;
  EXPECT_EQ(a % n, 0) << l.answer;
  // k is A ÷ n; example 20 ㎏ and 15 ㎏ at 4 / 3: k = 20 ÷ 4 = 5, so B must be 5 × 3 = 15.
  const long long k = a / n;
  EXPECT_EQ(b, k * d) << l.answer;
  EXPECT_EQ(std::gcd(n, d), 1) << "in lowest terms: " << l.answer;
  const Unit& unit = unitOf(m[2]);
  EXPECT_NE(l.answerBytes.find(unit.bytes + "\x82\xcd\x81\x41"), std::string::npos) << "unit and は、 in CP932";
  // The problem keeps the answer's first line and ends its second line at □=, without the
  // fraction.
  EXPECT_EQ(l.problem, l.answer.substr(0, l.answer.find('\n')) + "\n" + kBox);
  // Operands in slot order kN, kD, kK, kMultipleUnit; A and B are not returned, because they
  // follow from n, d and k.
  return std::vector<Num>{n, d, k, unit.index};
}

// mlt2: the answer "□unitの n / d 倍は v unit  □= r " and the five lines of its block.
std::optional<std::vector<Num>> baseLines(const WorksheetWindow&, const checks::ProblemLines& l) {
  const std::string head = checks::numberHead(Numbering::Round, l.i);
  static const std::regex form("□" + kUnitPattern + "の (\\d) / (\\d) 倍は (\\d+) " + kUnitPattern + "  □= (\\d+) ");
  std::smatch m;
  const std::string rest = l.answer.starts_with(head) ? l.answer.substr(head.size()) : "";
  if (!std::regex_match(rest, m, form)) {
    ADD_FAILURE() << "line " << l.i << ": " << l.answer;
    return std::nullopt;
  }
  const std::string unit = m[1];
  const long long n = std::stoll(m[2]), d = std::stoll(m[3]), v = std::stoll(m[4]), r = std::stoll(m[6]);
  // Both unit groups must capture the same word.
  EXPECT_EQ(m[5], unit) << l.answer;
  // The check multiplies instead of dividing, so no quotient is rounded; example 35 円 at 5 / 6
  // gives r = 42, and 42 × 5 = 210 = 35 × 6.
  EXPECT_EQ(r * n, v * d) << "r taken n/d times is v: " << l.answer;
  EXPECT_NE(l.answerBytes.find(unitOf(unit).bytes), std::string::npos) << "the unit in CP932";
  const std::string indent(14, ' ');
  // The head stands alone on the first line. The numerator follows with its digit at column 15 (14
  // blanks plus one), then the statement with blanks where the bar is drawn. The denominator comes
  // last at the same column, followed by twelve more blanks and □ =.
  const std::string block = head + "\n" + indent + " " + std::to_string(n) + " \n" + "    □" + unit + "の     倍は " +
                            std::to_string(v) + " " + unit + "\n" + indent + " " + std::to_string(d) + " " +
                            std::string(12, ' ') + "□ =\n";
  EXPECT_EQ(l.problem, block);
  // Operands in slot order kV, kBaseD, kBaseN, kBaseUnit; the answer r in kR is derived and is not
  // returned.
  return std::vector<Num>{v, d, n, unitOf(unit).index};
}

TEST(Mlt, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Mlt, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The fractions n/d and triples (v, d, n) the rules admit, counted here from the rules as the
// sheets state them.
TEST(Mlt, RulesAdmitTheCountedProblems) {
  const auto coprime = [](int a, int b) { return std::gcd(a, b) == 1; };
  std::set<std::vector<Num>> fractions, triples;
  // Seven is left out of both lists and n ≠ d, so a fraction is above or below 1 but never 1; the
  // 12 coprime unordered pairs, such as 2 and 3, give 24 ordered fractions.
  for (int n : {2, 3, 4, 5, 6, 8, 9}) {
    for (int d : {2, 3, 4, 5, 6, 8, 9}) {
      if (n != d && coprime(n, d)) fractions.insert({n, d});
    }
  }
  // mlt2 takes proper fractions only (n < d) with v from 1 to 99, and v × d ÷ n must be whole and
  // under 100; v = 49, d = 2, n = 1 gives 98 and counts, while v = 50 gives 100 and does not.
  for (int v = 1; v <= 99; ++v) {
    for (int d = 2; d <= 9; ++d) {
      for (int n = 1; n < d; ++n) {
        if (coprime(n, d) && v * d % n == 0 && v * d / n < 100) triples.insert({v, d, n});
      }
    }
  }
  EXPECT_EQ(fractions.size(), 24u);
  EXPECT_EQ(triples.size(), 469u);
  // With k from 2 to 9 and n, d from 2 to 9, A and B run from 2 × 2 = 4 to 9 × 9 = 81; r is least
  // at v = 1, d = 2, n = 1, which gives 2.
  checks::expectAdmissible(program(), {{.window = "mlt1",
                                        .problems = 24,
                                        .exactly = fractions,
                                        .spans = {{.slot = mlt::kK, .least = 2, .greatest = 9},
                                                  {.slot = mlt::kMultipleUnit, .least = 1, .greatest = 7},
                                                  {.slot = mlt::kA, .least = 4, .greatest = 81},
                                                  {.slot = mlt::kB, .least = 4, .greatest = 81}}},
                                       {.window = "mlt2",
                                        .problems = 469,
                                        .exactly = triples,
                                        .spans = {{.slot = mlt::kBaseUnit, .least = 1, .greatest = 7},
                                                  {.slot = mlt::kR, .least = 2, .greatest = 99}}}});
}

TEST(Mlt, ProblemsAtTheEdgesOfTheRules) {
  // mlt1 operands are n, d, k, unit and mlt2 operands are v, d, n, unit. In mlt2, (35, 3, 2) fails
  // because 105 ÷ 2 is not whole, (35, 4, 5) because n > d, (99, 2, 1) and (50, 2, 1) because r
  // reaches 198 and 100, and (6, 4, 2) because 2 divides both.
  const std::vector<checks::Candidate> cases = {
      {"mlt1", {4, 3, 5, 7}, Admitted}, {"mlt1", {3, 4, 5, 7}, Admitted}, {"mlt1", {7, 3, 5, 7}, Refused},
      {"mlt1", {4, 7, 5, 7}, Refused},  {"mlt1", {1, 3, 5, 7}, Refused},  {"mlt1", {4, 1, 5, 7}, Refused},
      {"mlt1", {4, 3, 1, 7}, Refused},  {"mlt1", {4, 3, 0, 7}, Refused},  {"mlt1", {4, 4, 5, 7}, Refused},
      {"mlt1", {2, 4, 5, 7}, Refused},  {"mlt1", {3, 9, 5, 7}, Refused},  {"mlt1", {4, 3, 5, 0}, Refused},
      {"mlt1", {4, 3, 5, 8}, Refused},  {"mlt1", {9, 8, 9, 1}, Admitted}, {"mlt2", {35, 6, 5, 5}, Admitted},
      {"mlt2", {35, 7, 5, 5}, Admitted}, {"mlt2", {35, 3, 2, 5}, Refused}, {"mlt2", {35, 4, 5, 5}, Refused},
      {"mlt2", {18, 3, 2, 2}, Admitted}, {"mlt2", {99, 2, 1, 1}, Refused}, {"mlt2", {49, 2, 1, 1}, Admitted},
      {"mlt2", {50, 2, 1, 1}, Refused},  {"mlt2", {6, 4, 2, 1}, Refused},  {"mlt2", {7, 7, 1, 7}, Admitted},
      {"mlt2", {0, 2, 1, 1}, Refused},   {"mlt2", {4, 2, 1, 9}, Refused},
  };
  checks::expectCandidates(program(), cases);
}

TEST(Mlt, LinesOfTheExampleProblems) {
  // The i = 10 and i = 11 cases show the two-digit head taking the leading blank's place, so the
  // rest of each line keeps its columns.
  checks::expectExampleLines(
      program(),
      {{.window = "mlt1",
        .operands = {4, 3, 5, 7},
        .i = 1,
        .answer = " ( 1 ) 20 ㎏は、 15 ㎏の□倍\n               □= 4 / 3 ",
        .problem = " ( 1 ) 20 ㎏は、 15 ㎏の□倍\n               □="},
       {.window = "mlt1",
        .operands = {2, 3, 6, 1},
        .i = 10,
        .answer = "( 10 ) 12 人は、 18 人の□倍\n               □= 2 / 3 ",
        .problem = "( 10 ) 12 人は、 18 人の□倍\n               □="},
       {.window = "mlt2",
        .operands = {35, 6, 5, 5},
        .i = 1,
        .answer = " ( 1 )□円の 5 / 6 倍は 35 円  □= 42 ",
        .problem = " ( 1 )\n               5 \n    □円の     倍は 35 円\n               6             □ =\n"},
       {.window = "mlt2",
        .operands = {18, 3, 2, 2},
        .i = 11,
        .answer = "( 11 )□本の 2 / 3 倍は 18 本  □= 27 ",
        .problem = "( 11 )\n               2 \n    □本の     倍は 18 本\n               3             □ =\n"}});
}

// Every sheet of mlt1 leaves out exactly four of its 24 fractions; none stands twice.
TEST(Mlt, FindTheMultipleSheetsHoldTwentyDifferentFractions) {
  for (const auto& sheet : checks::sampleSheets(windowNamed(program(), "mlt1").sheet, 50)) {
    std::set<std::pair<Num, Num>> fractions;
    // Each problem contributes its n / d pair; twenty problems making twenty set entries means no
    // fraction repeats on a sheet.
    for (const auto& v : sheet.problems) fractions.insert({mlt::findMultipleOf(v).n, mlt::findMultipleOf(v).d});
    EXPECT_EQ(fractions.size(), 20u);
  }
}

TEST(Mlt, PrintSettingsOfEveryWindow) {
  // Both windows share the title, the name-and-score header, the footer at 245 mm and Guard::Off;
  // they differ in layout, answers per row, answer size and gap.
  checks::expectPrintSettings(program(), {{.window = "mlt1",
                                           .answerCount = 40,
                                           .title = &titles::PrintTitleTimesAndRate,
                                           .header = &boxes::PrintNameScoreBox,
                                           .layout = &layouts::PrintColumns2x20Narrow,
                                           .answersPerRow = 4,
                                           .answerTextSizePt = 8,
                                           .footerYMm = 245,
                                           .answerGap = std::string(26, ' '),
                                           .guard = Guard::Off},
                                          {.window = "mlt2",
                                           .answerCount = 16,
                                           .title = &titles::PrintTitleTimesAndRate,
                                           .header = &boxes::PrintNameScoreBox,
                                           .layout = &layouts::PrintFractionRowsOneBarAt56,
                                           .answersPerRow = 2,
                                           .answerTextSizePt = 10,
                                           .footerYMm = 245,
                                           .answerGap = std::string(8, ' '),
                                           .guard = Guard::Off}});
}

// The numerator and the denominator of every block of a generated mlt2 sheet stand over and
// under their bar at x 56 (136 in the second column).
TEST(Mlt, FractionsOfTheBaseSheetStandOverTheirBars) {
  const GeneratedSheet sheet = checks::sampleSheets(windowNamed(program(), "mlt2").sheet, 1, 7).front();
  // The recorder replaces the print backend between the two setBackendOverride calls, so the
  // Printer made after the first call records its lines and texts into recording; endDoc comes
  // before the override is cleared.
  plat::testkit::CleanSlate slate;
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  plat::Printer printer;
  printNameScoreBox(boxes::PrintNameScoreBox, printer);
  plat::LineReader in(sheet.problemPart);
  printLayout(layouts::PrintFractionRowsOneBarAt56, printer, in);
  printer.endDoc();
  plat::setBackendOverride({});

  std::vector<plat::RecordedOp> bars;
  for (const auto& l : recording->lines()) {
    // A bar is a horizontal line exactly 6 mm long, and the layout draws one per block, so a sheet
    // of 16 problems gives 16 bars.
    if (std::abs(l.x2 - l.x1 - 6) < 1e-9 && l.y1 == l.y2) bars.push_back(l);
  }
  ASSERT_EQ(bars.size(), 16u);
  // The height of one 14-pt line in millimetres, used both as the text height and as the largest
  // gap allowed between a text and its bar.
  const double em = plat::mmFromPoints(14);
  // The bar of the same column nearest to the text's bottom (a numerator) or top (a denominator).
  const auto nearestBar = [&](const plat::RecordedOp& t, bool numerator) {
    const plat::RecordedOp* nearest = nullptr;
    double gap = 1e9;
    for (const auto& b : bars) {
      // A numerator is measured from its bottom (y1 plus one em) and a denominator from its top,
      // each against the bar's y.
      const double g = std::abs((numerator ? t.y1 + em : t.y1) - b.y1);
      // x below 100 puts a text or bar in the left column and anything else in the right, so a
      // digit is never matched with a bar in the other column.
      if ((b.x1 < 100) == (t.x1 < 100) && g < gap) {
        gap = g;
        nearest = &b;
      }
    }
    return std::pair{nearest, gap};
  };
  int checked = 0;
  for (const auto& t : recording->texts()) {
    // Only the numerator and denominator rows have their first non-blank at column 15; the head
    // line and the statement, which starts after four blanks, are skipped.
    const size_t digit = t.text.find_first_not_of(' ');
    if (digit != 15) continue;  // the numerator and denominator rows
    // The denominator row ends with □ =, so a row without □ is a numerator.
    const bool numerator = t.text.find("□") == std::string::npos;
    const auto [bar, gap] = nearestBar(t, numerator);
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(gap, em) << "the bar in the row next to it: " << t.text << " at y " << t.y1;
    const double before = plat::TextMetrics::advanceMm(t.font, t.text.substr(0, digit));
    // The digit's left edge is the text's x plus the width of the leading blanks in the text's own
    // font; n and d are single digits, so one character is the whole number.
    const double centre = t.x1 + before + plat::TextMetrics::advanceMm(t.font, t.text.substr(digit, 1)) / 2;
    EXPECT_GT(centre, bar->x1) << t.text;
    EXPECT_LT(centre, bar->x2) << t.text;
    if (numerator) {
      // A numerator must begin before the bar's y; a denominator's bottom, y1 plus one em, must
      // lie beyond it.
      EXPECT_LT(t.y1, bar->y1) << "over the bar: " << t.text;
    } else {
      EXPECT_GT(t.y1 + em, bar->y1) << "under the bar: " << t.text;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 32) << "a numerator and a denominator per block";
}

TEST(Mlt, MenuShowsItsTable) {
  checks::expectMenuWindow(program(), "menu6nen", "倍と割合", QSize(5790, 1605));
  checks::expectMenuButtons(program(), tags::LightBlue, checks::placesInTable(program(), 4935), "　");
  checks::expectMenuShowsItsTable(program());
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command6", .window = "mlt1", .guard = Guard::Off, .problems = 20, .lines = multipleLines,
     .answersPerRow = 4, .answerSizePt = 8, .footerYMm = 245},
    {.button = "Command42", .window = "mlt2", .guard = Guard::Off, .problems = 16, .lines = baseLines,
     .answersPerRow = 2, .answerSizePt = 10, .footerYMm = 245},
};
// clang-format on
// The fraction sheet mlt2: every number of its blocks over or under its bar, on every page.
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = [](const WorksheetWindow& w) {
                                  // Only mlt2 asks for the numbers-over-bars page check.
                                  return checks::PageDetails{.numbersOverBars = w.name == "mlt2"};
                                }};

// Generates the shared window-run tests for each entry of kRuns, with kPages as the page checks.
DRILL_WINDOW_RUN_TESTS(Mlt, kRuns, kPages);

}  // namespace
}  // namespace drill
