// The suite's font dialog: the faces it offers with their vertical forms, the choice it
// returns (a vertical name unchanged), its start from the printer's font, and the font button
// through it with the real dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "platform/print/printer.h"
#include "platform/testing/clean_slate.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/font_dialog.h"

namespace plat::ui {
namespace {

// Adds nothing to PlatformTest; it only gives these tests a suite name.
class FontDialogTest : public testkit::PlatformTest {};

// An empty string when no row is current, so a comparison fails instead of dereferencing null.
QString current(const QListWidget* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }

void chooseRow(QListWidget* list, const QString& text) {
  const auto found = list->findItems(text, Qt::MatchExactly);
  // This ASSERT ends only this helper, not the calling test, which goes on with the row left
  // unchanged.
  ASSERT_FALSE(found.isEmpty()) << text.toStdString();
  list->setCurrentItem(found.front());
}

TEST_F(FontDialogTest, EachJapaneseFaceIsOfferedAlsoInItsVerticalFormRightAfterIt) {
  const QStringList faces = systemFontFaces();
  for (const char* face : {"IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho"}) {
    // The vertical form must come directly after its face, not just somewhere in the list.
    const qsizetype at = faces.indexOf(face);
    ASSERT_GE(at, 0) << face;
    ASSERT_LT(at + 1, faces.size()) << face;
    EXPECT_EQ(faces[at + 1], QString("@") + face);
  }
  // A face without Japanese has no vertical form, and no form is offered twice.
  ASSERT_TRUE(faces.contains("DejaVu Sans"));
  EXPECT_FALSE(faces.contains("@DejaVu Sans"));
  // No face is offered with a doubled marker, which would mean a vertical form of a vertical form.
  EXPECT_EQ(faces.filter(QRegularExpression("^@@")).size(), 0);
  // removeDuplicates returns how many it removed, so zero means each face is listed once.
  EXPECT_EQ(QStringList(faces).removeDuplicates(), 0);

  // The predicate decides which faces get a vertical form; each accepted face gets "@" + face
  // right after it, and the rest keep their order.
  const QStringList listed = facesWithVerticalForms({"Latin", "かな", "Other"}, [](const QString& f) { return f == "かな"; });
  EXPECT_EQ(listed, (QStringList{"Latin", "かな", "@かな", "Other"}));
}

TEST_F(FontDialogTest, TheChoiceCarriesTheListedNameTheStylesTheSizeAndTheColour) {
  FontDialog dialog(FontSpec{.name = "IPAPGothic", .size = 12});
  auto* faces = dialog.findChild<QListWidget*>("faces");
  auto* styles = dialog.findChild<QListWidget*>("styles");
  auto* sizes = dialog.findChild<QListWidget*>("sizes");
  auto* colours = dialog.findChild<QComboBox*>("colours");
  ASSERT_TRUE(faces && styles && sizes && colours);
  EXPECT_EQ(current(faces), "IPAPGothic");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("size")->text(), "12");
  // The starting FontSpec carries no colour, so the choice starts at the default Rgb.
  EXPECT_EQ(dialog.choice().colour, Rgb{}) << "the colour starts black";

  chooseRow(faces, "@IPAMincho");
  // The style row with both words gives bold and italic together in the choice.
  chooseRow(styles, "太字 斜体");
  chooseRow(sizes, "10.5");
  dialog.findChild<QCheckBox*>("underline")->setChecked(true);
  colours->setCurrentIndex(colours->findText("赤"));
  const ChosenFont chosen = dialog.choice();
  // The vertical name comes back exactly as listed, marker included.
  EXPECT_EQ(chosen.font, (FontSpec{.name = "@IPAMincho", .size = 10.5, .bold = true, .italic = true, .underline = true}));
  EXPECT_EQ(chosen.colour, paletteColour(12));

