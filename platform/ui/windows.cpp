/*
 * Keeps fixed windows, their outer size in twips and their place on screen, and the program's
 * message boxes. makeFixedWindow stores the designed outer size as two window properties,
 * growToHoldControls adds to them when it enlarges the client area, and outerSizeTwips reads them
 * back for centreOnScreen. The title and the test hook are statics read by every showMessage call.
 */
#include "platform/ui/windows.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/twips.h"

namespace plat::ui {
namespace {
// Function-local statics, so the title and the hook exist on first use whatever the order of
// static initialisation.
QString& titleStore() {
  static QString title;
  return title;
}
std::function<MessageAnswer(const MessageRequest&)>& hookStore() {
  static std::function<MessageAnswer(const MessageRequest&)> hook;
  return hook;
}
constexpr const char* kOuterWidth = "plovanaOuterWidthTwips";
constexpr const char* kOuterHeight = "plovanaOuterHeightTwips";
}  // namespace

void makeFixedWindow(QWidget* window, int outerWidthTwips, int outerHeightTwips, bool minimiseBox) {
  window->setProperty(kOuterWidth, outerWidthTwips);
  window->setProperty(kOuterHeight, outerHeightTwips);
  // The client area is the outer size less the classic frame: 4890 × 3900 twips outer gives 4800 ×
  // 3600 twips, 320 × 240 pixels at 96 dpi.
  window->setFixedSize(sizeFromTwips(outerWidthTwips - kFrameWidthTwips, outerHeightTwips - kFrameHeightTwips));
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint;
  if (minimiseBox) flags |= Qt::WindowMinimizeButtonHint;
  window->setWindowFlags(flags);
}

void growToHoldControls(QWidget* window) {
  const int margin = pixelsFromTwips(kControlMarginTwips);
  const QRect controls = window->childrenRect();
  // A window without child widgets keeps both its size and its stored outer size.
  if (controls.isNull()) return;
  const QSize client = window->size();
  // childrenRect's right and bottom are the last pixels inside, hence the + 1: a control ending at
  // pixel 299 with the 4-pixel margin of 96 dpi needs a client width of 304.
  const QSize needed(std::max(client.width(), controls.right() + 1 + margin),
                     std::max(client.height(), controls.bottom() + 1 + margin));
  if (needed == client) return;
  const QSize outer = outerSizeTwips(window);
  window->setFixedSize(needed);
  // The outer size grows by the client area's growth converted back to twips, so centring still
  // uses the whole window.
  window->setProperty(kOuterWidth, outer.width() + twipsFromPixels(needed.width() - client.width()));
  window->setProperty(kOuterHeight, outer.height() + twipsFromPixels(needed.height() - client.height()));
}

QSize outerSizeTwips(const QWidget* window) {
  const QVariant w = window->property(kOuterWidth);
  const QVariant h = window->property(kOuterHeight);
  if (w.isValid() && h.isValid()) return QSize(w.toInt(), h.toInt());
  // A window that makeFixedWindow never set up is measured by its current size in pixels instead.
  return QSize(twipsFromPixels(window->width()), twipsFromPixels(window->height()));
}

QPoint centredTopLeftTwips(QSize screen, QSize window) {
  return QPoint((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
}

QSize screenSizeTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize px = screen ? screen->size() : QSize(1024, 768);
  return QSize(twipsFromPixels(px.width()), twipsFromPixels(px.height()));
}

void centreOnScreen(QWidget* window) {
  const QPoint topLeft = centredTopLeftTwips(screenSizeTwips(), outerSizeTwips(window));
  window->move(pixelsFromTwips(topLeft.x()), pixelsFromTwips(topLeft.y()));
}

void setProgramTitle(const QString& title) { titleStore() = title; }
QString programTitle() { return titleStore(); }

void setMessageHook(std::function<MessageAnswer(const MessageRequest&)> hook) { hookStore() = std::move(hook); }

MessageAnswer showMessage(const QString& text, MessageButtons buttons, QWidget* parent, MessageIcon icon) {
  const MessageRequest request{text, programTitle(), buttons, icon};
  // A set hook answers instead of any box and gets the same title the box would have shown.
  if (hookStore()) return hookStore()(request);
  QMessageBox box(icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon, request.title, text,
                  buttons == MessageButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, parent);
  const int result = box.exec();
  // An Ok box answers Ok however it was closed; a Yes/No box closed any way but Yes answers No.
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void showTimedNotice(const QString& text, int milliseconds, std::function<void()> done, QWidget* parent) {
  auto* notice = new QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  notice->setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(notice);
  layout->addWidget(new QLabel(text, notice));
  notice->adjustSize();
  notice->show();
  QTimer::singleShot(milliseconds, notice, [notice, done = std::move(done)] {
    notice->close();
    if (done) done();
  });
}

void setClipboardText(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(text);
}

QString clipboardText() { return QGuiApplication::clipboard()->text(); }

}  // namespace plat::ui
