#pragma once
// One drawing operation of a print job as the recorder and the print log keep it.

#include <string>
#include <vector>

#include "platform/print/backend.h"

namespace plat {

struct RecordedOp {
  enum class Kind { Begin, NewPage, Text, Line, Box, Circle, End, Abort };
  Kind kind = Kind::Text;
  int job = 0;   // 1 for the first job of the process
  int page = 0;  // 1 for the first page of the job
  // Text: (x1, y1) its top-left corner; line and box: the two points; circle: centre and radius x2.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
  FontSpec font;
  Pen pen;
  Rgb colour;  // text colour
  bool filled = false;  // box and circle
  PageSetup setup;  // Begin only
};

const char* kindName(RecordedOp::Kind kind);

// The JSON line of one operation (no line end).
std::string toJsonLine(const RecordedOp& op, const std::string& program);

// Turns the calls of a job into RecordedOps, numbering pages.
class RecordingBackendBase : public PageBackend {
 public:
  explicit RecordingBackendBase(int job) : job_(job) {}
  void begin(const PageSetup& setup) override;
  void newPage() override;
  void text(const TextOp& op) override;
  void line(const LineOp& op) override;
  void box(const BoxOp& op) override;
  void circle(const CircleOp& op) override;
  void end() override;
  void abort() override;

 protected:
  virtual void record(const RecordedOp& op) = 0;

 private:
  RecordedOp make(RecordedOp::Kind kind) const;
  int job_;
  int page_ = 1;
};

}  // namespace plat
