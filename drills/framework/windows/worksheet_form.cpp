#include "drills/framework/windows/worksheet_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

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
  setObjectName(QString::fromStdString(window.name));
  setWindowTitle(QString::fromStdString(window.caption));
  plat::ui::makeFixedWindow(this, window.outerWidth, window.outerHeight, window.minimiseBox);

  auto* make = graphicalButton(this, "command1", "問題作成(&M)", QStyle::SP_FileIcon, rectFromTwips(240, 240, 1815, 855));
  auto* printSheet =
      graphicalButton(this, "Command6", "印刷(P)", QStyle::SP_FileDialogDetailedView, rectFromTwips(240, 1200, 1815, 855));
  auto* printBottom = graphicalButton(this, "Command7", "下端に解答(&K)", QStyle::SP_FileDialogContentsView,
                                      rectFromTwips(240, 2160, 1815, 855));
  auto* printSeparate = graphicalButton(this, "Command5", "別紙に解答(&B)", QStyle::SP_FileDialogListView,
                                        rectFromTwips(240, 3120, 1815, 855));
  auto* copy = plainButton(this, "Command2", "ｺﾋﾟｰ(&C)", rectFromTwips(240, 4200, 855, 375));
  auto* save = plainButton(this, "command3", "保存(&S)", rectFromTwips(1200, 4200, 855, 375));
  auto* close = plainButton(this, "command4", "戻る(&X)", rectFromTwips(240, 5160, 1815, 375));

  label6_ = new QLabel("ﾌｧｲﾙ名：", this);
  label6_->setObjectName("Label6");
  label6_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label6_->setGeometry(rectFromTwips(240, 4680, 810, 180));

  text2_ = new QLineEdit(this);
  text2_->setObjectName("Text2");
  text2_->setFrame(false);
  text2_->setAlignment(Qt::AlignCenter);
  text2_->setGeometry(rectFromTwips(1080, 4680, 975, 180));

  text1_ = new QPlainTextEdit(this);
  text1_->setObjectName("Text1");
  text1_->setGeometry(rectFromTwips(2280, 240, 4815, 5292));
  text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont textFont(plat::systemFamilyFor("ＭＳ ゴシック"));
  textFont.setPointSize(12);
  text1_->setFont(textFont);

  for (QWidget* w : std::initializer_list<QWidget*>{printSheet, printBottom, printSeparate, copy, save, label6_, text2_}) {
    w->setEnabled(false);
  }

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
  for (const char* name : {"Command2", "command3", "Command5", "Command6", "Command7"}) button(name)->setEnabled(true);
  label6_->setEnabled(true);
  text2_->setEnabled(true);

  const std::filesystem::path folder = plat::programFolder();
  bool written = false;
  try {
    ProblemFileWriter writer(folder);
    plat::Random random(static_cast<uint32_t>(timeSeed(plat::timeOfDay())));
    const GeneratedSheet sheet = generateSheet(window_.sheet, random, [&](int i, const Lines& answer) {
      writer.beginProblem(i);
      writer.writeLines(answer);
    });
    writer.writeLines(sheet.problemPart);
    written = writer.finish();
  } catch (const std::exception&) {
    written = false;
  }
  if (!written) plat::ui::showMessage(kWriteFailedMessage, plat::ui::MessageButtons::Ok, this);
  text2_->setText(program_.fullPathInFileBox ? QString::fromStdString(problemFilePath().string())
                                             : QString(kProblemFileName));
  showProblemFile();
}

void WorksheetForm::showProblemFile() {
  std::filesystem::path path = text2_->text().toStdString();
  if (path.is_relative()) path = plat::programFolder() / path;
  const auto text = plat::readCp932Text(path);
  text1_->setPlainText(text ? toDisplay(*text) : QString());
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

void WorksheetForm::copyProblemText() { plat::ui::setClipboardText(text1_->toPlainText()); }

void WorksheetForm::saveProblemTextAs() {
  const QString name = text2_->text().trimmed();
  if (name.isEmpty()) {
    plat::ui::showMessage("ファイル名を入力してください。", plat::ui::MessageButtons::Ok, this);
    return;
  }
  std::filesystem::path path = name.toStdString();
  if (path.is_relative()) path = plat::programFolder() / path;
  if (!plat::writeCp932Text(path, fromDisplay(text1_->toPlainText()) + "\r\n")) {
    plat::ui::showMessage("「" + name + "」に保存できませんでした。ファイル名と保存先を確かめてください。",
                          plat::ui::MessageButtons::Ok, this);
  }
}

}  // namespace drill
