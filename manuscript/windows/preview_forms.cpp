/*
 * Holds the layouts of the three preview windows as constant rows measured in twips and hands one
 * out by window kind. viewOf puts every grey viewport at the same top-left corner with its own
 * size, and buttonUnder hangs the two buttons a fixed distance under that viewport, with their
 * right edges measured back from its right edge. The A4 and B4 rows share one viewport size and
 * differ only in sheet size. The B5 row has a smaller window and viewport and only a vertical
 * scroll bar.
 */
#include "manuscript/windows/preview_forms.h"

namespace manuscript {
namespace {

using plat::ui::PlaceTwips;

// The grey viewport stands at (120, 120); the two buttons under it end at its right edge.
constexpr int kViewLeftTwips = 120;
constexpr int kViewTopTwips = 120;
constexpr int kButtonWidthTwips = 1200;
constexpr int kButtonHeightTwips = 375;
constexpr int kButtonGapTwips = 120;
constexpr int kButtonsBelowViewTwips = 90;

constexpr PlaceTwips viewOf(int widthTwips, int heightTwips) {
  return {.xTwips = kViewLeftTwips, .yTwips = kViewTopTwips, .widthTwips = widthTwips, .heightTwips = heightTwips};
}

// The button whose right edge lies `rightOfViewEndTwips` left of the viewport's right edge.
constexpr PlaceTwips buttonUnder(const PlaceTwips& view, int rightOfViewEndTwips) {
  // Worked for kWideView: the right edge is 120 + 11175 = 11295. The back button, at offset 0,
  // starts at 11295 - 1200 = 10095. The print button, at offset 1320, starts at 11295 - 1320 -
  // 1200 = 8775. That leaves the 120 gap between them. Both tops are 120 + 6615 + 90 = 6825.
  return {.xTwips = view.xTwips + view.widthTwips - rightOfViewEndTwips - kButtonWidthTwips,
          .yTwips = view.yTwips + view.heightTwips + kButtonsBelowViewTwips,
          .widthTwips = kButtonWidthTwips,
          .heightTwips = kButtonHeightTwips};
}
constexpr PlaceTwips printButtonUnder(const PlaceTwips& view) {
  return buttonUnder(view, kButtonWidthTwips + kButtonGapTwips);
}
constexpr PlaceTwips backButtonUnder(const PlaceTwips& view) { return buttonUnder(view, 0); }

// A4 and B4 use the same window, so they share one viewport. The sheet size in each row is the
// drawn page, which may be larger than the viewport.
constexpr PlaceTwips kWideView = viewOf(11175, 6615);
// The B5 window is too low for a frame of 6375 and a row of buttons under it: its viewport is
// cut to leave the buttons room.
constexpr PlaceTwips kB5View = viewOf(10335, 6000);

// The button places are derived from the viewport rather than written out, so changing a viewport
// moves its buttons with it.
const plat::ui::PreviewForm kA4Form{.name = "prea4",
                                    .caption = "ﾌﾟﾚﾋﾞｭｰ(A4)",
                                    .windowWidthTwips = 11700,
                                    .windowHeightTwips = 7725,
                                    .view = kWideView,
                                    .sheetWidthTwips = 11800,
                                    .sheetHeightTwips = 16558,
                                    .printButton = printButtonUnder(kWideView),
                                    .backButton = backButtonUnder(kWideView)};
const plat::ui::PreviewForm kB4Form{.name = "preb4",
                                    .caption = "ﾌﾟﾚﾋﾞｭｰ(B4)",
                                    .windowWidthTwips = 11700,
                                    .windowHeightTwips = 7725,
                                    .view = kWideView,
                                    .sheetWidthTwips = 21200,
                                    .sheetHeightTwips = 14458,
                                    .printButton = printButtonUnder(kWideView),
                                    .backButton = backButtonUnder(kWideView)};
// The B5 sheet, 10000 twips wide, fits inside the 10335-wide viewport, so only vertical scrolling
// is offered. The buttons' bottom comes to 120 + 6000 + 90 + 375 = 6585, inside the 7065-high
// window.
const plat::ui::PreviewForm kB5Form{.name = "preb5",
                                    .caption = "ﾌﾟﾚﾋﾞｭｰ(B5)",
                                    .windowWidthTwips = 10830,
                                    .windowHeightTwips = 7065,
                                    .view = kB5View,
                                    .sheetWidthTwips = 10000,
                                    .sheetHeightTwips = 14458,
                                    .printButton = printButtonUnder(kB5View),
                                    .backButton = backButtonUnder(kB5View),
                                    .scrollBars = plat::ui::PreviewScrollBars::VerticalOnly};

}  // namespace

const plat::ui::PreviewForm& previewFormFor(PreviewWindowKind kind) {
  switch (kind) {
    case PreviewWindowKind::A4: return kA4Form;
    case PreviewWindowKind::B5: return kB5Form;
    // B4 breaks out of the switch instead of returning, so B4 and any kind value outside the
    // listed cases both reach the B4 row below.
    case PreviewWindowKind::B4: break;
  }
  return kB4Form;
}

}  // namespace manuscript
