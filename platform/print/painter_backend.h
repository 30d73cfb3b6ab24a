#pragma once
// Drawing with QPainter onto a paint device at a known resolution: the common part of
// the PDF, system printer and preview image back ends.

#include <QPainter>
#include <QPaintDevice>

#include "platform/print/backend.h"

namespace plat {

class PainterBackend : public PageBackend {
 public:
  void text(const TextOp& op) override;
  void line(const LineOp& op) override;
  void box(const BoxOp& op) override;
  void circle(const CircleOp& op) override;

  // Draws on a painter already active on a device of `dpi` dots per inch; the origin
  // (0, 0) of the painter is the top-left corner of the printable area.
  static void drawText(QPainter& painter, double dpi, const TextOp& op);
  static void drawLine(QPainter& painter, double dpi, const LineOp& op);
  static void drawBox(QPainter& painter, double dpi, const BoxOp& op);
  static void drawCircle(QPainter& painter, double dpi, const CircleOp& op);

 protected:
  explicit PainterBackend(double dpi) : dpi_(dpi) {}
  QPainter painter_;
  double dpi_;
};

}  // namespace plat
