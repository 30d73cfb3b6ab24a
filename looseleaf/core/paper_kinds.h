#pragma once
// The paper kinds of the list (kPaperKindCount of them) and the member that draws a kind for
// one paper size, rule style and target. Every kind is one drawing routine and one row of the
// table.

#include <array>
#include <optional>
#include <string>

#include "looseleaf/core/sheet_context.h"
#include "platform/print/surface.h"

namespace looseleaf {

inline constexpr int kPaperKindCount = 24;

// Draws the paper below the name field: rules, grid or frame, and the logo line.
using PaperDrawing = void (*)(plat::Surface& surface, const SheetContext& sheet);

// The kinds marked "※" in the list draw the same whatever rule style is chosen.
enum class StyleVariants { DottedAndSolid, OneForBoth };

struct PaperKind {
  int type;                // 1 to kPaperKindCount, the row's place in the table plus one
  const char* listText;    // as the list shows it
  const char* word;        // the kind's part of its members' names
  StyleVariants styles = StyleVariants::DottedAndSolid;
  const char* previewCaption;  // the style word and a blank follow unless OneForBoth
  PaperDrawing draw = nullptr;
};

const std::array<PaperKind, kPaperKindCount>& paperKindTable();
// The kind of a paper type (1 to kPaperKindCount); throws std::out_of_range for any other.
const PaperKind& paperKind(int type);

// One member of a kind's family: the kind for one size, style (none when one drawing serves
// both) and target.
struct PaperMember {
  const PaperKind* kind = nullptr;
  SheetSize size = SheetSize::A4;
  std::optional<plat::LineStyle> style;
  DrawTarget target = DrawTarget::Printer;

  // "PrintRuledB5Dotted", "PreviewBlankA4".
  std::string name() const;
  bool operator==(const PaperMember&) const = default;
};

PaperMember paperMember(int type, SheetSize size, plat::LineStyle style, DrawTarget target);
PaperMember paperMember(const LeafSettings& settings, DrawTarget target);

// The caption of the preview window's label for the chosen kind and style.
std::string previewCaption(const LeafSettings& settings);

}  // namespace looseleaf
