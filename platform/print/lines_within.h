#pragma once
// Lines that keep to a right edge: a line that would end past it prints condensed, in the same
// face and size, just enough to end by the edge; a line that ends by it prints as it always has.
// A line ends where its last visible character ends: blanks after it lose nothing past the edge.

#include <string>
#include <string_view>
#include <vector>

#include "platform/print/surface.h"

namespace plat {

// How a row of texts ends: the last text ends the line, or the position stays after it.
enum class LineEnd { End, Keep };

// The text without the ASCII and full-width blanks at its end: what of it shows on the page.
std::string_view withoutTrailingBlanks(std::string_view text);

// Prints `texts` one after the other from the current position, each but the last keeping the
// position, the last as `end` says. Where the row's visible end would pass `right` (in the
// page's units), the whole row is condensed by one stretch, the widest that ends by `right`,
// and the font's stretch is put back after it. A row that starts at or past `right` prints as
// it is: no condensing brings it inside.
void printWithin(Surface& page, const std::vector<std::string>& texts, double right, LineEnd end = LineEnd::End);

}  // namespace plat
