#pragma once
// The first window of a drill program: one button per kind of sheet, each opening that
// sheet's worksheet window modally. Its load step puts back an interrupted problem file.

#include <QDialog>
#include <functional>

#include "drills/framework/windows/drill_program.h"

class QPushButton;

namespace drill {

class WorksheetForm;

class GradeMenuForm : public QDialog {
  Q_OBJECT

 public:
  // Runs the load step (the recovery and its message) before the window is shown.
  explicit GradeMenuForm(const DrillProgram& program, QWidget* parent = nullptr);

  QPushButton* menuButton(const std::string& name) const;
  // Opens the worksheet window of a button modally; returns when it is closed.
  void openWorksheetForm(int windowIndex);

  // Tests look at (and close) each worksheet window as it opens.
  static void setWorksheetOpenedHook(std::function<void(WorksheetForm&)> hook);

 protected:
  // The menu has no cancel button: Esc does not close it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const DrillProgram& program_;
};

// Starts a drill program: its grade menu, centred, until it is closed.
int runDrillProgram(int argc, char** argv, const DrillProgram& program);

}  // namespace drill
