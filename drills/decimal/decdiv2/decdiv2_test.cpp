/*
 * Tests the eight windows of the decdiv2 drill program, sheets of decimal division whose quotient
 * leaves no remainder. The rule tests count every (dividend, divisor) pair each window admits and
 * pin the ends of each value's span, then probe single candidates on both sides of each rule. The
 * first window has only ten problems for twelve places, so it gets two tests of its own, one of
 * which replays its draw loop on the same random numbers. The rest check printed lines, the menu's
 * layout and captions, and a full run of each window from its button through to printed pages.
 */
#include <gtest/gtest.h>

#include <set>

#include "drills/framework/core/decimal_values.h"
#include "drills/framework/core/division_sheet.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using enum checks::Verdict;

using checks::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

// Builds a decimal from an integer count of units of its last place: dec(15, 1) is 1.5 and
// dec(999, 2) is 9.99.
Num dec(long long units, int places) { return Num::decimal(units, places); }
// True when x has no decimal places, so whole(6) holds and whole(dec(15, 1)) does not.
bool whole(Num x) { return decimalPlacesTest(x, 0); }

// Checks each window against its own rules across 30 generated sheets.
TEST(Decdiv2, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 30); }

// Checks that the menu's buttons between them open every window, none of them twice.
TEST(Decdiv2, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The ten problems of the first sheet: 3 ÷ 1.5 … 9 ÷ 1.5.
const std::set<std::pair<Num, Num>> kTenProblems = {
    {3, dec(15, 1)}, {5, dec(25, 1)}, {7, dec(35, 1)}, {9, dec(45, 1)}, {6, dec(15, 1)},
    {6, dec(12, 1)}, {7, dec(14, 1)}, {8, dec(16, 1)}, {9, dec(18, 1)}, {9, dec(15, 1)},
};

// Every problem (D, d) that the rules admit, by trying each draw, and the spans of its values.
TEST(Decdiv2, RulesAdmitTheCountedProblems) {
  // expectAdmissible takes the exact problem set as value vectors in the order of the keys passed
  // last, dividend then divisor, so each pair is copied into a vector with D first.
  std::set<std::vector<Num>> tenProblems;
  for (const auto& [dividend, divisor] : kTenProblems) tenProblems.insert({dividend, divisor});
  // Quotient tests for the windows whose quotient must be whole or must carry decimal places.
  const auto wholeQuotient = [](const Values& v) { return whole(v[kQuotient]); };
  const auto tenthsQuotient = [](const Values& v) { return !whole(v[kQuotient]); };
  // For each window the count is the number of distinct (D, d) pairs its rules admit. syouwa1 must
  // admit exactly the ten problems, and the others must reach both ends of each span and pass
  // their per-problem test. For syouwa2 the ends are 1.1 to 7.5 for d, 12 to 90 for q and 18 to 99
  // for a whole D, the top one reached, for instance, by 2.8 × 35 = 98.
  checks::expectAdmissible(
      program(),
      {
          {.window = "syouwa1", .problems = 10, .exactly = tenProblems},
          {.window = "syouwa2",
           .problems = 202,
           .exactSpans = {{kDivisor, dec(11, 1), dec(75, 1)}, {kQuotient, 12, 90}, {kDividend, 18, 99}},
           .eachValues = [](const Values& v) { return whole(v[kDividend]); }},
          {.window = "syouwa3",
           .problems = 1011,
           .exactSpans = {{kDivisor, dec(11, 1), dec(89, 1)},
                          {kQuotient, dec(11, 1), dec(89, 1)},
                          {kDividend, dec(121, 2), dec(999, 2)}},
           .eachValues = tenthsQuotient},
          {.window = "syouwa4",
           .problems = 480,
           .exactSpans = {{kDivisor, dec(12, 1), dec(98, 1)},
                          {kQuotient, dec(12, 1), dec(98, 1)},
                          {kDividend, dec(102, 1), dec(931, 1)}},
           .eachValues = tenthsQuotient},
          // Never a quotient of 11: 11 times hundredths keeps two places.
          {.window = "syouwa5",
           .problems = 1797,
           .exactSpans = {{kDivisor, dec(101, 2), dec(815, 2)},
                          {kQuotient, 12, 95},
                          {kDividend, dec(126, 1), dec(999, 1)}},
           .eachValues = wholeQuotient},
          {.window = "syouwa6",
           .problems = 480,
           .exactSpans = {{kDivisor, dec(12, 1), dec(98, 1)},
                          {kQuotient, dec(12, 2), dec(98, 2)},
                          {kDividend, dec(102, 2), dec(931, 2)}}},
          {.window = "syouwa7",
           .problems = 132,
           .exactSpans = {{kDivisor, dec(2, 1), dec(9, 1)}, {kQuotient, 2, 49}, {kDividend, dec(12, 1), dec(99, 1)}},
           .eachValues = wholeQuotient},
          // Never .9: no quotient with a hundredths digit gives it a dividend of two places.
          {.window = "syouwa8",
           .problems = 101,
           .exactSpans = {{kDivisor, dec(2, 1), dec(8, 1)},
                          {kQuotient, dec(102, 2), dec(495, 2)},
                          {kDividend, dec(21, 2), dec(99, 2)}}},
      },
      {kDividend, kDivisor});
}

// Twelve places for ten problems: every sheet completes, some problem twice, and over many
// sheets every one of the ten comes up.
TEST(Decdiv2, FirstSheetCompletesWithARepeat) {
  // The first window names the dividend as the key its repeat test takes from the last draw that
  // got past that test; the replay test below depends on this.
  const SheetSpec& sheetSpec = windowNamed(program(), "syouwa1").sheet;
  EXPECT_EQ(sheetSpec.repeatKeysFromLastPassingDraw, std::vector<int>{kDividend});
  std::set<std::pair<Num, Num>> seen;
  // Each of 300 sampled sheets must fill all twelve places with problems from the ten, whose
  // quotients are only 2, 4, 5 or 6 (9 ÷ 1.5 = 6, 6 ÷ 1.5 = 4).
  for (const GeneratedSheet& sheet : checks::sampleSheets(sheetSpec, 300)) {
    ASSERT_EQ(sheet.problems.size(), 12u);
    std::set<std::pair<Num, Num>> distinct;
    for (const Values& v : sheet.problems) {
      const std::pair<Num, Num> problem{v[kDividend], v[kDivisor]};
      EXPECT_TRUE(kTenProblems.count(problem)) << v[kDividend].digits() << " ÷ " << v[kDivisor].digits();
      const Num q = v[kQuotient];
      EXPECT_TRUE(q == 2 || q == 4 || q == 5 || q == 6) << q.digits();
      distinct.insert(problem);
      seen.insert(problem);
    }
    // Twelve places drawn from at most ten distinct problems force at least one repeat, so fewer
    // than 12 distinct problems must hold on every sheet.
    EXPECT_LT(distinct.size(), 12u);
  }
  // Across all 300 sheets together, each of the ten problems has to appear at least once.
  EXPECT_EQ(seen, kTenProblems);
}

// The sheet's loop as the window runs it, on the same random numbers: draw d and q; compare
// the dividend formed last and the new d with the problems kept and with the slot of this
// problem; then form D and test it.
TEST(Decdiv2, FirstSheetRepeatTestComparesTheLastDividend) {
  const SheetSpec& sheetSpec = windowNamed(program(), "syouwa1").sheet;
  // For each of forty seeds, the loop below predicts the sheet from one random stream, and
  // generateSheet runs on a second stream with the same seed.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    plat::Random expected(seed);
    std::vector<std::pair<Num, Num>> kept;  // (D, d)
    // Starts at 0 and carries across slots. It holds the dividend formed by the latest draw that
    // got past the repeat test, whether or not that draw then met the rules.
    Num lastDividend = 0;
    for (int i = 1; i <= 12; ++i) {
      // Reset for each slot; it holds the key last tried in this slot.
      std::pair<Num, Num> slot{0, 0};
      for (;;) {
        // d is drawn before q on every pass, including passes thrown away as repeats, so this
        // stream stays in step with the generator's.
        const Num d = drawOperand(expected, 100, dec(1, 1)), q = drawOperand(expected, 10, 1);
        // The key pairs the previous dividend with the new divisor, not with this draw's own D.
        // After 9 ÷ 1.5 is kept, d = 1.5 drawn while lastDividend is 9 counts as a repeat, but the
        // same problem reached after another dividend does not, which is how a sheet can hold it
        // twice.
        const std::pair<Num, Num> key{lastDividend, d};
        bool repeated = key == slot;
        for (const auto& k : kept) repeated = repeated || k == key;
        // A repeat redraws without touching slot or lastDividend.
        if (repeated) continue;
        slot = key;
        // The dividend is d × q, so 1.5 × 6 gives 9.
        const Num D = d * q;
        lastDividend = D;
        // The rules of syouwa1: d is a tenths value above 1, q is 2 or more, and D is whole and
        // below 10. Here 2.5 × 4 = 10 fails on D >= 10, and 1.5 × 3 = 4.5 fails on !whole(D).
        if (d == 0 || q == 0 || D == 0 || d <= 1 || D >= 10 || q == 1 || !whole(D) || whole(d)) continue;
        kept.push_back({D, d});
        break;
      }
    }
    plat::Random random(seed);
    const GeneratedSheet sheet = generateSheet(sheetSpec, random);
    std::vector<std::pair<Num, Num>> generated;
    for (const Values& v : sheet.problems) generated.push_back({v[kDividend], v[kDivisor]});
    // The generator's problems must equal the predicted ones in the same order; the seed is
    // printed on a mismatch.
    EXPECT_EQ(generated, kept) << seed;
  }
}

