#pragma once
// Face names of the programs and the fonts of this system; text measurement.

#include <QFont>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print/print_types.h"

namespace plat {

// The face of the drill, hundred-problem and clock programs, which set none: a proportional
// Japanese gothic whose narrow blank and digits keep the fraction numbers over their bars.
inline constexpr const char* kDefaultPrinterFace = "IPAPGothic";

// A face whose name starts with "@" writes vertically.
bool isVerticalFace(std::string_view faceName);

// The family of this system that stands for a face name of the programs
// ("ＭＳ ゴシック" → IPAGothic, "ＭＳ Ｐ明朝" → IPAPMincho, "@" forms alike).
QString systemFamilyFor(std::string_view faceName);

// The QFont that draws `font`: its system family, its size in points and its styles. A device
// turns the points into its own dots when it draws. The stretch is not part of it: the painter
// back ends apply it as a horizontal scale, so that a condensed text is exactly its measure.
QFont makeQFont(const FontSpec& font);

// The horizontal scale of a font's stretch (1 for 100 %).
inline double stretchFactor(const FontSpec& font) { return font.stretchPercent / 100.0; }

// Characters that keep their horizontal glyph in vertical writing (brackets, long vowel mark):
// drawn unturned, they read as their vertical forms on the turned sheet.
bool keepsHorizontalGlyphInVerticalRun(char32_t c);
// Half-width characters (the one-byte characters of code page 932: ASCII but the blank, and
// half-width katakana) are set sideways in vertical writing, as a vertical face sets them: drawn unturned
// in their own advance, they read on the turned sheet as Latin text reads in a vertical line.
// Turned, a glyph half an em wide would stand an em long in its half-em cell, over its neighbours.
bool setsSidewaysInVerticalRun(char32_t c);
// Whether a vertical run draws the character unturned (either of the two above).
inline bool drawsUnturnedInVerticalRun(char32_t c) {
  return keepsHorizontalGlyphInVerticalRun(c) || setsSidewaysInVerticalRun(c);
}

// One piece of a line whose font fixes the advance of blanks or digits: a single blank or
// digit in its cell of `cellEm` (0: the face's own advance), or a run of other characters.
struct TextPiece {
  QString text;
  double cellEm = 0;
  bool operator==(const TextPiece&) const = default;
};

// The cell a character of this font stands in, as a share of the em: a blank's or a digit's
// where the font fixes it (a full-width blank takes two blanks' cells), else 0 (the face's own).
double cellEmOf(const FontSpec& font, char32_t c);

// True when the font fixes the advance of blanks or of digits.
inline bool hasFixedCells(const FontSpec& font) { return font.blankAdvanceEm > 0 || font.digitAdvanceEm > 0; }

// A text cut into its pieces, in order ("12 ＋" with fixed blanks and digits gives "1", "2",
// " ", "＋"): how a font with fixed cells measures and draws it.
std::vector<TextPiece> fixedCellPieces(const FontSpec& font, const QString& text);

// Measures text of a font, in millimetres, independent of any output device.
class TextMetrics {
 public:
  // The advance at the font's stretch.
  static double advanceMm(const FontSpec& font, const QString& text);
  static double advanceMm(const FontSpec& font, std::string_view utf8);
  static double advanceMm(const FontSpec& font, const char* utf8) { return advanceMm(font, std::string_view(utf8)); }
  // Line height: one em, the font size itself.
  static double lineHeightMm(double points) { return mmFromPoints(points); }
  // The baseline's distance below the top of the line, as a share of the em.
  static double ascentShare(const FontSpec& font);
};

}  // namespace plat
