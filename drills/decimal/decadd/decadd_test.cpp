/*
 * Checks the decadd program against expectations written out by hand, passing program() with them
 * to shared check helpers. Operands are built with dec(units, places), so dec(517, 2) is 5.17. The
 * thousandths sheet gets its own model: thousandthsAddend and thousandthsSum restate its rules in
 * whole thousandths, and a brute-force walk over 0 to 9999 counts the pairs they admit. That count
 * is compared with a fixed figure and is also handed to expectAdmissible as the expected total.
 * The remaining tests probe rule edges, printed sample lines, the menu's layout and captions, and
 * full window runs whose font sizes page() chooses by problem count.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "drills/framework/core/decimal_values.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

const DrillProgram& program() { return thisDrillProgram(); }

Num dec(long long units, int places) { return Num::decimal(units, places); }

// Draws 30 sheets for each window.
TEST(Decadd, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 30); }

TEST(Decadd, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// A value in thousandths, or none when it has more places.
std::optional<long long> thousandthsOf(Num x) {
  // Scaling by 1000 turns 3.048 into 3048; a value with a fourth decimal place stays fractional
  // and yields none.
  const Num units = Num(1000) * x;
  if (!units.isWhole()) return std::nullopt;
  // The floor is exact here because units is already whole.
  return units.floor();
}

// The thousandths sheet as the description states it: addends w.0hx above 1, a tenths digit 0
// and a thousandths digit other than 0 (3.048, and 3.007 with a hundredths digit 0), whose sum
// has a hundredths or a thousandths digit.
bool thousandthsAddend(long long x) { return x > 1000 && x / 100 % 10 == 0 && x % 10 != 0; }
// Both addends must pass, and the sum in thousandths must not be a multiple of 100: 3048 + 5083 =
// 8131 passes, while 3005 + 5095 = 8100 (8.1) fails.
bool thousandthsSum(long long a, long long b) {
  return thousandthsAddend(a) && thousandthsAddend(b) && (a + b) % 100 != 0;
}

// Every pair (a, b) that the rules admit, by trying each draw. The thousandths sheet draws from
// 10^8 pairs; the walk gives up an addend a as soon as a alone fails (the rules test a alone
// too), and its pairs are exactly those of the description: as many as it counts, and each
// admitted pair one of them.
TEST(Decadd, RulesAdmitTheCountedPairs) {
  // Candidate addends are every thousandths value from 0 to 9.999.
  std::vector<long long> addends;
  for (long long x = 0; x < 10000; ++x) {
    // For 3048, x / 100 % 10 is 0 (the tenths digit) and x % 10 is 8 (the thousandths digit), so
    // it is kept. 3148 has a tenths digit of 1 and 3040 a thousandths digit of 0, so both are
    // skipped.
    if (thousandthsAddend(x)) addends.push_back(x);
  }
  // Adding the bool from thousandthsSum counts each admitted pair once.
  size_t thousandthsPairs = 0;
  for (long long a : addends) {
    // Every ordered pair counts, so 3.048 + 5.083 and 5.083 + 3.048 are two pairs.
    for (long long b : addends) thousandthsPairs += thousandthsSum(a, b);
  }
  // Tests the model itself, so a change to thousandthsAddend or thousandthsSum shows up here
  // before it is compared with the program.
  EXPECT_EQ(thousandthsPairs, 648810u) << "the description's count";
  // The other sheets give only counts. syota7 also gets a predicate on the values of each problem,
  // and its count comes from the walk above rather than from a literal.
  checks::expectAdmissible(program(),
                           {
                               {.window = "syota1", .problems = 1296},
                               {.window = "syota2", .problems = 1008},
                               {.window = "syota3", .problems = 1980},
                               {.window = "syota4", .problems = 71280},
                               {.window = "syota5", .problems = 69300},
                               {.window = "syota6", .problems = 230400},
                               {.window = "syota7",
                                .problems = thousandthsPairs,
                                .draws = thousandthsPairs,
                                .eachValues =
                                    [](const Values& v) {
                                      // An operand with more than three decimal places yields none
                                      // and fails here.
                                      const auto a = thousandthsOf(v[kA]), b = thousandthsOf(v[kB]);
                                      // The result must also equal the exact sum, so a problem
                                      // whose addends fit still fails if its result differs.
                                      return a && b && thousandthsSum(*a, *b) && v[kResult] == v[kA] + v[kB];
                                    }},
                               {.window = "syota8", .problems = 72900},
                               {.window = "syota9", .problems = 65610},
                               {.window = "syotaa", .problems = 14580},
                           },
                           {kA, kB});
}

// Several cases sit exactly on a boundary. 10.1 + 89.8 = 99.9 passes syota6, while 10.2 + 89.8 =
// 100 does not. 3.5 + 6.8 = 10.3 fails syota2, although its caption shows that sum. 9.99 + 9.91 =
// 19.9 passes syota8, which caps no sum. 12 + 3.05 passes syotaa, since that sheet requires only a
// hundredths digit.
TEST(Decadd, RulesAtTheirEdges) {
  checks::expectCandidates(
      program(),
      {
          {"syota1", {dec(15, 1), dec(32, 1)}, Admitted},     {"syota1", {dec(45, 1), dec(54, 1)}, Admitted},
          {"syota1", {dec(15, 1), dec(36, 1)}, Refused},  // carries into the ones
          {"syota1", {dec(10, 1), dec(32, 1)}, Refused},      {"syota1", {Num(2), dec(32, 1)}, Refused},
          {"syota2", {dec(35, 1), dec(58, 1)}, Admitted},     {"syota2", {dec(35, 1), dec(68, 1)}, Refused},  // 10.3
          {"syota2", {dec(25, 1), dec(35, 1)}, Refused},  // a whole sum
          {"syota2", {dec(15, 1), dec(32, 1)}, Refused},  // no carry
          {"syota3", {dec(13, 2), dec(25, 2)}, Admitted},     {"syota3", {dec(1, 2) * 70, dec(25, 2)}, Refused},
          {"syota3", {dec(19, 2), dec(25, 2)}, Refused},      {"syota3", {dec(15, 2), dec(85, 2)}, Refused},  // 1
          {"syota3", {dec(13, 2), dec(27, 2)}, Refused},  // .4 has one place
          {"syota4", {dec(627, 2), dec(351, 2)}, Admitted},   {"syota4", {dec(627, 2), dec(353, 2)}, Refused},
          {"syota4", {dec(567, 2), dec(351, 2)}, Refused},    {"syota4", {dec(627, 2), dec(372, 2)}, Admitted},  // 9.99
          {"syota5", {dec(517, 2), dec(196, 2)}, Admitted},   {"syota5", {dec(101, 2), dec(199, 2)}, Admitted},
          {"syota5", {dec(517, 2), dec(182, 2)}, Refused},    {"syota5", {dec(587, 2), dec(486, 2)}, Refused},  // 10.73
          {"syota5", {dec(1, 1) * 15, dec(196, 2)}, Refused}, {"syota6", {dec(245, 1), dec(329, 1)}, Admitted},
          {"syota6", {dec(101, 1), dec(898, 1)}, Admitted},   {"syota6", {dec(102, 1), dec(898, 1)}, Refused},
          {"syota6", {dec(245, 1), dec(325, 1)}, Refused},  // 57
          {"syota6", {Num(10), dec(329, 1)}, Refused},        {"syota6", {dec(99, 1), dec(329, 1)}, Refused},
          {"syota7", {dec(3048, 3), dec(5083, 3)}, Admitted}, {"syota7", {dec(3007, 3), dec(5083, 3)}, Admitted},
          {"syota7", {dec(3148, 3), dec(5083, 3)}, Refused},  {"syota7", {dec(304, 2), dec(5083, 3)}, Refused},
          {"syota7", {dec(3005, 3), dec(5095, 3)}, Refused},  // 8.1
          {"syota7", {dec(1001, 3), dec(1009, 3)}, Admitted}, {"syota7", {dec(48, 3), dec(5083, 3)}, Refused},
          {"syota8", {dec(662, 2), dec(118, 2)}, Admitted},   {"syota8", {dec(155, 2), dec(245, 2)}, Admitted},  // 4
          {"syota8", {dec(663, 2), dec(118, 2)}, Refused},    {"syota8", {dec(999, 2), dec(991, 2)}, Admitted},
          {"syota8", {dec(66, 1), dec(118, 2)}, Refused},     {"syota9", {dec(321, 2), dec(25, 1)}, Admitted},
          {"syota9", {dec(32, 1), dec(25, 1)}, Refused},      {"syota9", {dec(321, 2), Num(2)}, Refused},
          {"syota9", {dec(321, 2), dec(1, 1)}, Refused},      {"syotaa", {Num(12), dec(345, 2)}, Admitted},
          {"syotaa", {Num(12), dec(305, 2)}, Admitted},       {"syotaa", {Num(19), dec(101, 2)}, Admitted},
          {"syotaa", {Num(20), dec(345, 2)}, Refused},        {"syotaa", {Num(1), dec(345, 2)}, Refused},
          {"syotaa", {Num(12), dec(34, 1)}, Refused},
      });
}

// Round numbering gives one-digit indices a leading space, " ( 1 ) " against "( 12 ) ". Values
// print without trailing zeros or a zero before the point: .13, 7.8 for 7.80, and 3 for 3.00.
TEST(Decadd, LinesOfTheExamples) {
  checks::expectExampleLines(program(), {
                                            {.window = "syota5",
                                             .operands = {dec(517, 2), dec(196, 2)},
                                             .i = 1,
                                             .answer = " ( 1 ) 5.17 ＋ 1.96 = 7.13 ",
                                             .problem = " ( 1 ) 5.17 ＋ 1.96 "},
                                            {.window = "syota3",
                                             .operands = {dec(13, 2), dec(25, 2)},
                                             .i = 1,
                                             .answer = " ( 1 ) .13 ＋ .25 = .38 ",
                                             .problem = " ( 1 ) .13 ＋ .25 "},
                                            {.window = "syota5",
                                             .operands = {dec(101, 2), dec(199, 2)},
                                             .i = 1,
                                             .answer = " ( 1 ) 1.01 ＋ 1.99 = 3 ",
                                             .problem = " ( 1 ) 1.01 ＋ 1.99 "},
                                            {.window = "syota8",
                                             .operands = {dec(662, 2), dec(118, 2)},
                                             .i = 12,
                                             .answer = "( 12 ) 6.62 ＋ 1.18 = 7.8 ",
                                             .problem = "( 12 ) 6.62 ＋ 1.18 "},
                                            {.window = "syotaa",
                                             .operands = {Num(12), dec(305, 2)},
                                             .i = 40,
                                             .answer = "( 40 ) 12 ＋ 3.05 = 15.05 ",
                                             .problem = "( 40 ) 12 ＋ 3.05 "},
                                        });
}

TEST(Decadd, MenuButtonsInOneColumnWithAGapAfterTheThird) {
  checks::expectMenuWindow(program(), "menu4nen", "小数のたし算", QSize(5670, 5655));
  std::vector<checks::ButtonPlace> places;
  const char* names[] = {"Command4",  "Command47", "Command48", "Command49", "Command50",
                         "Command51", "Command52", "Command53", "Command54", "Command55"};
  // The first three buttons step 480 twips apart, then 720 separates Command48 from Command49, and
  // the rest step 480 again.
  const int ys[] = {360, 840, 1320, 2040, 2520, 3000, 3480, 3960, 4440, 4920};
  for (size_t n = 0; n < 10; ++n)
    places.push_back({.button = names[n], .xTwips = 360, .yTwips = ys[n], .widthTwips = 4815});
  checks::expectMenuButtons(program(), tags::LightOrange, places, "　");
  // Each caption's count of trailing ASCII spaces; for example, Command55 ends in 30.
  const std::map<std::string, size_t> trailing = {
      {"Command4", 0},   {"Command47", 0},  {"Command48", 0}, {"Command49", 0}, {"Command50", 0},
      {"Command51", 23}, {"Command52", 14}, {"Command53", 0}, {"Command54", 0}, {"Command55", 30},
  };
  checks::expectCaptionEndings(program(), " ", trailing, tags::LightOrange);
  // Builds the real form and reads the widget's text, so a caption with full-width spaces and the
  // ditto mark must arrive unchanged.
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.menuButton("Command47")->text().toStdString(),
            "(2)　(1/10の位)+(1/10の位) 3.5+6.8　　            〃  あり");
}

// One oracle serves all ten windows: the full-width plus on both lines, with the index in
// parentheses.
const checks::LineOracle kSum = checks::decimalOperationLines("＋", "＋", std::plus<Num>(), Numbering::Round);

// The 40-problem sheets print their answers in eight rows of five at 10 pt from
// y 245, the 15-problem ones in five rows of three at 12 pt from y 255.
// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command4", .window = "syota1", .guard = Guard::Off, .problems = 40, .lines = kSum, .answersPerRow = 5,
     .answerSizePt = 10, .footerYMm = 245, .title = &titles::PrintTitleDecimalAddition},
    {.button = "Command47", .window = "syota2", .guard = Guard::On, .problems = 40, .lines = kSum, .answersPerRow = 5,
     .answerSizePt = 10, .footerYMm = 245, .title = &titles::PrintTitleDecimalAddition},
    {.button = "Command48", .window = "syota3", .guard = Guard::On, .problems = 40, .lines = kSum, .answersPerRow = 5,
     .answerSizePt = 10, .footerYMm = 245, .title = &titles::PrintTitleDecimalAddition},
    {.button = "Command49", .window = "syota4", .guard = Guard::Off, .problems = 15, .lines = kSum, .answersPerRow = 3,
     .title = &titles::PrintTitleDecimalAdditionWritten},
    {.button = "Command50", .window = "syota5", .guard = Guard::On, .problems = 15, .lines = kSum, .answersPerRow = 3,
     .title = &titles::PrintTitleDecimalAdditionWritten},
    {.button = "Command51", .window = "syota6", .guard = Guard::On, .problems = 15, .lines = kSum, .answersPerRow = 3,
     .title = &titles::PrintTitleDecimalAdditionWritten},
    {.button = "Command52", .window = "syota7", .guard = Guard::On, .problems = 15, .lines = kSum, .answersPerRow = 3,
     .title = &titles::PrintTitleDecimalAdditionWritten},
    {.button = "Command53", .window = "syota8", .guard = Guard::On, .problems = 15, .lines = kSum, .answersPerRow = 3,
     .title = &titles::PrintTitleDecimalAdditionWritten},
    {.button = "Command54", .window = "syota9", .guard = Guard::On, .problems = 15, .lines = kSum, .answersPerRow = 3,
     .title = &titles::PrintTitleDecimalAdditionWritten},
    {.button = "Command55", .window = "syotaa", .guard = Guard::On, .problems = 15, .lines = kSum, .answersPerRow = 3,
     .title = &titles::PrintTitleDecimalAdditionWritten},
};
// clang-format on

// Forty problems in two columns at 14 pt, or fifteen on a grid at 15 pt with a
// work box each.
checks::PageDetails page(const WorksheetWindow& w) {
  checks::PageDetails details = checks::decimalPage(w);
  // The choice goes by count alone, so any count other than 40 gets 15 pt.
  details.problemSizePt = w.sheet.count == 40 ? 14 : 15;
  return details;
}
// Texts that every printed page is checked for: the name label and the score mark.
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = page};

// Expands into the run tests built from kRuns and kPages.
DRILL_WINDOW_RUN_TESTS(Decadd, kRuns, kPages);

}  // namespace
}  // namespace drill
