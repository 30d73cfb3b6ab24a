#include "hundred/core/hundred_pages.h"

#include <string_view>

#include "platform/tables/table_lookup.h"

namespace hundred {
namespace {

constexpr double kTitleSizePt = 17;
constexpr double kHeadingSizePt = 14;
constexpr double kNameLineSizePt = 13;
constexpr double kDateTimeScoreSizePt = 9;
constexpr double kGridSizePt = 13;
constexpr int kFrameWidthDots = 6;
constexpr int kRuleWidthDots = 3;

struct PointMm {
  double xMm;
  double yMm;
};
constexpr PointMm kTitleAt{.xMm = 18, .yMm = 16};
constexpr PointMm kHeadingAt{.xMm = 18, .yMm = 26};
constexpr PointMm kNameLineAt{.xMm = 92, .yMm = 19};
constexpr PointMm kDateTimeScoreAt{.xMm = 93, .yMm = 29};

// The name box and its dividers.
constexpr double kBoxLeftMm = 15, kBoxRightMm = 190, kBoxTopMm = 14, kBoxBottomMm = 34;
constexpr double kDividerXMm = 90, kDividerYMm = 26;
// The room left between the date, time and score brackets and the box's right edge.
constexpr double kBracketsEndBeforeMm = 1;

// The grid: column left edges, the first text line, the cells.
constexpr double kColumnLeftMm[kGridColumns] = {15, 60, 105, 150};
constexpr double kFirstLineYMm = 46.5;
constexpr double kCellTopMm = 44;
constexpr double kCellWidthMm = 40;
constexpr double kCellHeightMm = 9.2;

// clang-format off
const PaperScaleRow kPaperScales[] = {
    {.option = PaperOption::A4, .control = "Option1", .caption = "A4", .scale = 1},
    {.option = PaperOption::B5, .control = "Option2", .caption = "B5", .scale = 0.86},
    {.option = PaperOption::A5, .control = "Option3", .caption = "A5", .scale = 0.7},
};
// clang-format on

const plat::Rgb kBlack = plat::paletteColour(0);

void printAt(plat::Surface& s, PointMm at, double k, std::string_view text) {
  s.setCurrentX(at.xMm * k);
  s.setCurrentY(at.yMm * k);
  s.printLine(text);
}

// The largest size up to `largestPt` (to within a thousandth of a point) at which the text is
// at most `roomMm` wide. Measured widths do not grow exactly in step with the size, so the
// size is found by halving the interval.
double fittedSize(plat::Surface& s, std::string_view text, double largestPt, double roomMm) {
  auto fitsAt = [&](double pt) {
    s.setFontSize(pt);
    return s.textWidth(text) <= roomMm;
  };
  if (fitsAt(largestPt)) return largestPt;
  double fits = 0, tooWide = largestPt;
  while (tooWide - fits > 0.001) {
    const double middle = (fits + tooWide) / 2;
    (fitsAt(middle) ? fits : tooWide) = middle;
  }
  return fits;
}

// A box drawn as four lines: top, left, right, bottom.
void fourLineBox(plat::Surface& s, double x1, double y1, double x2, double y2) {
  s.line(x1, y1, x2, y1, kBlack);
  s.line(x1, y1, x1, y2, kBlack);
  s.line(x2, y1, x2, y2, kBlack);
  s.line(x1, y2, x2, y2, kBlack);
}

}  // namespace

std::span<const PaperScaleRow> paperScaleA4Base() { return kPaperScales; }

double paperScale(PaperOption option) {
  return plat::rowWith(kPaperScales, &PaperScaleRow::option, option).scale;
}

void printHundredTitle(plat::Surface& s, double k, std::string_view heading) {
  s.setFontSize(kTitleSizePt * k);
  printAt(s, kTitleAt, k, kHundredTitle);
  // The heading's size stays set afterwards.
  s.setFontSize(kHeadingSizePt * k);
  printAt(s, kHeadingAt, k, heading);
}

void printHundredNameBox(plat::Surface& s, double k) {
  s.setFontSize(kNameLineSizePt * k);
  printAt(s, kNameLineAt, k, kNameLine);
  s.setDrawWidth(kFrameWidthDots);
  s.setDrawStyle(plat::LineStyle::Solid);
  fourLineBox(s, kBoxLeftMm * k, kBoxTopMm * k, kBoxRightMm * k, kBoxBottomMm * k);
  s.setDrawWidth(kRuleWidthDots);
  s.line(kDividerXMm * k, kBoxTopMm * k, kDividerXMm * k, kBoxBottomMm * k, kBlack);
  s.line(kDividerXMm * k, kDividerYMm * k, kBoxRightMm * k, kDividerYMm * k, kBlack);
  // The brackets belong in the lower right part of the box. Their full-width blanks take a
  // whole em each, so at 9k pt the line would run past the box and put the score off an A4
  // page: it takes the largest size up to 9k pt that keeps it inside.
  s.setFontSize(fittedSize(s, kDateTimeScoreLine, kDateTimeScoreSizePt * k,
                           (kBoxRightMm - kBracketsEndBeforeMm - kDateTimeScoreAt.xMm) * k));
  printAt(s, kDateTimeScoreAt, k, kDateTimeScoreLine);
}

void printHundredGrid(plat::Surface& s, double k, plat::LineReader& file) {
  s.setFontSize(kGridSizePt * k);
  for (const double left : kColumnLeftMm) {
    s.setCurrentY(kFirstLineYMm * k);
    // Each problem takes two text lines: the line and an empty one.
    for (int row = 0; row < kRowsPerColumn; ++row) {
      s.setCurrentX(left * k);
      s.printLine(file.next());
      s.printLine();
    }
    s.setDrawWidth(kRuleWidthDots);
    s.setDrawStyle(plat::LineStyle::Solid);
    for (int row = 0; row < kRowsPerColumn; ++row) {
      const double top = kCellTopMm + kCellHeightMm * row;
      fourLineBox(s, left * k, top * k, (left + kCellWidthMm) * k, (top + kCellHeightMm) * k);
    }
  }
}

void drawHundredAnswerPage(plat::Surface& s, double k, plat::LineReader& file) {
  printHundredTitle(s, k, kAnswerHeading);
  printHundredGrid(s, k, file);
}

void drawHundredProblemPage(plat::Surface& s, double k, std::optional<KindGroup> heading, plat::LineReader& file) {
  if (heading) printHundredTitle(s, k, groupInfo(*heading).heading);
  printHundredNameBox(s, k);
  printHundredGrid(s, k, file);
}

}  // namespace hundred
