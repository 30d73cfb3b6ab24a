#pragma once
// The calculation menu's window: 53 buttons in six frames, each starting one drill program
// that lies in the menu's folder, with the grade colour legend and grade strips.

#include <QWidget>
#include <memory>

#include "launcher/core/calc_menu_table.h"
#include "platform/ui/process.h"

class QPushButton;

namespace plat::ui {
class SingleInstanceLock;
}

namespace launcher {

inline constexpr const char* kCalcMenuCaption = "計算プリント自動作成　Numbrel";
inline constexpr const char* kCalcMenuAlreadyRunning = plat::ui::kAlreadyRunning;
inline constexpr const char* kCalcMenuNotFound = "指定したファイルが見つかりません";
// The menu's help file, in its folder. Only named: no command opens it.
inline constexpr const char* kCalcMenuHelpFile = "kwok.hlp";

class CalcMenuWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CalcMenuWindow(QWidget* parent = nullptr);

  QPushButton* menuButton(const char* control) const;
  void startDrillProgram(const CalcMenuButton& button);
};

// Start-up, in order: the test for a second copy (null, after the message, when another
// copy holds `lock`), the help file named, an interrupted problem file put back (with its
// message); then the window, centred.
std::unique_ptr<CalcMenuWindow> startCalcMenu(const plat::ui::SingleInstanceLock& lock);

}  // namespace launcher
