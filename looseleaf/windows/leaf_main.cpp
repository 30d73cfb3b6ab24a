#include "looseleaf/windows/leaf_main.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <optional>

#include "looseleaf/core/logo_file.h"
#include "looseleaf/core/paper_kinds.h"
#include "looseleaf/core/sheet.h"
#include "looseleaf/windows/preview_window.h"
#include "platform/files/file_system.h"
#include "platform/print/fonts.h"
#include "platform/print/printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/process.h"
#include "platform/ui/titled_message.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace looseleaf {

using plat::ui::PlaceTwips;
using plat::ui::rectOf;
namespace {

// The client area of the window; its frames stand in three columns.
constexpr int kClientWidthTwips = 11730;
constexpr int kClientHeightTwips = 8820;

struct FrameRow {
  const char* name;
  const char* caption;
  PlaceTwips place;
};

// clang-format off
constexpr FrameRow kFrames[] = {
    {.name = "Frame7", .caption = "用紙のサイズ", .place = {.xTwips = 240, .yTwips = 120, .widthTwips = 4815, .heightTwips = 735}},
    {.name = "Frame3", .caption = "用紙の種類", .place = {.xTwips = 240, .yTwips = 960, .widthTwips = 4815, .heightTwips = 5295}},
    {.name = "Frame6", .caption = "罫線の種類", .place = {.xTwips = 240, .yTwips = 6360, .widthTwips = 4815, .heightTwips = 1335}},
    {.name = "Frame5", .caption = "罫線の行間 / １辺の長さ", .place = {.xTwips = 240, .yTwips = 7800, .widthTwips = 4815, .heightTwips = 855}},
    {.name = "Frame2", .caption = "氏名欄の種類", .place = {.xTwips = 5280, .yTwips = 120, .widthTwips = 3975, .heightTwips = 1215}},
    {.name = "Frame1", .caption = "氏名欄の文字", .place = {.xTwips = 5280, .yTwips = 1560, .widthTwips = 3975, .heightTwips = 1575}},
    {.name = "Frame4", .caption = "氏名欄の書式", .place = {.xTwips = 5280, .yTwips = 3360, .widthTwips = 3975, .heightTwips = 855}},
    {.name = "Frame8", .caption = "印刷の位置", .place = {.xTwips = 5280, .yTwips = 4440, .widthTwips = 3975, .heightTwips = 1215}},
    {.name = "Frame10", .caption = "下端の余白", .place = {.xTwips = 5280, .yTwips = 5880, .widthTwips = 3975, .heightTwips = 735}},
    {.name = "Frame9", .caption = "罫線の色", .place = {.xTwips = 5280, .yTwips = 6840, .widthTwips = 3975, .heightTwips = 1815}},
    {.name = "Frame12", .caption = "", .place = {.xTwips = 9480, .yTwips = 120, .widthTwips = 2055, .heightTwips = 6375}},
    {.name = "Frame11", .caption = "用紙右下のロゴ", .place = {.xTwips = 9480, .yTwips = 6720, .widthTwips = 2055, .heightTwips = 1935}},
};

constexpr const char* kSolidTip = "実線で印刷します。（※印の用紙では、実線/点線の選択は無効です。）";
constexpr const char* kDottedTip = "点線で印刷します。（※印の用紙では、実線/点線の選択は無効です。）";

// The option buttons of every frame except the colours; each frame is one group. Places are
// within the frame.
struct OptionRow {
  const char* frame;
  const char* name;
  const char* caption;
  PlaceTwips place;
  const char* toolTip = nullptr;
  bool checked = false;  // the default of its group
};

constexpr OptionRow kOptions[] = {
    {.frame = "Frame7", .name = "Option12", .caption = "Ａ４用紙(&A)", .place = {.xTwips = 240, .yTwips = 300, .widthTwips = 2040, .heightTwips = 300}, .checked = true},
    {.frame = "Frame7", .name = "Option11", .caption = "Ｂ５用紙(&B)", .place = {.xTwips = 2520, .yTwips = 300, .widthTwips = 2040, .heightTwips = 300}},
    {.frame = "Frame6", .name = "Option10", .caption = "実線(&G)", .place = {.xTwips = 240, .yTwips = 270, .widthTwips = 1200, .heightTwips = 300}, .toolTip = kSolidTip, .checked = true},
    {.frame = "Frame6", .name = "Option9", .caption = "点線(&D)", .place = {.xTwips = 1560, .yTwips = 270, .widthTwips = 1200, .heightTwips = 300}, .toolTip = kDottedTip},
    {.frame = "Frame2", .name = "Option8", .caption = "四角枠(&W)", .place = {.xTwips = 240, .yTwips = 270, .widthTwips = 3500, .heightTwips = 285}, .checked = true},
    {.frame = "Frame2", .name = "Option7", .caption = "アンダーライン(&U)", .place = {.xTwips = 240, .yTwips = 570, .widthTwips = 3500, .heightTwips = 285}},
    {.frame = "Frame2", .name = "Option6", .caption = "氏名欄なし(&N)", .place = {.xTwips = 240, .yTwips = 870, .widthTwips = 3500, .heightTwips = 285}},
    {.frame = "Frame1", .name = "Option2", .caption = "年　組　氏名　/　月　日 （　　）(&J)", .place = {.xTwips = 240, .yTwips = 300, .widthTwips = 3600, .heightTwips = 330}},
    {.frame = "Frame1", .name = "Option3", .caption = "年　組　名前　/　月　日 （　　）(&K)", .place = {.xTwips = 240, .yTwips = 700, .widthTwips = 3600, .heightTwips = 330}, .checked = true},
    {.frame = "Frame1", .name = "Option1", .caption = "ねん　くみ　なまえ　/　がつ　にち(&T)", .place = {.xTwips = 240, .yTwips = 1100, .widthTwips = 3600, .heightTwips = 330}},
    {.frame = "Frame4", .name = "Option4", .caption = "横書き(&Y)", .place = {.xTwips = 240, .yTwips = 330, .widthTwips = 1600, .heightTwips = 300}, .checked = true},
    {.frame = "Frame4", .name = "Option5", .caption = "縦書き(&Z)", .place = {.xTwips = 2000, .yTwips = 330, .widthTwips = 1600, .heightTwips = 300}},
    {.frame = "Frame8", .name = "Option13", .caption = "標準 / 中央(&C)", .place = {.xTwips = 240, .yTwips = 270, .widthTwips = 3500, .heightTwips = 285}, .checked = true},
    {.frame = "Frame8", .name = "Option14", .caption = "左綴じ / 右寄り(&L）", .place = {.xTwips = 240, .yTwips = 570, .widthTwips = 3500, .heightTwips = 285}},
    {.frame = "Frame8", .name = "Option15", .caption = "右綴じ / 左寄り(&R）", .place = {.xTwips = 240, .yTwips = 870, .widthTwips = 3500, .heightTwips = 285}},
};

// The four picture buttons of Frame12, from the top.
struct PictureButtonRow {
  const char* name;
  const char* caption;
  const char* toolTip;
  QStyle::StandardPixmap icon;
  int yTwips;
};

constexpr PictureButtonRow kPictureButtons[] = {
    {.name = "Command5", .caption = "定型原稿(&I)", .toolTip = "定型原稿用紙の画面に移ります。", .icon = QStyle::SP_FileDialogListView, .yTwips = 300},
    {.name = "Command3", .caption = "ﾌｫﾝﾄ(&O)", .toolTip = "氏名欄の文字のフォントの変更をします。", .icon = QStyle::SP_FileDialogDetailedView, .yTwips = 1800},
    {.name = "Command2", .caption = "ﾌﾟﾚﾋﾞｭｰ(&V)", .toolTip = "印刷のイメージを表示します。", .icon = QStyle::SP_FileDialogContentsView, .yTwips = 3300},
    {.name = "insatsu", .caption = "印刷(&P)", .toolTip = "用紙に印刷をします。", .icon = QStyle::SP_FileIcon, .yTwips = 4800},
};
constexpr int kPictureButtonXTwips = 240;
constexpr int kPictureButtonWidthTwips = 1575;
constexpr int kPictureButtonHeightTwips = 1095;

// A plain label of a frame.
struct LabelRow {
  const char* frame;
  const char* name;
  const char* text;
  PlaceTwips place;
};

constexpr LabelRow kLabels[] = {
    {.frame = "Frame6", .name = "Label4", .text = "※印の用紙では，実線/点線の選択は無効です。", .place = {.xTwips = 240, .yTwips = 590, .widthTwips = 4400, .heightTwips = 240}},
    {.frame = "Frame6", .name = "Label1", .text = "太さ", .place = {.xTwips = 240, .yTwips = 930, .widthTwips = 480, .heightTwips = 240}},
    {.frame = "Frame6", .name = "Label2", .text = "細線", .place = {.xTwips = 720, .yTwips = 930, .widthTwips = 480, .heightTwips = 240}},
    {.frame = "Frame6", .name = "Label3", .text = "太線", .place = {.xTwips = 3660, .yTwips = 930, .widthTwips = 480, .heightTwips = 240}},
    {.frame = "Frame5", .name = "Label5", .text = "行間 / １辺", .place = {.xTwips = 240, .yTwips = 390, .widthTwips = 1080, .heightTwips = 240}},
    {.frame = "Frame5", .name = "Label6", .text = "mm", .place = {.xTwips = 4380, .yTwips = 390, .widthTwips = 360, .heightTwips = 240}},
    {.frame = "Frame11", .name = "Label7", .text = "全角8，半角16文字", .place = {.xTwips = 120, .yTwips = 690, .widthTwips = 1815, .heightTwips = 240}},
    {.frame = "Frame11", .name = "Label8", .text = "程度まで。", .place = {.xTwips = 120, .yTwips = 930, .widthTwips = 1815, .heightTwips = 240}},
};
// clang-format on

constexpr PlaceTwips kPaperListPlace{.xTwips = 360, .yTwips = 1200, .widthTwips = 4575, .heightTwips = 4905};
// A scroll bar whose value a locked box beside it shows.
struct EchoedBarRow {
  const char* frame;
  const char* bar;
  const char* box;
  PlaceTwips barPlace;
  PlaceTwips boxPlace;
  int minimum, maximum, start, pageStep;
  const char* boxToolTip;
};

// clang-format off
constexpr EchoedBarRow kEchoedBars[] = {
    {.frame = "Frame6", .bar = "HScroll2", .box = "Text2",
     .barPlace = {.xTwips = 1200, .yTwips = 920, .widthTwips = 2400, .heightTwips = 255},
     .boxPlace = {.xTwips = 4140, .yTwips = 890, .widthTwips = 480, .heightTwips = 300},
     .minimum = kMinRuleWidthDots, .maximum = kMaxRuleWidthDots, .start = 1, .pageStep = 1,
     .boxToolTip = "右のスクロールバーを動かして入力して下さい。"},
    {.frame = "Frame5", .bar = "HScroll1", .box = "Text1",
     .barPlace = {.xTwips = 1380, .yTwips = 380, .widthTwips = 2400, .heightTwips = 255},
     .boxPlace = {.xTwips = 3840, .yTwips = 350, .widthTwips = 480, .heightTwips = 300},
     .minimum = kMinPitchMm, .maximum = kMaxPitchMm, .start = 10, .pageStep = 5,
     .boxToolTip = "左のスクロールバーを動かして入力して下さい。"},
};
// clang-format on
constexpr int kEchoBoxMaxLength = 2;

constexpr PlaceTwips kWideMarginPlace{.xTwips = 240, .yTwips = 330, .widthTwips = 3600, .heightTwips = 300};
constexpr PlaceTwips kRulesOnlyPlace{.xTwips = 240, .yTwips = 1260, .widthTwips = 3600, .heightTwips = 300};
constexpr PlaceTwips kLogoBoxPlace{.xTwips = 120, .yTwips = 330, .widthTwips = 1815, .heightTwips = 330};
constexpr PlaceTwips kLogoSavePlace{.xTwips = 120, .yTwips = 1320, .widthTwips = 1815, .heightTwips = 420};
constexpr PlaceTwips kEndButtonPlace{.xTwips = 8400, .yTwips = 360, .widthTwips = 495, .heightTwips = 255};
// The colour options: two rows of four.
constexpr int kColourXTwips = 240;
constexpr int kColourStepTwips = 900;
constexpr int kColourRowYTwips[] = {330, 750};
constexpr int kColourWidthTwips = 840;
constexpr int kColourHeightTwips = 330;
constexpr QColor kLogoNoteColour{128, 128, 255};

void addEchoedBar(QWidget* frame, const EchoedBarRow& row) {
  auto* bar = new QScrollBar(Qt::Horizontal, frame);
  bar->setObjectName(row.bar);
  bar->setGeometry(rectOf(row.barPlace));
  bar->setRange(row.minimum, row.maximum);
  bar->setSingleStep(1);
  bar->setPageStep(row.pageStep);
  bar->setValue(row.start);
  auto* box = new QLineEdit(frame);
  box->setObjectName(row.box);
  box->setGeometry(rectOf(row.boxPlace));
  box->setReadOnly(true);
  box->setMaxLength(kEchoBoxMaxLength);
  box->setToolTip(row.boxToolTip);
  box->setText(QString::number(bar->value()));
  QObject::connect(bar, &QScrollBar::valueChanged, box, [box](int v) { box->setText(QString::number(v)); });
}

QGroupBox* frame(const QWidget* window, const char* name) { return window->findChild<QGroupBox*>(name); }

template <typename T>
T* child(const QWidget* window, const char* name) {
  return window->findChild<T*>(name);
}

bool checked(const QWidget* window, const char* name) { return child<QAbstractButton>(window, name)->isChecked(); }

// Clears a group of option buttons so that none is chosen.
void clearOptions(const QWidget* window, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    auto* option = child<QRadioButton>(window, name);
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
  }
}

}  // namespace

