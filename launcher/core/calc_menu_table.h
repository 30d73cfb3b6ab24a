#pragma once
// The calculation menu's 53 buttons in six frames, the grade colour legend and the grade
// strips beside the button columns. Geometry in twips, inside the frame.

#include <array>
#include <vector>

#include "platform/print/print_types.h"

namespace launcher {

// The entries of the grade colour legend, in its order.
enum class Grade { G1, G2, G3, G4, G5, G6, Advanced };

struct LegendEntry {
  const char* caption;
  plat::Rgb swatch;  // also the colour of the grade strips
  plat::Rgb text;    // the caption and the grade labels
};
const std::array<LegendEntry, 7>& gradeLegend();
const LegendEntry& legendEntry(Grade grade);

enum class Column { Left, Right };

struct CalcMenuButton {
  const char* control;
  const char* caption;
  Column column;
  int row;  // from 1
  Grade strip;
  const char* label;  // the grade label of the button's group (" 1年", " 3,4年")
  bool columnArithmetic;
  const char* program;  // as the table names it ("timtab.exe")
};

struct CalcMenuFrame {
  const char* name;
  const char* caption;
  int x, y, width, height;
  std::vector<CalcMenuButton> buttons;  // left column top to bottom, then the right column
};

const std::vector<CalcMenuFrame>& calcMenuTable();

inline constexpr int kMenuButtonWidth = 2295;
inline constexpr int kMenuButtonHeight = 375;
inline constexpr int columnLeft(Column c) { return c == Column::Left ? 240 : 3120; }
inline constexpr int rowTop(int row) { return 360 + 480 * (row - 1); }

struct TwipsRect {
  int x, y, width, height;
  bool operator==(const TwipsRect&) const = default;
};

// The column-arithmetic marker of a button: 150 twips left of it and 120 below its top.
TwipsRect columnArithmeticMarker(const CalcMenuButton& button);

// One grade strip: the rows of one column that share strip colour and label. Neighbouring
// strips of a column meet halfway between their rows; the label stands on the group's
// first row.
struct GradeStrip {
  TwipsRect rect;
  Grade grade;
  const char* label;
  int labelTop;  // the top of the first row of the group
};
std::vector<GradeStrip> gradeStrips(const CalcMenuFrame& frame);

// The short grey lines (y of the line, x from `left` over 120 twips) where two neighbouring
// strips of one column have the same colour but different labels.
struct StripBoundary {
  int left, y;
  bool operator==(const StripBoundary&) const = default;
};
std::vector<StripBoundary> stripBoundaries(const CalcMenuFrame& frame);

inline constexpr int kStripWidth = 135;
inline constexpr int kBoundaryLength = 120;
inline constexpr plat::Rgb kBoundaryColour{192, 192, 192};

// The legend row of the tool bar: marker and "筆算", then the seven swatches.
inline constexpr int kLegendTop = 240;
inline constexpr int kLegendMarkerLeft = 240;
inline constexpr int kLegendMarkerCaptionLeft = 480;
inline constexpr int kSwatchWidth = 255;
inline constexpr int kSwatchHeight = 135;
inline constexpr int kSwatchCaptionOffset = 360;
inline constexpr int swatchLeft(int i) { return 1080 + 840 * i; }
inline constexpr plat::Rgb kMarkerFill{255, 255, 192};
inline constexpr plat::Rgb kMarkerBorder{192, 192, 255};
inline constexpr plat::Rgb kMarkerCaptionColour{64, 64, 64};
inline constexpr int kMarkerSize = 135;

}  // namespace launcher
