#pragma once
// The buttons and frames of the word-list windows, made from the rows of their tables.

#include <QAbstractButton>
#include <QPushButton>
#include <span>

#include "platform/ui/controls.h"
#include "wordlist/windows/places.h"

namespace wordlist {

// A push button of a window's table.
struct ButtonRow {
  const char* name;
  const char* caption;
  const char* toolTip;
  PlaceTwips place;
};

// The kanji printer's windows have plain buttons, the other word-list printers picture buttons.
enum class ButtonLook { Plain, Picture };

// The row's push button in `parent`; Enter in a text box never presses it.
QPushButton* addPushButton(QWidget* parent, const ButtonRow& row);

// The row's button in the window's look: a push button, or a button with the row's picture.
QAbstractButton* addButton(QWidget* parent, const plat::ui::PictureButtonRow& row, ButtonLook look);

// A captioned frame around some controls of a window.
struct FrameRow {
  const char* caption;
  PlaceTwips place;
};

// The frames of `rows` in `parent`. Made before the controls inside them, they lie under them.
void addFrames(QWidget* parent, std::span<const FrameRow> rows);

}  // namespace wordlist
