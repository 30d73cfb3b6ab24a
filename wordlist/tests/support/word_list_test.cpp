/*
 * Shared fixture and helpers for the word-list tests. SetUp moves into the test's temp folder and
 * routes every message box into messages, answering yes/no questions from the answers queue and
 * then from answer; TearDown moves back. The remaining helpers locate and convert fixture files
 * with iconv, and check an editor's size, overlap, reading order and tab order. Others click
 * listed files, act on a modal dialog by polling a timer, run a separate program offscreen, and
 * compare recorded print operations within tolerances.
 */
#include "wordlist/tests/support/word_list_test.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <iconv.h>
#include <memory>

#include "platform/testing/temp_folder.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"

namespace wordlist::checks {

void WordListTest::SetUp() {
  // Saved so TearDown returns here even when a test changes the current folder itself.
  previousCurrent_ = fs::current_path();
  fs::current_path(folder_.path());
  // Message boxes without yes/no get Ok. A yes/no box takes the next queued answer, or answer once
  // the queue is empty.
  plat::ui::setMessageHook([this](const plat::ui::MessageRequest& r) {
    messages.push_back(r.text);
    if (r.buttons != plat::ui::MessageButtons::YesNo) return plat::ui::MessageAnswer::Ok;
    if (answers.empty()) return answer;
    const plat::ui::MessageAnswer next = answers.front();
    answers.pop_front();
    return next;
  });
}

void WordListTest::TearDown() { fs::current_path(previousCurrent_); }

// The fixture folder comes from the WORDLIST_TEST_DATA build definition.
fs::path fixture(const std::string& name) { return fs::path(WORDLIST_TEST_DATA) / name; }

void copyFixture(const std::string& name, const fs::path& folder, const std::string& as) {
  // An empty `as` keeps the fixture's own name; overwrite lets a test copy the same target twice.
  fs::copy_file(fixture(name), folder / (as.empty() ? name : as), fs::copy_options::overwrite_existing);
}

namespace {
// A converter of the test's own, so that the oracle does not come from the code under test.
std::string convert(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  // Room for 4 output bytes per input byte plus 16, so a 3-byte input gets a 28-byte buffer. The
  // resize keeps only the bytes iconv wrote, since dstLeft is what stayed unused.
  std::string out(in.size() * 4 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  out.resize(out.size() - dstLeft);
  return out;
}
}  // namespace

// Splits on LF and drops one trailing CR per line. "a\r\nb\r\n" gives {"a", "b"}, because the loop
// ends at the text's end without adding an empty last line, while "a\n\nb" keeps its empty middle
// line.
std::vector<std::string> fixtureLines(const std::string& name) {
  const std::string text = convert("UTF-8", "CP932", plat::testkit::fileBytes(fixture(name)));
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string cp932(const std::string& utf8) { return convert("CP932", "UTF-8", utf8); }

std::string crlfLines(const std::vector<std::string>& lines) {
  std::string text;
  // Every line, the last included, ends in CRLF; an empty vector gives an empty string.
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

namespace {

using plat::ui::PlaceTwips;
// Editor buttons form one column at x 7500, each 1320 × 540 twips, differing only in y.
constexpr PlaceTwips testEditorButtonAt(int yTwips) {
  return {.xTwips = 7500, .yTwips = yTwips, .widthTwips = 1320, .heightTwips = 540};
}
}  // namespace

const EditorLayout kTestEditorLayout{
    .readSection = {.xTwips = 120, .yTwips = 60, .widthTwips = 2760, .heightTwips = 240},
    .browser = {.xTwips = 120, .yTwips = 330, .widthTwips = 2760, .heightTwips = 5385},
    .text = {.xTwips = 3000, .yTwips = 120, .widthTwips = 4380, .heightTwips = 4200},
    .editSection = {.xTwips = 3000, .yTwips = 4440, .widthTwips = 3000, .heightTwips = 240},
    .nameLabel = {.xTwips = 3000, .yTwips = 4770, .widthTwips = 900, .heightTwips = 300},
    .name = {.xTwips = 3900, .yTwips = 4740, .widthTwips = 4920, .heightTwips = 330},
    .nameNote = {.xTwips = 3900, .yTwips = 5100, .widthTwips = 4920, .heightTwips = 240},
    .shuffleButton = testEditorButtonAt(120),
    .saveButton = testEditorButtonAt(780),
    .deleteButton = testEditorButtonAt(1440),
    .returnButton = testEditorButtonAt(3660)};

namespace {
// A control by its name, or by its caption where it has no name.
std::string describe(const QWidget* control) {
  QString text = control->objectName();
  if (const auto* label = qobject_cast<const QLabel*>(control)) text += " " + label->text();
  if (const auto* box = qobject_cast<const QGroupBox*>(control)) text += " " + box->title();
  return (text + " (" + control->metaObject()->className() + ")").toStdString();
}
}  // namespace

void expectEditorOfSize(const QWidget& editor, QSize outerTwips) {
  // Sizes as (width, height), readable in a failure.
  const auto pair = [](QSize size) { return std::pair(size.width(), size.height()); };
  // The outer size must match exactly, and the client size must be that size minus the frame
  // twips, converted to pixels.
  EXPECT_EQ(pair(plat::ui::outerSizeTwips(&editor)), pair(outerTwips)) << "outer twips";
  EXPECT_EQ(pair(editor.size()), pair(plat::ui::sizeFromTwips(outerTwips.width() - plat::ui::kFrameWidthTwips,
                                                              outerTwips.height() - plat::ui::kFrameHeightTwips)))
      << "client pixels";
  std::vector<const QWidget*> controls;
  for (const QWidget* child : editor.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Top-level windows and hidden children are not part of the layout.
    if (child->isWindow() || child->isHidden()) continue;
    const std::string name = describe(child);
    EXPECT_TRUE(editor.rect().contains(child->geometry())) << name << " cut off by the window";
    // A caption that needs more room than its control has is cut off.
    if (qobject_cast<const QLabel*>(child) || qobject_cast<const QAbstractButton*>(child)) {
      EXPECT_LE(child->sizeHint().width(), child->width()) << name << " cut off";
      EXPECT_LE(child->sizeHint().height(), child->height()) << name << " cut off";
    }
    // Group boxes surround other controls by design, so they are left out of the overlap check.
    if (!qobject_cast<const QGroupBox*>(child)) controls.push_back(child);
  }
  // Each unordered pair is compared once.
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << describe(controls[i]) << " over " << describe(controls[j]);
    }
  }
}

namespace {
// Opens the editor with a main window's editor button, runs `check` on it and closes it again.
void whileEditorShows(QAbstractButton* editorButton, const std::function<void(QWidget& editor)>& check) {
  ASSERT_NE(editorButton, nullptr);
  bool shown = false;
  whenModalShows([&](QWidget* editor) {
    shown = true;
    check(*editor);
    editor->close();
  });
  editorButton->click();
  EXPECT_TRUE(shown);
}

// Whether `a` must be read before `b`: above it in a column, left of it in a row, or round it.
bool readBefore(const QRect& a, const QRect& b) {
  // Both tests are inclusive overlaps of edges, so rectangles that share a column of pixels count
  // as sharing columns.
  const bool sharesColumns = a.left() <= b.right() && b.left() <= a.right();
  const bool sharesRows = a.top() <= b.bottom() && b.top() <= a.bottom();
  // Example: a = (0, 0, 10 × 10) and b = (0, 20, 10 × 10). a.bottom() is 9, which is less than 20,
  // and they share columns, so a must be read first.
  return (a.bottom() < b.top() && sharesColumns) || (a.right() < b.left() && sharesRows) ||
         (a != b && a.contains(b));
}

// The window's shown children in the order of its accessible interface, none read before one
// that must come first.
void expectReadingOrder(QWidget& window) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
  ASSERT_NE(accessible, nullptr);
  std::vector<const QWidget*> read;
  for (int i = 0; i < accessible->childCount(); ++i) {
    const auto* child = qobject_cast<const QWidget*>(accessible->child(i)->object());
    if (child && !child->isHidden()) read.push_back(child);
  }
  // A single child has no order to check.
  ASSERT_GT(read.size(), 1u);
  for (size_t i = 0; i < read.size(); ++i) {
    for (size_t j = i + 1; j < read.size(); ++j) {
      // For each pair in accessible order, the later control must not be one that belongs before
      // the earlier.
      EXPECT_FALSE(readBefore(read[j]->geometry(), read[i]->geometry()))
          << describe(read[j]) << " is read after " << describe(read[i]);
    }
  }
}

// The controls that Tab reaches from the window, in turn, by their names (or their classes).
std::vector<std::string> tabOrder(QWidget& window) {
  std::vector<std::string> order;
  // Follows the focus chain from the window until it returns to the window or ends.
  for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
    // Keeps only controls that Tab can reach: Tab focus policy, enabled, and visible within the
    // window.
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&window))
      order.push_back(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString());
  }
  return order;
}

}  // namespace

