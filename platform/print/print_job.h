#pragma once
// The one way a program prints: a job begins at the drawing's first operation, the drawing
// runs, and the job is sent; on any error the job is discarded, so that nothing is left
// pending on the printer, and the program gets a message for the user.

#include <functional>
#include <string>

#include "platform/print/printer.h"

namespace plat {

// The opening words of every print failure the user is told of (the reason follows).
inline constexpr const char* kCouldNotPrintMessage = "印刷できませんでした。";
// The reason given when the drawing itself fails (an error that is not a print error).
inline constexpr const char* kDrawingFailedMessage = "用紙を描く途中でエラーが起きました。";

// How a print came out: the one result of every print action of the suite.
struct PrintResult {
  enum class Kind {
    Printed,       // the job went to the printer
    Cancelled,     // the user cancelled the printer dialog: nothing was drawn
    NotAvailable,  // the sheet cannot be printed (no sheet made yet): nothing was drawn
    Failed,        // a job was started and discarded, or its data could not be read
  };
  Kind kind = Kind::Printed;
  std::string message;  // NotAvailable and Failed: what the user is told, in Japanese

  bool printed() const { return kind == Kind::Printed; }
  static PrintResult cancelled() { return {Kind::Cancelled, {}}; }
  static PrintResult notAvailable(std::string message) { return {Kind::NotAvailable, std::move(message)}; }
  static PrintResult failed(std::string message) { return {Kind::Failed, std::move(message)}; }
  bool operator==(const PrintResult&) const = default;
};

// Draws one job with `draw` and sends it. On failure the message is kCouldNotPrintMessage and
// the reason: a PrintError's own text (no printer, a file that cannot be written, a failed
// send), kDrawingFailedMessage for any other exception thrown while drawing. The printer's
// state (font, pen, units, paper) is the program's and carries over from job to job. A
// drawing routine of one page that takes a Surface serves the preview as well.
PrintResult printJob(Printer& printer, const std::function<void(Printer&)>& draw);

}  // namespace plat
