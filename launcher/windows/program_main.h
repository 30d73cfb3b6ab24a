#pragma once
// The start of the launcher and the calculation menu: the application, the font of the
// controls that set none, the program's lock, and its window until it is closed.

#include <QApplication>

#include "platform/print/fonts.h"
#include "platform/ui/process.h"

namespace launcher {

// `start(lock)` runs the start-up steps and gives the window, or null to end the program.
template <typename Start>
int runProgram(int argc, char** argv, const char* lockName, Start start) {
  QApplication app(argc, argv);
  QFont font(plat::systemFamilyFor("ＭＳ Ｐゴシック"));
  font.setPointSize(9);
  QApplication::setFont(font);
  plat::ui::SingleInstanceLock lock(lockName);
  auto window = start(lock);
  if (!window) return 0;
  window->show();
  return app.exec();
}

}  // namespace launcher