// Each candidate lists the divisor, quotient and remainder in that order, and a trailing comment
// gives the dividend d × q that it forms.
TEST(Decdiv2, RulesAtTheirEdges) {
  // These sheets have no remainder, so the third operand is 0 throughout.
  const Num none = 0;
  checks::expectCandidates(program(), {
                                          {"syouwa1", {dec(15, 1), 6, none}, Admitted},  // 9
                                          {"syouwa1", {dec(15, 1), 1, none}, Refused},
                                          {"syouwa1", {dec(15, 1), 3, none}, Refused},  // 4.5
                                          {"syouwa1", {dec(25, 1), 4, none}, Refused},  // 10
                                          {"syouwa1", {2, 3, none}, Refused},
                                          {"syouwa2", {dec(28, 1), 35, none}, Admitted},  // 98
                                          {"syouwa2", {dec(25, 1), 11, none}, Refused},
                                          {"syouwa2", {dec(25, 1), 40, none}, Refused},           // 100
                                          {"syouwa2", {dec(23, 1), 12, none}, Refused},           // 27.6
                                          {"syouwa3", {dec(34, 1), dec(21, 1), none}, Admitted},  // 7.14
                                          {"syouwa3", {dec(25, 1), dec(12, 1), none}, Refused},   // 3
                                          {"syouwa3", {dec(34, 1), 2, none}, Refused},
                                          {"syouwa3", {dec(45, 1), dec(24, 1), none}, Refused},   // 10.8
                                          {"syouwa4", {dec(75, 1), dec(78, 1), none}, Admitted},  // 58.5
                                          {"syouwa4", {dec(25, 1), dec(48, 1), none}, Refused},   // 12
                                          {"syouwa4", {dec(34, 1), dec(37, 1), none}, Refused},   // 12.58
                                          {"syouwa5", {dec(128, 2), 35, none}, Admitted},         // 44.8
                                          {"syouwa5", {dec(125, 2), 11, none}, Refused},          // 13.75
                                          {"syouwa5", {dec(125, 2), 12, none}, Refused},          // 15
                                          {"syouwa5", {dec(13, 1), 35, none}, Refused},
                                          {"syouwa6", {dec(72, 1), dec(85, 2), none}, Admitted},  // 6.12
                                          {"syouwa6", {dec(72, 1), dec(5, 1), none}, Refused},
                                          {"syouwa6", {dec(25, 1), dec(84, 2), none}, Refused},  // 2.1
                                          {"syouwa6", {2, dec(85, 2), none}, Refused},
                                          {"syouwa7", {dec(9, 1), 8, none}, Admitted},  // 7.2
                                          {"syouwa7", {dec(1, 1), 49, none}, Refused},
                                          {"syouwa7", {dec(5, 1), 4, none}, Refused},  // 2, whole
                                          {"syouwa7", {dec(12, 1), 3, none}, Refused},
                                          {"syouwa8", {dec(4, 1), dec(155, 2), none}, Admitted},  // .62
                                          {"syouwa8", {dec(1, 1), dec(155, 2), none}, Refused},
                                          {"syouwa8", {dec(4, 1), dec(15, 1), none}, Refused},
                                          {"syouwa8", {dec(6, 1), dec(175, 2), none}, Refused},  // 1.05
                                      });
}

