/*
 * Shows one manuscript sheet in a modal preview dialog whose layout comes from a constant row
 * chosen by window kind. The constructor places the picture and the print and back buttons in
 * twips, then centres the dialog on its parent. load draws the sheet from a settings snapshot; on
 * failure it reports why and rejects the dialog. The print button hands the dialog to the supplied
 * print routine and closes the preview only when that routine reports success.
 */
#include "manuscript/windows/sheet_preview.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "manuscript/windows/form_places.h"
#include "platform/print/print_types.h"
#include "platform/ui/page_preview.h"
#include "platform/ui/windows.h"

namespace manuscript {
namespace {

// The B5 window is too low for its frame and a row of buttons under it: its frame is cut to
// leave the buttons room.
constexpr std::array<PreviewForm, 3> kPreviewForms{{
    {.kind = PreviewWindowKind::A4,
     .name = "prea4",
     .caption = "ﾌﾟﾚﾋﾞｭｰ(A4)",
     .windowWidthTwips = 11700,
     .windowHeightTwips = 7725,
     .frameWidthTwips = 11175,
     .frameHeightTwips = 6615,
     .sheetWidthTwips = 11800,
     .sheetHeightTwips = 16558,
     .horizontalBar = ScrollBar::AsNeeded},
    {.kind = PreviewWindowKind::B4,
     .name = "preb4",
     .caption = "ﾌﾟﾚﾋﾞｭｰ(B4)",
     .windowWidthTwips = 11700,
     .windowHeightTwips = 7725,
     .frameWidthTwips = 11175,
     .frameHeightTwips = 6615,
     .sheetWidthTwips = 21200,
     .sheetHeightTwips = 14458,
     .horizontalBar = ScrollBar::AsNeeded},
    {.kind = PreviewWindowKind::B5,
     .name = "preb5",
     .caption = "ﾌﾟﾚﾋﾞｭｰ(B5)",
     .windowWidthTwips = 10830,
     .windowHeightTwips = 7065,
     .frameWidthTwips = 10335,
     .frameHeightTwips = 6000,
     .sheetWidthTwips = 10000,
     .sheetHeightTwips = 14458,
     .horizontalBar = ScrollBar::None},
}};

constexpr int kFrameLeftTwips = 120;
constexpr int kFrameTopTwips = 120;
constexpr int kButtonWidthTwips = 1200;
constexpr int kButtonHeightTwips = 375;

}  // namespace

// A kind missing from the table falls back to the first row, the A4 layout.
const PreviewForm& previewFormFor(PreviewWindowKind kind) {
  for (const PreviewForm& form : kPreviewForms)
    if (form.kind == kind) return form;
  return kPreviewForms.front();
}

SheetPreview::SheetPreview(const PreviewForm& form, PrintRoutine print, QWidget* parent)
    : QDialog(parent), form_(form), print_(std::move(print)) {
  setObjectName(form.name);
  setWindowTitle(QString::fromUtf8(form.caption));
  plat::ui::makeFixedWindow(this, form.windowWidthTwips, form.windowHeightTwips);

  picture_ = placed(new plat::ui::PagePreview(this), "Picture2",
                    {.xTwips = kFrameLeftTwips,
                     .yTwips = kFrameTopTwips,
                     .widthTwips = form.frameWidthTwips,
                     .heightTwips = form.frameHeightTwips});
  picture_->setBackgroundRole(QPalette::Dark);
  // The B5 sheet is narrower than its frame (10000 against 10335), so its horizontal bar is
  // switched off.
  if (form.horizontalBar == ScrollBar::None) picture_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The tool tip is set only if the preview widget has a child label with this object name.
  if (auto* sheet = picture_->findChild<QLabel*>("PreviewSheet")) sheet->setToolTip("印刷されるイメージです。");

  // For A4, the buttons' top is 120 + 6615 + 90 = 6825, and the frame's right edge is 120 + 11175
  // = 11295.
  const int buttonsTop = kFrameTopTwips + form.frameHeightTwips + 90;
  const int frameRight = kFrameLeftTwips + form.frameWidthTwips;
  // For A4, this gives 11295 - 2400 - 120 = 8775. That leaves a 120 gap before the back button at
  // 10095.
  auto* printButton = placed(new QPushButton("印刷(&P)", this), "Command3",
                             {.xTwips = frameRight - 2 * kButtonWidthTwips - 120,
                              .yTwips = buttonsTop,
                              .widthTwips = kButtonWidthTwips,
                              .heightTwips = kButtonHeightTwips});
  printButton->setToolTip("用紙に印刷をします。");
  // With auto-default off, pressing Enter inside the dialog presses neither button.
  printButton->setAutoDefault(false);
  auto* back = placed(new QPushButton("戻る(&X)", this), "Command1",
                      {.xTwips = frameRight - kButtonWidthTwips,
                       .yTwips = buttonsTop,
                       .widthTwips = kButtonWidthTwips,
                       .heightTwips = kButtonHeightTwips});
  back->setToolTip("メイン画面に戻ります。");
  back->setAutoDefault(false);
  // The return button is the cancel button: Esc rejects the dialog the same way.
  connect(back, &QPushButton::clicked, this, &QDialog::reject);
  connect(printButton, &QPushButton::clicked, this, &SheetPreview::print);

  plat::ui::growToHoldControls(this);  // every control inside, with a margin

  // Without a parent, the dialog keeps the position the window system gives it.
  if (parent) {
    const QPoint centre = parent->frameGeometry().center();
    move(centre.x() - frameGeometry().width() / 2, centre.y() - frameGeometry().height() / 2);
  }
}

bool SheetPreview::load(const SheetSettings& settings) {
  QString failure;
  // The lambda captures the local failure, so the connection lasts only for this one showPage
  // call.
  const auto connection = connect(picture_, &plat::ui::PagePreview::drawingFailed, this,
                                  [&failure](const QString& message) { failure = message; });
  const bool drawn = picture_->showPage(plat::mmFromTwips(form_.sheetWidthTwips), plat::mmFromTwips(form_.sheetHeightTwips),
                                        [&](plat::Surface& surface) { drawSheet(surface, settings); });
  disconnect(connection);
  if (drawn) return true;
  // The message is parented to the main window because this dialog is about to be rejected.
  plat::ui::showMessage(failure, plat::ui::MessageButtons::Ok, parentWidget());
  reject();
  return false;
}

void SheetPreview::print() {
  // The window stays open when the print was cancelled or failed.
  if (print_(this)) accept();
}

}  // namespace manuscript
