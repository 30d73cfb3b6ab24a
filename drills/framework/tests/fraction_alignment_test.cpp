// The default printer font must keep the numbers of a fraction block over their bars.
#include <gtest/gtest.h>

#include <functional>

#include "drills/framework/core/fraction_rules.h"
#include "drills/framework/sheets/sheet_printing.h"
#include "drills/framework/tests/support/fraction_bar_checks.h"
#include "drills/problem_file/line_items.h"
#include "platform/print/fonts.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"

namespace drill {
namespace {

// The horizontal centre of the character at `index` (a UTF-8 offset) of a printed text.
double characterCentre(const plat::RecordedOp& op, size_t index) {
  const double before = plat::TextMetrics::advanceMm(op.font, op.text.substr(0, index));
  const double width = plat::TextMetrics::advanceMm(op.font, op.text.substr(index, 1));
  return op.x1 + before + width / 2;
}

// A page of the name box and the layout printing `lines`, on the recorder.
std::shared_ptr<plat::Recording> recordedPage(const Layout& layout, const std::vector<std::string>& lines) {
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  plat::Printer printer;
  printNameScoreBox(boxes::PrintNameScoreBox, printer);
  plat::LineReader in(lines);
  printLayout(layout, printer, in);
  printer.endDoc();
  plat::setBackendOverride({});
  return recording;
}

TEST(FractionAlignment, NumbersOfThreeSeventhsPlusFourSeventhsStandOverTheirBars) {
  // Block of problem 1, 3/7 + 4/7, repeated for all 16 problems of the sheet.
  const Lines block = {line(ProblemNumber{1}), line("      ", 3, "    ", 4), line("          ＋"),
                       line("      ", 7, "    ", 7), ""};
  ASSERT_EQ(block[1], "       3      4 ");
  std::vector<std::string> lines;
  for (int k = 0; k < 16; ++k) lines.insert(lines.end(), block.begin(), block.end());

  plat::testkit::CleanSlate slate;
  const auto recording = recordedPage(layouts::PrintFractionRowsTwoBarsAt43Gap12, lines);
  const auto texts = recording->texts();
  std::vector<plat::RecordedOp> bars;
  for (const auto& l : recording->lines()) {
    if (l.x2 - l.x1 == 6) bars.push_back(l);
  }
  ASSERT_EQ(bars.size(), 32u);
  int checked = 0;
  for (const auto& bar : bars) {
    const double centre = (bar.x1 + bar.x2) / 2;
    // The numerator row is the text whose top lies in the block just above the bar.
    for (const auto& t : texts) {
      const bool sameColumn = (t.x1 < 100) == (bar.x1 < 100);
      const bool numerator = t.text == block[1] && bar.y1 - t.y1 > 0 && bar.y1 - t.y1 < 8;
      const bool denominator = t.text == block[3] && t.y1 > bar.y1 - 5 && t.y1 < bar.y1 + 3;
      if (!sameColumn || !(numerator || denominator)) continue;
      const bool leftBar = std::fmod(bar.x1 - 43, 80.0) == 0;
      const size_t digit = t.text.find_first_not_of(' ', leftBar ? 0 : t.text.find_first_not_of(' ') + 1);
      const double x = characterCentre(t, digit);
      EXPECT_GT(x, bar.x1);
      EXPECT_LT(x, bar.x2);
      EXPECT_NEAR(x, centre, 1.5) << t.text << " at y " << t.y1;
      // Numerators above the bar, denominators below it.
      const double em = 14 * 25.4 / 72;
      const double baseline = t.y1 + em * plat::TextMetrics::ascentShare(t.font);
      if (numerator) {
        EXPECT_LT(baseline, bar.y1);
      } else {
        EXPECT_GT(t.y1 + em * 0.2, bar.y1);
      }
      ++checked;
    }
  }
  EXPECT_EQ(checked, 64);  // 32 bars, one numerator and one denominator each
}

// Each row pattern of the two-term sheets with the layout it is printed with: a sheet of 16
// blocks of every digit keeps each number over its bar and the whole numbers and operators
// off them.
TEST(FractionAlignment, EveryRowPatternMeetsTheBarsOfItsLayout) {
  struct Pattern {
    const char* name;
    const Layout& layout;
    std::function<BlockRows(int k)> rows;  // of block k = 0 … 15, its digits from k
  };
  const auto digit = [](int k, int shift) { return 1 + (k + shift) % 9; };
  const Pattern patterns[] = {
      {.name = "BlockRowsProperPair",
       .layout = layouts::PrintFractionRowsTwoBarsAt43Gap12,
       .rows =
           [&](int k) {
             return blockRowsProperPair(digit(k, 0), digit(k, 4), k % 2 ? "＋" : "－", digit(k, 2), digit(k, 7));
           }},
      {.name = "BlockRowsMixedPair",
       .layout = layouts::PrintFractionRowsTwoBarsAt44Gap16,
       .rows =
           [&](int k) {
             return blockRowsMixedPair(digit(k, 3), digit(k, 0), digit(k, 5), k % 2 ? "＋" : "－", digit(k, 8),
                                       digit(k, 1), digit(k, 6));
           }},
      {.name = "BlockRowsOneMinusProper",
       .layout = layouts::PrintFractionRowsTwoBarsAt44Gap12,
       .rows = [&](int k) { return blockRowsOneMinusProper(digit(k, 0), digit(k, 3), digit(k, 6)); }},
      {.name = "BlockRowsWholeMinusMixed",
       .layout = layouts::PrintFractionRowsOneBarAt56,
       .rows = [&](int k) { return blockRowsWholeMinusMixed(digit(k, 2), digit(k, 5), digit(k, 0), digit(k, 7)); }},
  };
  for (const Pattern& p : patterns) {
    SCOPED_TRACE(p.name);
    Lines lines;
    for (int k = 0; k < 16; ++k) {
      const Lines block = fractionBlock(k + 1, p.rows(k));
      lines.insert(lines.end(), block.begin(), block.end());
    }
    plat::testkit::CleanSlate slate;
    const auto recording = recordedPage(p.layout, lines);
    checks::expectNumbersOverBars(*recording, recording->lastJob(), 1, p.layout);
  }
}

}  // namespace
}  // namespace drill
