/*
 * Checks a program's grade menu window by building a GradeMenuForm from the program and comparing
 * its widgets with the program's menu table or with figures the test passes in. Each check builds
 * its own form. Buttons are found through menuButton by their table name, and labels by object
 * name ("Label1", "Label2", or a note's label). The drawing check puts a recording proxy style on
 * each button and grabs it offscreen, so the caption is painted. It then measures where the "(n)"
 * start lands, using the font and flags that were recorded. Places and sizes are given in twips
 * and turned into pixels with the platform's twips helpers before they are compared with widget
 * geometry.
 */
#include "drills/framework/tests/support/menu_checks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>

#include "drills/framework/windows/grade_menu_form.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace drill::checks {
namespace {

// A style that records every text it draws as an item (a button's caption), with the painter's
// font, where and how it is drawn; an empty one draws nothing.
class DrawnTextRecorder : public QProxyStyle {
 public:
  // One drawn text: the rect and alignment flags as passed to drawItemText, and the painter's font
  // at that moment, so the text's box can be measured afterwards exactly as it was laid out.
  struct Drawn {
    QRect rect;
    int flags;
    QString text;
    QFont font;
  };
  using QProxyStyle::QProxyStyle;
  // Records, then forwards to the base style, so the button still paints normally while it is
  // observed.
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole role) const override {
    // Empty texts are not recorded, so a call that draws nothing does not count against the "drawn
    // once" assertion.
    if (!text.isEmpty()) drawn.push_back({.rect = rect, .flags = flags, .text = text, .font = painter->font()});
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
  }
  // Mutable because drawItemText is const. It collects every non-empty text drawn while the
  // recorder is the button's style.
  mutable std::vector<Drawn> drawn;
};

// The two blanks a caption may trail with: the ASCII space and the ideographic space U+3000.
bool isBlank(QChar c) { return c == u' ' || c == QChar(0x3000); }

}  // namespace

// For each table button in order: its text must stay the caption; drawn offscreen, it must paint a
// prefix of the caption that leaves out only trailing blanks; and the drawn "(n)" must lie inside
// the button.
void expectMenuDrawsEveryCaptionsNumber(const DrillProgram& program) {
  GradeMenuForm menu(program);
  for (size_t n = 0; n < program.menu.buttons.size(); ++n) {
    const MenuButton& b = program.menu.buttons[n];
    SCOPED_TRACE(b.name + " " + b.caption);
    QPushButton* button = menu.menuButton(b.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), b.caption) << "the caption stays as the table has it";
    DrawnTextRecorder recorder(QStyleFactory::create(QApplication::style()->name()));
    button->setStyle(&recorder);
    // grab() renders the button into a pixmap, which runs its paint event and so calls
    // drawItemText without showing the window.
    button->grab();
    button->setStyle(nullptr);
    ASSERT_EQ(recorder.drawn.size(), 1u) << "the caption, drawn once";
    const DrawnTextRecorder::Drawn& d = recorder.drawn.front();
    const QString caption = QString::fromStdString(b.caption);
    EXPECT_TRUE(caption.startsWith(d.text)) << "drawn: " << d.text.toStdString();
    // A style may cut the caption short. Whatever was left undrawn must be blanks only: caption
    // "(1) abc  " drawn as "(1) abc" passes, while "(1) ab" fails because 'c' is not blank.
    for (qsizetype i = d.text.size(); i < caption.size(); ++i) {
      EXPECT_TRUE(isBlank(caption[i])) << "a word left out: " << caption.mid(i).toStdString();
    }
    // n counts from zero, so the first button carries "(1)".
    const QString number = QString("(%1)").arg(n + 1);
    ASSERT_TRUE(d.text.startsWith(number));
    const QFontMetrics metrics(d.font);
    // boundingRect with the recorded rect and flags gives where the text really sits inside the
    // label rect; centred text, for example, starts right of rect.left().
    const QRect textRect = metrics.boundingRect(d.rect, d.flags, d.text);
    // The number's right edge is the text's left plus the advance of "(n)" alone. It is compared
    // with the button's width because the rect is in the button's own coordinates.
    const int numberLeft = textRect.left(), numberRight = textRect.left() + metrics.horizontalAdvance(number);
    EXPECT_GE(numberLeft, d.rect.left()) << "\"" << number.toStdString() << "\" starts left of the button's label";
    EXPECT_LE(numberRight, button->width()) << "\"" << number.toStdString() << "\" ends right of the button";
  }
}