// Operands are the divisor, quotient and remainder, and i is the problem's number. The expected
// strings pad a one-digit number as " ( 1 ) " but not a two-digit one, "( 10 )", and drop the 0
// before the point, as in .85 and .62.
TEST(Decdiv2, LinesOfTheExamples) {
  checks::expectExampleLines(program(), {
                                            {.window = "syouwa6",
                                             .operands = {dec(72, 1), dec(85, 2), 0},
                                             .i = 1,
                                             .answer = " ( 1 ) 6.12 ÷ 7.2 = .85 ",
                                             .problem = " ( 1 ) 6.12 ÷ 7.2 "},
                                            {.window = "syouwa8",
                                             .operands = {dec(4, 1), dec(155, 2), 0},
                                             .i = 1,
                                             .answer = " ( 1 ) .62 ÷ .4 = 1.55 ",
                                             .problem = " ( 1 ) .62 ÷ .4 "},
                                            {.window = "syouwa1",
                                             .operands = {dec(15, 1), 6, 0},
                                             .i = 10,
                                             .answer = "( 10 ) 9 ÷ 1.5 = 6 ",
                                             .problem = "( 10 ) 9 ÷ 1.5 "},
                                        });
}

TEST(Decdiv2, MenuButtonsInThreeGroups) {
  // The menu form, its caption and its outer size in twips.
  checks::expectMenuWindow(program(), "menu5nen", "小数のわり算２", QSize(5430, 4950));
  // Button tops step by 480 twips within a group and by 720 between groups: 360 and 840, then 1560
  // to 3000, then 3720 and 4200, which gives the three groups of the test's name.
  const std::pair<const char*, int> buttons[] = {{"Command20", 360},  {"Command1", 840},   {"Command21", 1560},
                                                 {"Command22", 2040}, {"Command23", 2520}, {"Command24", 3000},
                                                 {"Command25", 3720}, {"Command26", 4200}};
  // Every button sits at x 360 with a width of 4575.
  std::vector<checks::ButtonPlace> places;
  for (const auto& [name, y] : buttons)
    places.push_back({.button = name, .xTwips = 360, .yTwips = y, .widthTwips = 4575});
  checks::expectMenuButtons(program(), tags::LightCyan, places, "　");
  // The expected count of " " at the end of each button's caption, from 8 for Command20 down to 0
  // for Command23.
  checks::expectCaptionEndings(program(), " ",
                               {{"Command20", 8},
                                {"Command1", 5},
                                {"Command21", 5},
                                {"Command22", 5},
                                {"Command23", 0},
                                {"Command24", 2},
                                {"Command25", 4},
                                {"Command26", 3}},
                               tags::LightCyan);
}