  // A size that is no size cannot be confirmed.
  auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  // An empty size field disables OK, and a valid number enables it again.
  dialog.findChild<QLineEdit*>("size")->setText("");
  EXPECT_FALSE(ok->isEnabled());
  dialog.findChild<QLineEdit*>("size")->setText("20");
  EXPECT_TRUE(ok->isEnabled());
}

TEST_F(FontDialogTest, ItStartsOnTheFaceThatAProgramsFaceNamePrintsIn) {
  const struct {
    const char* initial;
    const char* selected;
  } cases[] = {{"@ＭＳゴシック", "@IPAGothic"}, {"ＭＳ 明朝", "IPAMincho"}, {"@IPAPMincho", "@IPAPMincho"},
               {"IPAGothic", "IPAGothic"}};
  // A program's face name is mapped to the face it prints in, keeping the vertical marker: @ＭＳゴシック
  // starts on @IPAGothic; a bold spec starts on the bold style row.
  for (const auto& c : cases) {
    FontDialog dialog(FontSpec{.name = c.initial, .size = 9, .bold = true});
    EXPECT_EQ(current(dialog.findChild<QListWidget*>("faces")), c.selected) << c.initial;
    EXPECT_EQ(current(dialog.findChild<QListWidget*>("styles")), "太字") << c.initial;
  }
  // A face the dialog cannot map falls back to the first row, so the choice never carries an empty
  // name.
  FontDialog unknown(FontSpec{.name = "どこにもない書体", .size = 9});
  EXPECT_EQ(unknown.findChild<QListWidget*>("faces")->currentRow(), 0);
  EXPECT_FALSE(unknown.choice().font.name.empty());
}

TEST_F(FontDialogTest, ItSpeaksJapanese) {
  FontDialog dialog(FontSpec{.name = "IPAGothic", .size = 12});
  EXPECT_EQ(dialog.windowTitle(), "フォント");
  QStringList texts;
  // Labels and buttons are gathered together because the expected texts include both, with their
  // accelerator markers.
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
  for (const char* text : {"フォント名(&F):", "スタイル(&Y):", "サイズ(&S):", "色(&C):", "取り消し線(&K)", "下線(&U)", "OK",
                           "キャンセル"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << " in " << texts.join(",").toStdString();
}

// Answers the next font dialog that shows: picks `face` and presses OK, or cancels.
void answerNextFontDialog(const QString& face, bool accept) {
  // A zero-delay timer fires once the event loop runs again, which is inside the modal loop of the
  // dialog opened next, so the dialog can be found as the active modal widget.
  QTimer::singleShot(0, [face, accept] {
    auto* dialog = qobject_cast<FontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no font dialog showed";
    chooseRow(dialog->findChild<QListWidget*>("faces"), face);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
  });
}

TEST_F(FontDialogTest, TheFontButtonPutsAChosenVerticalFaceOnThePrinterUnchanged) {
  Printer& p = printer();
  p.setForeColour(paletteColour(12));  // red answers left by a sheet
  answerNextFontDialog("@IPAGothic", true);
  // The call blocks in the dialog until the timer's answer closes it; it returns a truthy result
  // only when OK was pressed.
  const auto chosen = choosePrinterFont(p, p.font());
  ASSERT_TRUE(chosen);
  EXPECT_EQ(p.fontName(), "@IPAGothic");
  EXPECT_TRUE(isVerticalFace(p.fontName()));
  // The dialog's colour replaces the printer's fore colour, even though the dialog was started
  // while the printer held red.
  EXPECT_EQ(p.foreColour(), Rgb{}) << "the dialog's black, not the red left on the printer";

  answerNextFontDialog("IPAMincho", false);
  // Cancel yields a false result and leaves the printer's font as it was.
  EXPECT_FALSE(choosePrinterFont(p, p.font()));
  EXPECT_EQ(p.fontName(), "@IPAGothic") << "a cancel changes nothing";
}

}  // namespace
}  // namespace plat::ui
