#pragma once
// Value types of the printing surface: units, pens, colours, fonts and paper.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace plat {

enum class ScaleMode { Millimetres, Twips };
enum class LineStyle { Solid, Dotted };
enum class Orientation { Portrait, Landscape };

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kPointsPerInch = 72.0;
inline constexpr double mmFromTwips(double twips) { return twips * kMmPerInch / kTwipsPerInch; }
inline constexpr double twipsFromMm(double mm) { return mm * kTwipsPerInch / kMmPerInch; }
inline constexpr double mmFromPoints(double pt) { return pt * kMmPerInch / kPointsPerInch; }

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The 16-colour palette of the programs (0 black … 12 red … 15 white).
Rgb paletteColour(int index);

// Paper codes of the programs: 9 A4, 12 JIS B4, 13 JIS B5.
inline constexpr int kPaperA4 = 9;
inline constexpr int kPaperB4 = 12;
inline constexpr int kPaperB5 = 13;

struct PaperSize {
  int code;
  const char* name;
  double widthMm;   // portrait
  double heightMm;  // portrait
};

// The paper of a code; an unknown code gives A4.
const PaperSize& paperSizeByCode(int code);

struct FontSpec {
  std::string name;  // face name exactly as the program set it
  double size = 12;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  // Horizontal condensing in percent of the face's own width (100: none); a line that would
  // run past the edge it must keep to is printed narrower instead of smaller.
  int stretchPercent = 100;
  // 0: an ASCII blank advances as the face draws it; else by this share of the em (the fraction
  // rows, laid out for a wider blank than this system's faces have), and a full-width blank
  // (U+3000) by twice that share.
  double blankAdvanceEm = 0;
  // 0: an ASCII digit advances as the face draws it; else each digit stands in a cell of this
  // share of the em (centred, or narrowed to the cell where the face's digit is wider).
  double digitAdvanceEm = 0;
  bool operator==(const FontSpec&) const = default;
};

struct Pen {
  int widthDots = 1;  // device dots, never scaled
  LineStyle style = LineStyle::Solid;
  Rgb colour;
  bool operator==(const Pen&) const = default;
};

struct PageSetup {
  int paperCode = kPaperA4;
  Orientation orientation = Orientation::Portrait;
  int copies = 1;
  bool operator==(const PageSetup&) const = default;
};

// Page size in mm as oriented.
double pageWidthMm(const PageSetup& setup);
double pageHeightMm(const PageSetup& setup);

// A print job that could not be started or completed; the text is for the user.
class PrintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace plat
