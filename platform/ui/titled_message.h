#pragma once
// A message box whose title is its own instead of the program's (a confirmation titled "終了").

#include <QString>

#include "platform/ui/windows.h"

namespace plat::ui {

// As showMessage, with `title` in the title bar; the program's title is unchanged afterwards.
MessageAnswer showTitledMessage(const QString& text, const QString& title, MessageButtons buttons,
                                QWidget* parent = nullptr, MessageIcon icon = MessageIcon::None);

}  // namespace plat::ui
