#pragma once
// The preview window of a sheet: the sheet drawn once, when the window is loaded, by the
// routine that prints it, onto a picture of the sheet's size in a grey viewport whose scroll
// bars move it; a print button that prints through the window's sheet output and closes the
// window only once the sheet went through; and a return button, the window's cancel button.
// Each program gives its windows as table rows.

#include <QDialog>
#include <functional>

#include "platform/print/surface.h"
#include "platform/ui/sheet_output.h"
#include "platform/ui/twips.h"

namespace plat::ui {

class PagePreview;

enum class PreviewScrollBars { Both, VerticalOnly };

struct PreviewForm {
  const char* name;     // "preb5"
  const char* caption;  // "ﾌﾟﾚﾋﾞｭｰ(B5)"
  int windowWidthTwips;  // outer size, the classic frame included
  int windowHeightTwips;
  PlaceTwips view;  // the grey viewport that shows and scrolls the sheet
  int sheetWidthTwips;
  int sheetHeightTwips;
  PlaceTwips printButton;
  PlaceTwips backButton;
  PreviewScrollBars scrollBars = PreviewScrollBars::Both;
  // Where the sheet stands in a viewport wider than it.
  Qt::Alignment sheetAlignment = Qt::AlignLeft | Qt::AlignTop;
};

class PreviewDialog : public QDialog {
  Q_OBJECT

 public:
  using DrawRoutine = std::function<void(Surface&)>;

  PreviewDialog(const PreviewForm& form, SheetOutput print, QWidget* parent = nullptr);

  // Draws the sheet. False when the drawing failed: the message has been shown over the
  // owner and the window is closed.
  bool load(const DrawRoutine& draw);

  PagePreview* sheetView() const { return view_; }
  // The sheet picture inside the viewport, where a program may lay a label of its own.
  QWidget* sheet() const;

 private:
  PreviewForm form_;
  SheetOutput print_;
  PagePreview* view_;
};

// A preview window of `form` over `parent`, drawn by `draw` and shown modally; `decorate`
// may add to it before it shows. Nothing is shown when the drawing fails (a message says so).
void showPreview(const PreviewForm& form, const PreviewDialog::DrawRoutine& draw, SheetOutput print, QWidget* parent,
                 const std::function<void(PreviewDialog&)>& decorate = {});

}  // namespace plat::ui
