/*
 * Holds a word-list main window whose controls live in one content widget made by a factory.
 * reloadAfterNotice shows a timed wait notice, hides the window and drops the content. When the
 * notice's timer fires, the host builds the content anew, shows the window again and emits
 * reloaded. notice_ marks a reload in progress.
 */
#include "wordlist/windows/main_window_host.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace wordlist {

namespace {
constexpr int kNoticeWidthTwips = 2655;
constexpr int kNoticeHeightTwips = 615;
}  // namespace

// A top-level tool window without a frame that stays on top. Its single-shot timer is only set up
// here; whoever shows the notice starts it.
WaitNotice::WaitNotice(int milliseconds, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("matsu");
  // With this attribute, close() also deletes the notice, along with its timer and any connection
  // to it.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(plat::ui::sizeFromTwips(kNoticeWidthTwips, kNoticeHeightTwips));
  setStyleSheet("#matsu { border: 2px solid rgb(128,128,128); background: rgb(212,208,200); }");
  setAttribute(Qt::WA_StyledBackground);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(kWaitNoticeText, this);
  label->setObjectName("Label1");
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setSingleShot(true);
  timer_->setInterval(milliseconds);
  // Centring is worked out in twips on the screen's size, then turned into pixels to place the
  // window.
  const QSize screen = plat::ui::screenSizeTwips();
  const QPoint topLeft = plat::ui::centredTopLeftTwips(screen, QSize(kNoticeWidthTwips, kNoticeHeightTwips));
  move(plat::ui::pixelsFromTwips(topLeft.x()), plat::ui::pixelsFromTwips(topLeft.y()));
}

MainWindowHost::MainWindowHost(const MainWindowSpec& windowSpec, ContentFactory factory)
    : windowSpec_(windowSpec), makeContent_(std::move(factory)) {
  setObjectName(windowSpec.objectName);
  plat::ui::makeFixedWindow(this, windowSpec.outerWidthTwips, windowSpec.outerHeightTwips, windowSpec.minimiseBox);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  makeContent();
  plat::ui::centreOnScreen(this);
}

// Whatever parent the factory gave the content, the host takes it and puts it in its margin-free
// layout.
void MainWindowHost::makeContent() {
  content_ = makeContent_(*this);
  content_->setParent(this);
  layout()->addWidget(content_);
}

void MainWindowHost::reloadAfterNotice(int noticeMilliseconds) {
  // While a notice is shown, further calls do nothing, so two reloads never overlap.
  if (notice_) return;
  // The notice shows before the window goes, so that the program always has a window open.
  notice_ = new WaitNotice(noticeMilliseconds);
  notice_->show();
  hide();
  QWidget* old = content_;
  content_ = nullptr;
  layout()->removeWidget(old);
  old->hide();
  // Deleted later rather than at once, since this call can come from a handler of the old
  // content's own controls, as the panel's editor button does.
  old->deleteLater();
  connect(notice_->timer(), &QTimer::timeout, this, [this] {
    makeContent();
    plat::ui::centreOnScreen(this);
    show();
    // notice_ is cleared before the close, which deletes the notice, so notice() turns null and a
    // later reload may start again.
    WaitNotice* notice = notice_;
    notice_ = nullptr;
    notice->close();
    emit reloaded();
  });
  notice_->timer()->start();
}

}  // namespace wordlist
