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

constexpr plat::TextPlace kTitleAt{.sizePt = kTitleSizePt, .xMm = 18, .yMm = 16};
constexpr plat::TextPlace kHeadingAt{.sizePt = kHeadingSizePt, .xMm = 18, .yMm = 26};
constexpr plat::TextPlace kNameLineAt{.sizePt = kNameLineSizePt, .xMm = 92, .yMm = 19};
// Printed in the largest size up to this place's that fits (fittedText).
constexpr plat::TextPlace kDateTimeScoreAt{.sizePt = kDateTimeScoreSizePt, .xMm = 93, .yMm = 29};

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

}  // namespace

std::span<const PaperScaleRow> paperScaleA4Base() { return kPaperScales; }

double paperScale(PaperOption option) {
  return plat::rowWith(kPaperScales, &PaperScaleRow::option, option).scale;
}

void printHundredTitle(const plat::SheetPage& page, std::string_view heading) {
  page.text(kTitleAt, kHundredTitle);
  // The heading's size stays set afterwards.
  page.text(kHeadingAt, heading);
}

void printHundredNameBox(const plat::SheetPage& page) {
  page.text(kNameLineAt, kNameLine);
  page.pen(kFrameWidthDots, plat::LineStyle::Solid);
  page.boxAsLines(kBoxLeftMm, kBoxTopMm, kBoxRightMm, kBoxBottomMm, kBlack);
  page.setLineWidth(kRuleWidthDots);
  page.line(kDividerXMm, kBoxTopMm, kDividerXMm, kBoxBottomMm, kBlack);
  page.line(kDividerXMm, kDividerYMm, kBoxRightMm, kDividerYMm, kBlack);
  // The brackets belong in the lower right part of the box. Their full-width blanks take a
  // whole em each, so at 9k pt the line would run past the box and put the score off an A4
  // page: it takes the largest size up to 9k pt that keeps it inside.
  page.fittedText(kDateTimeScoreAt, kDateTimeScoreLine, kBoxRightMm - kBracketsEndBeforeMm - kDateTimeScoreAt.xMm);
}

void printHundredGrid(const plat::SheetPage& page, plat::LineReader& file) {
  page.setFontSize(kGridSizePt);
  for (const double left : kColumnLeftMm) {
    page.moveTo(left, kFirstLineYMm);
    // Each problem takes two text lines: the line and an empty one.
    for (int row = 0; row < kRowsPerColumn; ++row) {
      page.textAtX(left, file.next());
      page.endLine();
    }
    page.pen(kRuleWidthDots, plat::LineStyle::Solid);
    for (int row = 0; row < kRowsPerColumn; ++row) {
      const double top = kCellTopMm + kCellHeightMm * row;
      page.boxAsLines(left, top, left + kCellWidthMm, top + kCellHeightMm, kBlack);
    }
  }
}

void drawHundredAnswerPage(const plat::SheetPage& page, plat::LineReader& file) {
  printHundredTitle(page, kAnswerHeading);
  printHundredGrid(page, file);
}

void drawHundredProblemPage(const plat::SheetPage& page, std::optional<KindGroup> heading, plat::LineReader& file) {
  if (heading) printHundredTitle(page, groupInfo(*heading).heading);
  printHundredNameBox(page);
  printHundredGrid(page, file);
}

}  // namespace hundred
