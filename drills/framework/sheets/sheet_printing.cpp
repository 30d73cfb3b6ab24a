/*
 * Draws a worksheet page's parts on a plat::Surface: a title block, a framed name-and-score box,
 * and a problem area whose shape the Layout's kind selects. Problem text comes in order from one
 * shared LineReader, so the number of lines a layout consumes decides where the reader stands
 * afterwards. Font size, position and pen settings made here stay on the surface for whatever
 * draws next, so callers draw the box before a fraction layout.
 */
#include "drills/framework/sheets/sheet_printing.h"

#include "platform/print/lines_within.h"

namespace drill {
namespace {

constexpr plat::Rgb kBlack{0, 0, 0};

// A list line keeps inside its column: the first of two columns ends where the second
// starts, a second or only column at the page's printable width.
void printListColumn(const ListLayout& l, plat::Surface& page, plat::LineReader& in, double x, double right,
                     int lines) {
  page.setCurrentY(l.startYMm);
  // A zero or negative emptyLineSizePt means blank lines use the text size, e.g. text 14 and empty
  // 0 gives 14.
  const double emptySize = l.emptyLineSizePt > 0 ? l.emptyLineSizePt : l.textSizePt;
  for (int i = 0; i < lines; ++i) {
    // Restores the text size that the previous line's blank lines may have switched away from.
    if (l.setSizeEachLine) page.setFontSize(l.textSizePt);
    if (l.emptyLineBefore) page.printLine();
    page.setCurrentX(x);
    plat::printWithin(page, {in.next()}, right);
    if (l.emptyLinesAfter > 0 && emptySize != l.textSizePt) page.setFontSize(emptySize);
    for (int e = 0; e < l.emptyLinesAfter; ++e) page.printLine();
  }
}

void printList(const ListLayout& l, plat::Surface& page, plat::LineReader& in) {
  page.setFontSize(l.textSizePt);
  const double pageRight = page.printableWidth();
  if (l.column2XMm > 0) {
    printListColumn(l, page, in, l.column1XMm, l.column2XMm, l.lines / 2);
    printListColumn(l, page, in, l.column2XMm, pageRight, l.lines / 2);
  } else {
    printListColumn(l, page, in, l.column1XMm, pageRight, l.lines);
  }
}

// Problems fill three columns row by row: problem 7 goes to row 2, column 1, at y textYMm[2];
// textYMm needs an entry for every used row, and boxTopMm and boxBottomMm one for each of g.rows.
void printGrid(const GridLayout& g, plat::Surface& page, plat::LineReader& in) {
  page.setFontSize(g.textSizePt);
  // A problem's text keeps over its work box: it ends by the box's right edge.
  for (int k = 0; k < g.problems; ++k) {
    const int row = k / 3, column = k % 3;
    page.setCurrentX(kGridTextXMm + kGridColumnStepMm * column);
    page.setCurrentY(g.textYMm[static_cast<size_t>(row)]);
    plat::printWithin(page, {in.next()}, kGridBoxXMm + kGridColumnStepMm * column + kGridBoxWidthMm);
  }
  // The boxes use a 1-dot dotted pen, which stays set on the surface after the grid.
  page.setDrawWidth(1);
  page.setDrawStyle(plat::LineStyle::Dotted);
  // The box count comes from g.rows, not from the problem count, and every row gets three boxes.
  for (int row = 0; row < g.rows; ++row) {
    for (int column = 0; column < 3; ++column) {
      const double x = kGridBoxXMm + kGridColumnStepMm * column;
      const auto r = static_cast<size_t>(row);
      page.box(x, g.boxTopMm[r], x + kGridBoxWidthMm, g.boxBottomMm[r], kBlack);
    }
  }
}

void printFraction(const FractionLayout& f, plat::Surface& page, plat::LineReader& in) {
  page.setFontSize(kFractionTextSizePt);
  // Works on a copy of the current font, changing only its blank and digit advances for the
  // problem lines.
  plat::FontSpec rowFont = page.font();
  const double blankBefore = rowFont.blankAdvanceEm, digitBefore = rowFont.digitAdvanceEm;
  rowFont.blankAdvanceEm = kFractionBlankAdvanceEm;
  rowFont.digitAdvanceEm = kFractionDigitAdvanceEm;
  page.setFont(rowFont);
  // Exactly 80 lines print as two columns of 40, both starting at kFractionStartYMm; any other
  // count prints as one column.
  const bool twoColumns = f.lines == 80;
  const int perColumn = twoColumns ? 40 : f.lines;
  page.setCurrentY(kFractionStartYMm);
  for (int i = 0; i < perColumn; ++i) {
    page.setCurrentX(kFractionColumn1XMm);
    page.printLine(in.next());
  }
  if (twoColumns) {
    page.setCurrentY(kFractionStartYMm);
    for (int i = 0; i < perColumn; ++i) {
      page.setCurrentX(kFractionColumn2XMm);
      page.printLine(in.next());
    }
  }
  // Puts the two advances back; the font size stays at kFractionTextSizePt.
  rowFont.blankAdvanceEm = blankBefore;
  rowFont.digitAdvanceEm = digitBefore;
  page.setFont(rowFont);
  // Bars: 6 mm lines at fixed rows; the row sum is kept as it grows, not rounded.
  double y = kFractionFirstBarYMm;
  for (int row = 0; row < kFractionBarRows; ++row) {
    for (int column = 0; column < (twoColumns ? 2 : 1); ++column) {
      for (int bar = 0; bar < f.barsPerProblem; ++bar) {
        // Example: bar 1 in column 1 starts at firstBarXMm + barGapMm + kFractionColumnOffsetMm.
        const double x = f.firstBarXMm + bar * f.barGapMm + column * kFractionColumnOffsetMm;
        page.line(x, y, x + kFractionBarLengthMm, y, kBlack);
      }
    }
    y += kFractionBarRowStepMm;
  }
}

}  // namespace

// The title's size and place are fixed; only the instruction's come from the block, and the font
// size is left at the instruction's.
void printTitleBlock(const TitleBlock& block, plat::Surface& page) {
  page.setFontSize(kTitleSizePt);
  page.setCurrentX(kTitleXMm);
  page.setCurrentY(kTitleYMm);
  page.printLine(block.title);
  page.setFontSize(block.instructionSizePt);
  page.setCurrentX(block.instructionXMm);
  page.setCurrentY(block.instructionYMm);
  page.printLine(block.instruction);
}

void printNameScoreBox(const NameScoreBox& box, plat::Surface& page) {
  page.setFontSize(box.labelSizePt);
  page.setCurrentX(kNameLabelXMm);
  page.setCurrentY(kNameLabelYMm);
  page.printLine(box.label);
  // Only the bottom edge varies per box; the other three sides are fixed constants.
  const double left = kNameBoxLeftXMm, right = kNameBoxRightXMm, top = kNameBoxTopYMm, bottom = box.bottomYMm;
  // Frame sides use kNameBoxFrameDots and the divider and score line kNameBoxInnerDots; that last
  // width, solid, stays on the surface afterwards.
  page.setDrawWidth(kNameBoxFrameDots);
  page.setDrawStyle(plat::LineStyle::Solid);
  page.line(left, top, right, top, kBlack);
  page.line(left, top, left, bottom, kBlack);
  page.line(right, top, right, bottom, kBlack);
  page.line(left, bottom, right, bottom, kBlack);
  page.setDrawWidth(kNameBoxInnerDots);
  page.line(kNameBoxDividerXMm, top, kNameBoxDividerXMm, bottom, kBlack);
  page.line(box.scoreLineXMm, kScoreLineYMm, right, kScoreLineYMm, kBlack);
  page.setFontSize(kScoreMarkSizePt);
  page.setCurrentX(box.scoreMarkXMm);
  page.setCurrentY(kScoreMarkYMm);
  page.printLine(box.scoreMark);
}

void printLayout(const Layout& layout, plat::Surface& page, plat::LineReader& problemPart) {
  // A kind outside the three cases prints nothing and reads no lines.
  switch (layout.kind) {
    case Layout::Kind::List: printList(layout.list, page, problemPart); break;
    case Layout::Kind::Grid: printGrid(layout.grid, page, problemPart); break;
    case Layout::Kind::Fraction: printFraction(layout.fraction, page, problemPart); break;
  }
}

}  // namespace drill
