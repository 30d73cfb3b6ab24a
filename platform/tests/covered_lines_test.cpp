// Lines a preview picture leaves out because they would only repaint a line already on it, and
// the lines it must still draw: another direction, a longer reach, another pen or start, and
// anything drawn again over a line of another colour, a text or a box in between.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/print/covered_lines.h"
#include "platform/print/image_backend.h"
#include "platform/print/surface.h"

namespace plat {
namespace {

const Rgb kBlack{}, kRed{255, 0, 0};

LineOp lineOp(double x1, double y1, double x2, double y2, Pen pen = {}) { return LineOp{x1, y1, x2, y2, pen}; }

TEST(CoveredLines, OnlyAShorterOrEqualLineFromTheSameStartTheSameWayWithTheSamePenIsCovered) {
  const Pen dotted{.widthDots = 1, .style = LineStyle::Dotted};
  struct Step {
    const char* name;
    LineOp op;
    bool covered;
  } steps[] = {
      {"the first line", lineOp(10, 20, 60, 20), false},
      {"a prefix", lineOp(10, 20, 40, 20), true},
      {"the same line again", lineOp(10, 20, 60, 20), true},
      {"the other way", lineOp(10, 20, 0, 20), false},
      {"downwards from the start", lineOp(10, 20, 10, 50), false},
      {"a diagonal", lineOp(10, 20, 20, 30), false},
      {"half the diagonal: a slanted line is drawn without a look", lineOp(10, 20, 15, 25), false},
      {"from another start on the line", lineOp(20, 20, 40, 20), false},
      {"wider", lineOp(10, 20, 40, 20, Pen{.widthDots = 3}), false},
      {"dotted", lineOp(10, 20, 40, 20, dotted), false},
      {"a dotted prefix", lineOp(10, 20, 30, 20, dotted), true},
      {"longer: drawn", lineOp(10, 20, 90, 20), false},
      {"within the longer one", lineOp(10, 20, 80, 20), true},
      {"no length", lineOp(5, 5, 5, 5), false},
      {"a red line", lineOp(0, 0, 100, 100, Pen{.colour = kRed}), false},
      {"the black line after the red one", lineOp(10, 20, 40, 20), false},
      {"and once more", lineOp(10, 20, 40, 20), true},
  };
  CoveredLines covered;
  for (const Step& step : steps) EXPECT_EQ(covered.covered(step.op), step.covered) << step.name;
  covered.forget();
  EXPECT_FALSE(covered.covered(lineOp(10, 20, 40, 20))) << "after a text or a box";
}

// What is remembered stays small enough to be quick: a page of lines that never repeat lets
// the oldest go, so that a line drawn long before is drawn again.
TEST(CoveredLines, ALongRunOfNewLinesLetsTheOldestGo) {
  CoveredLines covered;
  EXPECT_FALSE(covered.covered(lineOp(0, 0, 0, 10)));
  EXPECT_TRUE(covered.covered(lineOp(0, 0, 0, 5)));
  for (int n = 1; n <= 10000; ++n) covered.covered(lineOp(n * 0.01, 0, n * 0.01, 10));
  EXPECT_FALSE(covered.covered(lineOp(0, 0, 0, 5)));
}

// Rendering at 254 dpi: ten pixels a millimetre.
QImage drawn(const std::function<void(Surface&)>& draw) {
  QImage image = ImageBackend::blankPage(20, 20, 254);
  {
    Surface surface(std::make_unique<ImageBackend>(image, 254));
    draw(surface);
  }
  return image;
}

TEST(CoveredLines, APictureKeepsWhatWasDrawnLastWhereColoursCross) {
  const auto redOnBlack = [](Surface& s) {
    s.setDrawWidth(5);  // the crossing pixel wholly inside both lines
    s.line(2, 10, 18, 10, kBlack);
    s.line(10, 2, 10, 18, kRed);
  };
  const QImage redOnTop = drawn(redOnBlack);
  const QImage blackAgain = drawn([&](Surface& s) {
    redOnBlack(s);
    s.line(2, 10, 15, 10, kBlack);  // a prefix of the first line, across the red one
  });
  const QImage overABox = drawn([](Surface& s) {
    s.setDrawWidth(5);
    s.line(2, 10, 18, 10, kBlack);
    s.box(8, 8, 12, 12, kRed, true);
    s.line(2, 10, 15, 10, kBlack);
  });
  const QPoint crossing(100, 100);
  EXPECT_EQ(redOnTop.pixel(crossing), qRgb(255, 0, 0));
  EXPECT_EQ(blackAgain.pixel(crossing), qRgb(0, 0, 0)) << "the black line was drawn again on top";
  EXPECT_EQ(overABox.pixel(crossing), qRgb(0, 0, 0)) << "and over the box";
  // A prefix with nothing between leaves the picture as it was.
  const QImage once = drawn([](Surface& s) { s.line(2, 10, 18, 10); });
  const QImage twice = drawn([](Surface& s) {
    s.line(2, 10, 18, 10);
    s.line(2, 10, 12, 10);
  });
  EXPECT_EQ(once, twice);
}

}  // namespace
}  // namespace plat
