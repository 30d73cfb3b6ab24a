#pragma once
// The window of one kind of sheet: make problems, print in three ways, copy, save, close.

#include <QDialog>
#include <array>

#include "drills/framework/windows/drill_program.h"

class QPlainTextEdit;
class QLineEdit;
class QLabel;
class QAbstractButton;

namespace drill {

// The object names of the worksheet window's controls. They are the system's own names
// (tests and tools find the controls by them), so they keep their mixed case.
namespace worksheet_controls {
inline constexpr const char* kMakeProblems = "command1";
inline constexpr const char* kPrintSheet = "Command6";
inline constexpr const char* kPrintAnswersAtBottom = "Command7";
inline constexpr const char* kPrintAnswersOnSeparateSheet = "Command5";
inline constexpr const char* kCopy = "Command2";
inline constexpr const char* kSave = "command3";
inline constexpr const char* kClose = "command4";
inline constexpr const char* kProblemText = "Text1";
inline constexpr const char* kFileNameBox = "Text2";
inline constexpr const char* kFileNameLabel = "Label6";

// The button of each print action.
constexpr const char* printButton(PrintMode mode) {
  switch (mode) {
    case PrintMode::ProblemSheet: return kPrintSheet;
    case PrintMode::AnswersAtBottom: return kPrintAnswersAtBottom;
    case PrintMode::AnswersOnSeparateSheet: return kPrintAnswersOnSeparateSheet;
  }
  return kPrintSheet;
}

// The buttons that a new window disables until a sheet has been made.
inline constexpr std::array<const char*, 5> kNeedingASheet = {kCopy, kSave, kPrintAnswersOnSeparateSheet, kPrintSheet,
                                                              kPrintAnswersAtBottom};
}  // namespace worksheet_controls

class WorksheetForm : public QDialog {
  Q_OBJECT

 public:
  WorksheetForm(const DrillProgram& program, const WorksheetWindow& window, QWidget* parent = nullptr);

  // The handlers of the controls.
  void makeProblems();
  void print(PrintMode mode);
  void copyProblemText();
  void saveProblemTextAs();

  // A control by its object name (worksheet_controls).
  QAbstractButton* button(const char* name) const;
  QPlainTextEdit* problemText() const { return problemText_; }
  QLineEdit* fileNameBox() const { return fileNameBox_; }
  QLabel* fileNameLabel() const { return fileNameLabel_; }

  // The problem file of this program's folder.
  std::filesystem::path problemFilePath() const;

 private:
  void showProblemFile();
  const DrillProgram& program_;
  const WorksheetWindow& window_;
  QPlainTextEdit* problemText_ = nullptr;
  QLineEdit* fileNameBox_ = nullptr;
  QLabel* fileNameLabel_ = nullptr;
};

}  // namespace drill
