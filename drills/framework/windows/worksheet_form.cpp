/*
 * Builds the window of one kind of sheet from fixed control tables and wires each button to a
 * handler. The constructor disables the print, copy and save buttons and the file-name controls,
 * and makeProblems enables them. makeProblems generates the sheet from window_.sheet with a random
 * seeded from the time of day. It writes each answer and then the problem part through a
 * ProblemFileWriter into the program folder, fills the file-name box, and shows the first lines of
 * the file the box names. Printing reads the problem file at problemFilePath, while copy and save
 * use the text box. program_ and window_ are references, so the DrillProgram must outlive the
 * form.
 */
#include "drills/framework/windows/worksheet_form.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <stdexcept>

#include "drills/framework/core/generator.h"
#include "drills/problem_file/problem_file.h"
#include "platform/files/file_system.h"
#include "platform/print/fonts.h"
#include "platform/print/printer.h"
#include "platform/text/line_ends.h"
#include "platform/text/text_file.h"
#include "platform/time/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/unencodable_question.h"
#include "platform/ui/windows.h"

namespace drill {
namespace {

using plat::ui::PlaceTwips;

namespace c = worksheet_controls;

// The buttons in the order the window makes them, which is their tab order: the make and
// print buttons show a picture above their caption, then the plain ones.
// clang-format off
const plat::ui::PictureButtonRow kPictureButtons[] = {
    {.name = c::kMakeProblems, .caption = "問題作成(&M)", .picture = QStyle::SP_FileIcon,
     .place = {.xTwips = 240, .yTwips = 240, .widthTwips = 1815, .heightTwips = 855}},
    {.name = c::kPrintSheet, .caption = "印刷(P)", .picture = QStyle::SP_FileDialogDetailedView,
     .place = {.xTwips = 240, .yTwips = 1200, .widthTwips = 1815, .heightTwips = 855}},
    {.name = c::kPrintAnswersAtBottom, .caption = "下端に解答(&K)", .picture = QStyle::SP_FileDialogContentsView,
     .place = {.xTwips = 240, .yTwips = 2160, .widthTwips = 1815, .heightTwips = 855}},
    {.name = c::kPrintAnswersOnSeparateSheet, .caption = "別紙に解答(&B)", .picture = QStyle::SP_FileDialogListView,
     .place = {.xTwips = 240, .yTwips = 3120, .widthTwips = 1815, .heightTwips = 855}},
};
// No button of the window is its default button: Enter presses none.
const plat::ui::PushButtonRow kPlainButtons[] = {
    {.name = c::kCopy, .caption = "ｺﾋﾟｰ(&C)",
     .place = {.xTwips = 240, .yTwips = 4200, .widthTwips = 855, .heightTwips = 375}},
    {.name = c::kSave, .caption = "保存(&S)",
     .place = {.xTwips = 1200, .yTwips = 4200, .widthTwips = 855, .heightTwips = 375}},
    {.name = c::kClose, .caption = "戻る(&X)",
     .place = {.xTwips = 240, .yTwips = 5160, .widthTwips = 1815, .heightTwips = 375}},
};
// clang-format on
constexpr PlaceTwips kFileNameLabelPlace{.xTwips = 240, .yTwips = 4680, .widthTwips = 810, .heightTwips = 180};
constexpr PlaceTwips kFileNameBoxPlace{.xTwips = 1080, .yTwips = 4680, .widthTwips = 975, .heightTwips = 180};
constexpr PlaceTwips kProblemTextPlace{.xTwips = 2280, .yTwips = 240, .widthTwips = 4815, .heightTwips = 5292};

}  // namespace

WorksheetForm::WorksheetForm(const DrillProgram& program, const WorksheetWindow& window, QWidget* parent)
    : QDialog(parent), program_(program), window_(window) {
  setObjectName(QString::fromStdString(window.name));
  setWindowTitle(QString::fromStdString(window.caption));
  plat::ui::makeFixedWindow(this, window.outerWidthTwips, window.outerHeightTwips, window.minimiseBox);

  for (const plat::ui::PictureButtonRow& row : kPictureButtons) plat::ui::addPictureButton(this, row);
  for (const plat::ui::PushButtonRow& row : kPlainButtons) plat::ui::addPushButton(this, row);

  fileNameLabel_ = plat::ui::addLabel(this, {.name = c::kFileNameLabel, .caption = "ﾌｧｲﾙ名：", .place = kFileNameLabelPlace});
  fileNameLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  fileNameBox_ = plat::ui::placed(new QLineEdit(this), c::kFileNameBox, kFileNameBoxPlace);
  fileNameBox_->setFrame(false);
  fileNameBox_->setAlignment(Qt::AlignCenter);

  problemText_ = plat::ui::placed(new QPlainTextEdit(this), c::kProblemText, kProblemTextPlace);
  problemText_->setLineWrapMode(QPlainTextEdit::NoWrap);
  problemText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  problemText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont textFont(plat::systemFamilyFor("ＭＳ ゴシック"));
  textFont.setPointSize(12);
  problemText_->setFont(textFont);

  // The close button and the text box reach the bottom of the client area of the outer size.
  plat::ui::growToHoldControls(this);

  // Until makeProblems runs there is no problem file of this window to print, copy or save.
  for (const char* name : c::kNeedingASheet) button(name)->setEnabled(false);
  fileNameLabel_->setEnabled(false);
  fileNameBox_->setEnabled(false);

  connect(button(c::kMakeProblems), &QAbstractButton::clicked, this, &WorksheetForm::makeProblems);
  for (const PrintMode mode :
       {PrintMode::ProblemSheet, PrintMode::AnswersOnSeparateSheet, PrintMode::AnswersAtBottom}) {
    // The mode is captured by value, so each of the three buttons keeps its own print mode.
    connect(button(c::printButton(mode)), &QAbstractButton::clicked, this, [this, mode] { print(mode); });
  }
  connect(button(c::kCopy), &QAbstractButton::clicked, this, &WorksheetForm::copyProblemText);
  connect(button(c::kSave), &QAbstractButton::clicked, this, &WorksheetForm::saveProblemTextAs);
  // "戻る" is the cancel button: Esc presses it, and the close box closes the window like it.
  connect(button(c::kClose), &QAbstractButton::clicked, this, &QDialog::reject);
  plat::ui::makeCancelButton(this, button(c::kClose));

  plat::ui::centreOnScreen(this);
}

// findChild also checks the type, so the text box and label names give null here. Each name passed
// in must belong to a button made by the constructor, since callers use the result at once.
QAbstractButton* WorksheetForm::button(const char* name) const { return findChild<QAbstractButton*>(name); }

// This path is always the program folder joined with kProblemFileName; it does not depend on what
// the file-name box holds.
std::filesystem::path WorksheetForm::problemFilePath() const { return plat::programFolder() / kProblemFileName; }

// The controls are enabled before generating, so they stay enabled even when the sheet fails and a
// message is shown.
void WorksheetForm::makeProblems() {
  for (const char* name : worksheet_controls::kNeedingASheet) button(name)->setEnabled(true);
  fileNameLabel_->setEnabled(true);
  fileNameBox_->setEnabled(true);

  const std::filesystem::path folder = plat::programFolder();
  std::string failure;
  {
    // The writer lives only in this block, so it has been destroyed before showProblemFile reads
    // the file.
    ProblemFileWriter writer(folder);
    try {
      // The time-derived seed is cut to 32 bits, so every run at a different time of day draws a
      // different sheet.
      plat::Random random(static_cast<uint32_t>(timeSeed(plat::timeOfDay())));
      // Each problem's answer lines are written under its number as it is made, so all answers
      // come before the problem part written next.
      const GeneratedSheet sheet = generateSheet(window_.sheet, random, [&](int i, const Lines& answer) {
        writer.beginProblem(i);
        writer.writeLines(answer);
      });
      writer.writeLines(sheet.problemPart);
      if (!writer.finish()) failure = writer.failureMessage();
    } catch (const std::logic_error&) {
      // The sheet's rules admit no problem: a fault of its table, not of the folder.
      writer.abandon();
      failure = kNoAdmissibleProblemMessage;
    } catch (const std::exception&) {
      writer.abandon();
      // Any other exception while making or writing counts as a failed write of the file.
      failure = kWriteFailedMessage;
    }
  }
  if (!failure.empty()) plat::ui::showMessage(QString::fromStdString(failure), plat::ui::MessageButtons::Ok, this);
  // The box is set even after a failure, so the text box then shows whatever file is there, or
  // nothing.
  fileNameBox_->setText(program_.fullPathInFileBox ? QString::fromStdString(problemFilePath().string())
                                                   : QString(kProblemFileName));
  showProblemFile();
}

void WorksheetForm::showProblemFile() {
  std::filesystem::path path = fileNameBox_->text().toStdString();
  // A bare name resolves against the program folder. With fullPathInFileBox off it therefore names
  // the same file as problemFilePath.
  if (path.is_relative()) path = plat::programFolder() / path;
  // Only the first kShownProblemFileLines lines are read. If reading fails, the text box is
  // cleared rather than left with the old sheet.
  const auto text = plat::readCp932Text(path, plat::firstLinesOf(kShownProblemFileLines));
  problemText_->setPlainText(text ? plat::textBoxText(*text) : QString());
}

void WorksheetForm::print(PrintMode mode) {
  // The guard closes the window without a word: it is no print that failed.
  if (guardClosesWindow(mode, window_.print, problemFilePath())) {
    reject();
    return;
  }
  const plat::PrintResult result = runPrintAction(mode, window_.print, problemFilePath(), plat::printer());
  switch (result.kind) {
    case plat::PrintResult::Kind::Printed:
    // A printed or cancelled job needs no message; only an unavailable printer or a failed job
    // shows the result's text.
    case plat::PrintResult::Kind::Cancelled: break;
    case plat::PrintResult::Kind::NotAvailable:
    case plat::PrintResult::Kind::Failed:
      plat::ui::showMessage(QString::fromStdString(result.message), plat::ui::MessageButtons::Ok, this);
      break;
  }
}

// Copies the text box as it stands, which may have been edited and holds only the first lines of
// the file.
void WorksheetForm::copyProblemText() { plat::ui::setClipboardText(problemText_->toPlainText()); }

void WorksheetForm::saveProblemTextAs() {
  // Trimmed, so a name of blanks alone counts as empty.
  const QString name = fileNameBox_->text().trimmed();
  if (name.isEmpty()) {
    plat::ui::showMessage("ファイル名を入力してください。", plat::ui::MessageButtons::Ok, this);
    return;
  }
  std::filesystem::path path = name.toStdString();
  if (path.is_relative()) path = plat::programFolder() / path;
  // The next sheet of any drill program in the folder would remove or take such a file.
  if (namesAScratchFileIn(path, plat::programFolder())) {
    plat::ui::showMessage("「" + name + "」は問題作成が使うファイル名のため、保存できません。別のファイル名を入力してください。",
                          plat::ui::MessageButtons::Ok, this);
    return;
  }
  // The box text is converted to file text and given a final CRLF. If mayWriteAsCp932 gives false,
  // nothing is saved.
  const std::string text = plat::fileText(problemText_->toPlainText()) + "\r\n";
  if (!plat::ui::mayWriteAsCp932(text, this)) return;
  // Whole or not at all: a failed save leaves the file as it was.
  const plat::FileResult saved = plat::replaceCp932Text(path, text);
  if (!saved) {
    plat::ui::showMessage("「" + name + "」に保存できませんでした（" + QString::fromStdString(saved.reason()) +
                              "）。ファイル名と保存先を確かめてください。",
                          plat::ui::MessageButtons::Ok, this);
  }
}

}  // namespace drill
