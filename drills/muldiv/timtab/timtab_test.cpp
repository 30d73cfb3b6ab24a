/*
 * Tests the timtab program in four ways. The consistency and menu-coverage checks are shared by
 * every drill program. A per-window comparison matches admissible problems against the expected
 * table pairs. Menu geometry is checked against the twip values of gradeMenu, and
 * DRILL_WINDOW_RUN_TESTS expands window runs from kRuns and kPages. Expected values are written
 * out again here rather than read from the program, so a change to a sheet or to the menu must be
 * made in both places.
 */
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "platform/print/fonts.h"
#include "platform/ui/twips.h"

namespace drill {
namespace {

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Timtab, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Timtab, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// Every sheet admits exactly the pairs (table, 1 to 9) of its tables; the "△" sheets, whose
// pairs are fewer than their problems, have no repeat test, the others compare the ordered pair.
TEST(Timtab, SheetsDrawTheirTablesOnly) {
  // distinctPairs is the number of tables times nine: {2, 5} gives 18 and all nine tables give 81.
  // It is handed over as the expected number of admissible problems.
  struct Row {
    const char* window;
    int count;
    std::vector<int> tables;
    bool repeatsAllowed;
    size_t distinctPairs;
  };
  const Row rows[] = {
      {.window = "timtab1", .count = 20, .tables = {2, 5}, .repeatsAllowed = true, .distinctPairs = 18},
      {.window = "timtab2", .count = 20, .tables = {3, 5}, .repeatsAllowed = true, .distinctPairs = 18},
      {.window = "timtab3", .count = 20, .tables = {3, 4}, .repeatsAllowed = true, .distinctPairs = 18},
      {.window = "timtab4", .count = 20, .tables = {4, 6}, .repeatsAllowed = true, .distinctPairs = 18},
      {.window = "timtab5", .count = 40, .tables = {2, 3, 4, 5}, .repeatsAllowed = true, .distinctPairs = 36},
      {.window = "timtab6", .count = 40, .tables = {2, 3, 4, 5, 6}, .repeatsAllowed = false, .distinctPairs = 45},
      {.window = "timtab7", .count = 40, .tables = {3, 4, 6, 7, 8}, .repeatsAllowed = false, .distinctPairs = 45},
      {.window = "timtab8", .count = 20, .tables = {6, 7}, .repeatsAllowed = true, .distinctPairs = 18},
      {.window = "timtab9", .count = 20, .tables = {7, 8}, .repeatsAllowed = true, .distinctPairs = 18},
      {.window = "timtab10", .count = 20, .tables = {8, 9}, .repeatsAllowed = true, .distinctPairs = 18},
      {.window = "timtab11", .count = 20, .tables = {1, 9}, .repeatsAllowed = true, .distinctPairs = 18},
      {.window = "timtab12", .count = 40, .tables = {4, 6, 7, 8, 9}, .repeatsAllowed = false, .distinctPairs = 45},
      {.window = "timtab13",
       .count = 40,
       .tables = {2, 3, 4, 5, 6, 7, 8, 9},
       .repeatsAllowed = false,
       .distinctPairs = 72},
      {.window = "timtab14",
       .count = 40,
       .tables = {1, 2, 3, 4, 5, 6, 7, 8, 9},
       .repeatsAllowed = false,
       .distinctPairs = 81},
      {.window = "timtab15",
       .count = 20,
       .tables = {2, 3, 4, 5, 6, 7, 8, 9},
       .repeatsAllowed = false,
       .distinctPairs = 72},
      {.window = "timtab16",
       .count = 20,
       .tables = {1, 2, 3, 4, 5, 6, 7, 8, 9},
       .repeatsAllowed = false,
       .distinctPairs = 81},
  };
  // One Admissible per row. The exact pair set is every (table, 1…9) with no filter, and the
  // repeat keys are both factors only where repeats are not allowed.
  std::vector<checks::Admissible> admissible;
  for (const Row& row : rows) {
    admissible.push_back({.window = row.window,
                          .sheetCount = row.count,
                          .problems = row.distinctPairs,
                          .exactly = checks::pairsWhere(row.tables, checks::numbers(1, 9)),
                          .repeatKeys = row.repeatsAllowed ? std::vector<int>{} : std::vector<int>{kA, kB}});
  }
  checks::expectAdmissible(program(), admissible);
}

class TimtabRun : public checks::DrillProgramTest {};

TEST_F(TimtabRun, MenuHasTwoColumnsInThreeBlocks) {
  using plat::ui::pixelsFromTwips;
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.objectName(), "menu2nen");
  EXPECT_EQ(menu.windowTitle(), "かけ算・九九");
  // Expected x in twips for each button: 960 for the left column and 3840 for the right.
  const std::pair<const char*, int> columns[] = {
      {"Command39", 960},  {"Command40", 960},  {"Command41", 960},  {"Command42", 960},
      {"Command43", 960},  {"Command44", 960},  {"Command45", 960},  {"Command46", 960},
      {"Command47", 3840}, {"Command48", 3840}, {"Command49", 3840}, {"Command50", 3840},
      {"Command51", 3840}, {"Command52", 3840}, {"Command53", 3840}, {"Command54", 3840}};
  for (const auto& [name, x] : columns) {
    const QPushButton* button = menu.menuButton(name);
    // ASSERT stops the test on a missing button before its geometry is read.
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->x(), pixelsFromTwips(x)) << name;
    EXPECT_EQ(button->width(), pixelsFromTwips(2415)) << name;
  }

