#include "drills/framework/tests/support/window_run_checks.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <stdexcept>
#include <unordered_set>

#include "drills/framework/tests/support/fraction_bar_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/problem_file/problem_file.h"
#include "platform/print/fonts.h"
#include "platform/print/recorder.h"
#include "platform/tables/table_lookup.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/text_extent.h"
#include "platform/text/cp932.h"

namespace drill::checks {
namespace {

namespace controls = worksheet_controls;

constexpr double kA4Width = 210, kA4Height = 297;
constexpr double kMmTolerance = 0.05;

double mm(double points) { return plat::mmFromPoints(points); }

// The bytes of a sign the sheets write, in CP932.
std::string cp932Sign(const std::string& sign) {
  if (sign == "＋") return "\x81\x7B";
  if (sign == "－") return "\x81\x7C";
  if (sign == "×") return "\x81\x7E";
  if (sign == "÷") return "\x81\x80";
  if (sign == "□") return "\x81\xA0";
  if (sign == "χ") return "\x83\xD4";
  if (std::all_of(sign.begin(), sign.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return sign;
  throw std::invalid_argument("no CP932 bytes known for the sign " + sign);
}

// Text without blanks: PDF text extraction keeps neither the narrow blanks of a line nor
// the full-width blank as printed.
std::string compact(std::string text) {
  for (std::string::size_type at; (at = text.find("\u3000")) != std::string::npos;) text.erase(at, 3);
  return withoutBlanks(std::move(text));
}

// A sign as a regular expression that matches it literally.
std::string literal(const std::string& sign) {
  std::string pattern;
  for (char c : sign) {
    if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

bool holdsBlank(const std::string& text) {
  return text.find(' ') != std::string::npos || text.find("\u3000") != std::string::npos;
}

// A text printed on a page: as it is, or without its blanks where it holds any.
void expectTextIn(const std::string& pageText, const std::string& text) {
  if (holdsBlank(text)) {
    EXPECT_NE(compact(pageText).find(compact(text)), std::string::npos) << text;
  } else {
    EXPECT_NE(pageText.find(text), std::string::npos) << text;
  }
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

std::vector<std::string> pdfPages(const std::string& text) {
  std::vector<std::string> pages;
  size_t from = 0;
  for (size_t at; (at = text.find('\f', from)) != std::string::npos; from = at + 1)
    pages.push_back(text.substr(from, at - from));
  if (from < text.size()) pages.push_back(text.substr(from));
  return pages;
}

// The lines of a file's bytes, each without its CR LF; fails where a line end is not CR LF.
std::vector<std::string> crlfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2) {
    lines.push_back(bytes.substr(from, at - from));
  }
  EXPECT_FALSE(bytes.empty());
  EXPECT_EQ(from, bytes.size()) << "the last line ends with CR LF";
  for (const auto& l : lines) EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << "a bare line end: " << l;
  return lines;
}

std::vector<long long> numbersOf(const std::vector<std::string>& groups) {
  std::vector<long long> n;
  for (const std::string& g : groups) n.push_back(std::stoll(g));
  return n;
}

// A decimal from the digits of its print form: ".85" is 85 hundredths.
Num decimalOf(const std::string& digits) {
  const auto point = digits.find('.');
  if (point == std::string::npos) return Num(std::stoll(digits));
  const std::string places = digits.substr(point + 1);
  return Num::decimal(std::stoll(digits.substr(0, point) + places), static_cast<int>(places.size()));
}

// " a s b ... " with each part followed by one blank.
std::string spaced(std::initializer_list<std::string> parts) {
  std::string text = " ";
  for (const std::string& part : parts) text.append(part).append(" ");
  return text;
}

// The groups of one problem's answer and problem line after their number head; nothing (a
// failure reported) where a line lacks its head or is not of its form.
struct LineGroups {
  std::vector<std::string> answer, problem;
};
std::optional<LineGroups> groupsOf(const ProblemLines& l, Numbering numbering, const std::regex& answerForm,
                                   const std::regex& problemForm) {
  const std::string head = numberHead(numbering, l.i);
  if (!l.answer.starts_with(head) || !l.problem.starts_with(head)) {
    ADD_FAILURE() << "line " << l.i << " without its number: '" << l.answer << "' / '" << l.problem << "'";
    return std::nullopt;
  }
  const std::string answer = l.answer.substr(head.size()), problem = l.problem.substr(head.size());
  std::smatch a, p;
  if (!std::regex_match(answer, a, answerForm) || !std::regex_match(problem, p, problemForm)) {
    ADD_FAILURE() << "line " << l.i << ": '" << l.answer << "' / '" << l.problem << "'";
    return std::nullopt;
  }
  LineGroups groups;
  for (size_t g = 1; g < a.size(); ++g) groups.answer.push_back(a[g]);
  for (size_t g = 1; g < p.size(); ++g) groups.problem.push_back(p[g]);
  return groups;
}

// The pieces of a text between the separators, as many as it has separators and one.
std::vector<std::string> splitAt(const std::string& joined, const std::string& separator) {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (size_t at; (at = joined.find(separator, from)) != std::string::npos; from = at + separator.size()) {
    pieces.push_back(joined.substr(from, at - from));
  }
  pieces.push_back(joined.substr(from));
  return pieces;
}

// The line under the first line of a two-line problem, in each part: `blanks` blanks, the mark
// and "=" in the problem part, the same and the value " v " in the answer part, the mark in
// CP932 in the file. Returns v and leaves the first lines alone in `first`; nothing (a failure
// reported) where a part has not two lines or the answer's second line is not of that form.
std::optional<long long> unknownValueOf(const ProblemLines& l, int blanks, const std::string& mark,
                                        ProblemLines& first) {
  const auto answer = splitAt(l.answer, "\n"), problem = splitAt(l.problem, "\n");
  const auto answerBytes = splitAt(l.answerBytes, "\r\n"), problemBytes = splitAt(l.problemBytes, "\r\n");
  if (answer.size() != 2 || problem.size() != 2 || answerBytes.size() != 2 || problemBytes.size() != 2) {
    ADD_FAILURE() << "line " << l.i << " not of two lines in each part: '" << l.answer << "' / '" << l.problem << "'";
    return std::nullopt;
  }
  first.answer = answer[0];
  first.problem = problem[0];
  first.answerBytes = answerBytes[0];
  first.problemBytes = problemBytes[0];
  const std::string lead(static_cast<size_t>(blanks), ' ');
  const std::string head = lead + mark + "=", headBytes = lead + cp932Sign(mark) + "=";
  EXPECT_EQ(problem[1], head) << "line " << l.i;
  EXPECT_EQ(problemBytes[1], headBytes) << "line " << l.i;
  const std::regex valueForm(literal(head) + " (\\d+) ");
  std::smatch value;
  if (!std::regex_match(answer[1], value, valueForm)) {
    ADD_FAILURE() << "line " << l.i << ", the value of " << mark << ": '" << answer[1] << "'";
    return std::nullopt;
  }
  EXPECT_EQ(answerBytes[1], headBytes + answer[1].substr(head.size())) << "line " << l.i;
  return std::stoll(value[1]);
}

const TitleBlock& titleOf(const WorksheetWindow& w, const WindowRun& run) {
  return run.title ? *run.title : *w.print.title;
}

// The texts of every worksheet page of the window.
std::vector<std::string> worksheetTexts(const WorksheetWindow& w, const WindowRun& run, const SheetPages& pages) {
  const TitleBlock& title = titleOf(w, run);
  std::vector<std::string> texts = {title.title, title.instruction, w.print.header->label, w.print.header->scoreMark};
  texts.insert(texts.end(), pages.texts.begin(), pages.texts.end());
  return texts;
}

const plat::RecordedOp* textOn(const std::vector<plat::RecordedOp>& texts, const std::string& text) {
  for (const auto& t : texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

// Where a worksheet page's own texts begin: at its title. Only the answers at the bottom stand
// before it.
std::vector<plat::RecordedOp>::const_iterator titleOn(const std::vector<plat::RecordedOp>& texts,
                                                      const TitleBlock& title) {
  return std::find_if(texts.begin(), texts.end(), [&](const plat::RecordedOp& t) { return t.text == title.title; });
}

using plat::testkit::visibleEndMm;
using plat::testkit::withoutTrailingBlanks;

// Where a problem line printed at x must end: in a list's first column where the second column
// starts, over a grid's work box at the box's right edge, elsewhere at the page's width.
double problemRightEdge(const Layout& layout, double xMm) {
  if (layout.kind == Layout::Kind::List && layout.list.column2XMm > 0 &&
      std::abs(xMm - layout.list.column1XMm) < kMmTolerance) {
    return layout.list.column2XMm;
  }
  if (layout.kind == Layout::Kind::Grid) {
    for (int column = 0; column < 3; ++column) {
      if (std::abs(xMm - (kGridTextXMm + kGridColumnStepMm * column)) < kMmTolerance) {
        return kGridBoxXMm + kGridColumnStepMm * column + kGridBoxWidthMm;
      }
    }
  }
  return kA4Width;
}

// A line that keeps inside `right`: it ends by it, and a condensed line would not have fitted
// at its face's own width nor one percent wider.
void expectLineWithin(const plat::RecordedOp& op, double right) {
  EXPECT_LE(visibleEndMm(op), right + 1e-6) << "ends past " << right << " mm: " << op.text;
  if (op.font.stretchPercent == 100) return;
  EXPECT_GT(visibleEndMm(op, 100), right) << "condensed though it fits: " << op.text;
  EXPECT_GT(visibleEndMm(op, op.font.stretchPercent + 1), right) << "condensed more than it needs: " << op.text;
}

// Every text of a page ends inside the A4 width, and every problem line inside its column or box.
// A line that both parts hold (the first line of a two-line problem) is a problem line only
// from the page's title on: before it stand the answers at the bottom.
void expectTextsInside(const plat::Recording& recording, int job, int page, const WorksheetWindow& w,
                       const TitleBlock& title, const SheetFile& sheet) {
  const std::unordered_set<std::string> problems(sheet.problems.begin(), sheet.problems.end());
  const auto texts = recording.texts(job, page);
  const auto worksheetStart = titleOn(texts, title);
  for (auto t = texts.begin(); t != texts.end(); ++t) {
    EXPECT_LE(visibleEndMm(*t), kA4Width + 1e-6) << "past the A4 width: " << t->text;
    EXPECT_LE(t->y1 + mm(t->font.size), kA4Height) << "below the A4 page: " << t->text;
    if (t >= worksheetStart && problems.count(t->text)) {
      expectLineWithin(*t, problemRightEdge(*w.print.layout, t->x1));
    }
  }
}

// One worksheet page on the recorder: the title at (38, 26) in 19 pt, the instruction, the name
// box and the program's texts; the answer lines it holds (`answersOnPage`, the footer's) and
// every problem line in file order, and no other answer or problem line.
void expectWorksheetPage(const plat::Recording& recording, int job, int page, const WorksheetWindow& w,
                         const WindowRun& run, const SheetPages& pages, const SheetFile& sheet,
                         const std::vector<std::string>& answersOnPage) {
  SCOPED_TRACE("worksheet page " + std::to_string(page));
  const auto texts = recording.texts(job, page);
  const TitleBlock& title = titleOf(w, run);
  const auto* titleText = textOn(texts, title.title);
  ASSERT_NE(titleText, nullptr) << title.title;
  EXPECT_NEAR(titleText->x1, 38, kMmTolerance);
  EXPECT_NEAR(titleText->y1, 26, kMmTolerance);
  EXPECT_DOUBLE_EQ(titleText->font.size, 19);
  for (const std::string& t : worksheetTexts(w, run, pages)) EXPECT_NE(textOn(texts, t), nullptr) << t;
  // The footer's answers come first, then the problem lines; an answer line may equal a
  // problem line (a statement that both parts write), so both are followed in one sequence.
  std::unordered_set<std::string> sheetLines(sheet.answers.begin(), sheet.answers.end());
  sheetLines.insert(sheet.problems.begin(), sheet.problems.end());
  std::vector<std::string> printed, expected = answersOnPage;
  for (const auto& t : texts) {
    if (sheetLines.count(t.text)) printed.push_back(t.text);
  }
  // An empty line (the end of a fraction block) only moves the print position down.
  for (const auto& p : sheet.problems) {
    if (!p.empty()) expected.push_back(p);
  }
  EXPECT_EQ(printed, expected) << "the answers on the page, then every problem line once, in file order";
  expectTextsInside(recording, job, page, w, title, sheet);
}

// The answer sheet on the recorder: the answer lines and nothing else, at 15 pt one line
// apart from (35, 25), each ending inside the A4 width; where the window has a note, after an
// empty line the note at x 0.
void expectAnswerSheetPage(const plat::Recording& recording, int job, const WorksheetWindow& w,
                           const SheetFile& sheet) {
  SCOPED_TRACE("answer sheet");
  std::vector<plat::RecordedOp> printed;
  for (const auto& t : recording.texts(job, 1)) {
    if (!t.text.empty()) printed.push_back(t);
  }
  const std::string& note = w.print.answerSheetNote;
  const size_t answers = sheet.answers.size();
  ASSERT_EQ(printed.size(), answers + (note.empty() ? 0 : 1));
  for (size_t j = 0; j < answers; ++j) {
    EXPECT_EQ(printed[j].text, sheet.answers[j]);
    EXPECT_NEAR(printed[j].x1, 35, kMmTolerance);
    EXPECT_NEAR(printed[j].y1, 25 + mm(15) * static_cast<double>(j), kMmTolerance);
    EXPECT_DOUBLE_EQ(printed[j].font.size, 15);
    expectLineWithin(printed[j], kA4Width);
  }
  if (!note.empty()) {
    const plat::RecordedOp& n = printed.back();
    EXPECT_EQ(n.text, note);
    EXPECT_DOUBLE_EQ(n.x1, 0) << "the note keeps the left edge";
    EXPECT_NEAR(n.y1, 25 + mm(15) * static_cast<double>(answers + 1), kMmTolerance) << "after an empty line";
    EXPECT_DOUBLE_EQ(n.font.size, 15);
  }
}

// A footer row (its K answers and the gaps between them, at the front of `texts`) ends inside
// the A4 width; a condensed row shares one stretch, the widest at which it fits.
void expectFooterRowWithin(const std::vector<plat::RecordedOp>& texts, size_t perRow) {
  const size_t pieces = 2 * perRow - 1;
  ASSERT_GE(texts.size(), pieces);
  const std::vector<plat::RecordedOp> row(texts.begin(), texts.begin() + static_cast<long>(pieces));
  const int stretch = row.front().font.stretchPercent;
  double ownWidth = 0;  // to the end of the row's last visible character, at the face's own width
  for (const auto& piece : row) {
    EXPECT_EQ(piece.font.stretchPercent, stretch) << "one stretch for the row: " << piece.text;
    if (!withoutTrailingBlanks(piece.text).empty()) {
      ownWidth = (piece.x1 - row.front().x1) * 100.0 / stretch + visibleEndMm(piece, 100) - piece.x1;
    }
  }
  EXPECT_LE(visibleEndMm(row.back()), kA4Width + 1e-6) << "the row ends past the A4 width: " << row.back().text;
  if (stretch == 100) return;
  EXPECT_GT(row.front().x1 + ownWidth, kA4Width) << "a row condensed though it fits";
  EXPECT_GT(row.front().x1 + ownWidth * (stretch + 1) / 100.0, kA4Width) << "a row condensed more than it needs";
}

// The answers at the bottom on the recorder: first the rule at (0, footerY) in 12 pt and an
// empty line; then the N answer lines in file order in rows at the answer size one line
// apart, each answer but a row's last followed by the gap; the rule and every row inside the
// A4 width. Counted from P + 1 (the settings' counterOffset), a row ends after each answer
// counted at a multiple of K: with P a multiple of K, N / K full rows of K; otherwise the
// first and the last row hold fewer, and the last keeps its gap.
void expectFooter(const plat::Recording& recording, int job, const WorksheetWindow& w, const WindowRun& run,
                  const SheetPages& pages, const SheetFile& sheet) {
  SCOPED_TRACE("footer");
  const auto texts = recording.texts(job, 1);
  ASSERT_FALSE(texts.empty());
  const plat::RecordedOp& rule = texts.front();
  EXPECT_EQ(rule.text, pages.footerRule);
  EXPECT_DOUBLE_EQ(rule.x1, 0);
  EXPECT_NEAR(rule.y1, run.footerYMm, kMmTolerance);
  EXPECT_DOUBLE_EQ(rule.font.size, 12);

  const size_t n = sheet.answers.size();
  const size_t perRow = static_cast<size_t>(run.answersPerRow);
  const size_t offset = static_cast<size_t>(w.print.counterOffset);
  ASSERT_GT(perRow, 0u);
  if (offset % perRow == 0) {
    EXPECT_EQ(n % perRow, 0u) << "the last row is full";
  }
  expectLineWithin(rule, kA4Width);
  size_t t = 1;
  while (t < texts.size() && texts[t].text.empty()) ++t;
  const double firstRowY = run.footerYMm + 2 * mm(12);
  size_t row = 0;
  for (size_t j = 0; j < n; ++j) {
    SCOPED_TRACE("answer " + std::to_string(j + 1));
    ASSERT_LT(t, texts.size());
    const bool rowStarts = j == 0 || (offset + j) % perRow == 0;
    const bool rowEnds = (offset + j + 1) % perRow == 0;
    if (rowStarts) {
      if (j > 0) ++row;
      const size_t inRow = std::min(perRow - (offset + j) % perRow, n - j);
      expectFooterRowWithin(std::vector(texts.begin() + static_cast<long>(t), texts.end()), inRow);
    }
    const plat::RecordedOp& a = texts[t++];
    EXPECT_EQ(a.text, sheet.answers[j]) << "in file order";
    EXPECT_DOUBLE_EQ(a.font.size, run.answerSizePt);
    EXPECT_NEAR(a.y1, firstRowY + static_cast<double>(row) * mm(run.answerSizePt), 1e-6) << "row " << row + 1;
    if (rowStarts) {
      EXPECT_DOUBLE_EQ(a.x1, 0) << "a row starts at the left edge";
    } else {
      EXPECT_GT(a.x1, texts[t - 3].x1);
    }
    if (!rowEnds) {
      ASSERT_LT(t, texts.size());
      EXPECT_EQ(texts[t++].text, w.print.answerGap) << "the gap after the answer";
    }
  }
}

// The details a test knows of one worksheet page on the recorder.
void expectPageDetails(const plat::Recording& recording, int job, int page, const WorksheetWindow& w,
                       const WindowRun& run, const PageDetails& details, const SheetFile& sheet,
                       const std::vector<std::string>& answersOnPage) {
  SCOPED_TRACE("job " + std::to_string(job) + " page " + std::to_string(page));
  const auto texts = recording.texts(job, page);
  for (const std::string& t : details.texts) EXPECT_NE(textOn(texts, t), nullptr) << t;
  if (details.scoreLineXMm) {
    int scoreLines = 0;
    for (const auto& l : recording.lines(job, page)) {
      if (std::abs(l.y1 - 23) < kMmTolerance && std::abs(l.y2 - 23) < kMmTolerance) {
        ++scoreLines;
        EXPECT_NEAR(l.x1, *details.scoreLineXMm, kMmTolerance);
        EXPECT_NEAR(l.x2, 180, kMmTolerance);
      }
    }
    EXPECT_EQ(scoreLines, 1) << "the score line";
  }
  if (details.workBoxes) {
    int dotted = 0;
    for (const auto& b : recording.boxes(job, page)) dotted += b.pen.style == plat::LineStyle::Dotted;
    EXPECT_EQ(dotted, *details.workBoxes) << "dotted work boxes";
  }
  if (details.problemSizePt) {
    const std::vector<plat::RecordedOp> worksheet(titleOn(texts, titleOf(w, run)), texts.end());
    for (const std::string& p : sheet.problems) {
      const auto* op = textOn(worksheet, p);
      ASSERT_NE(op, nullptr) << p;
      EXPECT_DOUBLE_EQ(op->font.size, *details.problemSizePt) << p;
    }
  }
  if (details.instructionYMm) {
    const auto* instruction = textOn(texts, titleOf(w, run).instruction);
    ASSERT_NE(instruction, nullptr);
    EXPECT_NEAR(instruction->y1, *details.instructionYMm, kMmTolerance);
  }
  if (details.numbersOverBars) expectNumbersOverBars(recording, job, page, *w.print.layout);
  if (!details.mark.empty()) {
    std::vector<std::string> marked, expected = answersOnPage;
    for (const auto& t : texts) {
      if (t.text.find(details.mark) != std::string::npos) marked.push_back(t.text);
    }
    expected.insert(expected.end(), sheet.problems.begin(), sheet.problems.end());
    EXPECT_EQ(marked, expected) << "the texts holding " << details.mark;
  }
}

// The three print actions onto the recorder: the worksheet alone, with the answers on a
// separate sheet, and with the answers at the bottom; each job ended, of 1, 2 and 1 pages.
struct RecordedPrints {
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
  int sheetJob = 0, separateJob = 0, bottomJob = 0;
};

void recordPrints(WorksheetForm& form, RecordedPrints& prints) {
  plat::setBackendOverride(plat::recorderFactory(prints.recording));
  form.button(controls::kPrintSheet)->click();
  prints.sheetJob = prints.recording->lastJob();
  form.button(controls::kPrintAnswersOnSeparateSheet)->click();
  prints.separateJob = prints.recording->lastJob();
  form.button(controls::kPrintAnswersAtBottom)->click();
  prints.bottomJob = prints.recording->lastJob();
  plat::setBackendOverride({});
  ASSERT_EQ(prints.recording->jobsEnded(), 3);
  ASSERT_EQ(prints.recording->pageCount(prints.sheetJob), 1);
  ASSERT_EQ(prints.recording->pageCount(prints.separateJob), 2);
  ASSERT_EQ(prints.recording->pageCount(prints.bottomJob), 1);
}

// The page details in the three modes: on each worksheet page, and the mark on the answer sheet.
void expectDetailsOfPrints(const RecordedPrints& prints, const WorksheetWindow& w, const WindowRun& run,
                           const PageDetails& details, const SheetFile& sheet) {
  expectPageDetails(*prints.recording, prints.sheetJob, 1, w, run, details, sheet, {});
  expectPageDetails(*prints.recording, prints.separateJob, 2, w, run, details, sheet, {});
  expectPageDetails(*prints.recording, prints.bottomJob, 1, w, run, details, sheet, sheet.answers);
  if (!details.mark.empty()) {
    std::vector<std::string> marked;
    for (const auto& t : prints.recording->texts(prints.separateJob, 1)) {
      if (t.text.find(details.mark) != std::string::npos) marked.push_back(t.text);
    }
    EXPECT_EQ(marked, sheet.answers) << "the texts holding " << details.mark << " on the answer sheet";
  }
}

// Prints in the three modes onto the recorder and checks every page.
void expectRecordedPrints(WorksheetForm& form, const WorksheetWindow& w, const WindowRun& run, const SheetPages& pages,
                          const SheetFile& sheet) {
  RecordedPrints prints;
  recordPrints(form, prints);
  if (::testing::Test::HasFatalFailure()) return;
  const plat::Recording& recording = *prints.recording;
  expectWorksheetPage(recording, prints.sheetJob, 1, w, run, pages, sheet, {});
  expectAnswerSheetPage(recording, prints.separateJob, w, sheet);
  expectWorksheetPage(recording, prints.separateJob, 2, w, run, pages, sheet, {});
  expectFooter(recording, prints.bottomJob, w, run, pages, sheet);
  expectWorksheetPage(recording, prints.bottomJob, 1, w, run, pages, sheet, sheet.answers);
  if (pages.details) expectDetailsOfPrints(prints, w, run, pages.details(w), sheet);
}

// Prints in the three modes to PDF: the worksheet alone (its texts and problems, no answers),
// the answers on page 1 and the worksheet on page 2, and the worksheet with every answer
// under the footer rule.
void expectPdfPrints(WorksheetForm& form, const fs::path& pdfs, const std::vector<std::string>& texts,
                     const std::string& footerRule, const SheetFile& sheet) {
  std::string ruleWords = footerRule;
  std::erase_if(ruleWords, [](char c) { return c == '-' || c == ' '; });
  const std::string ruleStem = ruleWords.substr(0, ruleWords.find("を"));  // "答え合わせ", "こたえあわせ"
  // The "=" of the lines: the answers hold them, the problem lines of some sheets too.
  const auto equalsIn = [](const std::vector<std::string>& lines) {
    size_t n = 0;
    for (const auto& l : lines) n += occurrences(l, "=");
    return n;
  };
  const size_t answerEquals = equalsIn(sheet.answers), problemEquals = equalsIn(sheet.problems);
  const bool answersHoldEquals = answerEquals > 0;
  const auto expectWorksheet = [&](const std::string& text) {
    for (const std::string& t : texts) expectTextIn(text, t);
    const std::string flat = compact(text);
    for (const std::string& p : sheet.problems) EXPECT_NE(flat.find(compact(p)), std::string::npos) << p;
  };
  const auto expectNoAnswers = [&](const std::string& text) {
    EXPECT_EQ(text.find(ruleStem), std::string::npos) << "no footer on the worksheet";
    if (answersHoldEquals) {
      EXPECT_EQ(occurrences(text, "="), problemEquals) << "no answers on the worksheet";
    }
  };
  const auto expectAnswers = [&](const std::string& text) {
    const std::string flat = compact(text);
    for (const std::string& a : sheet.answers) EXPECT_NE(flat.find(compact(a)), std::string::npos) << a;
  };

  {
    SCOPED_TRACE("worksheet alone, PDF");
    const auto pdf = printToPdf(form, PrintMode::ProblemSheet, pdfs);
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_EQ(pdfPageCount(pdf[0]), 1);
    const std::string text = pdfText(pdf[0]);
    expectWorksheet(text);
    expectNoAnswers(text);
  }
  {
    SCOPED_TRACE("answers on a separate sheet, PDF");
    const auto pdf = printToPdf(form, PrintMode::AnswersOnSeparateSheet, pdfs);
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_EQ(pdfPageCount(pdf[0]), 2);
    const auto pages = pdfPages(pdfText(pdf[0]));
    ASSERT_GE(pages.size(), 2u);
    expectAnswers(pages[0]);
    expectWorksheet(pages[1]);
    expectNoAnswers(pages[1]);
  }
  {
    SCOPED_TRACE("answers at the bottom, PDF");
    const auto pdf = printToPdf(form, PrintMode::AnswersAtBottom, pdfs);
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_EQ(pdfPageCount(pdf[0]), 1);
    const std::string text = pdfText(pdf[0]);
    expectWorksheet(text);
    EXPECT_NE(compact(text).find(compact(footerRule)), std::string::npos) << "the footer rule";
    if (answersHoldEquals) {
      EXPECT_EQ(occurrences(text, "="), answerEquals + problemEquals);
    }
    expectAnswers(text);
  }
}

}  // namespace

std::vector<std::string> splitLines(const std::string& joined) { return splitAt(joined, "\n"); }
std::vector<std::string> splitLineBytes(const std::string& joinedBytes) { return splitAt(joinedBytes, "\r\n"); }

std::string numberHead(Numbering numbering, int i) {
  const std::string number = std::to_string(i);
  const std::string lead = i < 10 ? " " : "";
  switch (numbering) {
    case Numbering::Round: return lead + "( " + number + " )";
    case Numbering::Square: return lead + "[ " + number + " ]";
    case Numbering::None: break;
  }
  return "";
}

LineOracle patternLines(LinePattern pattern, Numbering numbering) {
  const std::regex answerForm(pattern.answer), problemForm(pattern.problem);
  return [pattern = std::move(pattern), numbering, answerForm, problemForm](
             const WorksheetWindow&, const ProblemLines& l) -> std::optional<std::vector<Num>> {
    ProblemLines first = l;
    std::optional<long long> unknownValue;
    if (!pattern.unknownMark.empty()) {
      unknownValue = unknownValueOf(l, pattern.unknownBlanks, pattern.unknownMark, first);
      if (!unknownValue) return std::nullopt;
    }
    for (const auto& run : pattern.answerBytes) EXPECT_NE(first.answerBytes.find(run), std::string::npos) << l.answer;
    for (const auto& run : pattern.problemBytes) {
      EXPECT_NE(first.problemBytes.find(run), std::string::npos) << l.problem;
    }
    const auto groups = groupsOf(first, numbering, answerForm, problemForm);
    if (!groups) return std::nullopt;
    std::vector<long long> written = numbersOf(groups->answer);
    if (unknownValue) written.push_back(*unknownValue);
    std::vector<long long> operands;
    for (size_t at : pattern.operandAt) operands.push_back(written.at(at));
    EXPECT_EQ(pattern.written(operands), written) << l.answer;
    EXPECT_EQ(numbersOf(groups->problem), std::vector<long long>(written.begin(), written.end() - 1)) << l.problem;
    return std::vector<Num>(operands.begin(), operands.end());
  };
}

LineOracle operationLines(const std::string& answerSign, const std::string& problemSign,
                          std::function<long long(long long a, long long b)> result, Numbering numbering,
                          const char* number) {
  return patternLines({.answer = spaced({number, literal(answerSign), number, "=", number}),
                       .problem = spaced({number, literal(problemSign), number}),
                       .operandAt = {0, 1},
                       .written =
                           [result = std::move(result)](const std::vector<long long>& o) {
                             return std::vector<long long>{o[0], o[1], result(o[0], o[1])};
                           },
                       .answerBytes = {spaced({cp932Sign(answerSign)})},
                       .problemBytes = {spaced({cp932Sign(problemSign)})}},
                      numbering);
}

LineOracle decimalOperationLines(const std::string& answerSign, const std::string& problemSign,
                                 std::function<Num(Num a, Num b)> result, Numbering numbering) {
  const std::string n = kDecimalNumber;
  const std::regex answerForm(spaced({n, literal(answerSign), n, "=", n}));
  const std::regex problemForm(spaced({n, literal(problemSign), n}));
  const std::string answerSignBytes = spaced({cp932Sign(answerSign)}),
                    problemSignBytes = spaced({cp932Sign(problemSign)});
  return [=](const WorksheetWindow&, const ProblemLines& l) -> std::optional<std::vector<Num>> {
    EXPECT_NE(l.answerBytes.find(answerSignBytes), std::string::npos) << l.answer;
    EXPECT_NE(l.problemBytes.find(problemSignBytes), std::string::npos) << l.problem;
    const auto groups = groupsOf(l, numbering, answerForm, problemForm);
    if (!groups) return std::nullopt;
    const Num a = decimalOf(groups->answer[0]), b = decimalOf(groups->answer[1]);
    EXPECT_EQ(decimalOf(groups->answer[2]), result(a, b)) << l.answer;
    EXPECT_EQ(groups->problem, std::vector<std::string>(groups->answer.begin(), groups->answer.end() - 1)) << l.problem;
    return std::vector<Num>{a, b};
  };
}

LineOracle divisionLines(Remainder remainderMark, Numbering numbering, const char* number) {
  const bool remainder = remainderMark == Remainder::With;
  const std::string n = number;
  const std::regex answerForm(" " + n + " ÷ " + n + " = " + n + " (\\.\\.\\. " + n + " )?");
  return [remainder, numbering, answerForm](const WorksheetWindow&,
                                            const ProblemLines& l) -> std::optional<std::vector<Num>> {
    EXPECT_NE(l.answerBytes.find(" \x81\x80 "), std::string::npos) << "÷ in CP932: " << l.answer;
    EXPECT_NE(l.problemBytes.find(" \x81\x80 "), std::string::npos) << "÷ in CP932: " << l.problem;
    const std::string head = numberHead(numbering, l.i);
    std::smatch m;
    const std::string rest = l.answer.starts_with(head) ? l.answer.substr(head.size()) : std::string();
    if (!std::regex_match(rest, m, answerForm)) {
      ADD_FAILURE() << "not a division line with the number \"" << head << "\": " << l.answer;
      return std::nullopt;
    }
    const Num D = decimalOf(m[1]), d = decimalOf(m[2]), q = decimalOf(m[3]);
    const Num r = m[5].matched ? decimalOf(m[5]) : Num(0);
    EXPECT_EQ(m[4].matched, remainder) << "the remainder mark: " << l.answer;
    EXPECT_EQ(D, d * q + r) << l.answer;
    if (remainder) {
      EXPECT_GT(r, 0) << l.answer;
      EXPECT_LT(r, d) << l.answer;
    }
    EXPECT_EQ(l.problem, head + " " + D.digits() + " ÷ " + d.digits() + " ");
    return std::vector<Num>{d, q, r};
  };
}

namespace {
// A list sheet (20 or 40 problems) has no work boxes, a grid sheet (9, 12 or 15) one a problem.
PageDetails markedPage(const WorksheetWindow& window, const std::string& mark) {
  const int n = window.sheet.count;
  return {.workBoxes = n <= 15 ? n : 0, .instructionYMm = 34, .mark = mark};
}
}  // namespace

PageDetails divisionPage(const WorksheetWindow& window) { return markedPage(window, "÷"); }
PageDetails decimalPage(const WorksheetWindow& window) { return markedPage(window, "."); }

SheetFile readSheetFile(const fs::path& problemFile, const WorksheetWindow& w, const WindowRun& run) {
  const std::string bytes = plat::testkit::fileBytes(problemFile);
  const auto raw = crlfLines(bytes);
  for (const auto& e : fs::directory_iterator(problemFile.parent_path())) {
    EXPECT_FALSE(e.path().filename().string().starts_with("ppp")) << "a scratch file is left: " << e.path();
  }
  const PrintSettings& p = w.print;
  if (!p.layout) {
    ADD_FAILURE() << "no layout";
    return {};
  }
  const size_t n = static_cast<size_t>(p.answerCount), m = static_cast<size_t>(p.layout->linesRead());
  EXPECT_EQ(raw.size(), n + m) << "the lines the print settings and the layout read";
  if (raw.size() != n + m) return {};
  EXPECT_EQ(w.sheet.count, run.problems);
  const size_t count = static_cast<size_t>(run.problems);
  if (count == 0 || n % count != 0 || m % count != 0) {
    ADD_FAILURE() << "not the same lines for each of the " << run.problems << " problems";
    return {};
  }
  const size_t answerLines = n / count, problemLines = m / count;
  if (p.layout->kind == Layout::Kind::Fraction && (answerLines != 1 || problemLines != static_cast<size_t>(kFractionBlockLines))) {
    ADD_FAILURE() << "not one answer line and a block of " << kFractionBlockLines << " lines for each of the "
                  << run.problems << " problems of a fraction layout";
    return {};
  }
  SheetFile sheet;
  for (size_t j = 0; j < n; ++j) sheet.answers.push_back(plat::decodeCp932(raw[j]));
  for (size_t j = 0; j < m; ++j) sheet.problems.push_back(plat::decodeCp932(raw[n + j]));
  // The lines of problem i in one part, joined as ProblemLines holds them.
  const auto joined = [](const std::vector<std::string>& lines, size_t from, size_t each, const char* end) {
    std::string text;
    for (size_t j = from; j < from + each; ++j) text += (j == from ? "" : end) + lines[j];
    return text;
  };
  std::vector<int> keys = w.sheet.repeatKeys;
  if (keys.empty()) {
    for (size_t j = 0; j < w.sheet.operands.size(); ++j) keys.push_back(static_cast<int>(j));
  }
  const std::vector<std::string> rawAnswers(raw.begin(), raw.begin() + static_cast<long>(n));
  const std::vector<std::string> rawProblems(raw.begin() + static_cast<long>(n), raw.end());
  for (size_t i = 0; i < count; ++i) {
    const ProblemLines lines{.i = static_cast<int>(i + 1),
                             .answer = joined(sheet.answers, i * answerLines, answerLines, "\n"),
                             .problem = joined(sheet.problems, i * problemLines, problemLines, "\n"),
                             .answerBytes = joined(rawAnswers, i * answerLines, answerLines, "\r\n"),
                             .problemBytes = joined(rawProblems, i * problemLines, problemLines, "\r\n")};
    if (p.layout->kind == Layout::Kind::Fraction) {
      EXPECT_EQ(sheet.problems[(i + 1) * problemLines - 1], "") << "a block ends with an empty line: problem " << i + 1;
    }
    const auto operands = run.lines(w, lines);
    if (!operands) continue;
    EXPECT_TRUE(admits(w.sheet, *operands)) << "drawn and admitted by the window's rules: " << lines.answer;
    const Values v = valuesOf(w.sheet, *operands);
    if (!run.repeatsAllowed) {
      EXPECT_FALSE(isRepeatedProblem(sheet.values, v, keys)) << "repeated: " << lines.answer;
    }
    sheet.values.push_back(v);
  }
  return sheet;
}

void expectRunsCoverProgram(const DrillProgram& program, const std::vector<WindowRun>& runs) {
  std::multiset<std::string> inTable, inProgram;
  for (const auto& r : runs) inTable.insert(r.window);
  for (const auto& w : program.windows) inProgram.insert(w.name);
  EXPECT_EQ(inTable, inProgram);
  for (const auto& r : runs) {
    const auto b = std::find_if(program.menu.buttons.begin(), program.menu.buttons.end(),
                                [&](const MenuButton& m) { return m.name == r.button; });
    ASSERT_NE(b, program.menu.buttons.end()) << r.button;
    EXPECT_EQ(program.windows.at(static_cast<size_t>(b->window)).name, r.window) << r.button;
  }
}

const WindowRun& runOf(const std::vector<WindowRun>& runs, const std::string& button) {
  return plat::rowWith(runs, &WindowRun::button, button);
}

SheetFile WindowRunTest::makeSheet(WorksheetForm& form, const WorksheetWindow& w, const WindowRun& run,
                                   const SheetPages& pages) {
  form.button(controls::kMakeProblems)->click();
  SheetFile sheet = readSheetFile(problemFile(), w, run);
  const std::string box = pages.fullPathInFileBox ? problemFile().string() : std::string(kProblemFileName);
  EXPECT_EQ(form.fileNameBox()->text().toStdString(), box) << "the file-name box";
  std::string shown;
  for (const auto& l : sheet.answers) shown += l + "\n";
  for (const auto& l : sheet.problems) shown += l + "\n";
  EXPECT_EQ(form.problemText()->toPlainText().toStdString(), shown) << "the text box shows the file";
  return sheet;
}

void WindowRunTest::expectMakesShowsAndPrints(const DrillProgram& program, const WindowRun& run,
                                              const SheetPages& pages) {
  const WorksheetWindow& w = windowNamed(program, run.window);
  GradeMenuForm menu(program);
  visitWindow(menu, run.button, [&](WorksheetForm& form) {
    EXPECT_EQ(form.objectName().toStdString(), run.window);
    EXPECT_EQ(form.windowTitle().toStdString(), w.caption);
    expectControlsInsideWindow(form);
    const SheetFile sheet = makeSheet(form, w, run, pages);
    ASSERT_FALSE(sheet.answers.empty());
    expectRecordedPrints(form, w, run, pages, sheet);
    std::vector<std::string> texts = worksheetTexts(w, run, pages);
    if (pages.details) {
      const auto more = pages.details(w).texts;
      texts.insert(texts.end(), more.begin(), more.end());
    }
    expectPdfPrints(form, folder() / "pdf", texts, pages.footerRule, sheet);
    EXPECT_TRUE(form.isVisible());
  });
  EXPECT_TRUE(messages.empty());
}

void WindowRunTest::expectGuardHolds(const DrillProgram& program, const WindowRun& run) {
  auto recording = std::make_shared<plat::Recording>();
  plat::setBackendOverride(plat::recorderFactory(recording));
  GradeMenuForm menu(program);
  for (const PrintMode mode :
       {PrintMode::ProblemSheet, PrintMode::AnswersOnSeparateSheet, PrintMode::AnswersAtBottom}) {
    const char* button = controls::printButton(mode);
    SCOPED_TRACE(button);
    const bool closes = run.guard == Guard::On && mode != PrintMode::AnswersAtBottom;
    const size_t before = messages.size();
    visitWindow(menu, run.button, [&](WorksheetForm& form) {
      form.button(controls::kMakeProblems)->click();
      fs::remove(problemFile());
      form.button(button)->click();
      EXPECT_EQ(form.isVisible(), !closes) << (closes ? "the guard closes the window" : "the window stays open");
    });
    ASSERT_EQ(messages.size(), before + (closes ? 0 : 1));
    if (!closes) {
      EXPECT_EQ(messages.back().toStdString(), kNoProblemFileMessage);
    }
  }
  plat::setBackendOverride({});
  EXPECT_EQ(recording->jobsBegun(), 0) << "nothing is printed without the file";
}

SheetFile WindowRunTest::expectPrintedPage(const DrillProgram& program, const WindowRun& run, const SheetPages& pages,
                                           const PageDetails& page) {
  const WorksheetWindow& w = windowNamed(program, run.window);
  SheetFile sheet;
  GradeMenuForm menu(program);
  visitWindow(menu, run.button, [&](WorksheetForm& form) {
    sheet = makeSheet(form, w, run, pages);
    ASSERT_FALSE(sheet.answers.empty());
    RecordedPrints prints;
    recordPrints(form, prints);
    if (::testing::Test::HasFatalFailure()) return;
    expectDetailsOfPrints(prints, w, run, page, sheet);
    std::vector<std::string> texts = page.texts;
    const TitleBlock& title = titleOf(w, run);
    texts.insert(texts.end(), {title.title, title.instruction});
    expectPdfPrints(form, folder() / "pdf", texts, pages.footerRule, sheet);
  });
  EXPECT_TRUE(messages.empty());
  return sheet;
}

}  // namespace drill::checks
