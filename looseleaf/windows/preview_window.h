#pragma once
// The preview window of a paper size: the sheet that the settings would print, drawn by the
// same routine as the print (without the binding shift and the punch holes) onto a sheet-sized
// picture that a scroll bar moves, a label naming the paper and the rule style, and buttons to
// print the sheet or go back.

#include <QDialog>
#include <functional>

#include "looseleaf/core/sheet.h"

namespace plat::ui {
class PagePreview;
}

namespace looseleaf {

class PreviewWindow : public QDialog {
  Q_OBJECT

 public:
  // Prints the sheet with its printer dialog over the given window; true when printed.
  using PrintAction = std::function<bool(QWidget* dialogParent)>;

  // Draws the sheet of the request's size (preb5 for B5, prea4 for A4) when it is made.
  PreviewWindow(const SheetRequest& request, PrintAction print, QWidget* parent = nullptr);

  plat::ui::PagePreview* sheetView() const { return view_; }

 private:
  PrintAction print_;
  plat::ui::PagePreview* view_;
};

// The size of the sheet picture of each preview window, in millimetres.
struct PreviewSheetMm {
  double widthMm;
  double heightMm;
};
PreviewSheetMm previewSheetSize(SheetSize size);

}  // namespace looseleaf
