/*
 * Builds the launcher window: a menu bar kept inside it, a client area below holding one picture
 * button per launcher table entry, and a fixed size in twips. The constructor places the window
 * from the saved position, kept on a screen, or centres it when there is none. A close by the user
 * writes the position back. startLauncher builds the window before it tests for a second copy.
 */
#include "launcher/windows/schoolmain.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "launcher/core/window_position.h"
#include "launcher/windows/pictures.h"
#include "launcher/windows/program_start.h"
#include "platform/files/file_system.h"
#include "platform/print/fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace launcher {
namespace {

using plat::ui::pixelsFromTwips;
using plat::ui::rectFromTwips;
using plat::ui::twipsFromPixels;

// The client area in twips; the fixed window adds the frame and the menu bar's height to these.
constexpr int kClientWidth = 11775;
constexpr int kClientHeight = 1230;

// The tiles of the eight buttons, left to right.
const QColor kTileColours[8] = {QColor(192, 0, 0),   QColor(0, 128, 0),   QColor(192, 64, 0),  QColor(0, 0, 192),
                                QColor(128, 0, 128), QColor(0, 128, 128), QColor(64, 96, 160), QColor(128, 96, 0)};

// The suite's picture: the caption's first character on a light violet tile, used at 32 pixels for
// the window icon and at 64 in the version box.
QIcon suitePicture(int size = 32) { return tileIcon(kLauncherCaption, QColor(128, 128, 255), size); }

// The system family that stands for `face`, at a fractional point size.
QFont fontOf(const char* face, double points, bool bold = false, bool italic = false) {
  QFont font(plat::systemFamilyFor(face));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// Screens with the primary one first: a place on no screen goes to the primary.
QList<QRect> screenRects() {
  // The loop skips the primary by pointer, so it is listed once; with no primary screen only the
  // others are listed.
  QList<QRect> rects;
  if (const QScreen* primary = QGuiApplication::primaryScreen()) rects.push_back(primary->geometry());
  for (const QScreen* s : QGuiApplication::screens())
    if (s != QGuiApplication::primaryScreen()) rects.push_back(s->geometry());
  return rects;
}

}  // namespace

SchoolMain::SchoolMain(QWidget* parent) : QWidget(parent) {
  setObjectName("schoolmain");
  setWindowTitle(kLauncherCaption);
  setWindowIcon(suitePicture());
  plat::ui::setProgramTitle(kLauncherCaption);

  auto* bar = new QMenuBar(this);
  // A non-native bar stays inside the window, so its height can be measured and the client area
  // placed below it.
  bar->setNativeMenuBar(false);
  QMenu* help = bar->addMenu("ヘルプ");
  help->setObjectName("helpdaime");
  QAction* helpme = help->addAction("ヘルプ");
  helpme->setObjectName("helpme");
  help->addSeparator()->setObjectName("sen2");
  QAction* verme = help->addAction("バージョン情報");
  verme->setObjectName("verme");
  connect(helpme, &QAction::triggered, this, &SchoolMain::openHelpPage);
  connect(verme, &QAction::triggered, this, &SchoolMain::showVersionBox);
  const int barHeight = bar->sizeHint().height();

  // The client area lies below the menu bar; the buttons are placed in it.
  auto* client = new QWidget(this);
  client->setGeometry(QRect(QPoint(0, barHeight), plat::ui::sizeFromTwips(kClientWidth, kClientHeight)));
  bar->setGeometry(0, 0, client->width(), barHeight);
  // `n` counts from 1: it gives the button's left through launchButtonLeft and its tile at n - 1,
  // so with eight tile colours the table may hold at most eight entries.
  int n = 1;
  for (const LauncherProgram& p : launcherProgramTable()) {
    const plat::ui::PictureButtonRow row{.name = p.control,
                                         .caption = p.caption,
                                         .toolTip = p.toolTip,
                                         .place = {.xTwips = launchButtonLeft(n),
                                                   .yTwips = kLaunchButtonTop,
                                                   .widthTwips = kLaunchButtonWidth,
                                                   .heightTwips = kLaunchButtonHeight}};
    QToolButton* button =
        plat::ui::addPictureButton(client, row, tileIcon(QString::fromUtf8(p.caption), kTileColours[n - 1]));
    // The lambda holds `p` by reference, so the table's storage must outlive the window.
    connect(button, &QToolButton::clicked, this, [this, &p] { launch(p); });
    ++n;
  }
  // The bar's pixel height is turned back into twips so the whole size is in one unit.
  plat::ui::makeFixedWindow(this, kClientWidth + plat::ui::kFrameWidthTwips,
                            kClientHeight + plat::ui::kFrameHeightTwips + twipsFromPixels(barHeight));

  // The saved top-left is in twips; with the outer size added, keptOnScreen can move the whole
  // window onto a screen.
  if (const auto saved = readSavedPosition(plat::programFolder())) {
    const QRect wanted(QPoint(pixelsFromTwips(saved->x()), pixelsFromTwips(saved->y())),
                       plat::ui::sizeFromTwips(plat::ui::outerSizeTwips(this).width(),
                                               plat::ui::outerSizeTwips(this).height()));
    move(keptOnScreen(wanted, screenRects()));
  } else {
    plat::ui::centreOnScreen(this);
  }
}

// A failure shows kLauncherNotFound, with this window as the message's parent.
void SchoolMain::launch(const LauncherProgram& program) {
  startTableProgram(plat::programFolder(), launchPath(program), kLauncherNotFound, this);
}

void SchoolMain::openHelpPage() {
  // The desktop's handler opens the page: no command line is built from it.
  plat::ui::openWithDesktop(QString::fromStdString((plat::programFolder() / kOnlineHelpPage).string()));
}

void SchoolMain::showVersionBox() {
  VersionBox box(this);
  box.exec();
}

void SchoolMain::closeEvent(QCloseEvent* event) {
  // Only the close box or the system menu (an event from the window system) saves the place.
  if (event->spontaneous()) {
    // Stored in twips, the unit the constructor reads back.
    writeSavedPosition(plat::programFolder(), QPoint(twipsFromPixels(x()), twipsFromPixels(y())));
  }
  // The window closes whether or not the place was written.
  event->accept();
}

// A fixed 3990 × 1920 twip client holding the suite picture, the caption, the version, a sunken
// rule and OK, centred on the screen.
VersionBox::VersionBox(QWidget* parent) : QDialog(parent) {
  setObjectName("copy");
  setWindowTitle("バージョン情報");
  setFont(fontOf("System", 13.5, true));
  plat::ui::makeFixedWindow(this, 3990 + plat::ui::kFrameWidthTwips, 1920 + plat::ui::kFrameHeightTwips);

  auto* picture = new QLabel(this);
  picture->setObjectName("Image1");
  picture->setGeometry(rectFromTwips(240, 240, 495, 495));
  picture->setScaledContents(true);
  // Painted at 64 pixels and scaled into the 495-twip square label.
  picture->setPixmap(suitePicture(64).pixmap(64, 64));

  QLabel* product = plat::ui::addLabel(this, {.name = "Label2",
                                              .caption = kLauncherCaption,
                                              .place = {.xTwips = 840, .yTwips = 120, .widthTwips = 2415, .heightTwips = 360},
                                              .colours = {.text = QColor(128, 128, 255)}});
  product->setFont(fontOf("Times New Roman", 18, false, true));
  product->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  QLabel* version = plat::ui::addLabel(this, {.name = "Label5",
                                              .caption = "Ver.6.02",
                                              .place = {.xTwips = 840, .yTwips = 480, .widthTwips = 2415, .heightTwips = 360},
                                              .colours = {.text = QColor(64, 64, 64)}});
  version->setFont(fontOf("Times New Roman", 13.5));
  version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  auto* rule = new QFrame(this);
  rule->setObjectName("Line1");
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  // Two pixels high, starting one pixel above the 1320-twip mark so that it straddles it, and
  // running from 120 to 3840 twips across.
  rule->setGeometry(pixelsFromTwips(120), pixelsFromTwips(1320) - 1, pixelsFromTwips(3840 - 120), 2);

  // OK is the window's default button (Enter presses it) and also the cancel button: Escape
  // rejects the dialog, which closes it the same way.
  QPushButton* ok = plat::ui::addPushButton(this, {.name = "Command1",
                                                   .caption = "OK",
                                                   .place = {.xTwips = 1440, .yTwips = 1440, .widthTwips = 1095, .heightTwips = 372},
                                                   .enter = plat::ui::EnterKey::PressesThisButton});
  ok->setFont(fontOf("ＭＳ Ｐゴシック", 9));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  plat::ui::centreOnScreen(this);
}

std::unique_ptr<SchoolMain> startLauncher(const plat::ui::SingleInstanceLock& lock) {
  // The window reads its place from the position files before the test for a second copy.
  auto window = std::make_unique<SchoolMain>();
  // The callback only hands over the window built above; when another copy holds the lock, the
  // window is freed unshown as this function returns.
  return plat::ui::startSingleCopy(&lock, kLauncherCaption, kLauncherAlreadyRunning, [&] { return std::move(window); });
}

}  // namespace launcher
