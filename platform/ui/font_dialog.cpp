/*
 * Builds a font chooser that lists the system faces, four style rows, an editable size with a
 * preset list, strikethrough, underline and a palette colour list. The constructor fills every
 * control from the initial FontSpec and only then connects each control's change signal to
 * updateSample. updateSample reads choice() and redraws a small sample through PagePreview.
 * choice() is the one place where control states become a ChosenFont. The OK button is enabled
 * only while the size text passes its validator.
 */
#include "platform/ui/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/print/fonts.h"
#include "platform/ui/page_preview.h"

namespace plat::ui {
namespace {

// The style list, in its order.
struct StyleRow {
  const char* name;
  bool bold;
  bool italic;
};
// The order encodes the row index as bold*2 + italic, which the constructor relies on: bold
// without italic is row 2, and both together are row 3.
constexpr StyleRow kStyles[] = {
    {.name = "標準", .bold = false, .italic = false},
    {.name = "斜体", .bold = false, .italic = true},
    {.name = "太字", .bold = true, .italic = false},
    {.name = "太字 斜体", .bold = true, .italic = true},
};

// Picking a preset copies its text into the size field through the connection made in the
// constructor.
constexpr const char* kSizes[] = {"8", "9", "10", "10.5", "11", "12", "14", "16", "18",
                                  "20", "22", "24", "26", "28", "36", "48", "72"};

constexpr const char* kSampleText = "Aaあぁアァ亜宇";
constexpr double kSampleWidthMm = 70, kSampleHeightMm = 22;

// Six significant digits with 'g' turn 10.5 into "10.5" and 12.0 into "12", so a preset size reads
// exactly like its row in the list.
QString sizeText(double points) { return QString::number(points, 'g', 6); }

QLabel* buddyLabel(const char* text, QWidget* buddy) {
  auto* label = new QLabel(QString::fromUtf8(text));
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// Keeps the family order and puts each "@" form right after its family: {A, B} with only B writing
// Japanese gives {A, B, @B}. An empty input gives an empty list.
QStringList facesWithVerticalForms(const QStringList& families, const std::function<bool(const QString&)>& writesJapanese) {
  QStringList faces;
  for (const QString& family : families) {
    faces << family;
    if (writesJapanese(family)) faces << "@" + family;
  }
  return faces;
}

QStringList systemFontFaces() {
  QStringList families;
  // Private families never reach the list.
  for (const QString& family : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(family)) families << family;
  return facesWithVerticalForms(families, [](const QString& family) {
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
  });
}

const std::vector<NamedColour>& fontDialogColours() {
  // Each list position equals its palette index, so the constructor's setCurrentIndex(0) selects
  // palette colour 0.
  static const std::vector<NamedColour> colours{
      {0, "黒"},      {1, "紺"},  {2, "緑"},      {3, "青緑"}, {4, "栗色"},  {5, "紫"},   {6, "オリーブ"}, {7, "銀色"},
      {8, "灰色"},    {9, "青"},  {10, "ライム"}, {11, "水色"}, {12, "赤"},  {13, "赤紫"}, {14, "黄"},      {15, "白"},
  };
  return colours;
}

FontDialog::FontDialog(const FontSpec& initial, QWidget* parent) : QDialog(parent) {
  setWindowTitle("フォント");
  setObjectName("FontDialog");

  faces_ = new QListWidget;
  faces_->setObjectName("faces");
  faces_->addItems(systemFontFaces());
  styles_ = new QListWidget;
  styles_->setObjectName("styles");
  for (const StyleRow& style : kStyles) styles_->addItem(QString::fromUtf8(style.name));
  size_ = new QLineEdit;
  size_->setObjectName("size");
  // Accepts 1 to 1638 with up to two decimals. Any other text leaves hasAcceptableInput false,
  // which disables OK and stops the sample.
  size_->setValidator(new QDoubleValidator(1, 1638, 2, size_));
  sizes_ = new QListWidget;
  sizes_->setObjectName("sizes");
  for (const char* size : kSizes) sizes_->addItem(size);

  strikethrough_ = new QCheckBox("取り消し線(&K)");
  strikethrough_->setObjectName("strikethrough");
  underline_ = new QCheckBox("下線(&U)");
  underline_->setObjectName("underline");
  colours_ = new QComboBox;
  colours_->setObjectName("colours");
  for (const NamedColour& colour : fontDialogColours()) {
    const Rgb rgb = paletteColour(colour.paletteIndex);
    QPixmap swatch(16, 12);
    swatch.fill(QColor(rgb.r, rgb.g, rgb.b));
    // The palette index is stored as the item's data; choice() reads it back to get the colour.
    colours_->addItem(QIcon(swatch), QString::fromUtf8(colour.name), colour.paletteIndex);
  }

  auto* effects = new QGroupBox("文字飾り");
  auto* effectsLayout = new QGridLayout(effects);
  effectsLayout->addWidget(strikethrough_, 0, 0, 1, 2);
  effectsLayout->addWidget(underline_, 1, 0, 1, 2);
  effectsLayout->addWidget(buddyLabel("色(&C):", colours_), 2, 0);
  effectsLayout->addWidget(colours_, 3, 0, 1, 2);

  sample_ = new PagePreview;
  sample_->setObjectName("sample");
  sample_->setFrameShape(QFrame::NoFrame);
  auto* sample = new QGroupBox("サンプル");
  auto* sampleLayout = new QGridLayout(sample);
  sampleLayout->addWidget(sample_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // Kept so the size handler can enable and disable OK.
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setText("OK");
  buttons->button(QDialogButtonBox::Cancel)->setText("キャンセル");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->addWidget(buddyLabel("フォント名(&F):", faces_), 0, 0);
  layout->addWidget(buddyLabel("スタイル(&Y):", styles_), 0, 1);
  layout->addWidget(buddyLabel("サイズ(&S):", size_), 0, 2);
  layout->addWidget(faces_, 1, 0, 2, 1);
  layout->addWidget(styles_, 1, 1, 2, 1);
  layout->addWidget(size_, 1, 2);
  layout->addWidget(sizes_, 2, 2);
  layout->addWidget(effects, 3, 0);
  layout->addWidget(sample, 3, 1, 1, 2);
  layout->addWidget(buttons, 4, 0, 1, 3);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);
  layout->setColumnStretch(2, 1);

  // Initial values are set before any signal is connected, so none of these setters triggers a
  // redraw. One explicit updateSample follows once everything is in place.
  selectInitialFace(initial.name);
  // Bold and italic together give 2 + 1 = 3, the last style row.
  styles_->setCurrentRow((initial.bold ? 2 : 0) + (initial.italic ? 1 : 0));
  size_->setText(sizeText(initial.size));
  strikethrough_->setChecked(initial.strikethrough);
  underline_->setChecked(initial.underline);
  // The colour always starts at the first entry; nothing in `initial` picks it.
  colours_->setCurrentIndex(0);

  // Clicking a preset writes its text into the size field, which then raises the textChanged
  // handler below.
  connect(sizes_, &QListWidget::currentTextChanged, size_, &QLineEdit::setText);
  // Runs for typed and preset sizes alike, so OK always follows the validity of the current text.
  connect(size_, &QLineEdit::textChanged, this, [this] {
    ok_->setEnabled(size_->hasAcceptableInput());
    updateSample();
  });
  connect(faces_, &QListWidget::currentRowChanged, this, &FontDialog::updateSample);
  connect(styles_, &QListWidget::currentRowChanged, this, &FontDialog::updateSample);
  connect(strikethrough_, &QCheckBox::toggled, this, &FontDialog::updateSample);
  connect(underline_, &QCheckBox::toggled, this, &FontDialog::updateSample);
  connect(colours_, &QComboBox::currentIndexChanged, this, &FontDialog::updateSample);
  // Draws the first sample after all controls hold their initial values.
  updateSample();
}

void FontDialog::selectInitialFace(const std::string& name) {
  const QString given = QString::fromStdString(name);
  // A program's own face name ("ＭＳ 明朝", "@ＭＳゴシック") is listed as the face it prints in.
  const QString printed = (isVerticalFace(name) ? "@" : "") + systemFamilyFor(name);
  // The given name is tried first, then the printed name, both as exact matches. The first hit
  // becomes current.
  for (const QString& wanted : {given, printed}) {
    const auto found = faces_->findItems(wanted, Qt::MatchExactly);
    if (!found.isEmpty()) {
      faces_->setCurrentItem(found.front());
      return;
    }
  }
  // When neither name is listed, the first row becomes current.
  faces_->setCurrentRow(0);
}

ChosenFont FontDialog::choice() const {
  ChosenFont chosen;
  // With no current face, the name keeps ChosenFont's default.
  if (const QListWidgetItem* face = faces_->currentItem()) chosen.font.name = face->text().toStdString();
  // currentRow() is -1 when no row is current; clamping to 0 gives the plain style instead of
  // reading before the table.
  const StyleRow& style = kStyles[std::max(0, styles_->currentRow())];
  chosen.font.bold = style.bold;
  chosen.font.italic = style.italic;
  chosen.font.size = size_->text().toDouble();
  chosen.font.strikethrough = strikethrough_->isChecked();
  chosen.font.underline = underline_->isChecked();
  chosen.colour = paletteColour(colours_->currentData().toInt());
  return chosen;
}

void FontDialog::updateSample() {
  const ChosenFont chosen = choice();
  // The sample keeps its last picture while the size text is not acceptable.
  if (!size_->hasAcceptableInput()) return;
  sample_->showPage(kSampleWidthMm, kSampleHeightMm, [&](Surface& s) {
    FontSpec font = chosen.font;
    // A choice of 72 pt is drawn at 28 pt here; the choice itself keeps 72.
    font.size = std::min(font.size, 28.0);  // the sample keeps to its box
    s.setFont(font);
    s.setForeColour(chosen.colour);
    // Starts near the top-left of the 70 by 22 mm sample sheet.
    s.setCurrentX(2);
    s.setCurrentY(4);
    s.printLine(kSampleText);
  });
}

}  // namespace plat::ui
