#include "drills/framework/tests/support/fraction_bar_checks.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/print/fonts.h"

namespace drill::checks {
namespace {

constexpr double kTolerance = 1e-6;
// How far the centre of a number may lie from the centre of its bar: with the blank the rows
// were laid out for, every number of the sheets stands within 1.5 mm of it.
constexpr double kCentreToleranceMm = 1.5;
// How far a number's ink may pass its bar's end: a tenth of a millimetre, which no eye sees on
// paper (the bar's own 3-dot pen reaches 0.06 mm past its end points with its round cap).
constexpr double kInkToleranceMm = 0.1;

// One run of characters of a printed row: where it starts and ends, in mm.
struct Run {
  std::string text;
  double leftMm = 0, rightMm = 0;
};

// The runs of a printed text: numbers (digits and points) or, with `everyCharacter`, also
// each other character but the blanks.
std::vector<Run> runsOf(const plat::RecordedOp& op, bool everyCharacter) {
  std::vector<Run> runs;
  const std::string& t = op.text;
  const auto at = [&](size_t index) { return op.x1 + plat::TextMetrics::advanceMm(op.font, t.substr(0, index)); };
  const auto isNumberByte = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
  for (size_t i = 0; i < t.size();) {
    if (t[i] == ' ') {
      ++i;
      continue;
    }
    size_t end = i + 1;
    if (isNumberByte(t[i])) {
      while (end < t.size() && isNumberByte(t[end])) ++end;
    } else {
      while (end < t.size() && (static_cast<unsigned char>(t[end]) & 0xC0) == 0x80) ++end;  // one UTF-8 character
      if (!everyCharacter) {
        i = end;
        continue;
      }
    }
    runs.push_back({.text = t.substr(i, end - i), .leftMm = at(i), .rightMm = at(end)});
    i = end;
  }
  return runs;
}

struct Bar {
  double x1, x2, y;
};

// Where the ink of a run lies, in mm: its advance box without the glyphs' side bearings.
Run inkOf(const Run& run, const plat::FontSpec& font) {
  constexpr double kDpi = 1200;
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254 + 0.5));
    return image;
  }();
  const QFontMetricsF fm(plat::makeQFont(font), &device);
  const double mmPerDot = 25.4 / kDpi;
  const QString text = QString::fromStdString(run.text);
  const bool digitCells = font.digitAdvanceEm > 0 && !text.isEmpty() &&
                          std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (!digitCells) {
    const QRectF ink = fm.boundingRect(text);
    return {.text = run.text, .leftMm = run.leftMm + ink.left() * mmPerDot, .rightMm = run.leftMm + ink.right() * mmPerDot};
  }
  // Digits in their cells, as the painter draws them: narrowed to a cell where the face's digit
  // is wider, centred in it where it is narrower.
  const double cellMm = font.digitAdvanceEm * plat::mmFromPoints(font.size);
  const auto inkOfDigit = [&](QChar c, double cellLeftMm) {
    const double ownMm = fm.horizontalAdvance(c) * mmPerDot;
    const double scale = ownMm > cellMm ? cellMm / ownMm : 1;
    const double startMm = cellLeftMm + (ownMm > cellMm ? 0 : (cellMm - ownMm) / 2);
    const QRectF ink = fm.boundingRect(c);
    return std::pair{startMm + ink.left() * mmPerDot * scale, startMm + ink.right() * mmPerDot * scale};
  };
  const double lastCellMm = run.leftMm + cellMm * static_cast<double>(text.size() - 1);
  return {.text = run.text, .leftMm = inkOfDigit(text.front(), run.leftMm).first,
          .rightMm = inkOfDigit(text.back(), lastCellMm).second};
}

}  // namespace