LeafMain::LeafMain(QWidget* parent) : QWidget(parent) {
  setObjectName("leafmain");
  setWindowTitle(kMainCaption);
  plat::ui::setProgramTitle(kMainCaption);
  plat::ui::makeFixedWindow(this, kClientWidthTwips + plat::ui::kFrameWidthTwips,
                            kClientHeightTwips + plat::ui::kFrameHeightTwips);

  // The hidden cancel button: only Esc reaches it.
  auto* end = new QPushButton("end", this);
  end->setObjectName("Command4");
  end->setGeometry(rectOf(kEndButtonPlace));
  end->hide();
  connect(end, &QPushButton::clicked, this, &LeafMain::confirmExit);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, end, &QPushButton::click);

  for (const FrameRow& row : kFrames) {
    auto* box = new QGroupBox(row.caption, this);
    box->setObjectName(row.name);
    box->setGeometry(rectOf(row.place));
  }
  for (const OptionRow& row : kOptions) {
    auto* option = new QRadioButton(row.caption, frame(this, row.frame));
    option->setObjectName(row.name);
    option->setGeometry(rectOf(row.place));
    if (row.toolTip) option->setToolTip(row.toolTip);
    option->setChecked(row.checked);
  }
  int n = 0;
  for (const RuleColourRow& row : ruleColourTable()) {
    auto* option = new QRadioButton(row.caption, frame(this, "Frame9"));
    option->setObjectName(row.control);
    option->setGeometry(rectOf({.xTwips = kColourXTwips + (n % 4) * kColourStepTwips,
                                .yTwips = kColourRowYTwips[n / 4],
                                .widthTwips = kColourWidthTwips,
                                .heightTwips = kColourHeightTwips}));
    // The square of the caption shows the colour.
    const plat::Rgb c = plat::paletteColour(row.paletteIndex);
    QPalette palette = option->palette();
    palette.setColor(QPalette::WindowText, QColor(c.r, c.g, c.b));
    palette.setColor(QPalette::ButtonText, QColor(c.r, c.g, c.b));
    option->setPalette(palette);
    option->setChecked(n == 0);
    ++n;
  }
  for (const LabelRow& row : kLabels) {
    auto* label = new QLabel(row.text, frame(this, row.frame));
    label->setObjectName(row.name);
    label->setGeometry(rectOf(row.place));
  }
  for (const char* note : {"Label7", "Label8"}) {
    QLabel* label = child<QLabel>(this, note);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLogoNoteColour);
    label->setPalette(palette);
  }

  auto* papers = new QListWidget(this);
  papers->setObjectName("youshi");
  papers->setGeometry(rectOf(kPaperListPlace));
  papers->setToolTip("用紙を選択して下さい。");
  QFont listFont(plat::systemFamilyFor("ＭＳ ゴシック"));
  listFont.setPointSizeF(9.75);
  papers->setFont(listFont);
  for (const PaperKind& kind : paperKindTable()) papers->addItem(kind.listText);
  papers->setCurrentRow(0);
  papers->raise();  // the list lies over its frame

  for (const EchoedBarRow& row : kEchoedBars) addEchoedBar(frame(this, row.frame), row);

  auto* wideMargin = new QCheckBox("下端の余白を広くする(&X)", frame(this, "Frame10"));
  wideMargin->setObjectName("Check1");
  wideMargin->setGeometry(rectOf(kWideMarginPlace));
  wideMargin->setToolTip(
      "下端の余白が少ないために最後まで印刷されない時はチェックをして下さい。（余白が１０mm増えます。）");
  auto* rulesOnly = new QCheckBox("罫線のみ変更(&9)", frame(this, "Frame9"));
  rulesOnly->setObjectName("Check2");
  rulesOnly->setGeometry(rectOf(kRulesOnlyPlace));

  auto* logo = new QLineEdit(frame(this, "Frame11"));
  logo->setObjectName("Text3");
  logo->setGeometry(rectOf(kLogoBoxPlace));
  logo->setMaxLength(kLogoMaxLength);
  logo->setToolTip("ここに記入した文字が、用紙の右下のロゴに反映されます。");
  logo->setText(QString::fromStdString(readLogoText(plat::programFolder())));
  auto* save = new QPushButton("保存(&S)", frame(this, "Frame11"));
  save->setObjectName("Command6");
  save->setGeometry(rectOf(kLogoSavePlace));
  save->setToolTip("左のボックスに入力したロゴ文字を保存します。");
  connect(save, &QPushButton::clicked, this, &LeafMain::saveLogo);

  for (const PictureButtonRow& row : kPictureButtons) {
    auto* button = new QToolButton(frame(this, "Frame12"));
    button->setObjectName(row.name);
    button->setText(row.caption);
    button->setToolTip(row.toolTip);
    button->setIcon(style()->standardIcon(row.icon));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setGeometry(rectOf({.xTwips = kPictureButtonXTwips,
                                .yTwips = row.yTwips,
                                .widthTwips = kPictureButtonWidthTwips,
                                .heightTwips = kPictureButtonHeightTwips}));
  }
  connect(child<QToolButton>(this, "Command5"), &QToolButton::clicked, this, &LeafMain::showFixedManuscript);
  connect(child<QToolButton>(this, "Command3"), &QToolButton::clicked, this, &LeafMain::chooseFont);
  connect(child<QToolButton>(this, "Command2"), &QToolButton::clicked, this, &LeafMain::showPreview);
  connect(child<QToolButton>(this, "insatsu"), &QToolButton::clicked, this, [this] { printSheet(this); });

  for (const char* name : {"Option8", "Option7", "Option6"})
    connect(child<QRadioButton>(this, name), &QRadioButton::toggled, this, [this](bool on) {
      if (on) applyNameFieldKind();
    });
  for (const char* name : {"Option9", "Option10"})
    connect(child<QRadioButton>(this, name), &QRadioButton::toggled, this, [this](bool on) {
      if (on) applyRuleStyle();
    });

  plat::ui::growToHoldControls(this);  // every control inside, with a margin
  plat::ui::centreOnScreen(this);
}

