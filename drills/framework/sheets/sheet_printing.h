#pragma once
// Printing the parts of a worksheet page: title block, name-and-score box, problem area.
// Each sets the sizes, positions and pens it uses, except the fraction layouts, which draw
// their bars with the width and style that the name-and-score box leaves (3 dots, solid).

#include "drills/framework/sheets/layouts.h"
#include "drills/framework/sheets/name_boxes.h"
#include "drills/framework/sheets/titles.h"
#include "platform/print/surface.h"
#include "platform/text/text_file.h"

namespace drill {

void printTitleBlock(const TitleBlock& block, plat::Surface& page);
void printNameScoreBox(const NameScoreBox& box, plat::Surface& page);
// Reads the layout's lines from `problemPart` and prints them.
void printLayout(const Layout& layout, plat::Surface& page, plat::LineReader& problemPart);

}  // namespace drill
