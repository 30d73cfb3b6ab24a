#pragma once
// The buttons of the word-list windows in the look of their printer, made from the rows of
// their tables.

#include <QAbstractButton>

#include "platform/ui/controls.h"

namespace wordlist {

// The kanji printer's windows have plain buttons, the other word-list printers picture buttons.
enum class ButtonLook { Plain, Picture };

// The row's button in the window's look: a push button, or a button with the row's picture.
QAbstractButton* addButton(QWidget* parent, const plat::ui::PictureButtonRow& row, ButtonLook look);

}  // namespace wordlist
