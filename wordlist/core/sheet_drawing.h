#pragma once
// The pages of a word-list sheet. Every sheet is laid out for B5 in millimetres and drawn
// through plat::SheetPage at the paper factor k (platform/print/paper_scale.h).

#include <optional>
#include <string>
#include <string_view>

#include "platform/print/printer.h"
#include "platform/print/sheet_page.h"
#include "wordlist/core/sheet_font.h"

namespace wordlist {

// A frame, a page of a sheet drawn after its words or on a page of its own.
using FrameRoutine = void (*)(const plat::SheetPage& page);

// The pages of one print job of a word-list printer: the printer at the paper factor, and the
// sheet font rule (sheetFontName) that starts each of its pages.
class JobPage : public plat::SheetPage {
 public:
  JobPage(plat::Printer& printer, double k, const std::optional<plat::ChosenFont>& font, std::string_view ownFace)
      : SheetPage(printer, k), printer_(printer), font_(font), ownFace_(ownFace) {}

  // The job's first page: millimetres, the face of the font rule, and the text colour every
  // job starts with (startingTextColour), so that red answers never carry over.
  void start() const;
  // A new page of the job, in millimetres and the face of the font rule; the text colour stays.
  void next() const;

 private:
  plat::Printer& printer_;
  const std::optional<plat::ChosenFont>& font_;
  std::string_view ownFace_;
};

// "①" to "⑩" for 1 to 10.
std::string circledNumber(int n);

}  // namespace wordlist
