#pragma once
// The pictures of the clock window: its icon and the pictures of its two command buttons.

#include <QIcon>

namespace clocks {

// A small clock face showing ten past ten.
QIcon clockPicture(int size = 32);
// A sheet coming out of a printer.
QIcon printerPicture(int size = 32);

}  // namespace clocks