void expectNumbersOverBars(const plat::Recording& recording, int job, int page, const Layout& layout) {
  ASSERT_EQ(layout.kind, Layout::Kind::Fraction) << layout.name;
  SCOPED_TRACE(std::string("bars of ") + layout.name);
  const FractionLayout& f = layout.fraction;
  const int columns = f.lines == 80 ? 2 : 1;
  const double lineMm = plat::TextMetrics::lineHeightMm(kFractionTextSizePt);

  // The bars the layout draws, by column and bar row, left to right.
  std::map<std::pair<int, int>, std::vector<Bar>> bars;
  for (int row = 0; row < kFractionBarRows; ++row) {
    const double y = kFractionFirstBarYMm + row * kFractionBarRowStepMm;
    for (int column = 0; column < columns; ++column) {
      for (int b = 0; b < f.barsPerProblem; ++b) {
        const double x = f.firstBarXMm + b * f.barGapMm + column * kFractionColumnOffsetMm;
        bars[{column, row}].push_back({.x1 = x, .x2 = x + kFractionBarLengthMm, .y = y});
      }
    }
  }
  size_t drawn = 0;
  for (const auto& l : recording.lines(job, page)) {
    if (std::abs(l.y1 - l.y2) > kTolerance || std::abs(l.x2 - l.x1 - kFractionBarLengthMm) > kTolerance) continue;
    ++drawn;
    bool expected = false;
    for (const auto& [place, row] : bars) {
      for (const Bar& b : row) expected |= std::abs(l.x1 - b.x1) < kTolerance && std::abs(l.y1 - b.y) < 1e-3;
    }
    EXPECT_TRUE(expected) << "a bar at " << l.x1 << ", " << l.y1;
    EXPECT_EQ(l.pen.widthDots, 3);
    EXPECT_EQ(l.pen.style, plat::LineStyle::Solid);
    EXPECT_EQ(l.pen.colour, (plat::Rgb{0, 0, 0}));
  }
  EXPECT_EQ(drawn, static_cast<size_t>(kFractionBarRows * columns * f.barsPerProblem)) << "6 mm bars";

  // The block lines by column and line number.
  std::map<std::pair<int, int>, plat::RecordedOp> printed;
  for (const auto& t : recording.texts(job, page)) {
    if (t.font.size != kFractionTextSizePt || t.y1 < kFractionStartYMm - kTolerance) continue;
    const int column = std::abs(t.x1 - kFractionColumn1XMm) < kTolerance   ? 0
                       : std::abs(t.x1 - kFractionColumn2XMm) < kTolerance ? 1
                                                                           : -1;
    if (column < 0 || column >= columns) continue;
    const double at = (t.y1 - kFractionStartYMm) / lineMm;
    const int number = static_cast<int>(std::lround(at));
    ASSERT_NEAR(at, number, 1e-6) << "a block line off its line: " << t.text;
    printed[{column, number}] = t;
  }

  for (const auto& [place, row] : bars) {
    const auto [column, block] = place;
    SCOPED_TRACE("column " + std::to_string(column + 1) + ", block " + std::to_string(block + 1));
    const auto lineOf = [&, column = column, block = block](int r) -> const plat::RecordedOp* {
      const auto found = printed.find({column, kFractionBlockLines * block + r});
      return found == printed.end() ? nullptr : &found->second;
    };
    // An empty middle row prints nothing (a sheet whose fractions stand alone).
    const plat::RecordedOp *numerators = lineOf(1), *middle = lineOf(2), *denominators = lineOf(3);
    ASSERT_NE(numerators, nullptr) << "the numerator row";
    ASSERT_NE(denominators, nullptr) << "the denominator row";
    const double y = row.front().y;
    EXPECT_LT(numerators->y1 + lineMm * plat::TextMetrics::ascentShare(numerators->font), y) << "numerators above";
    EXPECT_GT(denominators->y1, y) << "denominators below";
    EXPECT_NEAR(denominators->y1 - numerators->y1, 2 * lineMm, 1e-6) << "the middle row between them";
    if (middle) {
      EXPECT_LT(middle->y1, y);
      EXPECT_GT(middle->y1 + lineMm, y);
    }
    for (const plat::RecordedOp* r : {numerators, denominators}) {
      const std::vector<Run> numbers = runsOf(*r, false);
      ASSERT_EQ(numbers.size(), row.size()) << "one number to a bar: '" << r->text << "'";
      for (size_t b = 0; b < row.size(); ++b) {
        // The ink of every number lies over its bar.
        const Run ink = inkOf(numbers[b], r->font);
        EXPECT_GE(ink.leftMm, row[b].x1 - kInkToleranceMm) << numbers[b].text << " of '" << r->text << "'";
        EXPECT_LE(ink.rightMm, row[b].x2 + kInkToleranceMm) << numbers[b].text << " of '" << r->text << "'";
        EXPECT_NEAR((numbers[b].leftMm + numbers[b].rightMm) / 2, (row[b].x1 + row[b].x2) / 2, kCentreToleranceMm)
            << "centred: " << numbers[b].text << " of '" << r->text << "'";
      }
    }
    for (const Run& run : middle ? runsOf(*middle, true) : std::vector<Run>{}) {
      const Run ink = inkOf(run, middle->font);
      for (const Bar& b : row) {
        EXPECT_TRUE(ink.rightMm <= b.x1 || ink.leftMm >= b.x2)
            << run.text << " of '" << middle->text << "' reaches into the bar at " << b.x1 << ": " << ink.leftMm
            << " to " << ink.rightMm;
      }
    }
  }
}

}  // namespace drill::checks
