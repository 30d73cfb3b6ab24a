#include "platform/print/recorded_op.h"

#include <cmath>
#include <cstdio>

namespace plat {
namespace {

std::string number(double value) {
  const double rounded = std::round(value * 10000.0) / 10000.0;
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", rounded == 0 ? 0.0 : rounded);
  std::string s(text);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char esc[8];
          std::snprintf(esc, sizeof esc, "\\u%04x", c);
          out += esc;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string colour(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return quoted(text);
}

std::string boolean(bool b) { return b ? "true" : "false"; }

std::string penFields(const Pen& pen) {
  return ",\"width\":" + std::to_string(pen.widthDots) + ",\"style\":" +
         (pen.style == LineStyle::Dotted ? "\"dotted\"" : "\"solid\"") + ",\"colour\":" + colour(pen.colour);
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
  return "?";
}

std::string toJsonLine(const RecordedOp& op, const std::string& program) {
  std::string s = "{\"program\":" + quoted(program) + ",\"job\":" + std::to_string(op.job) +
                  ",\"page\":" + std::to_string(op.page) + ",\"op\":\"" + kindName(op.kind) + "\"";
  switch (op.kind) {
    case RecordedOp::Kind::Begin:
      s += ",\"paper\":" + std::to_string(op.setup.paperCode) + ",\"orientation\":" +
           (op.setup.orientation == Orientation::Landscape ? "\"landscape\"" : "\"portrait\"") +
           ",\"copies\":" + std::to_string(op.setup.copies);
      break;
    case RecordedOp::Kind::Text:
      s += ",\"x\":" + number(op.x1) + ",\"y\":" + number(op.y1) + ",\"font\":" + quoted(op.font.name) +
           ",\"size\":" + number(op.font.size) + ",\"bold\":" + boolean(op.font.bold) +
           ",\"italic\":" + boolean(op.font.italic) + ",\"underline\":" + boolean(op.font.underline) +
           ",\"strikethrough\":" + boolean(op.font.strikethrough) + ",\"colour\":" + colour(op.colour) +
           ",\"text\":" + quoted(op.text);
      break;
    case RecordedOp::Kind::Line:
    case RecordedOp::Kind::Box:
      s += ",\"x1\":" + number(op.x1) + ",\"y1\":" + number(op.y1) + ",\"x2\":" + number(op.x2) +
           ",\"y2\":" + number(op.y2) + penFields(op.pen);
      if (op.kind == RecordedOp::Kind::Box) s += ",\"filled\":" + boolean(op.filled);
      break;
    case RecordedOp::Kind::Circle:
      s += ",\"x\":" + number(op.x1) + ",\"y\":" + number(op.y1) + ",\"r\":" + number(op.x2) + penFields(op.pen);
      break;
    default:
      break;
  }
  return s + "}";
}

RecordedOp RecordingBackendBase::make(RecordedOp::Kind kind) const {
  RecordedOp op;
  op.kind = kind;
  op.job = job_;
  op.page = page_;
  return op;
}

void RecordingBackendBase::begin(const PageSetup& setup) {
  page_ = 1;
  RecordedOp op = make(RecordedOp::Kind::Begin);
  op.setup = setup;
  record(op);
}

void RecordingBackendBase::newPage() {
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
  record(op);
}

void RecordingBackendBase::end() { record(make(RecordedOp::Kind::End)); }
void RecordingBackendBase::abort() { record(make(RecordedOp::Kind::Abort)); }

}  // namespace plat
