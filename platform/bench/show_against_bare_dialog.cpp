/*
 * Times showing a program's window against a bare copy of it. showAgainstBareDialog shows the
 * window once, describes its widget tree as Node values and lets it go. A Node holds kind,
 * geometry, state, texts, items, icons and any font or palette the window set. Each iteration then
 * times making and showing the real window, then a plain QWidget rebuilt from those Nodes with
 * stock Qt widgets, each up to its first processed events and its deletion. A widget of a class
 * the description does not know is kept as a grabbed picture when it has no children, and as a
 * plain widget holding its children otherwise.
 */
#include "platform/bench/show_against_bare_dialog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <chrono>
#include <cstring>
#include <optional>
#include <vector>

namespace plat::bench {
namespace {

// Chooses the Qt class that make() builds. Plain, Frame and GroupBox hold child Nodes, Tabs holds
// one Node per page, and Picture is a grabbed image.
enum class Kind {
  Plain, Frame, Picture, PushButton, ToolButton, RadioButton, CheckBox, Label, LineEdit, PlainText,
  List, Tree, GroupBox, ComboBox, ScrollBar, Tabs
};

// An item of a tree with what it shows.
struct TreeItem {
  QString text;
  QIcon icon;
  bool expanded = false;
  std::vector<TreeItem> children;
};

// Copies the first column's text and icon and the expanded flag, then does the same for each child
// in order.
TreeItem describeItem(const QTreeWidgetItem& item) {
  TreeItem t{.text = item.text(0), .icon = item.icon(0), .expanded = item.isExpanded(), .children = {}};
  for (int i = 0; i < item.childCount(); ++i) t.children.push_back(describeItem(*item.child(i)));
  return t;
}

// Builds the items and icons only. Expansion is left to expandAsDescribed, which runs after the
// item has been added to the tree widget.
QTreeWidgetItem* makeItem(const TreeItem& t) {
  auto* item = new QTreeWidgetItem(QStringList{t.text});
  item->setIcon(0, t.icon);
  for (const TreeItem& child : t.children) item->addChild(makeItem(child));
  return item;
}

void expandAsDescribed(QTreeWidgetItem* item, const TreeItem& t) {
  item->setExpanded(t.expanded);
  // Children are matched by index, which relies on makeItem having built them in the order they
  // were described.
  for (int i = 0; i < item->childCount(); ++i) expandAsDescribed(item->child(i), t.children[static_cast<size_t>(i)]);
}

// One widget of the window as the bare dialog remakes it.
struct Node {
  Kind kind = Kind::Plain;
  QRect geometry;
  bool hidden = false;
  bool enabled = true;
  bool filled = false;  // fills its background
  Qt::ScrollBarPolicy verticalScrollBar = Qt::ScrollBarAsNeeded;  // PlainText, List, Tree
  QString text;
  bool checkable = false, checked = false;
  std::optional<QFont> font;        // where the window set one
  std::optional<QPalette> palette;  // likewise
  QPixmap picture;                  // Label with a picture, Picture
  QIcon icon;                       // ToolButton, with its size and style
  QSize iconSize;
  Qt::ToolButtonStyle toolButtonStyle = Qt::ToolButtonIconOnly;
  QStringList items;                // ComboBox and List items, Tabs titles
  std::vector<QIcon> itemIcons;     // ComboBox and List items
  std::vector<TreeItem> treeItems;  // Tree
  Qt::Orientation orientation = Qt::Horizontal;  // ScrollBar
  int frameStyle = 0;                            // Frame
  std::vector<Node> children;       // Tabs: one page each
};

Node describe(const QWidget& w);

// Only child widgets that are not windows of their own are described. Other child objects, such as
// layouts, are skipped.
void describeChildren(const QWidget& w, Node& node) {
  for (QObject* child : w.children()) {
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) node.children.push_back(describe(*widget));
  }
}

Node describe(const QWidget& w) {
  Node n;
  n.geometry = w.geometry();
  n.hidden = w.isHidden();
  // The state relative to the parent records only the widget's own disabled flag, not one it
  // inherits from a disabled ancestor. That matches what setEnabled sets on the rebuilt widget.
  n.enabled = w.isEnabledTo(w.parentWidget());
  n.filled = w.autoFillBackground();
  if (auto* area = qobject_cast<const QAbstractScrollArea*>(&w)) n.verticalScrollBar = area->verticalScrollBarPolicy();
  if (w.testAttribute(Qt::WA_SetFont)) n.font = w.font();
  // A style sheet changes the palette without setting WA_SetPalette, so the palette is kept in
  // that case too. The style sheet itself is not copied.
  if (w.testAttribute(Qt::WA_SetPalette) || !w.styleSheet().isEmpty()) n.palette = w.palette();
  if (auto* b = qobject_cast<const QAbstractButton*>(&w)) {
    // Any other QAbstractButton subclass is remade as a push button.
    n.kind = qobject_cast<const QRadioButton*>(&w) ? Kind::RadioButton
             : qobject_cast<const QCheckBox*>(&w)  ? Kind::CheckBox
             : qobject_cast<const QToolButton*>(&w) ? Kind::ToolButton
                                                    : Kind::PushButton;
    if (auto* t = qobject_cast<const QToolButton*>(&w)) {
      n.icon = t->icon();
      n.iconSize = t->iconSize();
      n.toolButtonStyle = t->toolButtonStyle();
    }
    n.text = b->text();
    n.checkable = b->isCheckable();
    n.checked = b->isChecked();
  } else if (auto* l = qobject_cast<const QLabel*>(&w)) {
    n.kind = Kind::Label;
    n.text = l->text();
    n.picture = l->pixmap();
  } else if (auto* e = qobject_cast<const QLineEdit*>(&w)) {
    n.kind = Kind::LineEdit;
    n.text = e->text();
  } else if (auto* p = qobject_cast<const QPlainTextEdit*>(&w)) {
    n.kind = Kind::PlainText;
    n.text = p->toPlainText();
  } else if (auto* list = qobject_cast<const QListWidget*>(&w)) {
    n.kind = Kind::List;
    for (int i = 0; i < list->count(); ++i) {
      n.items << list->item(i)->text();
      n.itemIcons.push_back(list->item(i)->icon());
    }
  } else if (auto* tree = qobject_cast<const QTreeWidget*>(&w)) {
    n.kind = Kind::Tree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) n.treeItems.push_back(describeItem(*tree->topLevelItem(i)));
  } else if (auto* c = qobject_cast<const QComboBox*>(&w)) {
    n.kind = Kind::ComboBox;
    for (int i = 0; i < c->count(); ++i) {
      n.items << c->itemText(i);
      n.itemIcons.push_back(c->itemIcon(i));
    }
  } else if (auto* s = qobject_cast<const QScrollBar*>(&w)) {
    n.kind = Kind::ScrollBar;
    n.orientation = s->orientation();
  } else if (auto* t = qobject_cast<const QTabWidget*>(&w)) {
    n.kind = Kind::Tabs;
    for (int i = 0; i < t->count(); ++i) {
      n.items << t->tabText(i);
      Node page;
      describeChildren(*t->widget(i), page);
      n.children.push_back(std::move(page));
    }
  } else if (auto* g = qobject_cast<const QGroupBox*>(&w)) {
    n.kind = Kind::GroupBox;
    n.text = g->title();
    describeChildren(w, n);
  } else if (std::strcmp(w.metaObject()->className(), "QWidget") == 0 ||
             std::strcmp(w.metaObject()->className(), "QFrame") == 0) {
    n.kind = std::strcmp(w.metaObject()->className(), "QFrame") == 0 ? Kind::Frame : Kind::Plain;
    if (n.kind == Kind::Frame) n.frameStyle = static_cast<const QFrame&>(w).frameStyle();
    describeChildren(w, n);
  } else if (w.children().isEmpty()) {
    n.kind = Kind::Picture;  // a widget that paints itself: shown as what it painted
    // Grabbed after the window has been shown and its events processed, so the picture holds what
    // the widget painted. grab needs a non-const widget, hence the cast.
    n.picture = const_cast<QWidget&>(w).grab();
  } else {
    // The widget's own painting is not carried over; only its described children are.
    n.kind = Kind::Plain;  // a composite of its own: its parts
    describeChildren(w, n);
  }
  return n;
}

