#pragma once
// The one start of every program of the suite: the application, the font of the controls
// that set none, the system printer, the PDF and log environment, the program's
// single-instance lock where it asks for one, then its first window until the last window
// of the program closes.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace plat::ui {
class SingleInstanceLock;
}

namespace plat {

// The font of the controls that set none.
inline constexpr const char* kControlFace = "ＭＳ Ｐゴシック";
inline constexpr int kControlPointSize = 9;

struct ProgramStart {
  // The name of the program's single-instance lock, taken before the start-up steps run;
  // empty: any number of copies may run (the drill programs).
  std::string lockName;
  // The program's start-up steps. They get the lock (null without a lock name) and look at it
  // when the program means to; they give the first window, or null to end the program.
  std::function<std::unique_ptr<QWidget>(const ui::SingleInstanceLock* lock)> firstWindow;
};

// Runs a program: returns its exit status. Uses the application when one exists already.
int runProgram(int argc, char** argv, const ProgramStart& start);

// What runProgram sets up before the program's own steps, for an application that exists:
// Qt's own texts in Japanese, the control font, the system printer as the destination of
// jobs, and absolute paths in PLOVANA_PDF_DIR and PLOVANA_PRINT_LOG.
void prepareProgram();

// Loads Qt's Japanese translation into the application once, so that its dialogs and
// buttons (the printer and font dialogs, はい/いいえ) speak Japanese. False when the
// translation is not installed: Qt's texts then stay English.
bool installJapaneseTranslation();

}  // namespace plat
