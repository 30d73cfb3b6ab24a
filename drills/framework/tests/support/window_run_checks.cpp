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

#include "drills/framework/core/problem_file.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "platform/print/fonts.h"
#include "platform/print/recorder.h"
#include "platform/testing/temp_folder.h"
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

std::vector<long long> numbersOf(const std::smatch& match) {
  std::vector<long long> n;
  for (size_t g = 1; g < match.size(); ++g) n.push_back(std::stoll(match[g]));
  return n;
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
  const std::unordered_set<std::string> answers(sheet.answers.begin(), sheet.answers.end());
  const std::unordered_set<std::string> problems(sheet.problems.begin(), sheet.problems.end());
  std::vector<std::string> answersPrinted, problemsPrinted;
  for (const auto& t : texts) {
    if (answers.count(t.text)) answersPrinted.push_back(t.text);
    if (problems.count(t.text)) problemsPrinted.push_back(t.text);
  }
  EXPECT_EQ(answersPrinted, answersOnPage);
  std::vector<std::string> problemTexts = sheet.problems;
  std::erase(problemTexts, "");  // the empty line of a fraction block prints nothing
  EXPECT_EQ(problemsPrinted, problemTexts) << "every problem line once, in file order";
}

// The answer sheet on the recorder: the answer lines and nothing else, at 15 pt one line
// apart from (35, 25).
void expectAnswerSheetPage(const plat::Recording& recording, int job, const SheetFile& sheet) {
  SCOPED_TRACE("answer sheet");
  std::vector<plat::RecordedOp> printed;
  for (const auto& t : recording.texts(job, 1)) {
    if (!t.text.empty()) printed.push_back(t);
  }
  ASSERT_EQ(printed.size(), sheet.answers.size());
  for (size_t j = 0; j < printed.size(); ++j) {
    EXPECT_EQ(printed[j].text, sheet.answers[j]);
    EXPECT_NEAR(printed[j].x1, 35, kMmTolerance);
    EXPECT_NEAR(printed[j].y1, 25 + mm(15) * static_cast<double>(j), kMmTolerance);
    EXPECT_DOUBLE_EQ(printed[j].font.size, 15);
  }
}

// The answers at the bottom on the recorder: first the rule at (0, footerY) in 12 pt and an
// empty line; then the N answer lines in file order in N / K full rows of K at the answer
// size one line apart, each answer but a row's last followed by the gap; every text of the
// page inside the A4 height and, unless the window is exempted, the A4 width.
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
  ASSERT_GT(perRow, 0u);
  EXPECT_EQ(n % perRow, 0u) << "the last row is full";
  size_t t = 1;
  while (t < texts.size() && texts[t].text.empty()) ++t;
  const double firstRowY = run.footerYMm + 2 * mm(12);
  for (size_t j = 0; j < n; ++j) {
    SCOPED_TRACE("answer " + std::to_string(j + 1));
    ASSERT_LT(t, texts.size());
    const plat::RecordedOp& a = texts[t++];
    EXPECT_EQ(a.text, sheet.answers[j]) << "in file order";
    EXPECT_DOUBLE_EQ(a.font.size, run.answerSizePt);
    EXPECT_NEAR(a.y1, firstRowY + static_cast<double>(j / perRow) * mm(run.answerSizePt), 1e-6)
        << "row " << j / perRow + 1;
    if (j % perRow == 0) {
      EXPECT_DOUBLE_EQ(a.x1, 0) << "a row starts at the left edge";
    } else {
      EXPECT_GT(a.x1, texts[t - 3].x1);
    }
    if ((j + 1) % perRow != 0) {
      ASSERT_LT(t, texts.size());
      EXPECT_EQ(texts[t++].text, w.print.answerGap) << "the gap after the answer";
    }
  }
  const bool mayBeWider = pages.widerThanA4.count(w.name) > 0;
  for (const auto& text : texts) {
    EXPECT_LE(text.y1 + mm(text.font.size), kA4Height) << "below the A4 page: " << text.text;
    if (!mayBeWider) {
      EXPECT_LE(text.x1 + plat::TextMetrics::advanceMm(text.font, text.text), kA4Width)
          << "past the A4 width: " << text.text;
    }
  }
}

