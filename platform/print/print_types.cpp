/*
 * Resolves palette colours, paper sizes by code, and page dimensions as oriented.
 */
#include "platform/print/print_types.h"

#include <array>

namespace plat {

Rgb paletteColour(int index) {
  static constexpr std::array<Rgb, 16> palette{{
      {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
      {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
      {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
      {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
  }};
  // Masking with 15 keeps any index inside the 16 entries: 17 gives 1, and -1 (all ones as size_t)
  // gives 15.
  return palette[static_cast<size_t>(index) & 15u];
}

const PaperSize& paperSizeByCode(int code) {
  static constexpr PaperSize a4{kPaperA4, "A4", 210, 297};
  static constexpr PaperSize b4{kPaperB4, "B4 (JIS)", 257, 364};
  static constexpr PaperSize b5{kPaperB5, "B5 (JIS)", 182, 257};
  switch (code) {
    case kPaperB4: return b4;
    case kPaperB5: return b5;
    // Any code other than B4 or B5 gives A4.
    default: return a4;
  }
}

double pageWidthMm(const PageSetup& setup) {
  const auto& paper = paperSizeByCode(setup.paperCode);
  // Landscape swaps the sides; for example, A4 landscape is 297 mm wide and 210 mm high.
  return setup.orientation == Orientation::Portrait ? paper.widthMm : paper.heightMm;
}

double pageHeightMm(const PageSetup& setup) {
  const auto& paper = paperSizeByCode(setup.paperCode);
  return setup.orientation == Orientation::Portrait ? paper.heightMm : paper.widthMm;
}

}  // namespace plat
