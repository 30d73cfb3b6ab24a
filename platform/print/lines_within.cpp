/*
 * Prints a row of texts so that its visible end stays by a right edge, condensing the font's
 * stretch only when the row would pass it. Widths are measured at the page's current stretch. The
 * fitting search therefore sets a stretch, measures, and puts the font's own stretch back;
 * printWithin then sets the chosen stretch for the actual printing and restores it afterwards.
 */
#include "platform/print/lines_within.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace plat {

std::string_view withoutTrailingBlanks(std::string_view text) {
  static constexpr std::string_view kFullWidthBlank = "\u3000";
  for (;;) {
    // Blanks are stripped one at a time, ASCII and full-width in any mix, so an all-blank text
    // becomes empty.
    if (text.ends_with(' ')) {
      text.remove_suffix(1);
    } else if (text.ends_with(kFullWidthBlank)) {
      text.remove_suffix(kFullWidthBlank.size());
    } else {
      return text;
    }
  }
}

namespace {

// From the row's start to the end of its last visible character, at the page's font.
double visibleWidth(const Surface& page, const std::vector<std::string>& texts) {
  double advance = 0, visibleEnd = 0;
  for (const std::string& text : texts) {
    const std::string_view visible = withoutTrailingBlanks(text);
    // Only a text with visible characters moves the end. With texts "ab  " and "  ", the result is
    // the width of "ab", though both texts add to the advance.
    if (!visible.empty()) visibleEnd = advance + page.textWidth(visible);
    advance += page.textWidth(text);
  }
  return visibleEnd;
}

// The widest stretch below the font's own at which the row ends by `room`.
int condensingToFit(Surface& page, const std::vector<std::string>& texts, double room) {
  const int own = page.fontStretch();
  if (own <= 1) return own;
  // The first guess is proportional. For own 100, room 90 and width 120, floor(75) gives 75,
  // clamped into 1..own-1. The loop below then narrows one step at a time until the row fits or
  // reaches 1.
  int stretch = std::clamp(static_cast<int>(std::floor(own * room / visibleWidth(page, texts))), 1, own - 1);
  page.setFontStretch(stretch);
  while (stretch > 1 && visibleWidth(page, texts) > room) page.setFontStretch(--stretch);
  page.setFontStretch(own);
  return stretch;
}

}  // namespace

void printWithin(Surface& page, const std::vector<std::string>& texts, double right, LineEnd end) {
  if (texts.empty()) return;
  const double room = right - page.currentX();
  const int own = page.fontStretch();
  // A room of zero or less never condenses. Requiring the width to exceed a positive room also
  // keeps the divisor in condensingToFit above zero.
  const bool condense = room > 0 && visibleWidth(page, texts) > room;
  if (condense) page.setFontStretch(condensingToFit(page, texts, room));
  for (size_t i = 0; i + 1 < texts.size(); ++i) page.printKeep(texts[i]);
  if (end == LineEnd::End) {
    page.printLine(texts.back());
  } else {
    page.printKeep(texts.back());
  }
  if (condense) page.setFontStretch(own);
}

}  // namespace plat
