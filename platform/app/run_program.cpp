/*
 * Starts a program of the suite. runProgram makes a QApplication only when none exists yet and
 * runs prepareProgram's setup. It takes the single-instance lock when a lock name is given and
 * passes that lock to the start-up steps. It then shows the window those steps return and runs the
 * event loop until the program ends.
 */
#include "platform/app/run_program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <optional>

#include "platform/print/fonts.h"
#include "platform/print/printer.h"
#include "platform/print/system_printer_backend.h"
#include "platform/ui/process.h"

namespace plat {

bool installJapaneseTranslation() {
  // QPointer turns null if the application deletes the translator, so a later call loads the
  // translation again instead of using a deleted object.
  static QPointer<QTranslator> translator;  // lives as long as the application
  if (translator) return true;
  // The application is the translator's parent, so the translator is deleted with it; on a failed
  // load or install it is deleted right here.
  auto* loaded = new QTranslator(QCoreApplication::instance());
  if (!loaded->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(loaded)) {
    delete loaded;
    return false;
  }
  translator = loaded;
  return true;
}

void prepareProgram() {
  installJapaneseTranslation();
  QFont font(systemFamilyFor(kControlFace));
  font.setPointSize(kControlPointSize);
  QApplication::setFont(font);
  installSystemPrinterBackend();
  anchorOutputEnvironment();
}

int runProgram(int argc, char** argv, const ProgramStart& start) {
  std::optional<QApplication> app;
  // The optional owns the application only when this call made it, and destroys it after exec
  // returns.
  if (!QCoreApplication::instance()) app.emplace(argc, argv);
  prepareProgram();
  // Declared before the window, so the window is destroyed first and the lock is released after
  // it.
  std::unique_ptr<ui::SingleInstanceLock> lock;
  if (!start.lockName.empty()) lock = std::make_unique<ui::SingleInstanceLock>(start.lockName);
  std::unique_ptr<QWidget> window = start.firstWindow ? start.firstWindow(lock.get()) : nullptr;
  // With no window the program ends with status 0 and never enters the event loop.
  if (!window) return 0;
  window->show();
  return QApplication::exec();
}

}  // namespace plat
