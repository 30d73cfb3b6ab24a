#pragma once
// What the main window holds at the moment a sheet is drawn. The window keeps every setting in
// its controls; the layouts get this snapshot of them and read nothing else.

#include <array>
#include <string>

#include "platform/print/print_types.h"

namespace manuscript {

// The paper of the main window: the fixed B4 sheets (定型), B5 and A4 portrait, and B4
// landscape with a chosen cell size.
enum class PaperChoice { FixedB4, PortraitB5, PortraitA4, LandscapeB4 };

// The character count of the fixed B4 sheets; None while another paper is chosen.
enum class PresetCount { None, Chars400, Chars240, Chars182, Chars100 };

// The binding of the portrait sheets; None (no option chosen) counts as the standard place.
enum class BindingShift { None, Standard, LeftBound, RightBound };

// Millimetres added to every x of a portrait sheet: 0, +8 (left binding, sheet to the right)
// or −8 (right binding, sheet to the left).
double bindingShiftMm(BindingShift binding);

// The cell sides the window offers, in mm.
inline constexpr int kSmallestCellMm = 5;
inline constexpr int kLargestCellMm = 40;

// The eight rule colours of the window, as palette colours: black, grey, blue, green, cyan,
// red, magenta, yellow.
inline constexpr std::array<int, 8> kRuleColourTable{0, 8, 9, 10, 11, 12, 13, 14};

struct StartMarks {
  bool on = false;         // "マークをつける"
  bool titleMark = true;   // beside line 1, cell 4
  bool bodyMark = true;    // beside line 3, cell 2
};

inline constexpr int kTitleCellCount = 10;
inline constexpr int kSchoolNameCellCount = 8;

struct SheetSettings {
  PaperChoice paper = PaperChoice::FixedB4;
  PresetCount preset = PresetCount::Chars400;
  int pitchMm = 10;  // the cell side
  BindingShift binding = BindingShift::None;
  plat::LineStyle ruleStyle = plat::LineStyle::Dotted;  // of the cell lines; every other line is solid
  int ruleWidthDots = 1;
  int fineShiftMm = 0;
  int colourChoice = 0;  // index into kRuleColourTable
  StartMarks marks;
  std::array<std::string, kTitleCellCount> titleCells;
  std::array<std::string, kSchoolNameCellCount> schoolNameCells;
};

// The colour of every line and text of the sheet.
plat::Rgb ruleColour(const SheetSettings& settings);

}  // namespace manuscript
