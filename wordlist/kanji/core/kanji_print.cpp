#include "wordlist/kanji/core/kanji_print.h"

#include "platform/print/print_job.h"
#include "wordlist/core/answer_placements.h"
#include "wordlist/core/sheet_lines.h"

namespace kanji {
namespace {

plat::Rgb red() { return plat::paletteColour(12); }

void printSheet(const KanjiSheetRow& row, const plat::SheetPage& page, wordlist::SheetLines& lines) {
  wordlist::printWords(*row.words, page, lines);
  row.frame(page);
}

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

// What every failed print says, whatever the cause.
plat::PrintResult theOneFailure() { return plat::PrintResult::failed(wordlist::kNoDataOrCancelledMessage); }

}  // namespace

plat::PrintResult printKanjiSheets(const KanjiPrintRequest& r, plat::Printer& printer) {
  const KanjiSheetRow& row = kanjiSheetRow(r.sheet);
  const KanjiBandPages& pages = kanjiBandPages(row.band);
  const double k = plat::paperFactor(r.paper);
  // Where "印刷する" puts the answers, if it was chosen.
  const auto answersGo = [&](KanjiAnswerPlace place) {
    return r.answers == KanjiAnswerMode::Answers && row.answers == place;
  };

  auto lines = wordlist::openWorkingCopy(r.workingCopy);
  if (!lines) return theOneFailure();
  const plat::PrintResult sheet = wordlist::printWorkingCopyJob(printer, [&](plat::Printer& p) {
    const wordlist::JobPage page(p, k, r.font, kKanjiSheetFace);
    page.start();
    printSheet(row, page, *lines);
    if (answersGo(KanjiAnswerPlace::BottomStrip)) wordlist::printBottomAnswerStrip(page, *lines, red());
    // The practice squares come before any page of answers.
    if (r.practiceSquares) {
      page.next();
      pages.practiceSquares(page);
    }
    if (const wordlist::FrameRoutine answerPage = answerWordsPage(pages, r.answers)) {
      page.next();
      answerPage(page);
      printLargeAnswerWords(page, *lines);
    }
    if (answersGo(KanjiAnswerPlace::AnswerPage)) {
      page.next();
      wordlist::printAnswerPage(page, *lines, {.text = kAnswerCheckHeading, .sizePt = 20});
    }
  });
  if (!sheet.printed() || !answersGo(KanjiAnswerPlace::RedCopy)) return sheet;

  // The red answer copy: the same sheet again as a job of its own, with the answers on its rows.
  // It keeps the unit and face that the sheet's job left on the printer.
  auto again = wordlist::openWorkingCopy(r.workingCopy);
  if (!again) return theOneFailure();
  return wordlist::printWorkingCopyJob(printer, [&](plat::Printer& p) {
    const plat::SheetPage page(p, k);
    page.setTextColour(wordlist::startingTextColour(r.font));
    printSheet(row, page, *again);
    wordlist::printAnswersBesideRows(page, *again, red());
  });
}

}  // namespace kanji
