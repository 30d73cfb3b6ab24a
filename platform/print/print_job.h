#pragma once
// The one way a program prints: a job begins at the drawing's first operation, the drawing
// runs, and the job is sent; on any error the job is discarded, so that nothing is left
// pending on the printer, and the program gets a message for the user.

#include <functional>
#include <string>

#include "platform/print/printer.h"

namespace plat {

// What the user is told when the drawing itself fails (an error that is not a print error).
inline constexpr const char* kDrawingFailedMessage = "用紙を描く途中でエラーが起きました。";

struct PrintJobResult {
  enum class Kind { Printed, Failed };
  Kind kind = Kind::Printed;
  std::string message;  // Failed: why, in Japanese, for the user
  bool printed() const { return kind == Kind::Printed; }
};

// Draws one job with `draw` and sends it. A PrintError (no printer, a file that cannot be
// written, a failed send) gives its own text; any other exception thrown while drawing gives
// kDrawingFailedMessage. The printer's state (font, pen, units, paper) is the program's and
// carries over from job to job. A drawing routine of one page that takes a Surface serves the
// preview as well.
PrintJobResult printJob(Printer& printer, const std::function<void(Printer&)>& draw);

}  // namespace plat
