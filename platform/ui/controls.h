#pragma once
// Pieces every window of the suite is built of, each from a row of the window's table: a
// control named and put in its place, a push button, a picture button, a label, a frame, a
// rounded box, a scroll bar echoed in a box, colours of its own, list rows one em high, the
// cancel button that Esc presses, the confirmed exit, and a dialog centred on its owner.

#include <QColor>
#include <QIcon>
#include <QStyle>
#include <QWidget>
#include <optional>
#include <span>

#include "platform/print/print_types.h"
#include "platform/ui/twips.h"

class QAbstractButton;
class QAbstractItemView;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace plat::ui {

// Names a control and puts it in its place (twips inside its parent).
template <class Widget>
Widget* placed(Widget* widget, const char* name, const PlaceTwips& place) {
  widget->setObjectName(name);
  widget->setGeometry(rectOf(place));
  return widget;
}

// Any other control of a window's table (a check box, a list, a text box), with its caption
// (none for a list or a text box) and tool tip.
struct ControlRow {
  const char* name;
  const char* caption = nullptr;
  PlaceTwips place;
  const char* toolTip = nullptr;
};

template <class Widget>
Widget* addControl(QWidget* parent, const ControlRow& row) {
  auto* control = placed(new Widget(parent), row.name, row.place);
  if constexpr (requires { control->setText(QString()); }) {
    if (row.caption) control->setText(QString::fromUtf8(row.caption));
  }
  if (row.toolTip) control->setToolTip(QString::fromUtf8(row.toolTip));
  return control;
}

// Enter and the push buttons, one rule for every window: Enter presses no push button, not even
// the one that has the focus (Space presses that), as Qt's buttons in a dialog otherwise would;
// only the one button that a dialog's row names its default is pressed by Enter, wherever the
// focus is in the dialog.
enum class EnterKey { PassesOver, PressesThisButton };

// A plain push button of a window's table.
struct PushButtonRow {
  const char* name;
  const char* caption;
  const char* toolTip = nullptr;
  PlaceTwips place;
  EnterKey enter = EnterKey::PassesOver;
};

QPushButton* addPushButton(QWidget* parent, const PushButtonRow& row);

// A picture button of a window's table: a 32 × 32 picture above its caption.
struct PictureButtonRow {
  const char* name;
  const char* caption;
  const char* toolTip;
  QStyle::StandardPixmap picture = QStyle::SP_FileIcon;
  PlaceTwips place;
};

// The button of the row in `parent`, with the row's standard picture, or with `picture`.
QToolButton* addPictureButton(QWidget* parent, const PictureButtonRow& row);
QToolButton* addPictureButton(QWidget* parent, const PictureButtonRow& row, const QIcon& picture);

// The colours of a widget that sets its own: its background, filling its whole rectangle; the
// field of a box, which the box paints itself with its frame in a shade of it, the rounded
// corners of the frame showing what lies under the box; its text (captions and typed text
// alike); or its caption alone (a box's typed text and an option's mark keep theirs).
struct WidgetColours {
  std::optional<QColor> background;
  std::optional<QColor> field;
  std::optional<QColor> text;
  std::optional<QColor> caption;
};

// A colour of the programs' tables as the windows take it.
inline QColor colourOf(plat::Rgb c) { return QColor(c.r, c.g, c.b); }

// Gives the widget those colours through its palette: the same look as a style sheet of them
// at a fraction of its cost when the window is first shown. The one way a control is coloured.
void colourWidget(QWidget* widget, const WidgetColours& colours);

// Draws the frame as a plain box line of one pixel in `colour`.
void outlineFrame(QFrame* frame, const QColor& colour);

// A label of a window's table. A place without width and height sizes the label to its
// caption (in its font and outline), its top-left corner at the place. With a background it
// is filled with that colour wherever it lies.
enum class LabelOutline { None, Box };
struct LabelRow {
  const char* name = "";
  const char* caption = "";
  PlaceTwips place;
  const char* toolTip = nullptr;
  WidgetColours colours = {};
  LabelOutline outline = LabelOutline::None;  // a box is drawn in the label's text colour
  const char* face = nullptr;                 // as the program names it; none: the window's
  double sizePt = 0;                          // 0: the window's size
};

QLabel* addLabel(QWidget* parent, const LabelRow& row);
void addLabels(QWidget* parent, std::span<const LabelRow> rows);

// A captioned frame round some controls of a window. Made before the controls inside it, it
// lies under them.
struct FrameRow {
  const char* name = "";
  const char* caption = "";
  PlaceTwips place;
};

QGroupBox* addFrame(QWidget* parent, const FrameRow& row);
void addFrames(QWidget* parent, std::span<const FrameRow> rows);

// A box with rounded corners that groups some controls: a line of one pixel in its colour,
// filled or not. Made before the controls it groups, so that it lies under them. A palette
// cannot round a box: this one piece draws itself with a style sheet, made from its colours.
struct RoundedBoxRow {
  const char* name;
  PlaceTwips place;
  QColor line;
  std::optional<QColor> fill = std::nullopt;
  int radiusPixels = 6;
};

QFrame* addRoundedBox(QWidget* parent, const RoundedBoxRow& row);

// A box of square corners: a line of one pixel in its colour, filled or not. It is put behind
// every control its parent holds, so that it can be made after the controls it groups.
struct OutlinedBoxRow {
  PlaceTwips place;
  QColor line;
  std::optional<QColor> fill = std::nullopt;
};

QFrame* addOutlinedBox(QWidget* parent, const OutlinedBoxRow& row);

// A horizontal scroll bar whose value a locked box beside it shows as decimal text.
struct EchoedBarRow {
  const char* bar;
  const char* box;
  PlaceTwips barPlace;
  PlaceTwips boxPlace;
  int minimum, maximum, start, pageStep;
  const char* boxToolTip;
  int boxMaxLength = 2;  // characters; 0: as many as the box takes
  Qt::Alignment boxAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};

struct EchoedBar {
  QScrollBar* bar;
  QLineEdit* box;
};

// The bar, then its box, of the row in `parent`.
EchoedBar addEchoedBar(QWidget* parent, const EchoedBarRow& row);

// Dotted rules are always one dot wide: while they are chosen the width bar is held at one dot
// and disabled with `alongWithBar` (its labels and box); for solid ones they are enabled again,
// the bar at the value it has.
inline constexpr int kDottedRuleWidthDots = 1;
void holdWidthForDottedRules(QScrollBar* widthBar, bool dotted, std::span<QWidget* const> alongWithBar = {});

// The rows of `list` one em of its font high (its size in points at the screen's logical dpi),
// as the classic list box has them, so that a list holds the rows its height was designed for;
// the rows of Qt's own style add a margin above and below the text.
void makeRowsOneEmHigh(QAbstractItemView* list);

// Makes `button` the window's cancel button: Esc anywhere in `window` presses it, also while
// it is hidden.
void makeCancelButton(QWidget* window, QAbstractButton* button);

// The confirmed exit of a main window: its small "end" button, shown or hidden, is the window's
// cancel button (Esc presses it, also while it is hidden), and its click asks
// kConfirmExitQuestion under kConfirmExitTitle with the question icon; Yes closes the window.
inline constexpr const char* kConfirmExitQuestion = "終了しますか？\n";
inline constexpr const char* kConfirmExitTitle = "終了";
enum class EndButton { Shown, Hidden };
struct ConfirmedExitRow {
  const char* name;
  PlaceTwips place;
  EndButton endButton;
};

QPushButton* addConfirmedExit(QWidget* window, const ConfirmedExitRow& row);

// Puts `dialog` with its centre on its owner's centre (where it stays); no owner: unmoved.
void centreOnOwner(QWidget* dialog);

}  // namespace plat::ui
