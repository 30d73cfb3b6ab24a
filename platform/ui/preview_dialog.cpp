/*
 * Builds a fixed-size preview window from a PreviewForm table row: a PagePreview viewport, a print
 * button and a back button. load draws the sheet once and catches the viewport's failure message
 * through a connection that lasts only for that draw. showPreview builds the window, loads it,
 * lets the caller decorate it and runs it modally. The print button prints through printWithDialog
 * and accepts the window only when the sheet was printed.
 */
#include "platform/ui/preview_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "platform/print/print_types.h"
#include "platform/ui/controls.h"
#include "platform/ui/page_preview.h"
#include "platform/ui/windows.h"

namespace plat::ui {

PreviewDialog::PreviewDialog(const PreviewForm& form, SheetOutput print, QWidget* parent)
    : QDialog(parent), form_(form), print_(std::move(print)) {
  setObjectName(form.name);
  setWindowTitle(QString::fromUtf8(form.caption));
  makeFixedWindow(this, form.windowWidthTwips, form.windowHeightTwips);

  view_ = placed(new PagePreview(this), "Picture2", form.view);
  view_->setBackgroundRole(QPalette::Dark);
  view_->setAlignment(form.sheetAlignment);
  // Only the horizontal bar is turned off; the vertical one stays as needed, as PagePreview sets
  // it.
  if (form.scrollBars == PreviewScrollBars::VerticalOnly) view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sheet()->setToolTip("印刷されるイメージです。");

  auto* printButton = addPushButton(
      this, {.name = "Command3", .caption = "印刷(&P)", .toolTip = "用紙に印刷をします。", .place = form.printButton});
  connect(printButton, &QPushButton::clicked, this, [this] {
    // The window stays open when the print was cancelled or failed.
    if (printWithDialog(print_, this).printed()) accept();
  });
  // "戻る" is the cancel button: Esc and the close box close the window like it.
  auto* back = addPushButton(
      this, {.name = "Command1", .caption = "戻る(&X)", .toolTip = "メイン画面に戻ります。", .place = form.backButton});
  connect(back, &QPushButton::clicked, this, &QDialog::reject);

  growToHoldControls(this);  // every control inside, with a margin
  centreOnOwner(this);
}

// The sheet is the label that PagePreview set as its scroll-area widget.
QWidget* PreviewDialog::sheet() const { return view_->widget(); }

bool PreviewDialog::load(const DrawRoutine& draw) {
  QString failure;
  // `failure` is captured by reference, so the connection is removed before the local goes out of
  // scope.
  const auto connection =
      connect(view_, &PagePreview::drawingFailed, this, [&failure](const QString& message) { failure = message; });
  // The sheet size is given in twips and converted to millimetres for the preview.
  const bool drawn = view_->showPage(mmFromTwips(form_.sheetWidthTwips), mmFromTwips(form_.sheetHeightTwips), draw);
  disconnect(connection);
  if (drawn) return true;
  // The message goes over the owner because this window has not been shown yet. reject() leaves
  // the dialog's result as rejected.
  showMessage(failure, MessageButtons::Ok, parentWidget());
  reject();
  return false;
}

void showPreview(const PreviewForm& form, const PreviewDialog::DrawRoutine& draw, SheetOutput print, QWidget* parent,
                 const std::function<void(PreviewDialog&)>& decorate) {
  PreviewDialog preview(form, std::move(print), parent);
  // A failed load returns before exec, so no window appears.
  if (!preview.load(draw)) return;
  // Decorating after the draw lets a program lay its own widgets over the finished sheet.
  if (decorate) decorate(preview);
  preview.exec();
}

}  // namespace plat::ui
