#pragma once
// The papers of the sheets laid out for B5 portrait and drawn at the paper's factor k (the
// word-list sheets and the clock sheet; see sheet_page.h). The choice scales the drawing only:
// the printer's own paper size is not set.

#include <array>

namespace plat {

enum class ScaledPaper { A4, A5, B5, B6 };

struct ScaledPaperRow {
  ScaledPaper paper;
  double factor;  // k, of B5
};

// In the order the windows offer them.
inline constexpr std::array<ScaledPaperRow, 4> kB5BasedPapers{{
    {.paper = ScaledPaper::A4, .factor = 1.17},
    {.paper = ScaledPaper::A5, .factor = 0.82},
    {.paper = ScaledPaper::B5, .factor = 1.0},
    {.paper = ScaledPaper::B6, .factor = 0.7},
}};

// The factor k of a paper.
double paperFactor(ScaledPaper paper);

}  // namespace plat
