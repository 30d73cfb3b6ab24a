/*
 * Supports the drill program tests. The fixtures point the program folder at a temporary or
 * case-blind folder, fix the time of day and record message boxes instead of showing them. The
 * window helpers click a grade-menu button and reach the opened modal worksheet through the
 * frame's worksheet-opened hook, which a clean-slate reset step clears between tests. The printing
 * helpers collect the PDF files that a print button creates and read them back through
 * command-line tools. The remaining checks walk a program's windows and menu buttons, and draw
 * sample sheets from consecutive seeds to test counts, rules and repeats.
 */
#include "drills/framework/tests/support/drill_test_support.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <map>

#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/problem_file/problem_file.h"
#include "platform/files/file_system.h"
#include "platform/print/printer.h"
#include "platform/time/clock.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace drill::checks {
namespace {
// An empty function clears the hook, so a callback set by an earlier test does not run when a
// later test opens a worksheet.
void resetFrameHooks() { GradeMenuForm::setWorksheetOpenedHook({}); }
}  // namespace

void addFrameResetsToCleanSlate() { plat::testkit::CleanSlate::addResetStep(&resetFrameHooks); }

// The fixed time of day keeps printed times the same on every run. The message hook answers every
// box with Ok at once and keeps only its text in `messages`, so no dialog waits for a user.
void DrillProgramTest::SetUp() {
  plat::setProgramFolder(folder_.path());
  plat::setTimeOfDaySource([] { return std::string("10:07:42"); });
  plat::ui::setMessageHook([this](const plat::ui::MessageRequest& request) {
    messages.push_back(request.text);
    return plat::ui::MessageAnswer::Ok;
  });
}

// The base SetUp runs first, so the clock and message hook are in place even for a skipped test.
// Only after the mount check does the program folder move onto the stick.
void DrillProgramOnAStickTest::SetUp() {
  DrillProgramTest::SetUp();
  SKIP_UNLESS_MOUNTED(stick_);
  plat::setProgramFolder(stick_.path());
}


// Returns the first window whose name matches exactly. An unknown name throws std::out_of_range,
// which fails the calling test.
const WorksheetWindow& windowNamed(const DrillProgram& program, const std::string& name) {
  for (const auto& w : program.windows) {
    if (w.name == name) return w;
  }
  throw std::out_of_range("no window " + name);
}

void visitWindow(GradeMenuForm& menu, const std::string& buttonName, const std::function<void(WorksheetForm&)>& visit) {
  QPushButton* button = menu.menuButton(buttonName);
  ASSERT_NE(button, nullptr) << buttonName;
  bool opened = false;
  // The reset step is registered before the hook is set, so a hook left behind by an early exit is
  // cleared at the next clean slate.
  addFrameResetsToCleanSlate();
  GradeMenuForm::setWorksheetOpenedHook([&](WorksheetForm& form) {
    opened = true;
    EXPECT_EQ(QApplication::activeModalWidget(), &form) << "the window is modal";
    visit(form);
  });
  // The hook runs from inside the click while the form is shown modally, so `visit` sees the live
  // form.
  button->click();
  // The hook captures `opened` and `visit` by reference, so it must not outlive this call.
  GradeMenuForm::setWorksheetOpenedHook({});
  EXPECT_TRUE(opened) << buttonName;
}

void expectControlsInsideWindow(const QWidget& window) {
  // Controls must leave the margin, converted from twips to pixels, free at the right and bottom.
  // QRect's right() and bottom() are the last pixel inside, hence the +1: a control at left 0 with
  // width 100 has right() 99 and needs a window at least 100 + margin wide.
  const int margin = plat::ui::pixelsFromTwips(plat::ui::kControlMarginTwips);
  int controls = 0;
  // Only direct children are checked. Children that are windows of their own are skipped, because
  // their geometry is not measured in this client area.
  for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isWindow()) continue;
    ++controls;
    const QRect place = control->geometry();
    const std::string name = control->objectName().toStdString() + " " + control->metaObject()->className();
    EXPECT_GE(place.left(), 0) << name;
    EXPECT_GE(place.top(), 0) << name;
    EXPECT_LE(place.right() + 1 + margin, window.width()) << name << " reaches the right edge";
    EXPECT_LE(place.bottom() + 1 + margin, window.height()) << name << " reaches the bottom edge";
  }
  // A window with no controls would pass every check above, so at least one control is required.
  EXPECT_GT(controls, 0);
}

std::vector<fs::path> printToPdf(WorksheetForm& form, PrintMode mode, const fs::path& pdfFolder) {
  // New files are found by comparing the folder before and after the click, so earlier prints into
  // the same folder are not returned again.
  std::set<fs::path> before;
  std::error_code ec;
  fs::create_directories(pdfFolder, ec);
  for (const auto& e : fs::directory_iterator(pdfFolder)) before.insert(e.path());
  // The variable is set only around the click, so prints made outside this helper are not sent to
  // this folder.
  setenv("PLOVANA_PDF_DIR", pdfFolder.c_str(), 1);
  form.button(worksheet_controls::printButton(mode))->click();
  unsetenv("PLOVANA_PDF_DIR");
  std::vector<fs::path> created;
  for (const auto& e : fs::directory_iterator(pdfFolder)) {
    if (!before.count(e.path())) created.push_back(e.path());
  }
  return created;
}

