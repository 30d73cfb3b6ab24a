#include "manuscript/windows/record_editor.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "manuscript/windows/record_cell.h"
#include "platform/print/fonts.h"
#include "platform/ui/unencodable_question.h"
#include "platform/ui/windows.h"

namespace manuscript {
namespace {

constexpr const char* kCellFace = "ＭＳ Ｐゴシック";
constexpr double kCellPointSize = 11.25;

// Places inside the editor's band, counted from the band's left edge.
constexpr int kFrameTopTwips = 450;
constexpr int kCellPitchTwips = 330;
constexpr int kButtonsLeftTwips = 1560;

QPushButton* button(QWidget* page, const char* name, const char* caption, const QString& toolTip,
                    const PlaceTwips& place) {
  auto* b = placed(new QPushButton(QString::fromUtf8(caption), page), name, place);
  b->setToolTip(toolTip);
  return b;
}

}  // namespace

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

RecordEditor::RecordEditor(const RecordEditorForm& form, QWidget* page, const std::filesystem::path& folder)
    : QObject(page),
      book_(*form.kind, folder,
            [this](const std::vector<std::string>& characters) {
              return plat::ui::keepUnencodable(characters, frame_->window());
            }) {
  const int left = form.leftTwips;
  const int cellCount = form.kind->fieldCount;
  frame_ = placed(new QGroupBox(QString::fromUtf8(form.frameCaption), page), form.frameName,
                  {.xTwips = left + 120,
                   .yTwips = kFrameTopTwips,
                   .widthTwips = 1080,
                   .heightTwips = 360 + cellCount * kCellPitchTwips});
  QFont cellFont(plat::systemFamilyFor(kCellFace));
  cellFont.setPointSizeF(kCellPointSize);
  for (int k = 0; k < cellCount; ++k) {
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
  open_ = button(page, form.openName, "開く", word + "のファイルを開きます。",
                 {.xTwips = x, .yTwips = 450, .widthTwips = 1200, .heightTwips = 375});
  save_ = button(page, form.saveName, "保存", word + "のファイルを保存します。",
                 {.xTwips = x, .yTwips = 900, .widthTwips = 1200, .heightTwips = 375});
  close_ = button(page, form.closeName, "閉じる", word + "のファイルを閉じます。",
                  {.xTwips = x, .yTwips = 1350, .widthTwips = 1200, .heightTwips = 375});
  previous_ = button(page, form.previousName, "<", "前に戻ります。",
                     {.xTwips = x, .yTwips = 1950, .widthTwips = 570, .heightTwips = 375});
  next_ = button(page, form.nextName, ">", "次へ進みます。",
                 {.xTwips = x + 630, .yTwips = 1950, .widthTwips = 570, .heightTwips = 375});
  label_ = placed(new QLabel(QString::fromStdString(book_.label()), page), form.labelName,
                  {.xTwips = x, .yTwips = 2460, .widthTwips = 1200, .heightTwips = 300});
  label_->setAlignment(Qt::AlignCenter);
  label_->setToolTip("全ページに対して、このページの位置を表します。");

  connect(open_, &QPushButton::clicked, this, &RecordEditor::open);
  connect(save_, &QPushButton::clicked, this, &RecordEditor::save);
  connect(close_, &QPushButton::clicked, this, &RecordEditor::close);
  connect(previous_, &QPushButton::clicked, this, &RecordEditor::previous);
  connect(next_, &QPushButton::clicked, this, &RecordEditor::next);
}

void RecordEditor::lock(bool openAndCloseEnabled) {
  close();
  open_->setEnabled(openAndCloseEnabled);
  close_->setEnabled(openAndCloseEnabled);
}

Record RecordEditor::cells() const {
  Record texts;
  for (const RecordCell* cell : cells_) texts.push_back(cell->text().toStdString());
  return texts;
}

void RecordEditor::open() {
  setEditingEnabled(true);
  apply(book_.open());
}

void RecordEditor::save() { apply(book_.save(cells())); }

void RecordEditor::previous() { apply(book_.previous(cells())); }

void RecordEditor::next() {
  const QString question = QString::fromUtf8(book_.kind().addNewQuestion);
  apply(book_.next(cells(), [&] {
    return plat::ui::showMessage(question, plat::ui::MessageButtons::YesNo, frame_->window()) ==
           plat::ui::MessageAnswer::Yes;
  }));
}

void RecordEditor::close() {
  for (RecordCell* cell : cells_) cell->showField(kBlankCell);
  setEditingEnabled(false);
}

void RecordEditor::setEditingEnabled(bool on) {
  for (RecordCell* cell : cells_) cell->setEnabled(on);
  for (QWidget* control : {static_cast<QWidget*>(save_), static_cast<QWidget*>(previous_),
                           static_cast<QWidget*>(next_), static_cast<QWidget*>(frame_), static_cast<QWidget*>(label_)})
    control->setEnabled(on);
}

void RecordEditor::apply(const RecordBook::Outcome& outcome) {
  if (outcome.showRecord) {
    const Record record = book_.shownRecord();
    for (size_t k = 0; k < cells_.size() && k < record.size(); ++k) cells_[k]->showField(QString::fromStdString(record[k]));
  }
  label_->setText(QString::fromStdString(book_.label()));
  if (outcome.focusFirstCell) cells_.front()->setFocus();
  if (!outcome.message.empty())
    plat::ui::showMessage(QString::fromStdString(outcome.message), plat::ui::MessageButtons::Ok, frame_->window());
}

}  // namespace manuscript
