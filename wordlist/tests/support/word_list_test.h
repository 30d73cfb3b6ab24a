#pragma once
// Helpers of the word-list tests: a data folder of the test's own, the fixtures of
// tests/data, and message boxes that are recorded and answered.

#include <gtest/gtest.h>

#include <QSize>
#include <QString>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/clean_slate.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/windows.h"
#include "wordlist/windows/editor.h"

class QAbstractButton;
class QListWidget;
class QProcess;
class QWidget;

namespace plat::ui {
class SingleInstanceLock;
}

namespace wordlist::checks {

namespace fs = std::filesystem;

// Each test starts from a clean slate, in an empty folder that is also the current folder,
// with its message boxes recorded and answered by `answer` (Yes by default).
class WordListTest : public plat::testkit::PlatformTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  fs::path folder() const { return folder_.path(); }
  QStringList messages;
  // The answers to Yes/No questions: those queued in turn, then `answer`.
  std::deque<plat::ui::MessageAnswer> answers;
  plat::ui::MessageAnswer answer = plat::ui::MessageAnswer::Yes;

 private:
  plat::testkit::TempFolder folder_;
  fs::path previousCurrent_;
};

// A fixture of tests/data.
fs::path fixture(const std::string& name);
// Copies a fixture into `folder` under its own name or `as`.
void copyFixture(const std::string& name, const fs::path& folder, const std::string& as = {});
// The fixture's lines in UTF-8, as a word-list reader of the test's own reads them (CP932).
std::vector<std::string> fixtureLines(const std::string& name);
// UTF-8 text as CP932 bytes (the bytes a file of that text holds).
std::string cp932(const std::string& utf8);
// Lines joined, each followed by CR LF.
std::string crlfLines(const std::vector<std::string>& lines);

// Clicks the file `name` in a browser's file list (`File1`); fails when it is not listed.
void clickListedFile(QListWidget* files, const QString& name);

// Runs `act` once the next modal dialog is showing (after exec starts); fails when none shows.
void whenModalShows(const std::function<void(QWidget* dialog)>& act);

// An editor's layout for the tests of the shared windows, which stand for no printer of their
// own: the browser at the left, the list over the name, and a column of push buttons at the
// right, inside an editor of 9030 × 6135 twips.
extern const EditorLayout kTestEditorLayout;

// An editor as the user sees it: its outer size is `outerTwips` (as its window keeps it and in
// the pixels of its client area), and each of its controls stands inside the client area,
// clear of the others (a frame holds its own) and with room for its caption.
void expectEditorOfSize(const QWidget& editor, QSize outerTwips);
// Opens the editor with a main window's editor button, checks it so and closes it again.
void expectEditorOpensAtSize(QAbstractButton* editorButton, QSize outerTwips);
// Opens the editor with a main window's editor button and checks the order a screen reader
// reads it in and the order Tab moves through it, then closes it again.
//
// The reading order is the layout's: the children that the editor's accessible interface
// gives come top to bottom within a column and left to right within a row, a frame before what
// it holds. That is, a shown child comes after every child that lies wholly above it and
// overlaps its columns, that lies wholly left of it and overlaps its rows, or that holds it;
// children beside each other in neither way may come in either order.
// Tab moves through the browser's drive, folder and file lists, the list being edited, the
// name, and the shuffle, save, delete and return buttons.
void expectEditorReadsInLayoutOrder(QAbstractButton* editorButton);

// A built printer program started from its own folder of the suite, offscreen, with this
// process's environment (its runtime folder, where the single-copy locks live); killed when
// the object goes, also after a failed check.
class StartedProgram {
 public:
  explicit StartedProgram(const fs::path& program);
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  bool running() const;
  // This process's lock of `lockName` once the started copy holds it (so not acquired); null
  // when the copy did not take it within ten seconds.
  std::unique_ptr<plat::ui::SingleInstanceLock> lockOnceHeld(const std::string& lockName);
  // Ends the copy and waits for it to end.
  void stop();

 private:
  std::unique_ptr<QProcess> process_;
};

}  // namespace wordlist::checks

#include <memory>

#include "platform/print/recorder.h"
#include "platform/print/surface.h"

namespace wordlist::checks {

// A page drawn onto the recorder: the oracle of the sheet routines.
struct RecordedPage {
  RecordedPage();
  std::shared_ptr<plat::Recording> recording;
  plat::Surface surface;
};

inline constexpr double kMmTolerance = 0.05;

// Checks a recorded text, box or line against the figures (mm ± 0.05, points ± 0.01).
void expectText(const plat::RecordedOp& op, const std::string& text, double xMm, double yMm, double sizePt,
                const std::string& where = {});
void expectShape(const plat::RecordedOp& op, double x1Mm, double y1Mm, double x2Mm, double y2Mm, int widthDots,
                 plat::LineStyle style, const std::string& where = {});

// The working copy text of `lines` lines "L1", "L2", … as a reader gets them.
std::vector<std::string> numberedLines(int count);

}  // namespace wordlist::checks
