#include "looseleaf/windows/leaf_preview.h"

#include <QLabel>

#include "looseleaf/core/paper_kinds.h"
#include "platform/print/fonts.h"
#include "platform/ui/preview_dialog.h"
#include "platform/ui/twips.h"

namespace looseleaf {

using plat::ui::PlaceTwips;
using plat::ui::PreviewForm;
namespace {

constexpr int kButtonWidthTwips = 1212;
constexpr int kButtonHeightTwips = 375;
constexpr int kScrollBarWidthTwips = 252;  // the viewport reaches over the place of its bar

struct PreviewWindowRow {
  SheetSize size;
  PreviewForm form;
};

// The windows were laid out as client areas; the classic frame comes on top.
// clang-format off
constexpr PreviewWindowRow kPreviewWindows[] = {
    {.size = SheetSize::B5,
     .form = {.name = "preb5", .caption = "ﾌﾟﾚﾋﾞｭｰ(B5)",
              .windowWidthTwips = 11460 + plat::ui::kFrameWidthTwips, .windowHeightTwips = 8055 + plat::ui::kFrameHeightTwips,
              .view = {.xTwips = 360, .yTwips = 120, .widthTwips = 10920 + kScrollBarWidthTwips - 360, .heightTwips = 7095},
              .sheetWidthTwips = 10000, .sheetHeightTwips = 14458,
              .printButton = {.xTwips = 4080, .yTwips = 7440, .widthTwips = kButtonWidthTwips, .heightTwips = kButtonHeightTwips},
              .backButton = {.xTwips = 6120, .yTwips = 7440, .widthTwips = kButtonWidthTwips, .heightTwips = kButtonHeightTwips},
              .scrollBars = plat::ui::PreviewScrollBars::VerticalOnly,
              .sheetAlignment = Qt::AlignHCenter | Qt::AlignTop}},
    {.size = SheetSize::A4,
     .form = {.name = "prea4", .caption = "ﾌﾟﾚﾋﾞｭｰ(A4)",
              .windowWidthTwips = 11910 + plat::ui::kFrameWidthTwips, .windowHeightTwips = 8055 + plat::ui::kFrameHeightTwips,
              .view = {.xTwips = 0, .yTwips = 120, .widthTwips = 11640 + kScrollBarWidthTwips, .heightTwips = 7095},
              .sheetWidthTwips = 11565, .sheetHeightTwips = 16558,
              .printButton = {.xTwips = 4320, .yTwips = 7440, .widthTwips = kButtonWidthTwips, .heightTwips = kButtonHeightTwips},
              .backButton = {.xTwips = 6240, .yTwips = 7440, .widthTwips = kButtonWidthTwips, .heightTwips = kButtonHeightTwips},
              .scrollBars = plat::ui::PreviewScrollBars::VerticalOnly,
              .sheetAlignment = Qt::AlignHCenter | Qt::AlignTop}},
};
// clang-format on

const PreviewForm& previewForm(SheetSize size) {
  for (const PreviewWindowRow& row : kPreviewWindows)
    if (row.size == size) return row.form;
  return kPreviewWindows[0].form;
}

// The caption label on the sheet near its top-left corner, boxed and sized to its text.
struct CaptionLabelRow {
  const char* name;
  int xTwips;
  int yTwips;
  const char* face;
  int pointSize;
  QColor background;
};

constexpr CaptionLabelRow kCaptionLabel{.name = "Label1",
                                        .xTwips = 360,
                                        .yTwips = 240,
                                        .face = "ＭＳ Ｐゴシック",
                                        .pointSize = 12,
                                        .background = QColor(192, 255, 255)};

void addCaption(QWidget* sheet, const std::string& text) {
  auto* caption = new QLabel(QString::fromStdString(text), sheet);
  caption->setObjectName(kCaptionLabel.name);
  QFont font(plat::systemFamilyFor(kCaptionLabel.face));
  font.setPointSize(kCaptionLabel.pointSize);
  caption->setFont(font);
  caption->setFrameShape(QFrame::Box);
  caption->setAutoFillBackground(true);
  caption->setBackgroundRole(QPalette::Window);  // not the grey of the viewport it lies in
  QPalette palette = caption->palette();
  palette.setColor(QPalette::Window, kCaptionLabel.background);
  caption->setPalette(palette);
  caption->move(plat::ui::pixelsFromTwips(kCaptionLabel.xTwips), plat::ui::pixelsFromTwips(kCaptionLabel.yTwips));
  caption->adjustSize();
}

}  // namespace

void showSheetPreview(const SheetRequest& request, const plat::ui::SheetOutput& output, QWidget* parent) {
  plat::ui::showPreview(
      previewForm(request.settings.size),
      [&request](plat::Surface& surface) { drawSheet(surface, request, DrawTarget::Preview); }, output, parent,
      [&request](plat::ui::PreviewDialog& preview) { addCaption(preview.sheet(), previewCaption(request.settings)); });
}

}  // namespace looseleaf