// The line oracle for these sheets: division without a remainder, round numbering and decimal
// numbers.
const checks::LineOracle kExact =
    checks::divisionLines(checks::Remainder::Without, Numbering::Round, checks::kDecimalNumber);

// Builds one run for a button and its window; repeats are allowed only when the guard is off.
checks::WindowRun run(const char* button, const char* window, int problems, Guard guard = Guard::On) {
  return {.button = button,
          .window = window,
          .guard = guard,
          .problems = problems,
          .lines = kExact,
          .answersPerRow = 3,
          .title = &titles::PrintTitleDecimalDivision,
          .repeatsAllowed = guard == Guard::Off};  // the first sheet, ten problems for twelve places
}
// One run per menu button, in menu order. syouwa1 runs with the guard off and syouwa8 with 9
// problems; the rest run with 12.
const std::vector<checks::WindowRun> kRuns = {
    run("Command20", "syouwa1", 12, Guard::Off),
    run("Command1", "syouwa2", 12),
    run("Command21", "syouwa3", 12),
    run("Command22", "syouwa4", 12),
    run("Command23", "syouwa5", 12),
    run("Command24", "syouwa6", 12),
    run("Command25", "syouwa7", 12),
    run("Command26", "syouwa8", 9),
};

// Twelve or nine problems on a grid at 15 pt with a work box each.
checks::PageDetails page(const WorksheetWindow& w) {
  // Starts from the shared division page layout and changes only the problem size.
  checks::PageDetails details = checks::divisionPage(w);
  details.problemSizePt = 15;
  return details;
}
// Texts that every printed page must carry, together with the page details above.
const checks::SheetPages kPages{.texts = {"名　前", "点"}, .details = page};

// Expands into the run tests for each entry of kRuns, checked against kPages.
DRILL_WINDOW_RUN_TESTS(Decdiv2, kRuns, kPages);

}  // namespace
}  // namespace drill