  std::vector<const QLabel*> headings;
  const QLabel* legend = nullptr;
  // All four menu labels are named Label2, so text tells them apart: the legend's text picks it
  // out and every other label is a heading.
  for (const QLabel* label : menu.findChildren<QLabel*>("Label2")) {
    if (label->text() == "△　計算式の重複あり") {
      legend = label;
    } else {
      headings.push_back(label);
    }
  }
  ASSERT_EQ(headings.size(), 3u);
  // Sorted by y so the check does not depend on the order findChildren returns.
  std::sort(headings.begin(), headings.end(), [](const QLabel* l, const QLabel* r) { return l->y() < r->y(); });
  const std::pair<const char*, int> expectedHeadings[] = {{"２０問", 360}, {"４０問", 2880}, {"２０問", 4440}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(headings[i]->text(), expectedHeadings[i].first);
    EXPECT_EQ(headings[i]->pos(), QPoint(pixelsFromTwips(360), pixelsFromTwips(expectedHeadings[i].second)));
    // The expected family is whatever systemFamilyFor gives for the named font, not the name
    // itself.
    EXPECT_EQ(headings[i]->font().family(), plat::systemFamilyFor("ＭＳ Ｐゴシック"));
    EXPECT_DOUBLE_EQ(headings[i]->font().pointSizeF(), 11.25);
  }
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->pos(), QPoint(pixelsFromTwips(3960), pixelsFromTwips(5040)));
  // Only inequality is checked: gradeMenu gives the legend no font of its own, so any size other
  // than the headings' 11.25 passes.
  EXPECT_NE(legend->font().pointSizeF(), 11.25) << "the legend keeps the window's font";

  std::vector<int> separators;
  // Every horizontal-line frame counts as a separator; frames of other shapes are ignored.
  for (const QFrame* frame : menu.findChildren<QFrame*>()) {
    if (frame->frameShape() == QFrame::HLine) {
      separators.push_back(frame->y());
      EXPECT_EQ(frame->x(), pixelsFromTwips(360));
      // 6000 twips is the span from x 360 to 6360 of gradeMenu's lines.
      EXPECT_EQ(frame->width(), pixelsFromTwips(6000));
    }
  }
  std::sort(separators.begin(), separators.end());
  // Exactly two separators, compared after sorting by y.
  EXPECT_EQ(separators, (std::vector<int>{pixelsFromTwips(2400), pixelsFromTwips(4200)}));
}

// Lines use the × sign, long long multiplication and no numbering, matching the unnumbered timtab
// sheets.
const checks::LineOracle kProducts = checks::operationLines("×", std::multiplies<long long>(), Numbering::None);

// Repeats are allowed on the "△" sheets, which have fewer pairs than problems.
// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command39", .window = "timtab1", .guard = Guard::Off, .problems = 20, .lines = kProducts,
     .answersPerRow = 5, .repeatsAllowed = true},
    {.button = "Command40", .window = "timtab2", .guard = Guard::On, .problems = 20, .lines = kProducts,
     .answersPerRow = 5, .repeatsAllowed = true},
    {.button = "Command41", .window = "timtab3", .guard = Guard::On, .problems = 20, .lines = kProducts,
     .answersPerRow = 5, .repeatsAllowed = true},
    {.button = "Command42", .window = "timtab4", .guard = Guard::On, .problems = 20, .lines = kProducts,
     .answersPerRow = 5, .repeatsAllowed = true},
    {.button = "Command43", .window = "timtab5", .guard = Guard::Off, .problems = 40, .lines = kProducts,
     .answersPerRow = 5, .answerSizePt = 10, .repeatsAllowed = true},
    {.button = "Command44", .window = "timtab6", .guard = Guard::On, .problems = 40, .lines = kProducts,
     .answersPerRow = 5, .answerSizePt = 10},
    {.button = "Command45", .window = "timtab7", .guard = Guard::On, .problems = 40, .lines = kProducts,
     .answersPerRow = 5, .answerSizePt = 10},
    {.button = "Command47", .window = "timtab8", .guard = Guard::Off, .problems = 20, .lines = kProducts,
     .answersPerRow = 5, .repeatsAllowed = true},
    {.button = "Command48", .window = "timtab9", .guard = Guard::On, .problems = 20, .lines = kProducts,
     .answersPerRow = 5, .repeatsAllowed = true},
    {.button = "Command49", .window = "timtab10", .guard = Guard::On, .problems = 20, .lines = kProducts,
     .answersPerRow = 5, .repeatsAllowed = true},
    {.button = "Command50", .window = "timtab11", .guard = Guard::On, .problems = 20, .lines = kProducts,
     .answersPerRow = 5, .repeatsAllowed = true},
    {.button = "Command51", .window = "timtab12", .guard = Guard::Off, .problems = 40, .lines = kProducts,
     .answersPerRow = 5, .answerSizePt = 10},
    {.button = "Command52", .window = "timtab13", .guard = Guard::On, .problems = 40, .lines = kProducts,
     .answersPerRow = 5, .answerSizePt = 10},
    {.button = "Command53", .window = "timtab14", .guard = Guard::On, .problems = 40, .lines = kProducts,
     .answersPerRow = 5, .answerSizePt = 10},
    {.button = "Command46", .window = "timtab15", .guard = Guard::On, .problems = 20, .lines = kProducts,
     .answersPerRow = 5},
    {.button = "Command54", .window = "timtab16", .guard = Guard::On, .problems = 20, .lines = kProducts,
     .answersPerRow = 5},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名まえ", "てん"}};

// kRuns lists the sixteen windows by window index with their guards. Answer sizes appear only for
// the 40-problem sheets and repeatsAllowed only for the △ sheets. kPages names the texts the page
// checks look for.
DRILL_WINDOW_RUN_TESTS(Timtab, kRuns, kPages);

}  // namespace
}  // namespace drill
