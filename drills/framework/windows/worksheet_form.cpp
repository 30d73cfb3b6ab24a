#include "drills/framework/windows/worksheet_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <stdexcept>

#include "drills/framework/core/problem_file.h"
#include "platform/files/file_system.h"
#include "platform/print/fonts.h"
#include "platform/print/printer.h"
#include "platform/text/text_file.h"
#include "platform/time/clock.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace drill {
namespace {

using plat::ui::rectFromTwips;

// Text box contents use LF; the file and the saved text use CR LF.
QString toDisplay(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace("\r\n", "\n");
  return s;
}

std::string fromDisplay(const QString& text) {
  QString s = text;
  s.replace("\r\n", "\n");
  s.replace("\n", "\r\n");
  return s.toStdString();
}

QToolButton* graphicalButton(QWidget* parent, const char* name, const QString& caption, QStyle::StandardPixmap icon,
                             QRect geometry) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(caption);
  b->setIcon(parent->style()->standardIcon(icon));
  b->setIconSize(QSize(32, 32));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setGeometry(geometry);
  return b;
}

QPushButton* plainButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  b->setDefault(false);
  b->setGeometry(geometry);
  return b;
}

}  // namespace

WorksheetForm::WorksheetForm(const DrillProgram& program, const WorksheetWindow& window, QWidget* parent)
    : QDialog(parent), program_(program), window_(window) {
  namespace c = worksheet_controls;
  setObjectName(QString::fromStdString(window.name));
  setWindowTitle(QString::fromStdString(window.caption));
  plat::ui::makeFixedWindow(this, window.outerWidthTwips, window.outerHeightTwips, window.minimiseBox);

  auto* make =
      graphicalButton(this, c::kMakeProblems, "問題作成(&M)", QStyle::SP_FileIcon, rectFromTwips(240, 240, 1815, 855));
  auto* printSheet = graphicalButton(this, c::kPrintSheet, "印刷(P)", QStyle::SP_FileDialogDetailedView,
                                     rectFromTwips(240, 1200, 1815, 855));
  auto* printBottom = graphicalButton(this, c::kPrintAnswersAtBottom, "下端に解答(&K)",
                                      QStyle::SP_FileDialogContentsView, rectFromTwips(240, 2160, 1815, 855));
  auto* printSeparate = graphicalButton(this, c::kPrintAnswersOnSeparateSheet, "別紙に解答(&B)",
                                        QStyle::SP_FileDialogListView, rectFromTwips(240, 3120, 1815, 855));
  auto* copy = plainButton(this, c::kCopy, "ｺﾋﾟｰ(&C)", rectFromTwips(240, 4200, 855, 375));
  auto* save = plainButton(this, c::kSave, "保存(&S)", rectFromTwips(1200, 4200, 855, 375));
  auto* close = plainButton(this, c::kClose, "戻る(&X)", rectFromTwips(240, 5160, 1815, 375));

  fileNameLabel_ = new QLabel("ﾌｧｲﾙ名：", this);
  fileNameLabel_->setObjectName(c::kFileNameLabel);
  fileNameLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fileNameLabel_->setGeometry(rectFromTwips(240, 4680, 810, 180));

  fileNameBox_ = new QLineEdit(this);
  fileNameBox_->setObjectName(c::kFileNameBox);
  fileNameBox_->setFrame(false);
  fileNameBox_->setAlignment(Qt::AlignCenter);
  fileNameBox_->setGeometry(rectFromTwips(1080, 4680, 975, 180));

  problemText_ = new QPlainTextEdit(this);
  problemText_->setObjectName(c::kProblemText);
  problemText_->setGeometry(rectFromTwips(2280, 240, 4815, 5292));
  problemText_->setLineWrapMode(QPlainTextEdit::NoWrap);
  problemText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  problemText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont textFont(plat::systemFamilyFor("ＭＳ ゴシック"));
  textFont.setPointSize(12);
  problemText_->setFont(textFont);

  for (const char* name : c::kNeedingASheet) button(name)->setEnabled(false);
  fileNameLabel_->setEnabled(false);
  fileNameBox_->setEnabled(false);

  connect(make, &QToolButton::clicked, this, &WorksheetForm::makeProblems);
  connect(printSheet, &QToolButton::clicked, this, [this] { print(PrintMode::ProblemSheet); });
  connect(printSeparate, &QToolButton::clicked, this, [this] { print(PrintMode::AnswersOnSeparateSheet); });
  connect(printBottom, &QToolButton::clicked, this, [this] { print(PrintMode::AnswersAtBottom); });
  connect(copy, &QPushButton::clicked, this, &WorksheetForm::copyProblemText);
  connect(save, &QPushButton::clicked, this, &WorksheetForm::saveProblemTextAs);
  // "戻る" is the cancel button: Esc and the close box close the window like it.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  plat::ui::centreOnScreen(this);
}

