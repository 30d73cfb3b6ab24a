/*
 * Builds the modal preview dialog for a B5 or A4 sheet. A two-row table holds each size's object
 * name, caption, client size and the twip places of the viewport, the sheet picture and both
 * buttons. form() picks the row by SheetSize, and previewSheetSize turns its picture size into
 * millimetres. The constructor fixes the window size, gives the PagePreview a callback that runs
 * drawSheet with DrawTarget::Preview, lays a coloured caption label on the picture, and wires
 * print to the stored PrintAction and back to reject. The view's drawing failures come up as a
 * message box over the dialog.
 */
#include "looseleaf/windows/preview_window.h"

#include <QLabel>
#include <QPushButton>

#include "looseleaf/core/paper_kinds.h"
#include "platform/print/fonts.h"
#include "platform/ui/page_preview.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace looseleaf {

using plat::ui::PlaceTwips;
using plat::ui::rectOf;
namespace {

// One row per paper size; every place is in twips within the dialog's client area.
struct PreviewForm {
  SheetSize size;
  const char* name;
  const char* caption;
  int clientWidthTwips;
  int clientHeightTwips;
  PlaceTwips view;  // the grey viewport with its scroll bar
  int sheetWidthTwips;
  int sheetHeightTwips;
  PlaceTwips printButton;
  PlaceTwips backButton;
};

// Both forms share one button size; only the buttons' x differs between them.
constexpr int kButtonWidthTwips = 1212;
constexpr int kButtonHeightTwips = 375;

// clang-format off
constexpr PreviewForm kForms[] = {
    {.size = SheetSize::B5, .name = "preb5", .caption = "ﾌﾟﾚﾋﾞｭｰ(B5)", .clientWidthTwips = 11460, .clientHeightTwips = 8055,
     .view = {.xTwips = 360, .yTwips = 120, .widthTwips = 10920 + 252 - 360, .heightTwips = 7095},
     .sheetWidthTwips = 10000, .sheetHeightTwips = 14458,
     .printButton = {.xTwips = 4080, .yTwips = 7440, .widthTwips = kButtonWidthTwips, .heightTwips = kButtonHeightTwips},
     .backButton = {.xTwips = 6120, .yTwips = 7440, .widthTwips = kButtonWidthTwips, .heightTwips = kButtonHeightTwips}},
    {.size = SheetSize::A4, .name = "prea4", .caption = "ﾌﾟﾚﾋﾞｭｰ(A4)", .clientWidthTwips = 11910, .clientHeightTwips = 8055,
     .view = {.xTwips = 0, .yTwips = 120, .widthTwips = 11640 + 252, .heightTwips = 7095},
     .sheetWidthTwips = 11565, .sheetHeightTwips = 16558,
     .printButton = {.xTwips = 4320, .yTwips = 7440, .widthTwips = kButtonWidthTwips, .heightTwips = kButtonHeightTwips},
     .backButton = {.xTwips = 6240, .yTwips = 7440, .widthTwips = kButtonWidthTwips, .heightTwips = kButtonHeightTwips}},
};
// clang-format on

// The caption label on the sheet near its top-left corner.
constexpr int kCaptionXTwips = 360;
// Measured from the picture widget's corner, not the dialog's, because the label is a child of
// that widget.
constexpr int kCaptionYTwips = 240;
constexpr QColor kCaptionBackground{192, 255, 255};

// Any size other than B5 gets the A4 row, so a new SheetSize value would quietly take the A4 form.
const PreviewForm& form(SheetSize size) { return size == SheetSize::B5 ? kForms[0] : kForms[1]; }

}  // namespace

// At 1440 twips an inch, the B5 picture's 10000 × 14458 twips come to about 176.4 × 255.0 mm.
PreviewSheetMm previewSheetSize(SheetSize size) {
  const PreviewForm& f = form(size);
  return {.widthMm = plat::mmFromTwips(f.sheetWidthTwips), .heightMm = plat::mmFromTwips(f.sheetHeightTwips)};
}

