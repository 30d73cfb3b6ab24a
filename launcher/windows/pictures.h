#pragma once
// The simple pictures of the launcher: a coloured tile with one character.

#include <QColor>
#include <QIcon>
#include <QString>

namespace launcher {

// A square picture of `size` pixels: a rounded tile of `colour` with `mark` (its first
// character) in white.
QIcon tileIcon(const QString& mark, const QColor& colour, int size = 32);

}  // namespace launcher
