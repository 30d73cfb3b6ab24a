#pragma once
// The paper options of the three word-list printers' windows: the papers of the word-list
// sheets (plat::kB5BasedPapers) with their captions, in the order of the option buttons, which
// is the order they are tested in. Each window gives its buttons' names and places.

#include <array>
#include <cstddef>
#include <vector>

#include "platform/print/paper_scale.h"
#include "platform/ui/option_group.h"
#include "platform/ui/twips.h"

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

// The option rows of a window: paper n's button is named controls[n] and placed at placeOf(n).
template <class PlaceOf>
std::vector<plat::ui::OptionRow<plat::ScaledPaper>> paperOptionRows(const std::array<const char*, kPaperOptions.size()>& controls,
                                                                    PlaceOf placeOf) {
  std::vector<plat::ui::OptionRow<plat::ScaledPaper>> rows;
  for (std::size_t n = 0; n < kPaperOptions.size(); ++n)
    rows.push_back({.name = controls[n], .caption = kPaperOptions[n].caption, .value = kPaperOptions[n].paper,
                    .place = placeOf(static_cast<int>(n))});
  return rows;
}

}  // namespace wordlist
