#pragma once
// The preview windows of the two sheet sizes, preb5 and prea4: the sheet drawn by the routine
// that prints it, for the screen (without the binding shift and the punch holes), with a label
// naming the paper and the rule style on it.

#include <QWidget>

#include "looseleaf/core/sheet.h"
#include "platform/ui/sheet_output.h"

namespace looseleaf {

// Shows the preview window of the request's size modally over `parent`; its print button
// prints `output`. When the drawing fails a message says so and no window shows.
void showSheetPreview(const SheetRequest& request, const plat::ui::SheetOutput& output, QWidget* parent);

}  // namespace looseleaf