// The output goes to standard output ('-'), and single quotes wrap the path for the shell.
std::string pdfText(const fs::path& pdf) { return plat::testkit::runCommand("pdftotext -layout -enc UTF-8 '" + pdf.string() + "' -"); }

std::string withoutBlanks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// Reads the number after the 6-character 'Pages:' label; atoi skips the blanks that follow it. A
// report without the label gives 0.
int pdfPageCount(const fs::path& pdf) {
  const std::string info = plat::testkit::runCommand("pdfinfo '" + pdf.string() + "'");
  const auto at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// Sheet s uses seed firstSeed + s, so each sheet is the same on every run: with the default seed
// 1, three sheets use seeds 1, 2 and 3.
std::vector<GeneratedSheet> sampleSheets(const SheetSpec& sheetSpec, int sheets, uint32_t firstSeed) {
  std::vector<GeneratedSheet> result;
  for (int s = 0; s < sheets; ++s) {
    plat::Random random(firstSeed + static_cast<uint32_t>(s));
    result.push_back(generateSheet(sheetSpec, random));
  }
  return result;
}

// The key holds the values at the repeat-key positions, or the first operands.size() values when
// there are none. The set merges draws that share a key, so its size counts distinct problems.
std::set<std::vector<Num>> admissibleProblems(const SheetSpec& sheetSpec) {
  std::set<std::vector<Num>> found;
  forEachAdmittedDraw(sheetSpec, [&](const Values& v) {
    std::vector<Num> key;
    if (sheetSpec.repeatKeys.empty()) {
      for (size_t j = 0; j < sheetSpec.operands.size(); ++j) key.push_back(v[j]);
    } else {
      for (int k : sheetSpec.repeatKeys) key.push_back(v[static_cast<size_t>(k)]);
    }
    found.insert(std::move(key));
  });
  return found;
}

void expectConsistentWindows(const DrillProgram& program, int sheets) {
  for (const WorksheetWindow& w : program.windows) {
    SCOPED_TRACE(w.name);
    EXPECT_LE(w.sheet.count, kMostProblemsOnASheet) << "side files past the scratch names that the clean-up removes";
    const PrintSettings& p = w.print;
    ASSERT_NE(p.title, nullptr);
    ASSERT_NE(p.header, nullptr);
    ASSERT_NE(p.layout, nullptr);
    // Footer rows end at the answers counted at multiples of K; counted from P + 1 with P a
    // multiple of K, every row is full.
    if (p.counterOffset % p.answersPerRow == 0) {
      EXPECT_EQ(p.answerCount % p.answersPerRow, 0) << "the last footer row is full";
    }
    for (const GeneratedSheet& sheet : sampleSheets(w.sheet, sheets)) {
      // Every sampled sheet must have exactly the configured problem count. Its answer and problem
      // parts must have as many lines as the print settings and the layout read.
      ASSERT_EQ(static_cast<int>(sheet.problems.size()), w.sheet.count);
      EXPECT_EQ(static_cast<int>(sheet.answerPart.size()), p.answerCount) << "answer lines the handlers read";
      EXPECT_EQ(static_cast<int>(sheet.problemPart.size()), p.layout->linesRead()) << "lines the layout reads";
      for (size_t i = 0; i < sheet.problems.size(); ++i) {
        if (w.sheet.rules) {
          EXPECT_TRUE(w.sheet.rules(sheet.problems[i])) << "problem " << i + 1;
        }
        // A repeat test before deriving lets a problem recur (repeat_before_deriving.h).
        if (!w.sheet.repeatKeys.empty() && w.sheet.repeatKeysFromLastPassingDraw.empty()) {
          // Each problem is compared only with those before it on the same sheet. Sheets whose
          // repeat keys come from the last passing draw skip this check.
          const std::vector<Values> earlier(sheet.problems.begin(), sheet.problems.begin() + static_cast<long>(i));
          EXPECT_FALSE(isRepeatedProblem(earlier, sheet.problems[i], w.sheet.repeatKeys)) << "problem " << i + 1;
        }
      }
    }
  }
}

// Every window index is asserted to be in range before it is counted. The map's operator[] gives 0
// for a window that no button names, so both an unopened window and a window opened twice fail.
void expectMenuCoversWindows(const DrillProgram& program) {
  std::map<int, int> opened;
  for (const MenuButton& b : program.menu.buttons) {
    ASSERT_GE(b.window, 0);
    ASSERT_LT(b.window, static_cast<int>(program.windows.size())) << b.name;
    ++opened[b.window];
  }
  for (size_t w = 0; w < program.windows.size(); ++w) {
    EXPECT_EQ(opened[static_cast<int>(w)], 1) << program.windows[w].name;
  }
}

}  // namespace drill::checks