LeafSettings LeafMain::settings() const {
  LeafSettings s;
  s.size = checked(this, "Option11") ? SheetSize::B5 : SheetSize::A4;
  s.paperType = child<QListWidget>(this, "youshi")->currentRow() + 1;
  s.ruleStyle = checked(this, "Option9") ? RuleStyle::Dotted : RuleStyle::Solid;
  s.ruleWidthDots = child<QScrollBar>(this, "HScroll2")->value();
  s.pitchMm = child<QLineEdit>(this, "Text1")->text().toInt();
  s.nameField = checked(this, "Option8")   ? NameFieldKind::Box
                : checked(this, "Option7") ? NameFieldKind::Underline
                                           : NameFieldKind::None;
  s.labelSet = checked(this, "Option1")   ? std::optional(NameLabelSet::Hiragana)
               : checked(this, "Option2") ? std::optional(NameLabelSet::FullName)
               : checked(this, "Option3") ? std::optional(NameLabelSet::Name)
                                          : std::nullopt;
  s.direction = checked(this, "Option5") ? NameDirection::Vertical : NameDirection::Horizontal;
  s.binding = Binding::Standard;
  for (const BindingRow& row : bindingTable())
    if (checked(this, row.control)) s.binding = row.binding;
  s.wideBottomMargin = checked(this, "Check1");
  for (size_t i = 0; i < ruleColourTable().size(); ++i)
    if (checked(this, ruleColourTable()[i].control)) s.colourOption = static_cast<int>(i);
  s.colourRulesOnly = checked(this, "Check2");
  s.logoText = child<QLineEdit>(this, "Text3")->text().toStdString();
  return s;
}

