#include "wordlist/kanji/core/kanji_print.h"

#include "wordlist/core/answer_placements.h"
#include "wordlist/core/sheet_jobs.h"

namespace kanji {
namespace {

// The ten answer words into the rows of a reading-test or read-and-write page, two lines of
// the 27-point font apart, close to the rows' 19 mm.
void printLargeAnswerWords(const plat::SheetPage& page, wordlist::SheetLines& lines) {
  page.setFontSize(27);
  wordlist::printAnswerColumn(page, lines);
}

// The page that the answer mode adds with the answer words in it, if any.
wordlist::FrameRoutine answerWordsPage(const KanjiBandPages& pages, KanjiAnswerMode answers) {
  switch (answers) {
    case KanjiAnswerMode::ReadingTest: return pages.readingTest;
    case KanjiAnswerMode::ReadWrite: return pages.readWritePractice;
    case KanjiAnswerMode::None:
    case KanjiAnswerMode::Answers: break;
  }
  return nullptr;
}

}  // namespace

plat::PrintResult printKanjiSheets(const KanjiPrintRequest& r, plat::Printer& printer) {
  const KanjiSheetRow& row = kanjiSheetRow(r.sheet);
  const KanjiBandPages& pages = kanjiBandPages(row.band);
  const bool answers = r.answers == KanjiAnswerMode::Answers;
  // The band's pages follow the sheet in its job. The red answer copy keeps the unit and face
  // that the sheet's job left on the printer.
  return wordlist::printSheetJobs(
      printer, {.words = row.words,
                .frame = row.frame,
                .answers = row.answers,
                .k = plat::paperFactor(r.paper),
                .font = r.font,
                .ownFace = kKanjiSheetFace,
                .workingCopy = r.workingCopy,
                .answersPrint = answers,
                .answerColour = plat::paletteColour(12),
                .secondJobStart = wordlist::SecondJobStart::KeepUnitAndFace,
                .pagesAfterSheet = [&](const wordlist::JobPage& page, wordlist::SheetLines& lines) {
                  // The practice squares come before any page of answers, the answer page last.
                  if (r.practiceSquares) {
                    page.next();
                    pages.practiceSquares(page);
                  }
                  if (const wordlist::FrameRoutine answerPage = answerWordsPage(pages, r.answers)) {
                    page.next();
                    answerPage(page);
                    printLargeAnswerWords(page, lines);
                  }
                },
                .answerPageHeading = wordlist::AnswerPageHeading{.text = kAnswerCheckHeading, .sizePt = 20}});
}

}  // namespace kanji
