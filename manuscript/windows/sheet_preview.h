#pragma once
// The preview windows of the manuscript sheets (prea4, preb4, preb5): the sheet drawn once at
// load by the routine that prints it, a print button that closes the window once the sheet has
// printed, and a return button.

#include <QDialog>
#include <functional>

#include "manuscript/core/sheet_dispatch.h"
#include "manuscript/core/sheet_settings.h"

namespace plat::ui {
class PagePreview;
}

namespace manuscript {

enum class ScrollBar { AsNeeded, None };

struct PreviewForm {
  PreviewWindowKind kind;
  const char* name;
  const char* caption;
  int windowWidthTwips;
  int windowHeightTwips;
  int frameWidthTwips;  // the grey frame that shows the sheet and scrolls it
  int frameHeightTwips;
  int sheetWidthTwips;  // the sheet picture
  int sheetHeightTwips;
  ScrollBar horizontalBar;
};

const PreviewForm& previewFormFor(PreviewWindowKind kind);

class SheetPreview : public QDialog {
  Q_OBJECT

 public:
  // Prints the sheet with the printer dialog over the given window; true once it printed.
  using PrintRoutine = std::function<bool(QWidget* dialogParent)>;

  SheetPreview(const PreviewForm& form, PrintRoutine print, QWidget* parent = nullptr);

  // Draws the sheet of the settings. False when the drawing failed: the message has been
  // shown and the window is closed.
  bool load(const SheetSettings& settings);

  plat::ui::PagePreview* picture() const { return picture_; }

 private:
  void print();

  const PreviewForm& form_;
  PrintRoutine print_;
  plat::ui::PagePreview* picture_;
};

}  // namespace manuscript