// The numbers of a row of a fraction block, with their offsets: runs of digits and points.
std::vector<std::pair<size_t, std::string>> rowNumbers(const std::string& row) {
  std::vector<std::pair<size_t, std::string>> numbers;
  for (size_t at = 0; (at = row.find_first_of("0123456789.", at)) != std::string::npos;) {
    const size_t end = std::min(row.find_first_not_of("0123456789.", at), row.size());
    numbers.emplace_back(at, row.substr(at, end - at));
    at = end;
  }
  return numbers;
}

// How far a number's centre may lie from its bar's centre: inside the middle 4 mm of the bar.
// (The blanks of the rows put the digits 1 to 1.8 mm left of it in the default font.)
constexpr double kBarCentreToleranceMm = 2;

// On a fraction sheet's page: every bar row holds the layout's bars; in each column the row
// printed above a bar row (the numerators) and the row below it (the denominators) hold one
// number per bar, each centred over its bar, the numerators' baseline above the bar
// and the denominators' top below it.
void expectNumbersOverBars(const plat::Recording& recording, int job, int page, const FractionLayout& f) {
  SCOPED_TRACE("numbers over their bars");
  const double lineMm = mm(kFractionTextSizePt);
  const bool twoColumns = f.lines == 2 * kFractionBarRows * kFractionBlockLines;
  std::vector<plat::RecordedOp> bars;
  for (const auto& l : recording.lines(job, page)) {
    if (std::abs(l.y1 - l.y2) < kMmTolerance && std::abs(l.x2 - l.x1 - kFractionBarLengthMm) < kMmTolerance) {
      bars.push_back(l);
    }
  }
  ASSERT_EQ(bars.size(), static_cast<size_t>(kFractionBarRows * (twoColumns ? 2 : 1) * f.barsPerProblem));
  std::vector<plat::RecordedOp> rows;
  for (const auto& t : recording.texts(job, page)) {
    if (t.font.size == kFractionTextSizePt) rows.push_back(t);
  }
  std::vector<double> barRows;
  for (const auto& b : bars) {
    if (std::none_of(barRows.begin(), barRows.end(), [&](double y) { return std::abs(y - b.y1) < kMmTolerance; })) {
      barRows.push_back(b.y1);
    }
  }
  ASSERT_EQ(barRows.size(), static_cast<size_t>(kFractionBarRows));
  int checked = 0;
  for (size_t row = 0; row < barRows.size(); ++row) {
    const double barY = barRows[row];
    for (int column = 0; column < (twoColumns ? 2 : 1); ++column) {
      const double textX = column == 0 ? kFractionColumn1XMm : kFractionColumn2XMm;
      std::vector<plat::RecordedOp> ownBars;
      for (const auto& b : bars) {
        if ((b.x1 >= kFractionColumn2XMm) == (column == 1) && std::abs(b.y1 - barY) < kMmTolerance) ownBars.push_back(b);
      }
      ASSERT_EQ(ownBars.size(), static_cast<size_t>(f.barsPerProblem)) << "bar row " << row + 1;
      std::sort(ownBars.begin(), ownBars.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
      for (const bool numerators : {true, false}) {
        const double from = numerators ? barY - 2 * lineMm : barY, to = from + lineMm;
        const plat::RecordedOp* text = nullptr;
        for (const auto& t : rows) {
          if (std::abs(t.x1 - textX) < kMmTolerance && t.y1 >= from && t.y1 < to) text = &t;
        }
        SCOPED_TRACE(std::string(numerators ? "numerators" : "denominators") + " of bar row " +
                     std::to_string(row + 1) + ", column " + std::to_string(column + 1));
        ASSERT_NE(text, nullptr);
        const auto numbers = rowNumbers(text->text);
        ASSERT_EQ(numbers.size(), ownBars.size()) << "'" << text->text << "'";
        for (size_t k = 0; k < numbers.size(); ++k) {
          const auto& [at, number] = numbers[k];
          const double left = text->x1 + plat::TextMetrics::advanceMm(text->font, text->text.substr(0, at));
          const double centre = left + plat::TextMetrics::advanceMm(text->font, number) / 2;
          EXPECT_NEAR(centre, (ownBars[k].x1 + ownBars[k].x2) / 2, kBarCentreToleranceMm)
              << "'" << text->text << "' number " << number;
        }
        const double baseline = text->y1 + lineMm * plat::TextMetrics::ascentShare(text->font);
        if (numerators) {
          EXPECT_LT(baseline, barY) << text->text;
        } else {
          EXPECT_GT(text->y1 + lineMm * 0.2, barY) << text->text;
        }
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, kFractionBarRows * (twoColumns ? 2 : 1) * 2);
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
    for (const std::string& p : sheet.problems) {
      const auto* op = textOn(texts, p);
      ASSERT_NE(op, nullptr) << p;
      EXPECT_DOUBLE_EQ(op->font.size, *details.problemSizePt) << p;
    }
  }
  if (details.instructionYMm) {
    const auto* instruction = textOn(texts, titleOf(w, run).instruction);
    ASSERT_NE(instruction, nullptr);
    EXPECT_NEAR(instruction->y1, *details.instructionYMm, kMmTolerance);
  }
  if (details.numbersOverBars) {
    EXPECT_EQ(w.print.layout->kind, Layout::Kind::Fraction);
    expectNumbersOverBars(recording, job, page, w.print.layout->fraction);
  }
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
  expectAnswerSheetPage(recording, prints.separateJob, sheet);
  expectWorksheetPage(recording, prints.separateJob, 2, w, run, pages, sheet, {});
  expectFooter(recording, prints.bottomJob, w, run, pages, sheet);
  expectWorksheetPage(recording, prints.bottomJob, 1, w, run, pages, sheet, sheet.answers);
  if (pages.details) expectDetailsOfPrints(prints, w, run, pages.details(w), sheet);
}

// Prints in the three modes to PDF: the worksheet alone (its texts and problems, no answers),
// the answers on page 1 and the worksheet on page 2, and the worksheet with every answer
// under the footer rule.
void expectPdfPrints(WorksheetForm& form, const fs::path& pdfs, const std::vector<std::string>& texts,
                     const std::string& footerRule, const SheetFile& sheet, bool footerMayPassTheEdge) {
  std::string ruleWords = footerRule;
  std::erase_if(ruleWords, [](char c) { return c == '-' || c == ' '; });
  const std::string ruleStem = ruleWords.substr(0, ruleWords.find("を"));  // "答え合わせ", "こたえあわせ"
  const bool answersHoldEquals = std::any_of(sheet.answers.begin(), sheet.answers.end(),
                                             [](const auto& a) { return a.find('=') != std::string::npos; });
  const auto expectWorksheet = [&](const std::string& text) {
    for (const std::string& t : texts) expectTextIn(text, t);
    const std::string flat = compact(text);
    for (const std::string& p : sheet.problems) EXPECT_NE(flat.find(compact(p)), std::string::npos) << p;
  };
  const auto expectNoAnswers = [&](const std::string& text) {
    EXPECT_EQ(text.find(ruleStem), std::string::npos) << "no footer on the worksheet";
    if (answersHoldEquals) {
      EXPECT_EQ(text.find('='), std::string::npos) << "no answers on the worksheet";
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
      EXPECT_EQ(occurrences(text, "="), sheet.answers.size());
    }
    // A footer row wider than the page loses its end in the PDF; the recorder holds it whole.
    if (!footerMayPassTheEdge) expectAnswers(text);
  }
}

}  // namespace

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
    for (const auto& run : pattern.answerBytes) EXPECT_NE(l.answerBytes.find(run), std::string::npos) << l.answer;
    for (const auto& run : pattern.problemBytes) EXPECT_NE(l.problemBytes.find(run), std::string::npos) << l.problem;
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
    const std::vector<long long> written = numbersOf(a);
    std::vector<long long> operands;
    for (size_t at : pattern.operandAt) operands.push_back(written.at(at));
    EXPECT_EQ(pattern.written(operands), written) << l.answer;
    EXPECT_EQ(numbersOf(p), std::vector<long long>(written.begin(), written.end() - 1)) << l.problem;
    return std::vector<Num>(operands.begin(), operands.end());
  };
}

