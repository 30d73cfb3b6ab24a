#include "wordlist/kanji/core/kanji_print.h"

#include "platform/print/print_job.h"
#include "wordlist/core/answer_placements.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/kanji/core/kanji_sheet_pairs.h"

namespace kanji {
namespace {

plat::Rgb red() { return plat::paletteColour(12); }

void printSheet(const KanjiSheetPair& pair, plat::Printer& p, wordlist::SheetLines& lines, double k) {
  wordlist::printWords(*pair.words, p, lines, k);
  pair.frame(p, k);
}

// The ten answer words into the rows of a reading-test or read-and-write page, two lines of
// the 27-point font apart, close to the rows' 19 mm.
void printLargeAnswerWords(plat::Printer& p, wordlist::SheetLines& lines, double k) {
  p.setFontSize(27 * k);
  wordlist::printAnswerColumn(p, lines, k);
}

// The page that the answer mode adds with the answer words in it, if any.
FrameRoutine answerWordsPage(const KanjiBandPages& pages, KanjiAnswerMode answers) {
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
  if (r.sheetType < 0 || r.sheetType >= static_cast<int>(kKanjiSheetTypes.size())) return theOneFailure();
  const KanjiSheetPair& pair = kanjiSheetPair(r.sheetType);
  const KanjiBandPages& pages = kanjiBandPages(kKanjiSheetTypes[static_cast<size_t>(r.sheetType)].band);
  const double k = wordlist::paperFactor(r.paper);
  const bool answers = r.answers == KanjiAnswerMode::Answers;

  auto lines = wordlist::openWorkingCopy(r.workingCopy);
  if (!lines) return theOneFailure();
  const plat::PrintResult sheet = wordlist::printWorkingCopyJob(printer, [&](plat::Printer& p) {
    wordlist::startSheetPage(p, r.font, kKanjiSheetFace);
    p.setForeColour(wordlist::startingTextColour(r.font));
    printSheet(pair, p, *lines, k);
    if (answers && r.sheetType == 1) wordlist::printBottomAnswerStrip(p, *lines, k, red());
    // The practice squares come before any page of answers.
    if (r.practiceSquares) {
      wordlist::nextSheetPage(p, r.font, kKanjiSheetFace);
      pages.practiceSquares(p, k);
    }
    if (const FrameRoutine page = answerWordsPage(pages, r.answers)) {
      wordlist::nextSheetPage(p, r.font, kKanjiSheetFace);
      page(p, k);
      printLargeAnswerWords(p, *lines, k);
    }
    if (answers && r.sheetType >= 2) {
      wordlist::nextSheetPage(p, r.font, kKanjiSheetFace);
      wordlist::printAnswerPage(p, *lines, k, {.text = kAnswerCheckHeading, .sizePt = 20});
    }
  });
  const bool redAnswerCopy = answers && r.sheetType == 0;
  if (!sheet.printed() || !redAnswerCopy) return sheet;

  // The red answer copy: the same sheet again as a job of its own, with the answers on its rows.
  auto again = wordlist::openWorkingCopy(r.workingCopy);
  if (!again) return theOneFailure();
  return wordlist::printWorkingCopyJob(printer, [&](plat::Printer& p) {
    p.setForeColour(wordlist::startingTextColour(r.font));
    printSheet(pair, p, *again, k);
    wordlist::printAnswersBesideRows(p, *again, k, red());
  });
}

}  // namespace kanji
