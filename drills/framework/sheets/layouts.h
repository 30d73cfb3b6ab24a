#pragma once
// The problem-area layouts of the drill sheets: lists of lines in one or two columns, grids
// of three columns with dotted work boxes, and rows of fraction blocks with drawn bars.
// Each reads its fixed number of lines from the open problem file and prints them unchanged.

#include <array>

namespace drill {

struct ListLayout {
  int lines;              // lines read
  double column1X;
  double column2X;        // 0: one column
  double startY;
  double textSize;        // points
  int emptyLinesAfter;    // after each line
  double emptyLineSize;   // 0: the text size
  bool emptyLineBefore;   // one empty line before each line instead of after
  bool setSizeEachLine;   // the size is set again before every line
};

struct GridLayout {
  int problems;           // 9, 12 or 15, three to a row
  double textSize;
  int rows;
  std::array<double, 5> textY;
  std::array<double, 5> boxTop;
  std::array<double, 5> boxBottom;
};

struct FractionLayout {
  int lines;              // 80 (two columns of 8 blocks) or 40 (one column)
  int barsPerProblem;     // 1, 2 or 3
  double firstBarX;
  double barGap;
};

struct Layout {
  enum class Kind { List, Grid, Fraction };
  const char* name;
  Kind kind;
  ListLayout list{};
  GridLayout grid{};
  FractionLayout fraction{};
  // The number of problem-part lines the layout reads.
  constexpr int linesRead() const {
    return kind == Kind::List ? list.lines : kind == Kind::Grid ? grid.problems : fraction.lines;
  }
};

// Text of the list and fraction layouts, geometry of the fraction bars.
inline constexpr double kFractionTextSize = 14;
inline constexpr double kFractionColumn1X = 35;
inline constexpr double kFractionColumn2X = 115;
inline constexpr double kFractionStartY = 47;
inline constexpr double kFractionFirstBarY = 59;
inline constexpr double kFractionBarRowStep = 24.73;
inline constexpr double kFractionBarLength = 6;
inline constexpr double kFractionColumnOffset = 80;
inline constexpr int kFractionBarRows = 8;

// Grid geometry: text at x 33, 83, 133; boxes 45 mm wide from x 35, 85, 135.
inline constexpr double kGridTextX = 33;
inline constexpr double kGridBoxX = 35;
inline constexpr double kGridColumnStep = 50;
inline constexpr double kGridBoxWidth = 45;

namespace layouts {
using K = Layout::Kind;
constexpr Layout list(const char* name, ListLayout l) { return Layout{name, K::List, l, {}, {}}; }
constexpr Layout grid(const char* name, GridLayout g) { return Layout{name, K::Grid, {}, g, {}}; }
constexpr Layout fraction(const char* name, FractionLayout f) { return Layout{name, K::Fraction, {}, {}, f}; }

inline constexpr Layout PrintColumns1x20 = list("PrintColumns1x20", {20, 35, 0, 45, 14, 0, 0, true, false});
inline constexpr Layout PrintColumns2x20 = list("PrintColumns2x20", {40, 35, 115, 50, 14, 1, 0, false, false});
inline constexpr Layout PrintColumns2x20SetFontEachLine =
    list("PrintColumns2x20SetFontEachLine", {40, 35, 115, 50, 14, 1, 0, false, true});
inline constexpr Layout PrintColumns2x20Narrow = list("PrintColumns2x20Narrow", {40, 35, 110, 50, 14, 1, 0, false, false});
inline constexpr Layout PrintColumns2x20Large = list("PrintColumns2x20Large", {40, 35, 115, 47, 18, 1, 10, false, true});
inline constexpr Layout PrintColumns2x10Spaced = list("PrintColumns2x10Spaced", {20, 38, 115, 55, 14, 3, 0, false, false});
inline constexpr Layout PrintColumns2x10SpacedHigh =
    list("PrintColumns2x10SpacedHigh", {20, 35, 115, 50, 14, 3, 0, false, true});
inline constexpr Layout PrintColumns2x10Large = list("PrintColumns2x10Large", {20, 38, 115, 55, 18, 2, 0, false, false});

inline constexpr GridLayout kGrid3x3{9, 15, 3, {45, 110, 175}, {52, 117, 182}, {105, 170, 235}};
inline constexpr GridLayout kGrid3x4{12, 15, 4, {45, 95, 145, 195}, {52, 102, 152, 202}, {90, 140, 190, 239.8}};
inline constexpr GridLayout kGrid3x5{15, 15, 5, {45, 85, 125, 165, 205}, {52, 92, 132, 172, 212},
                                     {80, 120, 160, 200, 239.8}};
constexpr GridLayout larger(GridLayout g) {
  g.textSize = 16;
  return g;
}
inline constexpr Layout PrintGrid3x3Boxes = grid("PrintGrid3x3Boxes", kGrid3x3);
inline constexpr Layout PrintGrid3x4Boxes = grid("PrintGrid3x4Boxes", kGrid3x4);
inline constexpr Layout PrintGrid3x5Boxes = grid("PrintGrid3x5Boxes", kGrid3x5);
inline constexpr Layout PrintGrid3x4BoxesLarge = grid("PrintGrid3x4BoxesLarge", larger(kGrid3x4));
inline constexpr Layout PrintGrid3x5BoxesLarge = grid("PrintGrid3x5BoxesLarge", larger(kGrid3x5));

inline constexpr Layout PrintFractionRowsOneBarAt44 = fraction("PrintFractionRowsOneBarAt44", {80, 1, 44, 0});
inline constexpr Layout PrintFractionRowsOneBarAt48 = fraction("PrintFractionRowsOneBarAt48", {80, 1, 48, 0});
inline constexpr Layout PrintFractionRowsOneBarAt56 = fraction("PrintFractionRowsOneBarAt56", {80, 1, 56, 0});
inline constexpr Layout PrintFractionRowsOneBarAt63 = fraction("PrintFractionRowsOneBarAt63", {80, 1, 63, 0});
inline constexpr Layout PrintFractionRowsTwoBarsAt43Gap12 = fraction("PrintFractionRowsTwoBarsAt43Gap12", {80, 2, 43, 12});
inline constexpr Layout PrintFractionRowsTwoBarsAt44Gap12 = fraction("PrintFractionRowsTwoBarsAt44Gap12", {80, 2, 44, 12});
inline constexpr Layout PrintFractionRowsTwoBarsAt44Gap16 = fraction("PrintFractionRowsTwoBarsAt44Gap16", {80, 2, 44, 16});
inline constexpr Layout PrintFractionRowsTwoBarsAt48Gap10 = fraction("PrintFractionRowsTwoBarsAt48Gap10", {80, 2, 48, 10});
inline constexpr Layout PrintFractionRowsTwoBarsAt48Gap16 = fraction("PrintFractionRowsTwoBarsAt48Gap16", {80, 2, 48, 16});
inline constexpr Layout PrintFractionRowsThreeBarsAt43Gap12 =
    fraction("PrintFractionRowsThreeBarsAt43Gap12", {80, 3, 43, 12});
inline constexpr Layout PrintFractionColumnThreeBarsAt43Gap12 =
    fraction("PrintFractionColumnThreeBarsAt43Gap12", {40, 3, 43, 12});
inline constexpr Layout PrintFractionColumnThreeBarsAt44Gap16 =
    fraction("PrintFractionColumnThreeBarsAt44Gap16", {40, 3, 44, 16});
}  // namespace layouts

}  // namespace drill