LineOracle operationLines(const std::string& answerSign, const std::string& problemSign,
                          std::function<long long(long long a, long long b)> result, Numbering numbering,
                          const char* number) {
  const auto spaced = [](std::initializer_list<std::string> parts) {
    std::string text = " ";
    for (const std::string& part : parts) text.append(part).append(" ");
    return text;
  };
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

LineOracle divisionLines(Remainder remainderMark, Numbering numbering) {
  const bool remainder = remainderMark == Remainder::With;
  return [remainder, numbering](const WorksheetWindow&, const ProblemLines& l) -> std::optional<std::vector<Num>> {
    EXPECT_NE(l.answerBytes.find(" \x81\x80 "), std::string::npos) << "÷ in CP932: " << l.answer;
    EXPECT_NE(l.problemBytes.find(" \x81\x80 "), std::string::npos) << "÷ in CP932: " << l.problem;
    static const std::regex answerForm(R"( (\d+) ÷ (\d+) = (\d+) (\.\.\. (\d+) )?)");
    const std::string head = numberHead(numbering, l.i);
    std::smatch m;
    const std::string rest = l.answer.starts_with(head) ? l.answer.substr(head.size()) : std::string();
    if (!std::regex_match(rest, m, answerForm)) {
      ADD_FAILURE() << "not a division line with the number \"" << head << "\": " << l.answer;
      return std::nullopt;
    }
    const long long D = std::stoll(m[1]), d = std::stoll(m[2]), q = std::stoll(m[3]);
    const long long r = m[5].matched ? std::stoll(m[5]) : 0;
    EXPECT_EQ(m[4].matched, remainder) << "the remainder mark: " << l.answer;
    EXPECT_EQ(D, d * q + r) << l.answer;
    if (remainder) {
      EXPECT_GT(r, 0) << l.answer;
      EXPECT_LT(r, d) << l.answer;
    }
    EXPECT_EQ(l.problem, head + " " + std::to_string(D) + " ÷ " + std::to_string(d) + " ");
    return std::vector<Num>{Num(d), Num(q), Num(r)};
  };
}

PageDetails divisionPage(const WorksheetWindow& window) {
  const int n = window.sheet.count;
  return {.workBoxes = n <= 15 ? n : 0, .instructionYMm = 34, .mark = "÷"};
}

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
  const size_t perProblem = p.layout->kind == Layout::Kind::Fraction ? static_cast<size_t>(kFractionBlockLines) : 1;
  if (m != perProblem * n || n != static_cast<size_t>(run.problems)) {
    ADD_FAILURE() << "not one answer line and one problem (" << perProblem << " lines) for each of the "
                  << run.problems << " problems";
    return {};
  }
  SheetFile sheet;
  for (size_t i = 0; i < n; ++i) sheet.answers.push_back(plat::decodeCp932(raw[i]));
  for (size_t j = n; j < n + m; ++j) sheet.problems.push_back(plat::decodeCp932(raw[j]));
  std::vector<int> keys = w.sheet.repeatKeys;
  if (keys.empty()) {
    for (size_t j = 0; j < w.sheet.operands.size(); ++j) keys.push_back(static_cast<int>(j));
  }
  for (size_t i = 0; i < n; ++i) {
    ProblemLines lines{.i = static_cast<int>(i + 1), .answer = sheet.answers[i], .answerBytes = raw[i]};
    if (perProblem == 1) {
      lines.problem = sheet.problems[i];
      lines.problemBytes = raw[n + i];
    } else {
      const auto first = static_cast<long>(i * perProblem);
      lines.block.assign(sheet.problems.begin() + first, sheet.problems.begin() + first + static_cast<long>(perProblem));
      lines.blockBytes.assign(raw.begin() + static_cast<long>(n) + first,
                              raw.begin() + static_cast<long>(n) + first + static_cast<long>(perProblem));
    }
    const auto operands = run.lines(w, lines);
    if (!operands) continue;
    EXPECT_TRUE(admits(w.sheet, *operands)) << "drawn and admitted by the window's rules: " << sheet.answers[i];
    const Values v = valuesOf(w.sheet, *operands);
    if (!run.repeatsAllowed) {
      EXPECT_FALSE(isRepeatedProblem(sheet.values, v, keys)) << "repeated: " << sheet.answers[i];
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
  for (const auto& r : runs) {
    if (r.button == button) return r;
  }
  throw std::out_of_range("no run of " + button);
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
    const SheetFile sheet = makeSheet(form, w, run, pages);
    ASSERT_FALSE(sheet.answers.empty());
    expectRecordedPrints(form, w, run, pages, sheet);
    std::vector<std::string> texts = worksheetTexts(w, run, pages);
    if (pages.details) {
      const auto more = pages.details(w).texts;
      texts.insert(texts.end(), more.begin(), more.end());
    }
    expectPdfPrints(form, folder() / "pdf", texts, pages.footerRule, sheet, pages.widerThanA4.count(w.name) > 0);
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
    expectPdfPrints(form, folder() / "pdf", texts, pages.footerRule, sheet, pages.widerThanA4.count(w.name) > 0);
  });
  EXPECT_TRUE(messages.empty());
  return sheet;
}

}  // namespace drill::checks
