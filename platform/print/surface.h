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
#include "platform/print/fonts.h"
#include "platform/print/print_types.h"

namespace plat {

class Surface {
 public:
  Surface() = default;
  explicit Surface(std::unique_ptr<PageBackend> backend) : backend_(std::move(backend)) {}
  virtual ~Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  void setScaleMode(ScaleMode mode) { state_.scaleMode = mode; }
  ScaleMode scaleMode() const { return state_.scaleMode; }

  void setFont(const FontSpec& font) { state_.font = font; }
  const FontSpec& font() const { return state_.font; }
  void setFontName(std::string name) { state_.font.name = std::move(name); }
  const std::string& fontName() const { return state_.font.name; }
  void setFontSize(double points) { state_.font.size = points; }
  double fontSize() const { return state_.font.size; }
  void setFontBold(bool on) { state_.font.bold = on; }
  void setFontItalic(bool on) { state_.font.italic = on; }
  void setFontUnderline(bool on) { state_.font.underline = on; }
  void setFontStrikethrough(bool on) { state_.font.strikethrough = on; }
  // Percent of the face's own width, at least 1 (100: not condensed).
  void setFontStretch(int percent) { state_.font.stretchPercent = percent < 1 ? 1 : percent; }
  int fontStretch() const { return state_.font.stretchPercent; }

  void setForeColour(Rgb colour) { state_.foreColour = colour; }
  Rgb foreColour() const { return state_.foreColour; }

  void setDrawWidth(int dots) { state_.drawWidth = dots < 1 ? 1 : dots; }
  int drawWidth() const { return state_.drawWidth; }
  void setDrawStyle(LineStyle style) { state_.drawStyle = style; }
  LineStyle drawStyle() const { return state_.drawStyle; }

  // Position in the current units.
  void setCurrentX(double x) { state_.x = x; }
  void setCurrentY(double y) { state_.y = y; }
  double currentX() const { return state_.x; }
  double currentY() const { return state_.y; }

  void printLine(std::string_view text = {});
  void printKeep(std::string_view text);

  // Lines, boxes and circles with the current width and style; a filled box or circle is
  // filled with its line colour.
  void line(double x1, double y1, double x2, double y2, Rgb colour = {});
  void box(double x1, double y1, double x2, double y2, Rgb colour = {}, bool filled = false);
  void circle(double cx, double cy, double radius, Rgb colour = {}, bool filled = false);

  // In the current units.
  double textWidth(std::string_view text) const;
  double textHeight() const;
  // The width that the page is printed on, in the current units: what the back end reports,
  // an A4 portrait sheet where the surface knows no paper.
  virtual double printableWidth() const;

 protected:
  // The back end that receives the next operation; a printer starts its job here.
  virtual PageBackend& target();
  void resetPosition() { state_.x = state_.y = 0; }
  // Units, font, colour, pen and position as a new surface has them.
  void restoreStartingState() { state_ = State{}; }
  double toMm(double value) const { return state_.scaleMode == ScaleMode::Twips ? mmFromTwips(value) : value; }
  double fromMm(double mm) const { return state_.scaleMode == ScaleMode::Twips ? twipsFromMm(mm) : mm; }

 private:
  struct State {
    ScaleMode scaleMode = ScaleMode::Millimetres;
    FontSpec font{kDefaultPrinterFace, 12};
    Rgb foreColour;
    int drawWidth = 1;
    LineStyle drawStyle = LineStyle::Solid;
    double x = 0, y = 0;
  };

  void emitText(std::string_view text);
  Pen currentPen(Rgb colour) const { return Pen{state_.drawWidth, state_.drawStyle, colour}; }

  std::unique_ptr<PageBackend> backend_;
  State state_;
};

}  // namespace plat
