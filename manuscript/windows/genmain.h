#pragma once
// The manuscript-paper generator's main window: three pages of settings (paper, cell size,
// binding, rules, fine shift, colour; the centre column's title and school name; the star
// marks), the page, preview and print buttons and the end button. Every setting lives in the
// controls; a sheet is drawn from a snapshot of them taken when it is printed or previewed.

#include <QWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "manuscript/core/sheet_settings.h"
#include "platform/print/print_job.h"
#include "platform/ui/option_group.h"
#include "platform/ui/process.h"

class QCheckBox;
class QLineEdit;
class QScrollBar;
class QTabWidget;

namespace plat::ui {
class SingleInstanceLock;
}

namespace manuscript {

class RecordEditor;

inline constexpr const char* kMainCaption = "原稿用紙自動作成  Quadrel";
inline constexpr const char* kProgramTitle = "Quadrel";
inline constexpr const char* kAlreadyRunning = plat::ui::kAlreadyRunning;

class Genmain : public QWidget {
  Q_OBJECT

 public:
  // The window in its start state; the record files lie in `folder`.
  explicit Genmain(const std::filesystem::path& folder, QWidget* parent = nullptr);
  ~Genmain() override;

  // What the controls hold now.
  SheetSettings settings() const;

  // The print button: the printer dialog, then the sheet as one job. A cancelled dialog prints
  // and says nothing, a failure says why.
  plat::PrintResult printDispatch();
  // The preview button: the preview window of the paper, shown modally.
  void showPreview();
  // The end button: asks, and on Yes closes the window, which ends the program.

 private:
  void buildBasicPage(QWidget* page);
  void buildCentrePage(QWidget* page, const std::filesystem::path& folder);
  void buildMarksPage(QWidget* page);
  void buildButtons();
  void connectHandlers();

  void paperChosen(PaperChoice paper);
  void cellSideChanged(int sideMm);
  void ruleStyleChosen(plat::LineStyle style);
  void marksSwitched(bool on);

  QTabWidget* pages_ = nullptr;
  template <class Value>
  using Options = std::unique_ptr<plat::ui::OptionGroup<Value>>;
  Options<PaperChoice> paper_;
  Options<PresetCount> preset_;
  Options<BindingShift> binding_;
  Options<plat::LineStyle> ruleStyle_;
  Options<int> colour_;  // the index into kRuleColourTable
  Options<bool> marks_;  // the star marks on or off
  QScrollBar* cellSide_ = nullptr;    // HScroll1
  QScrollBar* ruleWidth_ = nullptr;   // HScroll2
  QScrollBar* fineShift_ = nullptr;   // HScroll3
  QLineEdit* cellSideText_ = nullptr;  // Text1
  QLineEdit* fineShiftText_ = nullptr; // Text3
  QLineEdit* capacityText_ = nullptr;  // Text4
  QCheckBox* titleMark_ = nullptr;     // Check1
  QCheckBox* bodyMark_ = nullptr;      // Check2
  // The controls that the handlers enable and disable together.
  std::vector<QWidget*> cellSizeControls_;
  std::vector<QWidget*> fineShiftControls_;
  std::vector<QWidget*> ruleWidthControls_;
  std::vector<QWidget*> markPlaceControls_;
  RecordEditor* titleEditor_ = nullptr;
  RecordEditor* schoolNameEditor_ = nullptr;
};

// Start-up: null, after the message, when another copy holds `lock`; else the main window.
std::unique_ptr<Genmain> startQuadrel(const plat::ui::SingleInstanceLock& lock);

}  // namespace manuscript
