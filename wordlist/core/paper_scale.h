#pragma once
// The paper sizes of the word-list printers. Every sheet is laid out for B5 portrait and every
// coordinate and font size is multiplied by the factor of the chosen paper; line widths are
// device dots and are never scaled. The printer's own paper size is not set.

#include <array>

namespace wordlist {

enum class PaperChoice { A4, A5, B5, B6 };

struct PaperScaleRow {
  PaperChoice paper;
  const char* caption;  // the option button's
  double factor;
};

// In the order of the option buttons, which is the order they are tested in.
inline constexpr std::array<PaperScaleRow, 4> kPaperScaleB5Base{{
    {.paper = PaperChoice::A4, .caption = "A4(&4)", .factor = 1.17},
    {.paper = PaperChoice::A5, .caption = "A5(&5)", .factor = 0.82},
    {.paper = PaperChoice::B5, .caption = "B5(&6)", .factor = 1.0},
    {.paper = PaperChoice::B6, .caption = "B6(&7)", .factor = 0.7},
}};

// The factor k of a paper.
double paperFactor(PaperChoice paper);

}  // namespace wordlist
