/*
 * Fills a main window's content with the browser, an optional read-only name box, the banded list
 * text and the shuffle, font and editor buttons. Choosing a file opens it into the working copy
 * and shows its text, name and, when set, its path as the window caption. opened_ records the last
 * name opened with success, so a failed open can restore the list's selection. The editor button
 * runs the editor and, on ReturnToMain, has the host rebuild the whole window after its wait
 * notice.
 */
#include "wordlist/windows/word_list_panel.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/print/fonts.h"
#include "platform/print/printer.h"
#include "platform/ui/windows.h"
#include "wordlist/core/folders.h"
#include "wordlist/core/word_list.h"
#include "wordlist/windows/browser.h"
#include "wordlist/windows/font_choice.h"
#include "wordlist/windows/main_window_host.h"
#include "wordlist/windows/messages.h"

namespace wordlist {

// The panel is a child of `controls`, so it is deleted with them when the host drops the content.
WordListPanel::WordListPanel(const WordListPanelSettings& settings, MainWindowHost& host, QWidget* controls)
    : QObject(controls), settings_(settings), host_(host) {
  plat::ui::addFrames(controls, settings_.frames);

  browser_ = new WordListBrowser(controls);
  browser_->setGeometry(plat::ui::rectOf(settings_.browser));

  // Without a name box row, nameBox_ is left unset and showLoadedName shows nothing.
  if (settings_.nameBox) {
    const NameBoxRow& row = *settings_.nameBox;
    nameBox_ = plat::ui::placed(new QLineEdit(kNoFileName, controls), "Text1", row.place);
    nameBox_->setReadOnly(true);
    nameBox_->setAlignment(row.alignment);
    plat::ui::colourWidget(nameBox_, row.colours);
    nameBox_->setToolTip(QString::fromUtf8(row.toolTip));
  }

  const ListTextRow& text = settings_.listText;
  listText_ = new BandedTextBox(text.bandLabels, TextEditing::ReadOnly, controls);
  listText_->setGeometry(plat::ui::rectOf(text.place));
  QFont font(plat::systemFamilyFor(text.face));
  font.setPointSizeF(text.sizePt);
  listText_->textBox()->setFont(font);
  listText_->textBox()->setToolTip(QString::fromUtf8(text.toolTip));

  const ButtonLook look = settings_.buttonLook;
  connect(addButton(controls, settings_.shuffleButton, look), &QAbstractButton::clicked, this, &WordListPanel::shuffle);
  connect(addButton(controls, settings_.fontButton, look), &QAbstractButton::clicked, this, &WordListPanel::chooseFont);
  connect(addButton(controls, settings_.editorButton, look), &QAbstractButton::clicked, this,
          &WordListPanel::showEditor);
  connect(browser_, &WordListBrowser::fileChosen, this, &WordListPanel::openChosenFile);
}

// Adds a '/' only when the shown folder lacks one: "/data" or "/data/" with "a.txt" both give
// "/data/a.txt".
QString shownPath(const std::filesystem::path& folder, const QString& name) {
  QString path = QString::fromStdString(shownFolderPath(folder));
  if (!path.endsWith('/')) path += '/';
  return path + name;
}

std::filesystem::path WordListPanel::workingCopy() const {
  return inFolder(browser_->folder(), settings_.files.workingCopy);
}

void WordListPanel::showLoadedName(const QString& name) {
  if (nameBox_) nameBox_->setText(name);
}

void WordListPanel::showLoadedPath(const QString& path) {
  if (settings_.captionShowsPath) host_.setWindowTitle(path);
}

// On success, opened_ records the shown name. On failure, the list goes back to that name, or to
// no selection before any open.
void WordListPanel::openChosenFile(const QString& name) {
  const OpenResult result = openWordList(browser_->folder(), browser_->fileNameOnDisk(name), settings_.files);
  if (result.opened()) {
    showLoadedName(name);
    showLoadedPath(shownPath(browser_->folder(), name));
    listText_->setText(result.text);
    opened_ = name;
    return;
  }
  plat::ui::showMessage(openFailedMessage(result, settings_.files), plat::ui::MessageButtons::Ok, browser_->window());
  // The window stays as it was, the file list's choice included.
  browser_->selectFile(opened_);
}

// Shuffles the file list's selection. On success only the name box and the text change; opened_
// and the caption keep the last open.
void WordListPanel::shuffle() {
  const QString chosen = browser_->selectedFile();
  const ShuffleResult result = shuffleWordList(browser_->folder(), browser_->selectedFileOnDisk(), settings_.files, shuffleRandom());
  if (!result.shuffled()) {
    plat::ui::showMessage(shuffleFailedMessage(result, settings_.shuffleFailedMessage), plat::ui::MessageButtons::Ok,
                          browser_->window());
    // Where a list is still loaded (a write that failed, a file grown too large) it stays named.
    if (!isNotLoadedFailure(result)) return;
    // When no list could be shuffled, the name box, and the caption where it shows the path, show
    // kNoFileName; the list text is left as it was.
    showLoadedName(kNoFileName);
    showLoadedPath(kNoFileName);
    return;
  }
  showLoadedName(chosen);
  listText_->setText(result.text);
}

// The result is not needed: on Cancel font_ and the printer keep their state.
void WordListPanel::chooseFont() { choosePrinterFont(font_, plat::printer(), browser_->window()); }

void WordListPanel::showEditor() {
  // Only a return to the main window rebuilds it; a closed editor, which runEditor reports as
  // Closed, leaves the window as it is.
  if (runEditor(settings_.editor, &host_) == EditorExit::ReturnToMain) host_.reloadAfterNotice(settings_.noticeMilliseconds);
}

}  // namespace wordlist
