/*
 * Shows the preview window that matches a sheet's size, with the sheet drawn in preview mode and a
 * caption label laid on it. The table gives each size its layout in twips. showSheetPreview looks
 * up that row and passes plat::ui::showPreview a draw callback, the print output and a setup
 * callback that adds the caption.
 */
#include "looseleaf/windows/leaf_preview.h"

#include "looseleaf/core/paper_kinds.h"
#include "platform/tables/table_lookup.h"
#include "platform/ui/controls.h"
#include "platform/ui/preview_dialog.h"
#include "platform/ui/twips.h"

namespace looseleaf {

using plat::ui::PlaceTwips;
using plat::ui::PreviewForm;
namespace {

// Both preview windows share this button size.
constexpr int kButtonWidthTwips = 1212;
constexpr int kButtonHeightTwips = 375;
constexpr int kScrollBarWidthTwips = 252;  // the viewport reaches over the place of its bar

// Links each sheet size to its preview window; previewForm finds a row by size.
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

const PreviewForm& previewForm(SheetSize size) { return plat::rowWith(kPreviewWindows, &PreviewWindowRow::size, size).form; }

// The caption label on the sheet near its top-left corner, boxed and sized to its text; its
// caption is the paper's and the rule style's.
const plat::ui::LabelRow kCaptionLabel{.name = "Label1",
                                       .place = {.xTwips = 360, .yTwips = 240},
                                       .colours = {.background = QColor(192, 255, 255)},
                                       .outline = plat::ui::LabelOutline::Box,
                                       .face = "ＭＳ Ｐゴシック",
                                       .sizePt = 12};

// row.caption points into text's buffer, so text must stay alive while addLabel uses it.
void addCaption(QWidget* sheet, const std::string& text) {
  plat::ui::LabelRow row = kCaptionLabel;
  row.caption = text.c_str();
  plat::ui::addLabel(sheet, row);
}

}  // namespace

// Both callbacks hold request by reference, so they are valid only while the caller's request
// lives. The window is chosen by request.settings.size, either B5 or A4.
void showSheetPreview(const SheetRequest& request, const plat::ui::SheetOutput& output, QWidget* parent) {
  plat::ui::showPreview(
      previewForm(request.settings.size),
      [&request](plat::Surface& surface) { drawSheet(surface, request, DrawTarget::Preview); }, output, parent,
      [&request](plat::ui::PreviewDialog& preview) { addCaption(preview.sheet(), previewCaption(request.settings)); });
}

}  // namespace looseleaf