void expectEditorOpensAtSize(QAbstractButton* editorButton, QSize outerTwips) {
  whileEditorShows(editorButton, [&](QWidget& editor) { expectEditorOfSize(editor, outerTwips); });
}

void expectEditorReadsInLayoutOrder(QAbstractButton* editorButton) {
  // The expected Tab order of every editor built with these control names.
  const std::vector<std::string> tabs = {"Drive1",   "Dir1",     "File1",   "Text2",   "Text1",
                                         "Command1", "Command3", "sakujyo", "Command2"};
  whileEditorShows(editorButton, [&](QWidget& editor) {
    expectReadingOrder(editor);
    EXPECT_EQ(tabOrder(editor), tabs);
  });
}

void clickListedFile(QListWidget* files, const QString& name) {
  ASSERT_NE(files, nullptr);
  const auto found = files->findItems(name, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << name.toStdString();
  // Clicks the centre of the first exact match in viewport coordinates; a missing list or name
  // stops the test instead.
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.front()).center());
}

void whenModalShows(const std::function<void(QWidget* dialog)>& act) {
  // Both are shared pointers so the callback can reschedule itself after whenModalShows has
  // returned.
  auto tries = std::make_shared<int>(0);
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [act, tries, poll] {
    // Acts once, on whichever modal widget is active, and stops polling.
    if (QWidget* modal = QApplication::activeModalWidget()) {
      act(modal);
      return;
    }
    // Up to 200 retries 10 ms apart, about two seconds, before the test is failed.
    if (++*tries > 200) {
      ADD_FAILURE() << "no modal dialog showed";
      return;
    }
    QTimer::singleShot(10, *poll);
  };
  // A zero delay runs the first check only when an event loop runs, so the caller can open the
  // modal afterwards.
  QTimer::singleShot(0, *poll);
}

