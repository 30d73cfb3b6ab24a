#pragma once
// Checks of a printed fraction page: the bars stand where the layout draws them, and every
// numerator and denominator of the blocks stands over or under its own bar.

#include "drills/framework/sheets/layouts.h"
#include "platform/print/recorder.h"

namespace drill::checks {

// On one recorded page printed with a fraction layout, with all its blocks: the layout's bars
// and no other 6 mm line, black, 3 dots wide and solid (as the name box leaves the pen). In
// every block the numerator row holds one number over each bar of its problem and the
// denominator row one under it, left to right, each centred on its bar to within 1.5 mm and,
// where it is narrower than the bar, drawn inside its length; the
// numerator row's baseline lies above the bar, the denominator row's top below it, and no
// character of the row between them (whole numbers and operators; none where it is empty)
// reaches into a bar.
void expectNumbersOverBars(const plat::Recording& recording, int job, int page, const Layout& layout);

}  // namespace drill::checks
