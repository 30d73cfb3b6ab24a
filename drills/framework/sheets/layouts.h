#pragma once
// The problem-area layouts of the drill sheets: lists of lines in one or two columns, grids
// of three columns with dotted work boxes, and rows of fraction blocks with drawn bars.
// Each reads its fixed number of lines from the open problem file and prints them unchanged.

#include <array>

namespace drill {

struct ListLayout {
  int lines = 0;  // lines read
  double column1XMm = 0;
  double column2XMm = 0;  // 0: one column
  double startYMm = 0;
  double textSizePt = 0;
  int emptyLinesAfter = 0;       // after each line
  double emptyLineSizePt = 0;    // 0: the text size
  bool emptyLineBefore = false;  // one empty line before each line instead of after
  bool setSizeEachLine = false;  // the size is set again before every line
};

struct GridLayout {
  int problems = 0;  // 9, 12 or 15, three to a row
  double textSizePt = 0;
  int rows = 0;
  std::array<double, 5> textYMm{};  // of each row
  std::array<double, 5> boxTopMm{};
  std::array<double, 5> boxBottomMm{};
};

struct FractionLayout {
  int lines = 0;           // 80 (two columns of 8 blocks) or 40 (one column)
  int barsPerProblem = 0;  // 1, 2 or 3
  double firstBarXMm = 0;
  double barGapMm = 0;
};

struct Layout {
  enum class Kind { List, Grid, Fraction };
  const char* name = nullptr;
  Kind kind = Kind::List;
  ListLayout list{};
  GridLayout grid{};
  FractionLayout fraction{};
  // The number of problem-part lines the layout reads.
  constexpr int linesRead() const {
    return kind == Kind::List ? list.lines : kind == Kind::Grid ? grid.problems : fraction.lines;
  }
};

// Text of the list and fraction layouts, geometry of the fraction bars.
inline constexpr double kFractionTextSizePt = 14;
// The blank and the digit the block rows were laid out for: with them each number of a row
// stands over its bar and the operators between them; this system's faces draw a narrower
// blank and wider digits.
inline constexpr double kFractionBlankAdvanceEm = 0.3;
inline constexpr double kFractionDigitAdvanceEm = 0.5;
inline constexpr double kFractionColumn1XMm = 35;
inline constexpr double kFractionColumn2XMm = 115;
inline constexpr double kFractionStartYMm = 47;
inline constexpr double kFractionFirstBarYMm = 59;
inline constexpr double kFractionBarRowStepMm = 24.73;
inline constexpr double kFractionBarLengthMm = 6;
inline constexpr double kFractionColumnOffsetMm = 80;
inline constexpr int kFractionBarRows = 8;
inline constexpr int kFractionBlockLines = 5;  // a problem's block: number, three rows, empty line

// Grid geometry: text at x 33, 83, 133; boxes 45 mm wide from x 35, 85, 135.
inline constexpr double kGridTextXMm = 33;
inline constexpr double kGridBoxXMm = 35;
inline constexpr double kGridColumnStepMm = 50;
inline constexpr double kGridBoxWidthMm = 45;

namespace layouts {
using K = Layout::Kind;
constexpr Layout list(const char* name, ListLayout l) { return Layout{.name = name, .kind = K::List, .list = l}; }
constexpr Layout grid(const char* name, GridLayout g) { return Layout{.name = name, .kind = K::Grid, .grid = g}; }
constexpr Layout fraction(const char* name, FractionLayout f) {
  return Layout{.name = name, .kind = K::Fraction, .fraction = f};
}

// clang-format off
inline constexpr Layout PrintColumns1x20 = list("PrintColumns1x20",
    {.lines = 20, .column1XMm = 35, .column2XMm = 0, .startYMm = 45, .textSizePt = 14,
     .emptyLinesAfter = 0, .emptyLineSizePt = 0, .emptyLineBefore = true, .setSizeEachLine = false});
inline constexpr Layout PrintColumns2x20 = list("PrintColumns2x20",
    {.lines = 40, .column1XMm = 35, .column2XMm = 115, .startYMm = 50, .textSizePt = 14,
     .emptyLinesAfter = 1, .emptyLineSizePt = 0, .emptyLineBefore = false, .setSizeEachLine = false});
inline constexpr Layout PrintColumns2x20SetFontEachLine = list("PrintColumns2x20SetFontEachLine",
    {.lines = 40, .column1XMm = 35, .column2XMm = 115, .startYMm = 50, .textSizePt = 14,
     .emptyLinesAfter = 1, .emptyLineSizePt = 0, .emptyLineBefore = false, .setSizeEachLine = true});
inline constexpr Layout PrintColumns2x20Narrow = list("PrintColumns2x20Narrow",
    {.lines = 40, .column1XMm = 35, .column2XMm = 110, .startYMm = 50, .textSizePt = 14,
     .emptyLinesAfter = 1, .emptyLineSizePt = 0, .emptyLineBefore = false, .setSizeEachLine = false});
inline constexpr Layout PrintColumns2x20Large = list("PrintColumns2x20Large",
    {.lines = 40, .column1XMm = 35, .column2XMm = 115, .startYMm = 47, .textSizePt = 18,
     .emptyLinesAfter = 1, .emptyLineSizePt = 10, .emptyLineBefore = false, .setSizeEachLine = true});
inline constexpr Layout PrintColumns2x10Spaced = list("PrintColumns2x10Spaced",
    {.lines = 20, .column1XMm = 38, .column2XMm = 115, .startYMm = 55, .textSizePt = 14,
     .emptyLinesAfter = 3, .emptyLineSizePt = 0, .emptyLineBefore = false, .setSizeEachLine = false});
inline constexpr Layout PrintColumns2x10SpacedHigh = list("PrintColumns2x10SpacedHigh",
    {.lines = 20, .column1XMm = 35, .column2XMm = 115, .startYMm = 50, .textSizePt = 14,
     .emptyLinesAfter = 3, .emptyLineSizePt = 0, .emptyLineBefore = false, .setSizeEachLine = true});
inline constexpr Layout PrintColumns2x10Large = list("PrintColumns2x10Large",
    {.lines = 20, .column1XMm = 38, .column2XMm = 115, .startYMm = 55, .textSizePt = 18,
     .emptyLinesAfter = 2, .emptyLineSizePt = 0, .emptyLineBefore = false, .setSizeEachLine = false});

inline constexpr GridLayout kGrid3x3{.problems = 9, .textSizePt = 15, .rows = 3,
                                     .textYMm = {45, 110, 175},
                                     .boxTopMm = {52, 117, 182},
                                     .boxBottomMm = {105, 170, 235}};
inline constexpr GridLayout kGrid3x4{.problems = 12, .textSizePt = 15, .rows = 4,
                                     .textYMm = {45, 95, 145, 195},
                                     .boxTopMm = {52, 102, 152, 202},
                                     .boxBottomMm = {90, 140, 190, 239.8}};
inline constexpr GridLayout kGrid3x5{.problems = 15, .textSizePt = 15, .rows = 5,
                                     .textYMm = {45, 85, 125, 165, 205},
                                     .boxTopMm = {52, 92, 132, 172, 212},
                                     .boxBottomMm = {80, 120, 160, 200, 239.8}};
constexpr GridLayout larger(GridLayout g) {
  g.textSizePt = 16;
  return g;
}
inline constexpr Layout PrintGrid3x3Boxes = grid("PrintGrid3x3Boxes", kGrid3x3);
inline constexpr Layout PrintGrid3x4Boxes = grid("PrintGrid3x4Boxes", kGrid3x4);
inline constexpr Layout PrintGrid3x5Boxes = grid("PrintGrid3x5Boxes", kGrid3x5);
inline constexpr Layout PrintGrid3x4BoxesLarge = grid("PrintGrid3x4BoxesLarge", larger(kGrid3x4));
inline constexpr Layout PrintGrid3x5BoxesLarge = grid("PrintGrid3x5BoxesLarge", larger(kGrid3x5));

inline constexpr Layout PrintFractionRowsOneBarAt44 = fraction(
    "PrintFractionRowsOneBarAt44", {.lines = 80, .barsPerProblem = 1, .firstBarXMm = 44, .barGapMm = 0});
inline constexpr Layout PrintFractionRowsOneBarAt48 = fraction(
    "PrintFractionRowsOneBarAt48", {.lines = 80, .barsPerProblem = 1, .firstBarXMm = 48, .barGapMm = 0});
inline constexpr Layout PrintFractionRowsOneBarAt56 = fraction(
    "PrintFractionRowsOneBarAt56", {.lines = 80, .barsPerProblem = 1, .firstBarXMm = 56, .barGapMm = 0});
inline constexpr Layout PrintFractionRowsOneBarAt63 = fraction(
    "PrintFractionRowsOneBarAt63", {.lines = 80, .barsPerProblem = 1, .firstBarXMm = 63, .barGapMm = 0});
inline constexpr Layout PrintFractionRowsTwoBarsAt43Gap12 = fraction(
    "PrintFractionRowsTwoBarsAt43Gap12", {.lines = 80, .barsPerProblem = 2, .firstBarXMm = 43, .barGapMm = 12});
inline constexpr Layout PrintFractionRowsTwoBarsAt44Gap12 = fraction(
    "PrintFractionRowsTwoBarsAt44Gap12", {.lines = 80, .barsPerProblem = 2, .firstBarXMm = 44, .barGapMm = 12});
inline constexpr Layout PrintFractionRowsTwoBarsAt44Gap16 = fraction(
    "PrintFractionRowsTwoBarsAt44Gap16", {.lines = 80, .barsPerProblem = 2, .firstBarXMm = 44, .barGapMm = 16});
inline constexpr Layout PrintFractionRowsTwoBarsAt48Gap10 = fraction(
    "PrintFractionRowsTwoBarsAt48Gap10", {.lines = 80, .barsPerProblem = 2, .firstBarXMm = 48, .barGapMm = 10});
inline constexpr Layout PrintFractionRowsTwoBarsAt48Gap16 = fraction(
    "PrintFractionRowsTwoBarsAt48Gap16", {.lines = 80, .barsPerProblem = 2, .firstBarXMm = 48, .barGapMm = 16});
inline constexpr Layout PrintFractionRowsThreeBarsAt43Gap12 = fraction(
    "PrintFractionRowsThreeBarsAt43Gap12", {.lines = 80, .barsPerProblem = 3, .firstBarXMm = 43, .barGapMm = 12});
inline constexpr Layout PrintFractionColumnThreeBarsAt43Gap12 = fraction(
    "PrintFractionColumnThreeBarsAt43Gap12", {.lines = 40, .barsPerProblem = 3, .firstBarXMm = 43, .barGapMm = 12});
inline constexpr Layout PrintFractionColumnThreeBarsAt44Gap16 = fraction(
    "PrintFractionColumnThreeBarsAt44Gap16", {.lines = 40, .barsPerProblem = 3, .firstBarXMm = 44, .barGapMm = 16});
// clang-format on
}  // namespace layouts

}  // namespace drill
