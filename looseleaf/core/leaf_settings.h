#pragma once
// The settings of one loose-leaf sheet, as the main window's controls hold them, and the small
// tables that turn them into drawing values (binding shift, rule colour, paper code).

#include <array>
#include <optional>
#include <string>

#include "platform/print/print_types.h"

namespace looseleaf {

enum class SheetSize { A4, B5 };
enum class NameFieldKind { Box, Underline, None };
enum class NameLabelSet { Hiragana, FullName, Name };
enum class NameDirection { Horizontal, Vertical };
enum class Binding { Standard, Left, Right };
// Where a sheet is drawn: on the printer's page, or on a preview window's picture (which
// carries neither the binding shift nor the punch holes).
enum class DrawTarget { Printer, Preview };

inline constexpr int kMinRuleWidthDots = 1;
inline constexpr int kMaxRuleWidthDots = 10;
inline constexpr int kMinPitchMm = 1;
inline constexpr int kMaxPitchMm = 50;
inline constexpr int kLogoMaxLength = 18;  // characters the logo box takes

struct LeafSettings {
  SheetSize size = SheetSize::A4;
  int paperType = 1;  // the list position plus one: a type of paperKindTable()
  plat::LineStyle ruleStyle = plat::LineStyle::Solid;
  int ruleWidthDots = 1;
  int pitchMm = 10;  // spacing of rules, or the side of a cell
  NameFieldKind nameField = NameFieldKind::Box;
  std::optional<NameLabelSet> labelSet = NameLabelSet::Name;  // none while there is no field
  NameDirection direction = NameDirection::Horizontal;
  Binding binding = Binding::Standard;
  bool wideBottomMargin = false;
  int colourOption = 0;  // row of ruleColourTable()
  bool colourRulesOnly = false;
  std::string logoText;
  bool operator==(const LeafSettings&) const = default;
};

// The paper code of a sheet size (B5 13, A4 9).
int paperCode(SheetSize size);

struct BindingRow {
  Binding binding;
  double shiftMm;  // added to every x of a printed sheet
};
const std::array<BindingRow, 3>& bindingTable();
// The shift of a printed sheet for its binding; previews are never shifted.
double bindingShiftMm(const LeafSettings& settings, DrawTarget target);

struct RuleColourRow {
  int paletteIndex;  // of the 16-colour palette
};
// The eight rule colours, in the order of the window's colour options.
const std::array<RuleColourRow, 8>& ruleColourTable();
// The colour of every rule of the sheet.
plat::Rgb ruleColour(const LeafSettings& settings);

}  // namespace looseleaf