// The outer size is compared only when the test gives one.
void expectMenuWindow(const DrillProgram& program, const std::string& formName, const std::string& caption,
                      std::optional<QSize> outerTwips) {
  GradeMenuForm menu(program);
  EXPECT_EQ(menu.objectName().toStdString(), formName);
  EXPECT_EQ(menu.windowTitle().toStdString(), caption);
  if (outerTwips) {
    EXPECT_EQ(plat::ui::outerSizeTwips(&menu), *outerTwips);
  }
}

// Every button keeps its table x and y and gets the same width. The tag is left empty, so
// expectMenuButtons falls back to the menu-wide colour.
std::vector<ButtonPlace> placesInTable(const DrillProgram& program, int widthTwips) {
  std::vector<ButtonPlace> places;
  for (const MenuButton& b : program.menu.buttons) {
    places.push_back({.button = b.name, .xTwips = b.xTwips, .yTwips = b.yTwips, .widthTwips = widthTwips});
  }
  return places;
}

// Places must be as many as the buttons and in table order. The n-th "Label1" child found is
// paired with the n-th place, so the form has to create the tag labels in table order.
void expectMenuButtons(const DrillProgram& program, plat::Rgb tag, const std::vector<ButtonPlace>& places,
                       const std::string& numberEnd) {
  ASSERT_EQ(places.size(), program.menu.buttons.size());
  GradeMenuForm menu(program);
  const auto tags = menu.findChildren<QLabel*>("Label1");
  ASSERT_EQ(tags.size(), static_cast<qsizetype>(places.size()));
  for (size_t n = 0; n < places.size(); ++n) {
    const ButtonPlace& place = places[n];
    const plat::Rgb expected = place.tag.value_or(tag);
    SCOPED_TRACE(place.button);
    EXPECT_EQ(program.menu.buttons[n].name, place.button) << "button (" << n + 1 << ")";
    QPushButton* button = menu.menuButton(place.button);
    ASSERT_NE(button, nullptr);
    // Every button is 375 twips high, converted with the same helper the form is checked against.
    EXPECT_EQ(button->geometry(), plat::ui::rectFromTwips(place.xTwips, place.yTwips, place.widthTwips, 375));
    // With numberEnd "." the third button must begin "(3).".
    const QString number = QString("(%1)").arg(n + 1) + QString::fromStdString(numberEnd);
    EXPECT_TRUE(button->text().startsWith(number)) << button->text().toStdString();
    // The tag colour is read from the label's Window role, its background.
    EXPECT_EQ(tags[static_cast<qsizetype>(n)]->palette().color(QPalette::Window),
              QColor(expected.r, expected.g, expected.b));
  }
}

// Compares the form with the program's own menu table. The ASSERT stops at the first button the
// form lacks.
void expectMenuShowsItsTable(const DrillProgram& program) {
  GradeMenuForm menu(program);
  EXPECT_EQ(menu.objectName().toStdString(), program.menu.formName);
  EXPECT_EQ(menu.windowTitle().toStdString(), program.menu.caption);
  for (const MenuButton& b : program.menu.buttons) {
    ASSERT_NE(menu.menuButton(b.name), nullptr) << b.name;
    EXPECT_EQ(menu.menuButton(b.name)->text().toStdString(), b.caption) << b.name;
  }
}

