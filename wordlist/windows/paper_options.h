#pragma once
// The paper options of the kanji and English-word printers' windows: the papers of the
// word-list sheets (plat::kB5BasedPapers) with their captions, in the order of the option
// buttons, which is the order they are tested in.

#include <array>

#include "platform/print/paper_scale.h"

namespace wordlist {

struct PaperOption {
  plat::ScaledPaper paper;
  const char* caption;
};

inline constexpr std::array<PaperOption, 4> kPaperOptions{{
    {.paper = plat::ScaledPaper::A4, .caption = "A4(&4)"},
    {.paper = plat::ScaledPaper::A5, .caption = "A5(&5)"},
    {.paper = plat::ScaledPaper::B5, .caption = "B5(&6)"},
    {.paper = plat::ScaledPaper::B6, .caption = "B6(&7)"},
}};

}  // namespace wordlist
