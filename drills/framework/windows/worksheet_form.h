#pragma once
// The window of one kind of sheet: make problems, print in three ways, copy, save, close.

#include <QDialog>

#include "drills/framework/windows/drill_program.h"

class QPlainTextEdit;
class QLineEdit;
class QLabel;
class QAbstractButton;

namespace drill {

class WorksheetForm : public QDialog {
  Q_OBJECT

 public:
  WorksheetForm(const DrillProgram& program, const WorksheetWindow& window, QWidget* parent = nullptr);

  // The handlers of the controls.
  void makeProblems();
  void print(PrintMode mode);
  void copyProblemText();
  void saveProblemTextAs();

  QAbstractButton* button(const char* name) const;
  QPlainTextEdit* problemText() const { return text1_; }
  QLineEdit* fileNameBox() const { return text2_; }

  // The problem file of this program's folder.
  std::filesystem::path problemFilePath() const;

 private:
  void showProblemFile();
  const DrillProgram& program_;
  const WorksheetWindow& window_;
  QPlainTextEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLabel* label6_ = nullptr;
};

}  // namespace drill
