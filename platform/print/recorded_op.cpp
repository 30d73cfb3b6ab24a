/*
 * Turns the back-end calls of a job into RecordedOp values and renders each one as a compact JSON
 * line. RecordingBackendBase stamps every op with its job and current page in make, then hands it
 * to the subclass's record. begin resets the page to 1, and newPage advances it before the op is
 * made. toJsonLine writes the fields common to every op, then the fields of its kind, with lengths
 * rounded to four decimals and colours as lowercase hex.
 */
#include "platform/print/recorded_op.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cmath>
#include <cstdio>

namespace plat {
namespace {

// Millimetres and points to four decimals; never "-0".
double rounded(double value) {
  // Example: 12.34567 × 10000 = 123456.7, which rounds to 123457 and gives 12.3457. A value such
  // as -0.00001 rounds to -0.0, and the check turns it into 0.0 because -0.0 == 0 is true.
  const double r = std::round(value * 10000.0) / 10000.0;
  return r == 0 ? 0.0 : r;
}

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString colour(Rgb c) {
  char hex[8];
  // Eight bytes hold "#", six hex digits and the terminating null; r=255, g=0, b=16 gives #ff0010.
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.r, c.g, c.b);
  return QString::fromLatin1(hex);
}

void addPen(QJsonObject& line, const Pen& pen) {
  line["width"] = pen.widthDots;
  line["style"] = pen.style == LineStyle::Dotted ? "dotted" : "solid";
  line["colour"] = colour(pen.colour);
}

}  // namespace

const char* kindName(RecordedOp::Kind kind) {
  switch (kind) {
    case RecordedOp::Kind::Begin: return "begin";
    case RecordedOp::Kind::NewPage: return "page";
    case RecordedOp::Kind::Text: return "text";
    case RecordedOp::Kind::Line: return "line";
    case RecordedOp::Kind::Box: return "box";
    case RecordedOp::Kind::Circle: return "circle";
    case RecordedOp::Kind::End: return "end";
    case RecordedOp::Kind::Abort: return "abort";
  }
  // Reached only for a value outside the enumerators, since each enumerator has a case.
  return "?";
}

std::string toJsonLine(const RecordedOp& op, const std::string& program) {
  // These four keys appear on every line; Begin, NewPage, End and Abort ops that fall to the
  // default branch carry nothing more.
  QJsonObject line{{"program", text(program)}, {"job", op.job}, {"page", op.page}, {"op", kindName(op.kind)}};
  switch (op.kind) {
    case RecordedOp::Kind::Begin:
      line["paper"] = op.setup.paperCode;
      line["orientation"] = op.setup.orientation == Orientation::Landscape ? "landscape" : "portrait";
      line["copies"] = op.setup.copies;
      break;
    case RecordedOp::Kind::Text:
      line["x"] = rounded(op.x1);
      line["y"] = rounded(op.y1);
      line["font"] = text(op.font.name);
      line["size"] = rounded(op.font.size);
      line["bold"] = op.font.bold;
      line["italic"] = op.font.italic;
      line["underline"] = op.font.underline;
      line["strikethrough"] = op.font.strikethrough;
      // These keys are written only when they differ from their defaults (above 0, or not 100), so
      // ordinary text lines stay short.
      if (op.font.blankAdvanceEm > 0) line["blankAdvanceEm"] = op.font.blankAdvanceEm;
      if (op.font.digitAdvanceEm > 0) line["digitAdvanceEm"] = op.font.digitAdvanceEm;
      if (op.font.stretchPercent != 100) line["stretch"] = op.font.stretchPercent;
      line["colour"] = colour(op.colour);
      line["text"] = text(op.text);
      break;
    case RecordedOp::Kind::Line:
    case RecordedOp::Kind::Box:
      line["x1"] = rounded(op.x1);
      line["y1"] = rounded(op.y1);
      line["x2"] = rounded(op.x2);
      line["y2"] = rounded(op.y2);
      addPen(line, op.pen);
      if (op.kind == RecordedOp::Kind::Box) line["filled"] = op.filled;
      break;
    case RecordedOp::Kind::Circle:
      line["x"] = rounded(op.x1);
      line["y"] = rounded(op.y1);
      // The radius travels in x2, as RecordedOp stores it.
      line["r"] = rounded(op.x2);
      addPen(line, op.pen);
      line["filled"] = op.filled;
      break;
    default:
      break;
  }
  return QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString();
}

RecordedOp RecordingBackendBase::make(RecordedOp::Kind kind) const {
  RecordedOp op;
  op.kind = kind;
  op.job = job_;
  op.page = page_;
  return op;
}

void RecordingBackendBase::begin(const PageSetup& setup) {
  // The Begin op and the drawing on the first page carry page 1.
  page_ = 1;
  RecordedOp op = make(RecordedOp::Kind::Begin);
  op.setup = setup;
  record(op);
}

void RecordingBackendBase::newPage() {
  // The page advances before make, so the NewPage op carries the number of the page it starts; the
  // second page's op reads 2.
  ++page_;
  record(make(RecordedOp::Kind::NewPage));
}

void RecordingBackendBase::text(const TextOp& t) {
  RecordedOp op = make(RecordedOp::Kind::Text);
  op.x1 = t.x;
  op.y1 = t.y;
  op.text = t.text;
  op.font = t.font;
  op.colour = t.colour;
  record(op);
}

void RecordingBackendBase::line(const LineOp& l) {
  RecordedOp op = make(RecordedOp::Kind::Line);
  op.x1 = l.x1, op.y1 = l.y1, op.x2 = l.x2, op.y2 = l.y2;
  op.pen = l.pen;
  record(op);
}

void RecordingBackendBase::box(const BoxOp& b) {
  RecordedOp op = make(RecordedOp::Kind::Box);
  op.x1 = b.x1, op.y1 = b.y1, op.x2 = b.x2, op.y2 = b.y2;
  op.pen = b.pen;
  op.filled = b.filled;
  record(op);
}

void RecordingBackendBase::circle(const CircleOp& c) {
  RecordedOp op = make(RecordedOp::Kind::Circle);
  op.x1 = c.cx, op.y1 = c.cy, op.x2 = c.radius;
  op.pen = c.pen;
  op.filled = c.filled;
  record(op);
}

void RecordingBackendBase::end() { record(make(RecordedOp::Kind::End)); }
void RecordingBackendBase::abort() { record(make(RecordedOp::Kind::Abort)); }

}  // namespace plat
