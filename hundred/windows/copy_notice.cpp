/*
 * Builds a small frameless, always-on-top tool window with the copied notice, centred over its
 * owner and closed by a single-shot timer. Because WA_DeleteOnClose is set, that close also
 * deletes it, so callers create it with new and keep no pointer. The constructor lays out the
 * label and starts the timer, and paintEvent draws the green frame with a white inner edge.
 */
#include "hundred/windows/copy_notice.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "platform/print/fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

namespace hundred {
namespace {
constexpr int kWidthTwips = 1935;
constexpr int kHeightTwips = 495;
constexpr int kFrameWidthPixels = 2;
const QColor kFrameColour(0, 192, 0);
}  // namespace

CopyNotice::CopyNotice(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("message");
  setAttribute(Qt::WA_DeleteOnClose);
  // Appearing does not take focus from the owner window.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(plat::ui::sizeFromTwips(kWidthTwips, kHeightTwips));

  QLabel* label = plat::ui::addLabel(this, {.name = "Label1",
                                            .caption = kCopiedNotice,
                                            .place = {.widthTwips = kWidthTwips, .heightTwips = kHeightTwips},
                                            .face = "ＭＳ Ｐゴシック",
                                            .sizePt = 11.25});
  label->setAlignment(Qt::AlignCenter);

  auto* timer = new QTimer(this);
  timer->setObjectName("Timer1");
  timer->setSingleShot(true);
  timer->setInterval(kCopiedNoticeMilliseconds);
  connect(timer, &QTimer::timeout, this, &QWidget::close);

  // Centred on the owner, where the window system places an owned window.
  plat::ui::centreOnOwner(this);
  show();
  // Started only after show(), so the second counts from when the notice is visible.
  timer->start();
}

void CopyNotice::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A pen is centred on its path, so a 2-pixel pen inset by 1 pixel keeps the whole stroke inside
  // the widget.
  const int inset = kFrameWidthPixels / 2;
  painter.setPen(QPen(kFrameColour, kFrameWidthPixels));
  painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
  // A light edge inside the frame along the top and the left.
  painter.setPen(QPen(Qt::white, 1));
  const int in = kFrameWidthPixels;
  // The light lines start at pixel 2, just inside the 2-pixel frame, and stop one pixel short of
  // the far frame edge.
  painter.drawLine(in, in, width() - in - 1, in);
  painter.drawLine(in, in, in, height() - in - 1);
}

}  // namespace hundred
