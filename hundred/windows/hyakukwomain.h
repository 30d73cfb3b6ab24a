#pragma once
// The hundred-problem window `hyakukwomain`: the 18 generator buttons in four frames, each
// with its kind marker, the sheet's text and file path, the equals-sign check box, the paper
// options, and the print and copy buttons.

#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hundred/core/hundred_kinds.h"
#include "hundred/core/hundred_pages.h"
#include "hundred/core/hundred_print.h"
#include "platform/ui/option_group.h"
#include "platform/ui/process.h"

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace plat::ui {
class SingleInstanceLock;
}

namespace hundred {

inline constexpr const char* kMainCaption = "100問計算プリント自動作成　Centrel";
inline constexpr const char* kAlreadyRunningMessage = plat::ui::kAlreadyRunning;
inline constexpr const char* kProgramLockName = "centrel";

class HyakuKwoMain : public QWidget {
  Q_OBJECT

 public:
  explicit HyakuKwoMain(QWidget* parent = nullptr);

  // A generator button: a new sheet of the kind in "kwo.txt", shown; its marker alone set.
  void makeHundredProblems(const HundredKind& kind);
  // The copy button: the sheet's text on the clipboard, with the notice.
  void copyHundredText();
  // The print buttons.
  void printHundredSheet(HundredPrintMode mode);

  // The paper factor of the chosen paper option.
  double paperScale() const;
  // The kind markers that are set.
  std::vector<std::string> setMarkers() const;

 private:
  void addKindFrames();
  std::filesystem::path sheetPath() const;

  QPlainTextEdit* sheetText_ = nullptr;
  QLineEdit* pathBox_ = nullptr;
  QCheckBox* equalsBox_ = nullptr;
  // The kind markers, one group a frame: none set at start.
  std::vector<plat::ui::OptionGroup<const HundredKind*>> markerGroups_;
  std::optional<plat::ui::OptionGroup<PaperOption>> paper_;
  // The print and copy buttons, disabled until a sheet is made.
  std::vector<QAbstractButton*> needingASheet_;
};

// The start-up: a second copy (the lock held by another) ends with its message; a sheet left
// by an interrupted making is put back, with a message; then the window, centred.
std::unique_ptr<QWidget> startCentrel(const plat::ui::SingleInstanceLock* lock);

}  // namespace hundred
