#pragma once
// The suite launcher's window: eight picture buttons, each starting one generator from its
// sub-folder; the window's place is kept in two files; a help page and a version box.

#include <QDialog>
#include <QWidget>
#include <memory>

#include "launcher/core/launcher_table.h"
#include "platform/ui/process.h"

class QCloseEvent;

namespace plat::ui {
class SingleInstanceLock;
}

namespace launcher {

inline constexpr const char* kLauncherCaption = "Plovana";
inline constexpr const char* kLauncherAlreadyRunning = plat::ui::kAlreadyRunningSentence;
inline constexpr const char* kLauncherNotFound = "指定したファイルが見つかりません。";
// The help page, in the launcher's folder.
inline constexpr const char* kOnlineHelpPage = "help/index.html";

class SchoolMain : public QWidget {
  Q_OBJECT

 public:
  // The load steps: the window placed where the position files say (centred when they are
  // missing or hold no number, and kept on the screen).
  explicit SchoolMain(QWidget* parent = nullptr);

  void launch(const LauncherProgram& program);
  void openHelpPage();
  void showVersionBox();

 protected:
  // A close by the user writes the window's place; any other close writes nothing.
  void closeEvent(QCloseEvent* event) override;
};

// The version box `copy`.
class VersionBox : public QDialog {
  Q_OBJECT

 public:
  explicit VersionBox(QWidget* parent = nullptr);
};

// Start-up: the window with its place read, then the test for a second copy. Null, after
// the message, when another copy holds `lock`.
std::unique_ptr<SchoolMain> startLauncher(const plat::ui::SingleInstanceLock& lock);

}  // namespace launcher