QAbstractButton* WorksheetForm::button(const char* name) const { return findChild<QAbstractButton*>(name); }

std::filesystem::path WorksheetForm::problemFilePath() const { return plat::programFolder() / kProblemFileName; }

void WorksheetForm::makeProblems() {
  for (const char* name : worksheet_controls::kNeedingASheet) button(name)->setEnabled(true);
  fileNameLabel_->setEnabled(true);
  fileNameBox_->setEnabled(true);

  const std::filesystem::path folder = plat::programFolder();
  const char* failure = nullptr;
  {
    ProblemFileWriter writer(folder);
    try {
      plat::Random random(static_cast<uint32_t>(timeSeed(plat::timeOfDay())));
      const GeneratedSheet sheet = generateSheet(window_.sheet, random, [&](int i, const Lines& answer) {
        writer.beginProblem(i);
        writer.writeLines(answer);
      });
      writer.writeLines(sheet.problemPart);
      if (!writer.finish()) failure = kWriteFailedMessage;
    } catch (const std::logic_error&) {
      // The sheet's rules admit no problem: a fault of its table, not of the folder.
      writer.abandon();
      failure = kNoAdmissibleProblemMessage;
    } catch (const std::exception&) {
      writer.abandon();
      failure = kWriteFailedMessage;
    }
  }
  if (failure) plat::ui::showMessage(failure, plat::ui::MessageButtons::Ok, this);
  fileNameBox_->setText(program_.fullPathInFileBox ? QString::fromStdString(problemFilePath().string())
                                                   : QString(kProblemFileName));
  showProblemFile();
}

void WorksheetForm::showProblemFile() {
  std::filesystem::path path = fileNameBox_->text().toStdString();
  if (path.is_relative()) path = plat::programFolder() / path;
  const auto text = plat::readCp932Text(path);
  problemText_->setPlainText(text ? toDisplay(*text) : QString());
}

void WorksheetForm::print(PrintMode mode) {
  const PrintOutcome outcome = runPrintAction(mode, window_.print, problemFilePath(), plat::printer());
  switch (outcome.kind) {
    case PrintOutcome::Kind::Printed: break;
    case PrintOutcome::Kind::CloseWindow: reject(); break;
    case PrintOutcome::Kind::Failed:
      plat::ui::showMessage(QString::fromStdString(outcome.message), plat::ui::MessageButtons::Ok, this);
      break;
  }
}

void WorksheetForm::copyProblemText() { plat::ui::setClipboardText(problemText_->toPlainText()); }

void WorksheetForm::saveProblemTextAs() {
  const QString name = fileNameBox_->text().trimmed();
  if (name.isEmpty()) {
    plat::ui::showMessage("ファイル名を入力してください。", plat::ui::MessageButtons::Ok, this);
    return;
  }
  std::filesystem::path path = name.toStdString();
  if (path.is_relative()) path = plat::programFolder() / path;
  if (!plat::writeCp932Text(path, fromDisplay(problemText_->toPlainText()) + "\r\n")) {
    plat::ui::showMessage("「" + name + "」に保存できませんでした。ファイル名と保存先を確かめてください。",
                          plat::ui::MessageButtons::Ok, this);
  }
}

}  // namespace drill
