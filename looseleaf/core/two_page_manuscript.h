#pragma once
// Manuscript paper for vertical writing, printed as one sheet over two B5 portrait pages:
// square cells stacked in columns, each column with a blank strip to its right, inside a thin
// and a thick frame, a number mark above the grid, a footer below it, and the punch holes of
// the left binding on the first page and of the right binding on the second. One routine
// draws every sheet from its parameters: the three fixed sheets in two rule styles are rows of
// a table, a custom sheet takes its cell side, rule style and width from the dialog and the
// logo text as its footer. These sheets have no preview.

#include <optional>
#include <string>
#include <vector>

#include "looseleaf/core/leaf_settings.h"
#include "looseleaf/core/sheet_font.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"

namespace looseleaf {

// Where the number mark stands over the grid: the fixed sheets place it from the grid's far
// end, the custom ones a fixed distance in from the end over which it stands.
enum class NumberMarkPlacement { Fixed, Custom };

struct TwoPageManuscript {
  int cellSideMm = 10;
  plat::LineStyle cellRules = plat::LineStyle::Solid;  // the other lines are always solid
  int ruleWidthDots = 1;                   // the thick frame is three dots wider
  std::string footerText;
  NumberMarkPlacement numberMark = NumberMarkPlacement::Fixed;
  bool operator==(const TwoPageManuscript&) const = default;
};

// The three fixed sheets by their characters: 400 (20 × 20), 240 (15 × 16), 182 (13 × 14).
enum class FixedManuscriptSize { Chars400, Chars240, Chars182 };

struct FixedManuscriptChoice {
  FixedManuscriptSize size;
  plat::LineStyle cellRules;
  bool operator==(const FixedManuscriptChoice&) const = default;
};

TwoPageManuscript fixedManuscript(FixedManuscriptChoice choice);

inline constexpr int kMinManuscriptCellMm = 1;
inline constexpr int kMaxManuscriptCellMm = 50;

// A custom sheet; the side and the width are held within the ranges of the dialog's bars.
TwoPageManuscript customManuscript(int cellSideMm, plat::LineStyle cellRules, int ruleWidthDots, std::string logoText);

enum class ManuscriptPage { First, Second };

// The grid of one page, in millimetres. The columns are centred across the ruled width of the
// loose-leaf B5 sheets (15 to 164), up to half a millimetre left of the exact centre, and then
// moved right on the first page and left on the second, so that the two pages meet at the
// binding.
struct ManuscriptGrid {
  double cellSideMm = 0;
  double columnPitchMm = 0;  // the cell and its strip
  int columnsPerPage = 0;
  int rowsPerColumn = 0;
  double leftMm = 0;
  double rightMm = 0;  // the last column's strip lies inside the frame
  double topMm = 0;
  double bottomMm = 0;

  double columnLeftMm(int column) const { return leftMm + column * columnPitchMm; }
  // One rule every cell side from the top down to 231 mm; for a side of 1 to 3 mm the last
  // one lies above the grid's bottom.
  std::vector<double> ruleYsMm() const;
};

ManuscriptGrid manuscriptGrid(int cellSideMm, ManuscriptPage page);

// Both pages of the sheet on the printer's job: the first page, a new page, the second. Sets
// its own line widths, styles and font sizes; every line is black, the texts take the
// printer's font and text colour. Ends no document.
void drawTwoPageManuscript(plat::Printer& printer, const TwoPageManuscript& sheet);

// Prints the sheet as one job of two pages on B5 paper whatever paper the printer had; the
// copies and the orientation are the printer's (as the printer dialog left them). The texts
// print in the chosen font while the printer still holds its face, else in the program's own.
plat::PrintResult printTwoPageManuscript(plat::Printer& printer, const TwoPageManuscript& sheet,
                                         const std::optional<plat::ChosenFont>& chosenFont);

}  // namespace looseleaf
