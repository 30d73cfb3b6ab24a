/*
 * Reads a recorded kanji page back as shapes and compares it with expected values given in
 * millimetres on B5, scaled by k. Texts are matched by their string and scaled position within the
 * shared tolerance, and only then by size. The header box is checked from solid lines alone.
 * Strips are rebuilt in two passes: dotted boxes give the outlines, and the dotted vertical lines
 * inside each box give the square widths. Most checks are non-fatal gtest expectations, so one run
 * reports every mismatch.
 */
#include "wordlist/kanji/tests/support/frame_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/tests/support/word_list_test.h"

namespace kanji::checks {
namespace {

using plat::LineStyle;
using plat::RecordedOp;
// Compared with values already scaled by k; the tolerance itself is not scaled.
constexpr double kTolerance = wordlist::checks::kMmTolerance;

// Inclusive: a difference equal to the tolerance still counts as near.
bool near(double a, double b) { return std::abs(a - b) <= kTolerance; }

}  // namespace

void expectTextsAt(const std::vector<RecordedOp>& texts, const std::vector<ExpectedText>& expected, double k,
                   const std::string& where) {
  // The count is checked first; together with the search below, this makes the page's texts
  // exactly the expected ones in any order.
  EXPECT_EQ(texts.size(), expected.size()) << where;
  for (const ExpectedText& e : expected) {
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const RecordedOp& op) {
      // With xMm 20 and k 1.2, the recorded x1 must lie within the tolerance of 24.
      return op.text == e.text && near(op.x1, e.xMm * k) && near(op.y1, e.yMm * k);
    });
    if (found == texts.end()) {
      ADD_FAILURE() << where << ": no \"" << e.text << "\" at (" << e.xMm << ", " << e.yMm << ") × " << k;
      // A missing text is reported and skipped, so the remaining texts are still checked.
      continue;
    }
    // The size is scaled by k like the position, but is compared with a fixed 0.01 rather than the
    // millimetre tolerance.
    EXPECT_NEAR(found->font.size, e.sizePt * k, 0.01) << where << " " << e.text;
  }
}

std::vector<ExpectedText> joined(std::vector<std::vector<ExpectedText>> parts) {
  std::vector<ExpectedText> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<ExpectedText> numbersAt(int first, double xMm, const std::vector<double>& rowsYMm, bool allFifteen) {
  std::vector<ExpectedText> numbers;
  for (size_t i = 0; i < rowsYMm.size(); ++i) {
    const int n = first + static_cast<int>(i);
    // With first 8 and three rows, this gives ⑧ at 14 pt and ⑨ and ⑩ at 15; any number from 9 up,
    // or all of them when allFifteen is set, gets 15.
    numbers.push_back({wordlist::circledNumber(n), xMm, rowsYMm[i], allFifteen || n >= 9 ? 15.0 : 14.0});
  }
  return numbers;
}

void expectHeaderBox(const std::vector<RecordedOp>& lines, const std::vector<Divider>& dividers, double k,
                     const std::string& where) {
  // Only solid lines count here; dotted strip lines on the same page are left to stripsOf.
  std::vector<RecordedOp> solid;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(solid),
               [](const RecordedOp& op) { return op.pen.style == LineStyle::Solid; });
  // Four edges plus one line per divider. A failure here ends the helper before the per-line
  // checks, which would otherwise report confusing misses.
  ASSERT_EQ(solid.size(), 4 + dividers.size()) << where;
  auto expectLine = [&](double x1, double y1, double x2, double y2, int width, const std::string& what) {
    const bool found = std::any_of(solid.begin(), solid.end(), [&](const RecordedOp& op) {
      return near(op.x1, x1 * k) && near(op.y1, y1 * k) && near(op.x2, x2 * k) && near(op.y2, y2 * k) &&
             op.pen.widthDots == width && op.pen.colour == plat::Rgb{};
    });
    EXPECT_TRUE(found) << where << ": no " << what << " at width " << width;
  };
  expectLine(15, 15, 160, 15, 6, "top edge");
  expectLine(15, 15, 15, 33, 6, "left edge");
  expectLine(15, 33, 160, 33, 6, "bottom edge");
  expectLine(160, 15, 160, 33, 6, "right edge");
  for (const Divider& d : dividers) expectLine(d.xMm, 15, d.xMm, 33, d.widthDots, "divider at " + std::to_string(d.xMm));
}

