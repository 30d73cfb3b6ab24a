/*
 * Builds one record editor's controls from a RecordEditorForm and forwards each button to a
 * RecordBook, which keeps the records themselves. Each book call returns an Outcome, and apply
 * turns it into refreshed cells, label text, focus and an optional message. open enables the cells
 * and editing buttons before reading. close blanks them and disables them again. lock closes and
 * then sets the open and close buttons as asked. The two forms differ only in record kind, control
 * names, captions, first cell number and the band's left edge.
 */
#include "manuscript/windows/record_editor.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "manuscript/windows/record_cell.h"
#include "platform/print/fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/unencodable_question.h"
#include "platform/ui/windows.h"

namespace manuscript {
namespace {

using plat::ui::placed;
using plat::ui::PlaceTwips;

constexpr const char* kCellFace = "ＭＳ Ｐゴシック";
constexpr double kCellPointSize = 11.25;

// Places inside the editor's band, counted from the band's left edge.
constexpr int kFrameTopTwips = 450;
// The frame grows by one pitch per cell. With four cells it is 360 + 4 × 330 = 1680 high, and the
// last cell's top is 300 + 3 × 330 = 1290, so it ends at 1590, inside the frame.
constexpr int kCellPitchTwips = 330;
constexpr int kButtonsLeftTwips = 1560;

}  // namespace

// The title band starts at 120 and the school-name band at 5100. The first cell numbers keep their
// cell names apart: Text11moji onwards for titles, Text1moji onwards for school names.
const RecordEditorForm kTitleEditor{.kind = &kTitleRecords,
                                    .frameName = "FrameTitleEditor",
                                    .frameCaption = "中段の編集",
                                    .firstCellNumber = 11,
                                    .openName = "Command11",
                                    .saveName = "Command12",
                                    .closeName = "Command13",
                                    .previousName = "rew1",
                                    .nextName = "ff1",
                                    .labelName = "Lblrec1",
                                    .fileWord = "題名",
                                    .leftTwips = 120};

const RecordEditorForm kSchoolNameEditor{.kind = &kSchoolNameRecords,
                                         .frameName = "FrameSchoolNameEditor",
                                         .frameCaption = "下段の編集",
                                         .firstCellNumber = 1,
                                         .openName = "Command5",
                                         .saveName = "Command3",
                                         .closeName = "Command6",
                                         .previousName = "rew",
                                         .nextName = "ff",
                                         .labelName = "lblrec",
                                         .fileWord = "学校名",
                                         .leftTwips = 5100};

// The book asks, through this callback, whether characters that cannot be encoded should be kept.
// The question is parented to the editor's window.
RecordEditor::RecordEditor(const RecordEditorForm& form, QWidget* page, const std::filesystem::path& folder)
    : QObject(page),
      book_(*form.kind, folder,
            [this](const std::vector<std::string>& characters) {
              return plat::ui::keepUnencodable(characters, frame_->window());
            }) {
  const int left = form.leftTwips;
  const int cellCount = form.kind->fieldCount;
  // The frame spans from left + 120 to left + 1200. The buttons below start at left + 1560, which
  // leaves 360 twips between them.
  frame_ = plat::ui::addFrame(page, {.name = form.frameName,
                                     .caption = form.frameCaption,
                                     .place = {.xTwips = left + 120,
                                               .yTwips = kFrameTopTwips,
                                               .widthTwips = 1080,
                                               .heightTwips = 360 + cellCount * kCellPitchTwips}});
  QFont cellFont(plat::systemFamilyFor(kCellFace));
  cellFont.setPointSizeF(kCellPointSize);
  for (int k = 0; k < cellCount; ++k) {
    // For example, a first number of 11 and k = 2 give "Text13moji".
    const std::string name = "Text" + std::to_string(form.firstCellNumber + k) + "moji";
    auto* cell = placed(new RecordCell(frame_), name.c_str(),
                        {.xTwips = 210, .yTwips = 300 + k * kCellPitchTwips, .widthTwips = 660, .heightTwips = 300});
    cell->setFont(cellFont);
    cell->setAlignment(Qt::AlignCenter);
    cell->setToolTip(kCellToolTip);
    cell->setFrame(false);
    plat::ui::colourWidget(cell, {.background = QColor(192, 192, 192)});
    cells_.push_back(cell);
  }

  const QString word = QString::fromUtf8(form.fileWord);
  const int x = left + kButtonsLeftTwips;
  open_ = plat::ui::addPushButton(page, {.name = form.openName, .caption = "開く", .toolTip = (word + "のファイルを開きます。").toUtf8().constData(),
                                         .place = {.xTwips = x, .yTwips = 450, .widthTwips = 1200, .heightTwips = 375}});
  save_ = plat::ui::addPushButton(page, {.name = form.saveName, .caption = "保存", .toolTip = (word + "のファイルを保存します。").toUtf8().constData(),
                                         .place = {.xTwips = x, .yTwips = 900, .widthTwips = 1200, .heightTwips = 375}});
  close_ = plat::ui::addPushButton(page, {.name = form.closeName, .caption = "閉じる", .toolTip = (word + "のファイルを閉じます。").toUtf8().constData(),
                                         .place = {.xTwips = x, .yTwips = 1350, .widthTwips = 1200, .heightTwips = 375}});
  previous_ = plat::ui::addPushButton(page, {.name = form.previousName, .caption = "<", .toolTip = "前に戻ります。",
                                         .place = {.xTwips = x, .yTwips = 1950, .widthTwips = 570, .heightTwips = 375}});
  next_ = plat::ui::addPushButton(page, {.name = form.nextName, .caption = ">", .toolTip = "次へ進みます。",
                                         .place = {.xTwips = x + 630, .yTwips = 1950, .widthTwips = 570, .heightTwips = 375}});
  // The label starts with whatever text the book gives before any file is opened.
  label_ = plat::ui::addLabel(page, {.name = form.labelName,
                                     .caption = book_.label().c_str(),
                                     .place = {.xTwips = x, .yTwips = 2460, .widthTwips = 1200, .heightTwips = 300},
                                     .toolTip = "全ページに対して、このページの位置を表します。"});
  label_->setAlignment(Qt::AlignCenter);

  connect(open_, &QPushButton::clicked, this, &RecordEditor::open);
  connect(save_, &QPushButton::clicked, this, &RecordEditor::save);
  connect(close_, &QPushButton::clicked, this, &RecordEditor::close);
  connect(previous_, &QPushButton::clicked, this, &RecordEditor::previous);
  connect(next_, &QPushButton::clicked, this, &RecordEditor::next);
}

// close runs first, so the cells are blanked and the editing controls disabled. After that, only
// the open and close buttons are changed.
void RecordEditor::lock(bool openAndCloseEnabled) {
  close();
  open_->setEnabled(openAndCloseEnabled);
  close_->setEnabled(openAndCloseEnabled);
}

// Every cell is read in top-to-bottom order, including blank ones. toStdString yields UTF-8.
Record RecordEditor::cells() const {
  Record texts;
  for (const RecordCell* cell : cells_) texts.push_back(cell->text().toStdString());
  return texts;
}

// Editing is enabled before apply runs, so that a focus request in the outcome lands on an enabled
// cell.
void RecordEditor::open() {
  setEditingEnabled(true);
  apply(book_.open());
}

void RecordEditor::save() { apply(book_.save(cells())); }

void RecordEditor::previous() { apply(book_.previous(cells())); }

// The question text comes from the record kind. It is shown only if the book calls this callback,
// and only Yes counts as consent.
void RecordEditor::next() {
  const QString question = QString::fromUtf8(book_.kind().addNewQuestion);
  apply(book_.next(cells(), [&] {
    return plat::ui::showMessage(question, plat::ui::MessageButtons::YesNo, frame_->window()) ==
           plat::ui::MessageAnswer::Yes;
  }));
}

// showField is used so the blank is set as a program field, outside the typing limit. The book's
// records are not touched.
void RecordEditor::close() {
  for (RecordCell* cell : cells_) cell->showField(kBlankCell);
  setEditingEnabled(false);
}

// The open and close buttons are not in this list, so they keep whatever state lock last gave
// them.
void RecordEditor::setEditingEnabled(bool on) {
  for (RecordCell* cell : cells_) cell->setEnabled(on);
  for (QWidget* control : {static_cast<QWidget*>(save_), static_cast<QWidget*>(previous_),
                           static_cast<QWidget*>(next_), static_cast<QWidget*>(frame_), static_cast<QWidget*>(label_)})
    control->setEnabled(on);
}

// Fields are copied up to the shorter of the two lengths. With five cells and a three-field
// record, the last two cells keep their previous text.
void RecordEditor::apply(const RecordBook::Outcome& outcome) {
  if (outcome.showRecord) {
    const Record record = book_.shownRecord();
    for (size_t k = 0; k < cells_.size() && k < record.size(); ++k) cells_[k]->showField(QString::fromStdString(record[k]));
  }
  label_->setText(QString::fromStdString(book_.label()));
  if (outcome.focusFirstCell) cells_.front()->setFocus();
  // The message comes after the cells and label are refreshed, so the window behind it already
  // shows the new state.
  if (!outcome.message.empty())
    plat::ui::showMessage(QString::fromStdString(outcome.message), plat::ui::MessageButtons::Ok, frame_->window());
}

}  // namespace manuscript
