#pragma once
// The pages of a hundred-problem sheet, laid out in millimetres for A4 and drawn through a
// plat::SheetPage at the paper factor k (every coordinate and font size; never a line width):
// the title and heading, the name box, and the grid of four boxed columns of 25 lines.

#include <optional>
#include <span>
#include <string_view>

#include "hundred/core/hundred_kinds.h"
#include "platform/print/sheet_page.h"
#include "platform/text/text_file.h"

namespace hundred {

inline constexpr const char* kHundredTitle = "１００問計算プリント";
inline constexpr const char* kAnswerHeading = "◇答えあわせをしましょう。";
inline constexpr const char* kNameLine = "　　　　　年　　名前";
inline constexpr const char* kDateTimeScoreLine =
    "〔　　　　　　月　　　　　日 〕　　〔　　　　　　分　　　　　秒 〕　　〔　　　　　点 〕";

inline constexpr int kGridColumns = 4;
inline constexpr int kRowsPerColumn = 25;

// The paper options: the layout is drawn for A4 and scaled for the smaller papers. The
// option does not choose the printer's paper.
enum class PaperOption { A4, B5, A5 };

struct PaperScaleRow {
  PaperOption option;
  const char* control;  // its option button
  const char* caption;
  double scale;
};

std::span<const PaperScaleRow> paperScaleA4Base();
double paperScale(PaperOption option);

// Title and one heading (an empty heading prints an empty line).
void printHundredTitle(const plat::SheetPage& page, std::string_view heading);
void printHundredNameBox(const plat::SheetPage& page);
// Reads the next 100 lines of `file` and prints them in the grid.
void printHundredGrid(const plat::SheetPage& page, plat::LineReader& file);

// The answer page: title, the answer heading and the grid of the next 100 lines.
void drawHundredAnswerPage(const plat::SheetPage& page, plat::LineReader& file);
// The problem page: title and the heading of the group (neither without a group), the name
// box and the grid of the next 100 lines.
void drawHundredProblemPage(const plat::SheetPage& page, std::optional<KindGroup> heading, plat::LineReader& file);

}  // namespace hundred
