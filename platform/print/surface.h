#pragma once
// The printing surface: the state the programs set (units, font, pen, colour, print
// position) and the output operations, forwarded to a back end in millimetres.
//
// Print position semantics: a text is placed with the top-left corner of its line at the
// position. "Print and end the line" then sets x to 0 and moves y down one line height
// (the font size itself, 1 em); "print and keep the position" leaves the position right
// after the text. An empty text ended only moves down. Texts are never wrapped or clipped.

#include <memory>
#include <string>
#include <string_view>

#include "platform/print/backend.h"
#include "platform/print/print_types.h"

namespace plat {

class Surface {
 public:
  Surface() = default;
  explicit Surface(std::unique_ptr<PageBackend> backend) : backend_(std::move(backend)) {}
  virtual ~Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
  ScaleMode scaleMode() const { return scaleMode_; }

  void setFont(const FontSpec& font) { font_ = font; }
  const FontSpec& font() const { return font_; }
  void setFontName(std::string name) { font_.name = std::move(name); }
  const std::string& fontName() const { return font_.name; }
  void setFontSize(double points) { font_.size = points; }
  double fontSize() const { return font_.size; }
  void setFontBold(bool on) { font_.bold = on; }
  void setFontItalic(bool on) { font_.italic = on; }
  void setFontUnderline(bool on) { font_.underline = on; }
  void setFontStrikethrough(bool on) { font_.strikethrough = on; }

  void setForeColour(Rgb colour) { foreColour_ = colour; }
  Rgb foreColour() const { return foreColour_; }

  void setDrawWidth(int dots) { drawWidth_ = dots < 1 ? 1 : dots; }
  int drawWidth() const { return drawWidth_; }
  void setDrawStyle(LineStyle style) { drawStyle_ = style; }
  LineStyle drawStyle() const { return drawStyle_; }

  // Position in the current units.
  void setCurrentX(double x) { x_ = x; }
  void setCurrentY(double y) { y_ = y; }
  double currentX() const { return x_; }
  double currentY() const { return y_; }

  void printLine(std::string_view text = {});
  void printKeep(std::string_view text);

  // Lines, boxes and circles with the current width and style.
  void line(double x1, double y1, double x2, double y2, Rgb colour = {});
  void box(double x1, double y1, double x2, double y2, Rgb colour = {}, bool filled = false);
  void circle(double cx, double cy, double radius, Rgb colour = {});

  // In the current units.
  double textWidth(std::string_view text) const;
  double textHeight() const;

 protected:
  // The back end that receives the next operation; a printer starts its job here.
  virtual PageBackend& target();
  void resetPosition() { x_ = y_ = 0; }
  double toMm(double value) const { return scaleMode_ == ScaleMode::Twips ? mmFromTwips(value) : value; }
  double fromMm(double mm) const { return scaleMode_ == ScaleMode::Twips ? twipsFromMm(mm) : mm; }

 private:
  void emitText(std::string_view text);
  Pen currentPen(Rgb colour) const { return Pen{drawWidth_, drawStyle_, colour}; }

  std::unique_ptr<PageBackend> backend_;
  ScaleMode scaleMode_ = ScaleMode::Millimetres;
  FontSpec font_{"IPAPGothic", 12};
  Rgb foreColour_;
  int drawWidth_ = 1;
  LineStyle drawStyle_ = LineStyle::Solid;
  double x_ = 0, y_ = 0;
};

}  // namespace plat