// b.window indexes program.windows. at() throws on an index past the end, which fails the test.
void expectCaptions(const DrillProgram& program, const std::vector<ButtonCaptions>& captions) {
  ASSERT_EQ(program.menu.buttons.size(), captions.size());
  for (size_t n = 0; n < captions.size(); ++n) {
    const MenuButton& b = program.menu.buttons[n];
    EXPECT_EQ(b.caption, captions[n].button);
    EXPECT_EQ(program.windows.at(static_cast<size_t>(b.window)).caption, captions[n].window) << b.name;
  }
}

void expectCaptionEndings(const DrillProgram& program, const std::string& blank,
                          const std::map<std::string, size_t>& trailing, plat::Rgb tag) {
  ASSERT_EQ(program.menu.buttons.size(), trailing.size());
  for (const MenuButton& b : program.menu.buttons) {
    std::string caption = b.caption;
    size_t count = 0;
    for (; caption.ends_with(blank); ++count) caption.resize(caption.size() - blank.size());
    EXPECT_EQ(count, trailing.at(b.name)) << b.name;
    EXPECT_FALSE(caption.ends_with(" ") || caption.ends_with("　")) << b.name;
    EXPECT_EQ(b.tag, tag) << b.name;
  }
}

void expectAdvancedProblemsLabel(const DrillProgram& program, int xTwips, int yTwips) {
  GradeMenuForm menu(program);
  auto* advanced = menu.findChild<QLabel*>("Label2");
  ASSERT_NE(advanced, nullptr);
  EXPECT_EQ(advanced->text(), "　発展問題　");
  // Each coordinate is converted from twips on its own and compared with the label's position in
  // pixels.
  EXPECT_EQ(advanced->pos(), QPoint(plat::ui::pixelsFromTwips(xTwips), plat::ui::pixelsFromTwips(yTwips)));
  EXPECT_EQ(advanced->frameShape(), QFrame::Box);
}

void expectNoteBox(const DrillProgram& program, const NoteBox& note) {
  using plat::ui::pixelsFromTwips;
  GradeMenuForm menu(program);
  const auto* label = menu.findChild<QLabel*>(QString::fromStdString(note.label));
  ASSERT_NE(label, nullptr) << note.label;
  EXPECT_EQ(label->text().toStdString(), note.text);
  EXPECT_EQ(label->pos(), QPoint(pixelsFromTwips(note.labelXTwips), pixelsFromTwips(note.labelYTwips)));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_FALSE(label->autoFillBackground()) << "the window's own background";
  const QRect outline = plat::ui::rectFromTwips(note.frameXTwips, note.frameYTwips, note.frameWidthTwips, 615);
  const QRect top(pixelsFromTwips(note.frameXTwips), pixelsFromTwips(note.frameYTwips),
                  pixelsFromTwips(note.frameWidthTwips - 15), 1);
  const QRect left(pixelsFromTwips(note.frameXTwips), pixelsFromTwips(note.frameYTwips), 1, pixelsFromTwips(600));
  int outlines = 0, tops = 0, lefts = 0;
  for (const QFrame* frame : menu.findChildren<QFrame*>()) {
    const QColor line = frame->palette().color(QPalette::WindowText);
    if (frame->geometry() == outline && frame->frameShape() == QFrame::Box && line == QColor(255, 255, 255)) ++outlines;
    if (line == QColor(128, 128, 128)) {
      // A bool adds 0 or 1, so each counter counts the frames that match.
      tops += frame->frameShape() == QFrame::HLine && frame->geometry() == top;
      lefts += frame->frameShape() == QFrame::VLine && frame->geometry() == left;
    }
  }
  EXPECT_EQ(outlines, 1) << "the white outline";
  EXPECT_EQ(tops, 1) << "the grey line along the top";
  EXPECT_EQ(lefts, 1) << "the grey line along the left";
}

}  // namespace drill::checks