void LeafMain::applyNameFieldKind() {
  QGroupBox* labels = frame(this, "Frame1");
  QGroupBox* direction = frame(this, "Frame4");
  if (checked(this, "Option8")) {
    labels->setEnabled(true);
    direction->setEnabled(true);
    child<QRadioButton>(this, "Option3")->setChecked(true);
  } else if (checked(this, "Option7")) {
    labels->setEnabled(true);
    direction->setEnabled(false);
    child<QRadioButton>(this, "Option3")->setChecked(true);
    child<QRadioButton>(this, "Option4")->setChecked(true);
  } else {
    labels->setEnabled(false);
    direction->setEnabled(false);
    clearOptions(this, {"Option1", "Option2", "Option3"});
    child<QRadioButton>(this, "Option4")->setChecked(true);
  }
}

void LeafMain::applyRuleStyle() {
  auto* width = child<QScrollBar>(this, "HScroll2");
  if (checked(this, "Option9")) {
    width->setEnabled(false);
    width->setValue(1);
  } else {
    width->setEnabled(true);
  }
}

bool LeafMain::printSheet(QWidget* dialogParent) {
  const LeafSettings s = settings();
  if (const auto message = unavailableMessage(s)) {
    plat::ui::showMessage(QString::fromStdString(*message), plat::ui::MessageButtons::Ok, dialogParent);
    return false;
  }
  const auto choice = plat::ui::choosePrinter(dialogParent);
  if (!choice) return false;  // cancelled: nothing printed, nothing said
  plat::Printer& printer = plat::printer();
  printer.setCopies(choice->copies);
  printer.setOrientation(choice->orientation);
  const plat::PrintJobResult result = looseleaf::printSheet(printer, sheetRequest(s, chosenFont_, printer));
  if (result.printed()) return true;
  plat::ui::showMessage(QString::fromStdString(result.message), plat::ui::MessageButtons::Ok, dialogParent);
  return false;
}

