#include "drills/framework/sheets/sheet_printing.h"

namespace drill {
namespace {

constexpr plat::Rgb kBlack{0, 0, 0};

void printListColumn(const ListLayout& l, plat::Surface& page, plat::LineReader& in, double x, int lines) {
  page.setCurrentY(l.startY);
  const double emptySize = l.emptyLineSize > 0 ? l.emptyLineSize : l.textSize;
  for (int i = 0; i < lines; ++i) {
    if (l.setSizeEachLine) page.setFontSize(l.textSize);
    if (l.emptyLineBefore) page.printLine();
    page.setCurrentX(x);
    page.printLine(in.next());
    if (l.emptyLinesAfter > 0 && emptySize != l.textSize) page.setFontSize(emptySize);
    for (int e = 0; e < l.emptyLinesAfter; ++e) page.printLine();
  }
}

void printList(const ListLayout& l, plat::Surface& page, plat::LineReader& in) {
  page.setFontSize(l.textSize);
  if (l.column2X > 0) {
    printListColumn(l, page, in, l.column1X, l.lines / 2);
    printListColumn(l, page, in, l.column2X, l.lines / 2);
  } else {
    printListColumn(l, page, in, l.column1X, l.lines);
  }
}

void printGrid(const GridLayout& g, plat::Surface& page, plat::LineReader& in) {
  page.setFontSize(g.textSize);
  for (int k = 0; k < g.problems; ++k) {
    const int row = k / 3, column = k % 3;
    page.setCurrentX(kGridTextX + kGridColumnStep * column);
    page.setCurrentY(g.textY[static_cast<size_t>(row)]);
    page.printLine(in.next());
  }
  page.setDrawWidth(1);
  page.setDrawStyle(plat::LineStyle::Dotted);
  for (int row = 0; row < g.rows; ++row) {
    for (int column = 0; column < 3; ++column) {
      const double x = kGridBoxX + kGridColumnStep * column;
      page.box(x, g.boxTop[static_cast<size_t>(row)], x + kGridBoxWidth, g.boxBottom[static_cast<size_t>(row)],
               kBlack);
    }
  }
}

void printFraction(const FractionLayout& f, plat::Surface& page, plat::LineReader& in) {
  page.setFontSize(kFractionTextSize);
  const bool twoColumns = f.lines == 80;
  const int perColumn = twoColumns ? 40 : f.lines;
  page.setCurrentY(kFractionStartY);
  for (int i = 0; i < perColumn; ++i) {
    page.setCurrentX(kFractionColumn1X);
    page.printLine(in.next());
  }
  if (twoColumns) {
    page.setCurrentY(kFractionStartY);
    for (int i = 0; i < perColumn; ++i) {
      page.setCurrentX(kFractionColumn2X);
      page.printLine(in.next());
    }
  }
  // Bars: 6 mm lines at fixed rows; the row sum is kept as it grows, not rounded.
  double y = kFractionFirstBarY;
  for (int row = 0; row < kFractionBarRows; ++row) {
    for (int column = 0; column < (twoColumns ? 2 : 1); ++column) {
      for (int bar = 0; bar < f.barsPerProblem; ++bar) {
        const double x = f.firstBarX + bar * f.barGap + column * kFractionColumnOffset;
        page.line(x, y, x + kFractionBarLength, y, kBlack);
      }
    }
    y += kFractionBarRowStep;
  }
}

}  // namespace

void printTitleBlock(const TitleBlock& block, plat::Surface& page) {
  page.setFontSize(kTitleSize);
  page.setCurrentX(kTitleX);
  page.setCurrentY(kTitleY);
  page.printLine(block.title);
  page.setFontSize(block.instructionSize);
  page.setCurrentX(block.instructionX);
  page.setCurrentY(block.instructionY);
  page.printLine(block.instruction);
}

void printNameScoreBox(const NameScoreBox& box, plat::Surface& page) {
  page.setFontSize(box.labelSize);
  page.setCurrentX(112);
  page.setCurrentY(26);
  page.printLine(box.label);
  page.setDrawWidth(6);
  page.setDrawStyle(plat::LineStyle::Solid);
  page.line(35, 24, 180, 24, kBlack);
  page.line(35, 24, 35, box.bottom, kBlack);
  page.line(180, 24, 180, box.bottom, kBlack);
  page.line(35, box.bottom, 180, box.bottom, kBlack);
  page.setDrawWidth(3);
  page.line(110, 24, 110, box.bottom, kBlack);
  page.line(box.scoreLineX, 23, 180, 23, kBlack);
  page.setFontSize(11);
  page.setCurrentX(box.scoreMarkX);
  page.setCurrentY(19);
  page.printLine(box.scoreMark);
}

void printLayout(const Layout& layout, plat::Surface& page, plat::LineReader& problemPart) {
  switch (layout.kind) {
    case Layout::Kind::List: printList(layout.list, page, problemPart); break;
    case Layout::Kind::Grid: printGrid(layout.grid, page, problemPart); break;
    case Layout::Kind::Fraction: printFraction(layout.fraction, page, problemPart); break;
  }
}

}  // namespace drill