QWidget* make(const Node& n, QWidget* parent);

void makeChildren(const Node& n, QWidget* parent) {
  for (const Node& child : n.children) make(child, parent);
}

// Each widget is created with its parent, and that parent owns it. The state shared by all kinds
// is applied after the kind-specific part.
QWidget* make(const Node& n, QWidget* parent) {
  QWidget* w = nullptr;
  switch (n.kind) {
    case Kind::Plain: w = new QWidget(parent); makeChildren(n, w); break;
    case Kind::Frame: {
      auto* f = new QFrame(parent);
      f->setFrameStyle(n.frameStyle);
      makeChildren(n, f);
      w = f;
      break;
    }
    case Kind::Picture: {
      auto* l = new QLabel(parent);
      l->setPixmap(n.picture);
      w = l;
      break;
    }
    case Kind::ToolButton: {
      auto* t = new QToolButton(parent);
      t->setText(n.text);
      t->setIcon(n.icon);
      t->setIconSize(n.iconSize);
      t->setToolButtonStyle(n.toolButtonStyle);
      w = t;
      break;
    }
    case Kind::PushButton:
    case Kind::RadioButton:
    case Kind::CheckBox: {
      QAbstractButton* b = n.kind == Kind::PushButton    ? static_cast<QAbstractButton*>(new QPushButton(n.text, parent))
                           : n.kind == Kind::RadioButton ? static_cast<QAbstractButton*>(new QRadioButton(n.text, parent))
                                                         : static_cast<QAbstractButton*>(new QCheckBox(n.text, parent));
      // Radio buttons and check boxes are always made checkable, because setChecked has no effect
      // on a button that is not checkable. A push button is checkable only as described.
      b->setCheckable(n.checkable || n.kind != Kind::PushButton);
      b->setChecked(n.checked);
      w = b;
      break;
    }
    case Kind::Label: {
      auto* l = new QLabel(n.text, parent);
      // A label with a picture shows the picture in place of the text set above.
      if (!n.picture.isNull()) l->setPixmap(n.picture);
      w = l;
      break;
    }
    case Kind::LineEdit: w = new QLineEdit(n.text, parent); break;
    case Kind::PlainText: w = new QPlainTextEdit(n.text, parent); break;
    case Kind::List: {
      auto* l = new QListWidget(parent);
      // describe pushed one icon for each item, so the two lists have the same length and share
      // one index.
      for (qsizetype i = 0; i < n.items.size(); ++i) new QListWidgetItem(n.itemIcons[static_cast<size_t>(i)], n.items[i], l);
      w = l;
      break;
    }
    case Kind::Tree: {
      auto* t = new QTreeWidget(parent);
      t->setHeaderHidden(true);
      for (const TreeItem& item : n.treeItems) {
        QTreeWidgetItem* made = makeItem(item);
        t->addTopLevelItem(made);
        expandAsDescribed(made, item);
      }
      w = t;
      break;
    }
    case Kind::GroupBox: w = new QGroupBox(n.text, parent); makeChildren(n, w); break;
    case Kind::ComboBox: {
      auto* c = new QComboBox(parent);
      for (qsizetype i = 0; i < n.items.size(); ++i) c->addItem(n.itemIcons[static_cast<size_t>(i)], n.items[i]);
      w = c;
      break;
    }
    case Kind::ScrollBar: w = new QScrollBar(n.orientation, parent); break;
    case Kind::Tabs: {
      auto* t = new QTabWidget(parent);
      for (qsizetype i = 0; i < n.items.size(); ++i) {
        // Pages are made without a parent; addTab makes the tab widget their parent.
        auto* page = new QWidget;
        makeChildren(n.children[static_cast<size_t>(i)], page);
        t->addTab(page, n.items[i]);
      }
      w = t;
      break;
    }
  }
  if (n.font) w->setFont(*n.font);
  if (n.palette) w->setPalette(*n.palette);
  w->setAutoFillBackground(n.filled);
  w->setEnabled(n.enabled);
  // Among the kinds built, PlainText, List and Tree are scroll areas; they get the described
  // vertical scroll-bar policy.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) area->setVerticalScrollBarPolicy(n.verticalScrollBar);
  w->setGeometry(n.geometry);
  // A hidden child is hidden explicitly, so showing the dialog leaves it hidden as it was in the
  // window.
  if (n.hidden) w->hide();
  return w;
}