StartedProgram::StartedProgram(const fs::path& program) : process_(std::make_unique<QProcess>()) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the started program run without a display.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  process_->setProcessEnvironment(env);
  process_->setWorkingDirectory(QString::fromStdString(program.parent_path().string()));
  process_->start(QString::fromStdString(program.string()), {});
  EXPECT_TRUE(process_->waitForStarted(10000)) << program;
}

StartedProgram::~StartedProgram() { stop(); }

bool StartedProgram::running() const { return process_->state() == QProcess::Running; }

// Tries for up to 10 s to take the lock. It succeeds when this lock could not be acquired, meaning
// the started program holds it, and returns that lock object, or null on timeout.
std::unique_ptr<plat::ui::SingleInstanceLock> StartedProgram::lockOnceHeld(const std::string& lockName) {
  std::unique_ptr<plat::ui::SingleInstanceLock> lock;
  const bool held = QTest::qWaitFor(
      [&] {
        lock = std::make_unique<plat::ui::SingleInstanceLock>(lockName);
        return !lock->acquired();
      },
      10000);
  return held ? std::move(lock) : nullptr;
}

void StartedProgram::stop() {
  // Returns early when already stopped, so the destructor after an explicit stop kills nothing
  // twice.
  if (process_->state() == QProcess::NotRunning) return;
  process_->kill();
  process_->waitForFinished(5000);
}

}  // namespace wordlist::checks

namespace wordlist::checks {

RecordedPage::RecordedPage()
    : recording(std::make_shared<plat::Recording>()),
      surface(std::make_unique<plat::RecorderBackend>(recording, 1)) {}

void expectText(const plat::RecordedOp& op, const std::string& text, double xMm, double yMm, double sizePt,
                const std::string& where) {
  EXPECT_EQ(op.kind, plat::RecordedOp::Kind::Text) << where;
  EXPECT_EQ(op.text, text) << where;
  // Positions compare within kMmTolerance and font sizes within 0.01 pt.
  EXPECT_NEAR(op.x1, xMm, kMmTolerance) << where << " " << text;
  EXPECT_NEAR(op.y1, yMm, kMmTolerance) << where << " " << text;
  EXPECT_NEAR(op.font.size, sizePt, 0.01) << where << " " << text;
}

void expectShape(const plat::RecordedOp& op, double x1Mm, double y1Mm, double x2Mm, double y2Mm, int widthDots,
                 plat::LineStyle style, const std::string& where) {
  EXPECT_NEAR(op.x1, x1Mm, kMmTolerance) << where;
  EXPECT_NEAR(op.y1, y1Mm, kMmTolerance) << where;
  EXPECT_NEAR(op.x2, x2Mm, kMmTolerance) << where;
  EXPECT_NEAR(op.y2, y2Mm, kMmTolerance) << where;
  EXPECT_EQ(op.pen.widthDots, widthDots) << where;
  EXPECT_EQ(op.pen.style, style) << where;
}

// Gives "L1" to "L<count>"; a count of zero or less gives an empty list.
std::vector<std::string> numberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("L" + std::to_string(i));
  return lines;
}

}  // namespace wordlist::checks