PreviewWindow::PreviewWindow(const SheetRequest& request, PrintAction print, QWidget* parent)
    : QDialog(parent), print_(std::move(print)) {
  const PreviewForm& f = form(request.settings.size);
  setObjectName(f.name);
  setWindowTitle(f.caption);
  // The table gives the client area, so the frame allowance is added to get the outer size.
  plat::ui::makeFixedWindow(this, f.clientWidthTwips + plat::ui::kFrameWidthTwips,
                            f.clientHeightTwips + plat::ui::kFrameHeightTwips);

  view_ = new plat::ui::PagePreview(this);
  view_->setObjectName("Picture2");
  view_->setGeometry(rectOf(f.view));
  view_->setBackgroundRole(QPalette::Dark);
  view_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the sheet moves only up and down
  // Connected before showPage, so that a failure signalled while the first page is drawn already
  // reaches the message box.
  connect(view_, &plat::ui::PagePreview::drawingFailed, this,
          [this](const QString& message) { plat::ui::showMessage(message, plat::ui::MessageButtons::Ok, this); });
  // The picture takes its size from previewSheetSize, so it matches what that function reports to
  // other callers.
  const PreviewSheetMm sheet = previewSheetSize(f.size);
  view_->showPage(sheet.widthMm, sheet.heightMm,
                  [&request](plat::Surface& surface) { drawSheet(surface, request, DrawTarget::Preview); });
  view_->widget()->setToolTip("印刷されるイメージです。");

  // Parented to the scrolled picture rather than the dialog, so the label moves with the sheet
  // when the scroll bar moves it.
  auto* caption = new QLabel(QString::fromStdString(previewCaption(request.settings)), view_->widget());
  caption->setObjectName("Label1");
  QFont captionFont(plat::systemFamilyFor("ＭＳ Ｐゴシック"));
  captionFont.setPointSize(12);
  caption->setFont(captionFont);
  caption->setFrameShape(QFrame::Box);
  caption->setAutoFillBackground(true);
  caption->setBackgroundRole(QPalette::Window);  // not the grey of the viewport it lies in
  // Only the label's own palette changes, so the viewport keeps its dark role.
  QPalette palette = caption->palette();
  palette.setColor(QPalette::Window, kCaptionBackground);
  caption->setPalette(palette);
  caption->move(plat::ui::pixelsFromTwips(kCaptionXTwips), plat::ui::pixelsFromTwips(kCaptionYTwips));
  // Runs after the text and font are set, so the boxed frame fits the caption; the position set
  // above is kept.
  caption->adjustSize();

  auto* printButton = new QPushButton("印刷(&P)", this);
  printButton->setObjectName("Command3");
  printButton->setGeometry(rectOf(f.printButton));
  printButton->setToolTip("用紙に印刷をします。");
  // Neither button is auto-default, so Enter does not start a print.
  printButton->setAutoDefault(false);
  connect(printButton, &QPushButton::clicked, this, [this] {
    // The dialog closes only when a PrintAction is set and reports a print; a cancelled printer
    // dialog leaves the preview open.
    if (print_ && print_(this)) accept();
  });
  // "戻る" is the cancel button: Esc and the close box close the window like it.
  auto* back = new QPushButton("戻る(&X)", this);
  back->setObjectName("Command1");
  back->setGeometry(rectOf(f.backButton));
  back->setToolTip("メイン画面に戻ります。");
  back->setAutoDefault(false);
  connect(back, &QPushButton::clicked, this, &QDialog::reject);

  // Runs after every control is placed, since it measures them.
  plat::ui::growToHoldControls(this);  // every control inside, with a margin

  // Centred on the main window.
  if (parent) {
    const QRect p = parent->frameGeometry();
    // Puts the dialog's centre on the parent frame's centre: a frame centred at (640, 400) and a
    // dialog 800 × 560 give a top-left of (240, 120).
    move(p.center() - QPoint(width() / 2, height() / 2));
  }
}

}  // namespace looseleaf
