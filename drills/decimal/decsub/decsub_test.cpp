/*
 * Tests the decimal subtraction drill program: its windows' rules, its menu and its printed
 * sheets. A brute-force walk over thousandths counts the pairs the syohi7 rule should admit. That
 * count and a per-draw predicate go to the admissibility check, next to fixed counts for the other
 * windows. Hand-picked operand pairs then probe each rule at its edges, and the menu test checks
 * button places, numbering and tag colours. The window runs drive each button through kRuns, and
 * their lines and pages are compared with kDifference and page.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "drills/framework/core/decimal_values.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "platform/ui/twips.h"

namespace drill {
namespace {

using enum checks::Verdict;

// Each test takes the program under test through this accessor.
const DrillProgram& program() { return thisDrillProgram(); }

// Builds a decimal from a whole count of units and a number of places, so dec(425, 2) is 4.25 and
// dec(5005, 3) is 5.005.
Num dec(long long units, int places) { return Num::decimal(units, places); }

// Draws sheets from every window, with 30 passed as the count, and expects each sheet to keep its
// window's rules.
TEST(Decsub, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 30); }

TEST(Decsub, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// A value in thousandths, or none when it has more places.
std::optional<long long> thousandthsOf(Num x) {
  // Scaling by 1000 turns a value with at most three places into a whole number: 5.005 gives 5005,
  // while 1.0005 gives 1000.5, which is not whole and so yields no value.
  const Num units = Num(1000) * x;
  if (!units.isWhole()) return std::nullopt;
  // The floor of a whole value is the value itself, so this returns the exact count of
  // thousandths.
  return units.floor();
}

// The empty-places sheet as the description states it: a minuend w.00x (w 1 to 9, x other
// than 0), and a subtrahend and a difference above 1, each with a thousandths digit other
// than 0.
bool withThousandths(long long x) { return x > 1000 && x % 10 != 0; }
// a % 1000 below 10 means the tenths and hundredths digits are both 0, as in 5005 (5.005); 5105
// and 5015 fail it. withThousandths adds that the value is above 1.000 and its last digit is not
// 0.
bool emptyPlacesMinuend(long long a) { return withThousandths(a) && a % 1000 < 10; }
// The difference a - b must also be above 1000 with a last digit other than 0, so a negative or
// small difference fails. 5005 - 3235 = 1770 ends in 0 and is refused, while 5005 - 3006 = 1999
// passes.
bool emptyPlacesDifference(long long a, long long b) {
  return emptyPlacesMinuend(a) && withThousandths(b) && withThousandths(a - b);
}

// Every pair (a, b) that the rules admit, by trying each draw. The thousandths sheet draws from
// 10^8 pairs; the walk gives up a minuend as soon as it fails alone (the rules test it alone
// too), and its pairs are exactly those of the description: as many as it counts, and each
// admitted pair one of them. A minuend w.00x makes a difference above 1 with a subtrahend above
// 1 only from 2.002 on: 71 minuends up to 9.009.
TEST(Decsub, RulesAdmitTheCountedPairs) {
  size_t emptyPlacesPairs = 0;
  // A minuend that fails alone skips all 10000 subtrahends, so only the 81 values w.00x (w and x
  // from 1 to 9) reach the inner loop, and 71 of them yield pairs.
  for (long long a = 0; a < 10000; ++a) {
    if (!emptyPlacesMinuend(a)) continue;
    // Each bool adds 1 for an admitted pair and 0 otherwise.
    for (long long b = 0; b < 10000; ++b) emptyPlacesPairs += emptyPlacesDifference(a, b);
  }
  // Pinning the count as a literal means a change to the helper predicates shows here, and not
  // only as a mismatch with the program.
  EXPECT_EQ(emptyPlacesPairs, 201888u) << "the description's count";
  // Filled by the syohi7 predicate with every minuend it is shown, then compared with the 71
  // expected ones below.
  std::set<Num> minuends;
  // Each entry names a window and how many problems its rules admit. syohi7 also gives its draw
  // count and a predicate run on each drawn value set, and syohi6 gives a span of 3 to 19 for slot
  // kA. The last argument names the slots kA and kB.
  checks::expectAdmissible(
      program(),
      {
          {.window = "syohi1", .problems = 2304},
          {.window = "syohi2", .problems = 71280},
          {.window = "syohi3", .problems = 55440},
          {.window = "syohi4", .problems = 25920},
          {.window = "syohi5", .problems = 25920},
          {.window = "syohi6", .problems = 10530, .spans = {{.slot = kA, .least = 3, .greatest = 19}}},
          {.window = "syohi7",
           .problems = emptyPlacesPairs,
           .draws = emptyPlacesPairs,
           .eachValues =
               [&minuends](const Values& v) {
                 // Recorded before any check, so a minuend from a refused draw still shows up in
                 // the set comparison.
                 minuends.insert(v[kA]);
                 // An operand with more than three places gives no value, and the short-circuit on
                 // a && b refuses the draw before either one is dereferenced.
                 const auto a = thousandthsOf(v[kA]), b = thousandthsOf(v[kB]);
                 // The result slot must hold the exact difference, so 5.005 and 3.236 must carry
                 // 1.769.
                 return a && b && emptyPlacesDifference(*a, *b) && v[kResult] == v[kA] - v[kB];
               }},
      },
      {kA, kB});
  std::set<Num> expected;
  for (long long w = 2; w <= 9; ++w) {
    // For w = 2, x starts at 2, because 2.001 less any subtrahend above 1.000 leaves at most
    // 1.000; 2.002 - 1.001 = 1.001 is the smallest pair. That gives 8 minuends for w = 2 and 9 for
    // each w from 3 to 9: 8 + 63 = 71.
    for (long long x = w == 2 ? 2 : 1; x <= 9; ++x) expected.insert(dec(1000 * w + x, 3));
  }
  // Stops the test if the hand count is off, so the set comparison below cannot mislead.
  ASSERT_EQ(expected.size(), 71u);
  EXPECT_EQ(minuends, expected) << "the minuends of syohi7";
}

TEST(Decsub, RulesAtTheirEdges) {
  // Each entry is a window, its operands and a verdict; most refused cases sit one step past a
  // rule from an admitted neighbour. syohi1 refuses 3.5 - 2.5, whose difference is 1, but admits
  // 3.5 - 2.4 = 1.1. syohi7 refuses 5.005 - 3.005 = 2 but admits 5.005 - 3.006 = 1.999.
  checks::expectCandidates(program(), {
                                          {"syohi1", {dec(32, 1), dec(18, 1)}, Admitted},
                                          {"syohi1", {dec(38, 1), dec(12, 1)}, Admitted},
                                          {"syohi1", {dec(43, 1), dec(23, 1)}, Refused},
                                          {"syohi1", {dec(35, 1), dec(25, 1)}, Refused},  // 1
                                          {"syohi1", {dec(35, 1), dec(24, 1)}, Admitted},
                                          {"syohi1", {Num(3), dec(18, 1)}, Refused},
                                          {"syohi2", {dec(346, 2), dec(214, 2)}, Admitted},
                                          {"syohi2", {dec(346, 2), dec(217, 2)}, Refused},
                                          {"syohi2", {dec(326, 2), dec(284, 2)}, Refused},
                                          {"syohi2", {dec(346, 2), dec(216, 2)}, Refused},   // 1.3
                                          {"syohi2", {dec(346, 2), dec(245, 2)}, Admitted},  // 1.01
                                          {"syohi3", {dec(301, 2), dec(102, 2)}, Admitted},
                                          {"syohi3", {dec(225, 2), dec(167, 2)}, Refused},  // .58
                                          {"syohi3", {dec(425, 2), dec(167, 2)}, Admitted},
                                          {"syohi3", {dec(425, 2), dec(117, 2)}, Refused},  // borrows once
                                          {"syohi3", {dec(425, 2), dec(175, 2)}, Refused},  // 2.5
                                          {"syohi4", {dec(332, 2), dec(182, 2)}, Admitted},
                                          {"syohi4", {dec(333, 2), dec(182, 2)}, Refused},
                                          {"syohi4", {dec(432, 2), dec(232, 2)}, Refused},  // 2 is whole
                                          {"syohi4", {dec(33, 1), dec(18, 1)}, Refused},
                                          {"syohi5", {dec(671, 2), dec(39, 1)}, Admitted},
                                          {"syohi5", {dec(67, 1), dec(39, 1)}, Refused},
                                          {"syohi5", {dec(671, 2), Num(3)}, Refused},
                                          {"syohi5", {dec(291, 2), dec(19, 1)}, Admitted},  // 1.01
                                          {"syohi6", {Num(6), dec(123, 2)}, Admitted},
                                          {"syohi6", {Num(6), dec(105, 2)}, Admitted},
                                          {"syohi6", {Num(20), dec(123, 2)}, Refused},
                                          {"syohi6", {Num(19), dec(123, 2)}, Admitted},
                                          {"syohi6", {Num(2), dec(101, 2)}, Refused},
                                          {"syohi6", {Num(3), dec(199, 2)}, Admitted},  // 1.01
                                          {"syohi6", {Num(6), dec(12, 1)}, Refused},
                                          {"syohi7", {dec(5005, 3), dec(3236, 3)}, Admitted},
                                          {"syohi7", {dec(2002, 3), dec(1001, 3)}, Admitted},
                                          {"syohi7", {dec(5105, 3), dec(3236, 3)}, Refused},
                                          {"syohi7", {dec(5015, 3), dec(3236, 3)}, Refused},
                                          {"syohi7", {dec(5005, 3), dec(3235, 3)}, Refused},  // 1.77
                                          {"syohi7", {dec(1005, 3), dec(3236, 3)}, Refused},
                                          {"syohi7", {dec(5005, 3), dec(3006, 3)}, Admitted},  // 1.999
                                          {"syohi7", {dec(5005, 3), dec(3005, 3)}, Refused},
                                          {"syohi7", {dec(9009, 3), dec(1001, 3)}, Admitted},
                                      });
}

TEST(Decsub, LinesOfTheExamples) {
  // Each entry gives a window, its operands, the problem number i and the expected lines. The
  // number field keeps seven characters: " ( 1 ) " for 1 but "( 12 ) " for 12. syohi7's problem
  // line has an ASCII minus while its answer keeps the full-width one, and syohi4's 3.32 - 1.82
  // prints as 1.5, without a trailing zero.
  checks::expectExampleLines(program(), {
                                            {.window = "syohi3",
                                             .operands = {dec(425, 2), dec(167, 2)},
                                             .i = 1,
                                             .answer = " ( 1 ) 4.25 － 1.67 = 2.58 ",
                                             .problem = " ( 1 ) 4.25 － 1.67 "},
                                            {.window = "syohi7",
                                             .operands = {dec(5005, 3), dec(3236, 3)},
                                             .i = 1,
                                             .answer = " ( 1 ) 5.005 － 3.236 = 1.769 ",
                                             .problem = " ( 1 ) 5.005 - 3.236 "},
                                            {.window = "syohi4",
                                             .operands = {dec(332, 2), dec(182, 2)},
                                             .i = 1,
                                             .answer = " ( 1 ) 3.32 － 1.82 = 1.5 ",
                                             .problem = " ( 1 ) 3.32 － 1.82 "},
                                            {.window = "syohi6",
                                             .operands = {Num(6), dec(123, 2)},
                                             .i = 12,
                                             .answer = "( 12 ) 6 － 1.23 = 4.77 ",
                                             .problem = "( 12 ) 6 － 1.23 "},
                                        });
}

TEST(Decsub, AdvancedSheetStandsUnderItsLabelWithAWhiteTag) {
  checks::expectMenuWindow(program(), "menu4nen", "小数のひき算", QSize(5670, 4470));
  const char* names[] = {"Command5", "Command56", "Command57", "Command58", "Command59", "Command60", "Command61"};
  // Buttons step down 480 twips from 360, but the last jumps from 2760 to 3720, which leaves room
  // for the label at 3360.
  const int ys[] = {360, 840, 1320, 1800, 2280, 2760, 3720};
  GradeMenuForm menu(program());
  // The seven tags share the object name Label1, so they are fetched together, and the n-th tag is
  // checked against the n-th button's colour.
  const auto tagLabels = menu.findChildren<QLabel*>("Label1");
  ASSERT_EQ(tagLabels.size(), 7);
  for (size_t n = 0; n < 7; ++n) {
    SCOPED_TRACE(names[n]);
    QPushButton* button = menu.menuButton(names[n]);
    ASSERT_NE(button, nullptr);
    // Every button is expected at x 360, 4815 wide and 375 high, converted from twips to the
    // widget's pixel geometry.
    EXPECT_EQ(button->geometry(), plat::ui::rectFromTwips(360, ys[n], 4815, 375));
    EXPECT_TRUE(button->text().startsWith(QString("(%1)　").arg(n + 1))) << button->text().toStdString();
    // The first six tags are (255, 224, 192), and only the seventh, the button below the Label2
    // heading, is white.
    const QColor colour = n < 6 ? QColor(255, 224, 192) : QColor(255, 255, 255);
    EXPECT_EQ(tagLabels[static_cast<qsizetype>(n)]->palette().color(QPalette::Window), colour);
  }
  const auto label = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString(), "　発展問題　");
  // The top-left of a zero-size rectangle converts the twip point (360, 3360) to pixels in the
  // same way as the buttons.
  EXPECT_EQ(label->pos(), plat::ui::rectFromTwips(360, 3360, 0, 0).topLeft());
  EXPECT_EQ(menu.menuButton("Command60")->text().toStdString(),
            "(6)　(整数)-(1/100の位) 6-1.23      　　　　減数に０を補う ");
}

// The answer sign comes first and the problem sign second, both full-width here; syohi7's run
// passes an ASCII minus for its problem line. Lines are computed with std::minus and numbered with
// Numbering::Round.
const checks::LineOracle kDifference = checks::decimalOperationLines("－", "－", std::minus<Num>(), Numbering::Round);

// The 40-problem sheet prints its answers in eight rows of five at 10 pt from y
// 245, the 15-problem ones in five rows of three at 12 pt from y 255.
// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command5", .window = "syohi1", .guard = Guard::Off, .problems = 40, .lines = kDifference,
     .answersPerRow = 5, .answerSizePt = 10, .footerYMm = 245, .title = &titles::PrintTitleDecimalSubtraction},
    {.button = "Command56", .window = "syohi2", .guard = Guard::Off, .problems = 15, .lines = kDifference,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalSubtractionWritten},
    {.button = "Command57", .window = "syohi3", .guard = Guard::On, .problems = 15, .lines = kDifference,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalSubtractionWritten},
    {.button = "Command58", .window = "syohi4", .guard = Guard::On, .problems = 15, .lines = kDifference,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalSubtractionWritten},
    {.button = "Command59", .window = "syohi5", .guard = Guard::On, .problems = 15, .lines = kDifference,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalSubtractionWritten},
    {.button = "Command60", .window = "syohi6", .guard = Guard::On, .problems = 15, .lines = kDifference,
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalSubtractionWritten},
    {.button = "Command61", .window = "syohi7", .guard = Guard::On, .problems = 15,
     .lines = checks::decimalOperationLines("－", "-", std::minus<Num>(), Numbering::Round),
     .answersPerRow = 3, .title = &titles::PrintTitleDecimalSubtractionWritten},
};
// clang-format on

checks::PageDetails page(const WorksheetWindow& w) {
  checks::PageDetails details = checks::decimalPage(w);
  // The 40-problem sheet prints its problems at 14 pt and the 15-problem sheets at 15 pt; every
  // other detail comes from decimalPage.
  details.problemSizePt = w.sheet.count == 40 ? 14 : 15;
  return details;
}
// Each page is expected to hold the name and score texts, with the remaining details taken from
// page.
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = page};

// Generates the run tests for each kRuns entry, with these page checks.
DRILL_WINDOW_RUN_TESTS(Decsub, kRuns, kPages);

}  // namespace
}  // namespace drill
