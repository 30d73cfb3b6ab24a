/*
 * Runs a drawing and ends the document. A PrintError or other standard exception discards the
 * document and returns a failure message.
 */
#include "platform/print/print_job.h"

#include <exception>

namespace plat {

PrintResult printJob(Printer& printer, const std::function<void(Printer&)>& draw) {
  std::string reason;
  try {
    draw(printer);
    printer.endDoc();
    return {};
  } catch (const PrintError& error) {
    reason = error.what();
  } catch (const std::exception&) {
    reason = kDrawingFailedMessage;
  }
  // Reached only after a caught error, since success returns inside the try.
  printer.killDoc();
  return PrintResult::failed(std::string(kCouldNotPrintMessage) + reason);
}

}  // namespace plat