// The top Node stands for the window itself. Only its children, font, palette and size are carried
// onto a plain top-level QWidget.
std::unique_ptr<QWidget> makeBareDialog(const Node& window) {
  auto dialog = std::make_unique<QWidget>();
  makeChildren(window, dialog.get());
  if (window.font) dialog->setFont(*window.font);
  if (window.palette) dialog->setPalette(*window.palette);
  dialog->resize(window.geometry.size());
  return dialog;
}

// Made, shown until its first paint, and gone: the seconds it took.
double secondsToShow(const std::function<std::unique_ptr<QWidget>()>& make) {
  // The time covers making the window, showing it, the event round that paints it, its destruction
  // at the end of the block, and the event round after that.
  const auto start = std::chrono::steady_clock::now();
  {
    std::unique_ptr<QWidget> window = make();
    window->show();
    QApplication::processEvents();
  }
  QApplication::processEvents();  // the deferred deletions of the closed window
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void showAgainstBareDialog(benchmark::State& state, const WindowMaker& makeWindow) {
  Node window;
  {
    // The window is shown and its events processed before it is described, so geometries reflect
    // its layout and grabbed pictures show what it painted.
    std::unique_ptr<QWidget> shown = makeWindow();
    shown->show();
    QApplication::processEvents();
    window = describe(*shown);
  }
  // Runs the deletions left by the described window before the timing starts.
  QApplication::processEvents();
  double programSeconds = 0, bareSeconds = 0;
  for (auto _ : state) {
    // The program's window is timed first and the bare copy second; only the program's time
    // becomes the iteration's time.
    const double program = secondsToShow(makeWindow);
    const double bare = secondsToShow([&window] { return makeBareDialog(window); });
    state.SetIterationTime(program);
    programSeconds += program;
    bareSeconds += bare;
  }
  // Example: 4 iterations with 0.2 s for the program and 0.08 s bare give bare_ms 20 and vs_bare
  // 2.5. Without iterations or bare time, the counters stay unset.
  if (state.iterations() > 0 && bareSeconds > 0) {
    state.counters["bare_ms"] = 1e3 * bareSeconds / static_cast<double>(state.iterations());
    state.counters["vs_bare"] = programSeconds / bareSeconds;
  }
}

}  // namespace plat::bench