void LeafMain::showPreview() {
  const LeafSettings s = settings();
  if (const auto message = unavailableMessage(s)) {
    plat::ui::showMessage(QString::fromStdString(*message), plat::ui::MessageButtons::Ok, this);
    return;
  }
  PreviewWindow preview(sheetRequest(s, chosenFont_, plat::printer()),
                        [this](QWidget* dialogParent) { return printSheet(dialogParent); }, this);
  preview.exec();
}

void LeafMain::chooseFont() {
  plat::Printer& printer = plat::printer();
  const plat::FontSpec initial = chosenFont_ ? chosenFont_->font : plat::FontSpec{.name = kSheetFace};
  const auto choice = plat::ui::chooseFont(initial, printer.foreColour(), this);
  if (!choice) return;  // cancelled: the printer's font stays as it was
  printer.setFont(choice->font);
  printer.setForeColour(choice->colour);
  chosenFont_ = ChosenFont{.font = choice->font, .colour = choice->colour};
}

void LeafMain::saveLogo() {
  const std::string text = child<QLineEdit>(this, "Text3")->text().toStdString();
  if (!saveLogoText(plat::programFolder(), text))
    plat::ui::showMessage(kLogoSaveFailedMessage, plat::ui::MessageButtons::Ok, this);
}

void LeafMain::confirmExit() {
  if (plat::ui::showTitledMessage(kExitQuestion, kExitTitle, plat::ui::MessageButtons::YesNo, this) ==
      plat::ui::MessageAnswer::Yes)
    close();
}

void LeafMain::showFixedManuscript() {
  plat::ui::showMessage(kFixedManuscriptNotYetMessage, plat::ui::MessageButtons::Ok, this);
}

std::unique_ptr<LeafMain> startLeafMain(const plat::ui::SingleInstanceLock& lock) {
  plat::ui::setProgramTitle(kMainCaption);
  if (plat::ui::isSecondCopy(&lock, kAlreadyRunning)) return nullptr;
  return std::make_unique<LeafMain>();
}

}  // namespace looseleaf
