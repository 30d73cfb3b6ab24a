/*
 * Shows a word list in a plain text box beside a narrow strip that colours the header, question
 * and answer lines. BandStrip recomputes the band positions on every paint from the text box's
 * font, viewport position, document margin and vertical scroll value, and it repaints whenever
 * that scroll value changes. BandedTextBox owns both widgets and converts between the box's own
 * line ends and file text in text() and setText().
 */
#include "wordlist/windows/banded_text.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include "platform/text/line_ends.h"
#include "wordlist/core/word_list.h"

namespace wordlist {
namespace {

// One coloured band: how many text lines it covers, its fill and label colours, and the two
// characters stacked at its middle.
struct Band {
  int lines;
  QColor colour;
  QColor labelColour;
  const char* label[2];
};
// Painted in this order from the top, each band starting where the one before ends.
const Band kBands[] = {
    {.lines = kHeaderLines, .colour = QColor(255, 255, 192), .labelColour = QColor(224, 128, 0), .label = {"設", "問"}},
    {.lines = kQuestionCount, .colour = QColor(192, 255, 192), .labelColour = QColor(0, 128, 0), .label = {"問", "題"}},
    {.lines = kQuestionCount, .colour = QColor(255, 204, 220), .labelColour = QColor(208, 64, 128), .label = {"解", "答"}},
};

// Paints the bands level with the lines of the text box, following its scrolling.
class BandStrip : public QWidget {
 public:
  BandStrip(QPlainTextEdit* text, BandLabels labels, QWidget* parent) : QWidget(parent), text_(text), labels_(labels) {
    setObjectName("bands");
    // Width 18 leaves room for the label characters; width 8 when no labels are shown.
    setFixedWidth(labels == BandLabels::Shown ? 18 : 8);
    // The bands move with the text, so scrolling has to repaint the strip.
    connect(text->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // One line height for every band works because the box is set to NoWrap, so each text line
    // takes exactly one display line.
    const double lineHeight = QFontMetricsF(text_->font()).lineSpacing();
    // The strip and the text box are siblings: both are mapped into their parent.
    const double top = text_->viewport()->mapTo(parentWidget(), QPoint(0, 0)).y() - y() +
                       text_->document()->documentMargin() -
                       text_->verticalScrollBar()->value() * lineHeight;
    // The scroll bar of a QPlainTextEdit counts lines, so the offset is its value times the line
    // height; with the viewport at y 2, a margin of 4 and three 15 px lines scrolled, the first
    // band starts at 2 + 4 − 45 = −39, partly above the strip.
    double y = top;
    for (const Band& band : kBands) {
      const QRectF area(0, y, width(), band.lines * lineHeight);
      painter.fillRect(area, band.colour);
      if (labels_ == BandLabels::Shown) {
        painter.setPen(band.labelColour);
        // The two characters stacked at the middle of the band.
        const double middle = y + band.lines * lineHeight / 2;
        // The first character sits in the line just above the middle, the second in the line just
        // below.
        painter.drawText(QRectF(0, middle - lineHeight, width(), lineHeight), Qt::AlignCenter,
                         QString::fromUtf8(band.label[0]));
        painter.drawText(QRectF(0, middle, width(), lineHeight), Qt::AlignCenter, QString::fromUtf8(band.label[1]));
      }
      // Advances by the band's full height, so the next band begins directly under it.
      y += band.lines * lineHeight;
    }
  }

 private:
  QPlainTextEdit* text_;
  BandLabels labels_;
};

}  // namespace

BandedTextBox::BandedTextBox(BandLabels labels, TextEditing editing, QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The strip is added first so it stands at the left; only the text box gets stretch, so the
  // strip keeps its fixed width.
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("Text2");
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setReadOnly(editing == TextEditing::ReadOnly);
  strip_ = new BandStrip(text_, labels, this);
  layout->addWidget(strip_);
  layout->addWidget(text_, 1);
}

std::string BandedTextBox::text() const { return plat::fileText(text_->toPlainText()); }

void BandedTextBox::setText(const std::string& text) {
  text_->setPlainText(plat::textBoxText(text));
  // Repaints the strip at once, even when the new text leaves the scroll value unchanged.
  strip_->update();
}

}  // namespace wordlist