std::vector<Strip> stripsOf(const plat::Recording& recording) {
  std::vector<Strip> strips;
  // First pass: each dotted box becomes a strip, keeping its recorded coordinates, which are not
  // divided by k.
  for (const RecordedOp& box : recording.boxes()) {
    if (box.pen.style != LineStyle::Dotted) continue;
    EXPECT_EQ(box.pen.widthDots, 1);
    EXPECT_EQ(box.pen.colour, plat::Rgb{});
    strips.push_back({.x1Mm = box.x1, .topMm = box.y1, .x2Mm = box.x2, .bottomMm = box.y2, .squareWidthsMm = {}});
  }
  std::vector<std::vector<double>> dividers(strips.size());
  for (const RecordedOp& line : recording.lines()) {
    if (line.pen.style != LineStyle::Dotted) continue;
    EXPECT_EQ(line.pen.widthDots, 1);
    EXPECT_EQ(line.pen.colour, plat::Rgb{});
    bool inStrip = false;
    for (size_t i = 0; i < strips.size(); ++i) {
      const Strip& s = strips[i];
      // A divider must be vertical, run from the strip's top to its bottom, and stand strictly
      // inside its x range; a line on a strip's edge counts for no strip.
      if (near(line.x1, line.x2) && near(line.y1, s.topMm) && near(line.y2, s.bottomMm) && line.x1 > s.x1Mm &&
          line.x1 < s.x2Mm) {
        dividers[i].push_back(line.x1);
        inStrip = true;
      }
    }
    EXPECT_TRUE(inStrip) << "a dotted line outside every strip at x " << line.x1 << ", y " << line.y1;
  }
  for (size_t i = 0; i < strips.size(); ++i) {
    // The strip's ends join its dividers before sorting; a strip from 20 to 60 with dividers at 30
    // and 40 gives widths 10, 10 and 20.
    std::vector<double> edges = dividers[i];
    edges.push_back(strips[i].x1Mm);
    edges.push_back(strips[i].x2Mm);
    std::sort(edges.begin(), edges.end());
    for (size_t e = 1; e < edges.size(); ++e) strips[i].squareWidthsMm.push_back(edges[e] - edges[e - 1]);
  }
  // The strips are sorted only after the widths are computed, because dividers is indexed by each
  // strip's unsorted position.
  std::sort(strips.begin(), strips.end(), [](const Strip& a, const Strip& b) { return a.topMm < b.topMm; });
  return strips;
}

void expectStrips(const std::vector<Strip>& strips, const ExpectedStrips& e, double k, const std::string& where) {
  // Fatal here, because the loop below indexes the expected layout by strip number.
  ASSERT_EQ(strips.size(), static_cast<size_t>(e.count)) << where;
  for (size_t i = 0; i < strips.size(); ++i) {
    const Strip& s = strips[i];
    const std::string at = where + " strip " + std::to_string(i);
    // With firstTopMm 40 and pitchMm 12, strip 2 must start at 64 and end at 64 + heightMm, both
    // times k.
    const double top = e.firstTopMm + e.pitchMm * static_cast<double>(i);
    EXPECT_NEAR(s.x1Mm, e.x1Mm * k, kTolerance) << at;
    EXPECT_NEAR(s.x2Mm, e.x2Mm * k, kTolerance) << at;
    EXPECT_NEAR(s.topMm, top * k, kTolerance) << at;
    EXPECT_NEAR(s.bottomMm, (top + e.heightMm) * k, kTolerance) << at;
    ASSERT_EQ(s.squareWidthsMm.size(), e.squareWidthsMm.size()) << at;
    for (size_t q = 0; q < s.squareWidthsMm.size(); ++q)
      EXPECT_NEAR(s.squareWidthsMm[q], e.squareWidthsMm[q] * k, kTolerance) << at << " square " << q;
  }
}

// squares(3, 10, {15}) gives {15, 10, 10, 10}.
std::vector<double> squares(int count, double widthMm, std::vector<double> first) {
  first.insert(first.end(), static_cast<size_t>(count), widthMm);
  return first;
}

}  // namespace kanji::checks
