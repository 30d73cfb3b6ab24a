#pragma once
// A back end of the printing surface: it receives drawing operations in absolute
// millimetres from the top-left corner of the printable area.

#include <memory>
#include <string>

#include "platform/print/print_types.h"

namespace plat {

struct TextOp {
  double x = 0, y = 0;  // top-left corner of the line, mm
  std::string text;     // UTF-8
  FontSpec font;
  Rgb colour;
};

struct LineOp {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Pen pen;
};

struct BoxOp {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Pen pen;
  bool filled = false;
};

struct CircleOp {
  double cx = 0, cy = 0, radius = 0;
  Pen pen;
  bool filled = false;
};

class PageBackend {
 public:
  virtual ~PageBackend() = default;
  // Starts the document; throws PrintError when it cannot.
  virtual void begin(const PageSetup& setup) = 0;
  virtual void newPage() = 0;
  virtual void text(const TextOp& op) = 0;
  virtual void line(const LineOp& op) = 0;
  virtual void box(const BoxOp& op) = 0;
  virtual void circle(const CircleOp& op) = 0;
  // Finishes and sends the document; throws PrintError when it fails.
  virtual void end() = 0;
  // Discards the document.
  virtual void abort() = 0;
  // The width that the device prints on, once begun with `setup`: the paper's width on a
  // device that prints edge to edge (PDF), the printer's own printable area where it has one.
  virtual double printableWidthMm(const PageSetup& setup) const { return pageWidthMm(setup); }
};

}  // namespace plat
