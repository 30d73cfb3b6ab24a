/*
 * Builds the word-list editor dialog and runs it. Its browser, banded text box and name box share
 * one folder. Opening and shuffling fill the text and the name from the browser's choice. Saving
 * and deleting act on the name box's text and, on success, end the dialog with ShowAgain.
 * runEditor then makes a fresh editor, so each showing starts from the folder and empty fields.
 * The return button ends it with ReturnToMain. The close box leaves the default Closed.
 */
#include "wordlist/windows/editor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/unencodable_question.h"
#include "platform/ui/windows.h"
#include "wordlist/windows/banded_text.h"
#include "wordlist/windows/browser.h"
#include "wordlist/windows/controls.h"
#include "wordlist/windows/messages.h"

namespace wordlist {
namespace {

// The caption of one of the editor's two parts, made just before the part's own controls: a
// screen reader reads the window in the order its children are made, and a frame made first
// lies under what it holds.
void addSection(QWidget* editor, EditorSections look, const plat::ui::FrameRow& section) {
  if (look == EditorSections::Frames) {
    plat::ui::addFrame(editor, section);
    return;
  }
  // The caption's bytes are kept in a local QByteArray, so the pointer given as the caption points
  // at live bytes for the whole addLabel call.
  const QByteArray bracketed = QString("【%1】").arg(QString::fromUtf8(section.caption)).toUtf8();
  plat::ui::addLabel(editor, {.caption = bracketed.constData(), .place = section.place});
}

}  // namespace

// settings_ keeps only a reference, so `settings` must outlive the editor; runEditor's caller's
// settings do, since each editor lives only inside its loop.
WordListEditor::WordListEditor(const EditorSettings& settings, QWidget* parent) : QDialog(parent), settings_(settings) {
  setObjectName("hensyuu");
  setWindowTitle(settings.caption);
  plat::ui::makeFixedWindow(this, settings.outerWidthTwips, settings.outerHeightTwips);
  const EditorLayout& layout = settings.layout;
  // Made before the browser, so it is read first and, as a frame, lies under the browser.
  addSection(this, layout.sections, {.caption = "データの読み込み", .place = layout.readSection});
  browser_ = new WordListBrowser(this);
  browser_->setGeometry(plat::ui::rectOf(layout.browser));

  text_ = new BandedTextBox(BandLabels::None, TextEditing::Editable, this);
  text_->setGeometry(plat::ui::rectOf(layout.text));
  text_->textBox()->setToolTip("この画面で編集できます。");

  addSection(this, layout.sections, {.caption = "データの編集", .place = layout.editSection});
  plat::ui::addLabel(this, {.caption = "ﾌｧｲﾙ名 ：", .place = layout.nameLabel});
  name_ = new QLineEdit(this);
  name_->setObjectName("Text1");
  name_->setToolTip("ファイル名を入力して下さい。");
  name_->setGeometry(plat::ui::rectOf(layout.name));
  plat::ui::addLabel(this, {.caption = "ﾌｧｲﾙ名の拡張子は、.txt または .dat にして下さい。", .place = layout.nameNote});

  // Button i is wired to actions[i] below, so the two arrays must keep the same order: shuffle,
  // save, delete.
  const plat::ui::PictureButtonRow buttons[] = {
      {.name = "Command1", .caption = "並べ替え(&K)", .toolTip = settings.shuffleToolTip,
       .picture = QStyle::SP_BrowserReload, .place = layout.shuffleButton},
      {.name = "Command3", .caption = "保存(&S)", .toolTip = settings.saveToolTip,
       .picture = QStyle::SP_DialogSaveButton, .place = layout.saveButton},
      {.name = "sakujyo", .caption = "削除(&D)", .toolTip = settings.deleteToolTip,
       .picture = QStyle::SP_TrashIcon, .place = layout.deleteButton},
  };
  void (WordListEditor::*const actions[])() = {&WordListEditor::shuffle, &WordListEditor::save, &WordListEditor::remove};
  for (size_t i = 0; i < std::size(buttons); ++i) {
    connect(addButton(this, buttons[i], settings.buttonLook), &QAbstractButton::clicked, this, actions[i]);
  }
  QPushButton* back = plat::ui::addPushButton(
      this, {.name = "Command2", .caption = "戻る(&X)", .toolTip = "メイン画面に戻ります。", .place = layout.returnButton});
  connect(back, &QPushButton::clicked, this, &WordListEditor::returnToMain);
  // Escape is the return button's key; only the close box closes the editor alone.
  plat::ui::makeCancelButton(this, back);
  connect(browser_, &WordListBrowser::fileChosen, this, &WordListEditor::openChosenFile);

  plat::ui::growToHoldControls(this);  // every control inside, with a margin
  plat::ui::centreOnScreen(this);
  plat::ui::centreOnOwner(this);  // the main window, when there is one
}

// `name` is the list's spelling and is turned into the disk's bytes before opening. On success the
// name box takes the shown name and the text box the list's text.
void WordListEditor::openChosenFile(const QString& name) {
  const OpenResult result = openWordList(browser_->folder(), browser_->fileNameOnDisk(name), settings_.files);
  if (result.opened()) {
    name_->setText(name);
    text_->setText(result.text);
    return;
  }
  plat::ui::showMessage(openFailedMessage(result, settings_.files), plat::ui::MessageButtons::Ok, this);
  // The editor stays as it was, the file list's choice included.
  browser_->selectFile(name_->text());
}

// Works on the file list's selection, not on the name box. The shown name is read before the
// shuffle so it can be put into the name box only when the shuffle succeeds; on failure nothing in
// the editor changes.
void WordListEditor::shuffle() {
  const QString chosen = browser_->selectedFile();
  const ShuffleResult result = shuffleWordList(browser_->folder(), browser_->selectedFileOnDisk(), settings_.files, shuffleRandom());
  if (!result.shuffled()) {
    plat::ui::showMessage(shuffleFailedMessage(result, settings_.shuffleFailedMessage), plat::ui::MessageButtons::Ok, this);
    return;
  }
  name_->setText(chosen);
  text_->setText(result.text);
}

void WordListEditor::save() {
  // Any answer but Yes (No, or the box closed) leaves everything as it was.
  if (plat::ui::showMessage(kSaveQuestion, plat::ui::MessageButtons::YesNo, this) != plat::ui::MessageAnswer::Yes) return;
  const std::string text = text_->text();
  // When the text cannot all be written in code page 932, mayWriteAsCp932 may refuse the save,
  // which then stops here.
  if (!plat::ui::mayWriteAsCp932(text, this)) return;
  // A name the file list shows is saved under its own bytes (a name in code page 932 too).
  const SaveResult saved = saveWordList(browser_->folder(), browser_->fileNameOnDisk(name_->text()), text);
  if (!saved) {
    plat::ui::showMessage(saveFailedMessage(saved, name_->text()), plat::ui::MessageButtons::Ok, this);
    return;
  }
  // ShowAgain tells runEditor to make a new editor, so the browser lists the folder afresh with
  // the saved file.
  exit_ = EditorExit::ShowAgain;
  accept();
}

// Deletes the file named in the name box, which need not be the one selected in the list.
void WordListEditor::remove() {
  if (plat::ui::showMessage(kDeleteQuestion, plat::ui::MessageButtons::YesNo, this) != plat::ui::MessageAnswer::Yes) return;
  if (const plat::FileResult deleted = deleteWordList(browser_->folder(), browser_->fileNameOnDisk(name_->text()));
      !deleted) {
    plat::ui::showMessage(deleteFailedMessage(deleted, name_->text()), plat::ui::MessageButtons::Ok, this);
    return;
  }
  exit_ = EditorExit::ShowAgain;
  accept();
}

void WordListEditor::returnToMain() {
  exit_ = EditorExit::ReturnToMain;
  accept();
}

// Each pass builds a new editor, so nothing carries over from the last showing. The close box
// leaves exit_ at Closed and Escape acts as the return button; either ends the loop, while
// ShowAgain goes round again.
EditorExit runEditor(const EditorSettings& settings, QWidget* parent) {
  for (;;) {
    WordListEditor editor(settings, parent);
    editor.exec();
    if (editor.exitKind() != EditorExit::ShowAgain) return editor.exitKind();
  }
}

}  // namespace wordlist
