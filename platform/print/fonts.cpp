#include "platform/print/fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <map>
#include <mutex>
#include <tuple>

namespace plat {
namespace {

constexpr double kReferenceDpi = 600.0;

std::string_view withoutVerticalMark(std::string_view name) {
  if (!name.empty() && name.front() == '@') name.remove_prefix(1);
  return name;
}

// One place for the face-name mapping of the programs.
const std::map<std::string, QString, std::less<>>& faceTable() {
  static const std::map<std::string, QString, std::less<>> table{
      {"ＭＳ ゴシック", "IPAGothic"},   {"ＭＳゴシック", "IPAGothic"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳＰゴシック", "IPAPGothic"},
      {"ＭＳ 明朝", "IPAMincho"},       {"ＭＳ明朝", "IPAMincho"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"},     {"ＭＳＰ明朝", "IPAPMincho"},
      {"MS Gothic", "IPAGothic"},       {"MS PGothic", "IPAPGothic"},
      {"MS Mincho", "IPAMincho"},       {"MS PMincho", "IPAPMincho"},
  };
  return table;
}

const QImage& referenceDevice() {
  static const QImage image = [] {
    QImage img(1, 1, QImage::Format_ARGB32);
    const int dpm = static_cast<int>(kReferenceDpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
  }();
  return image;
}

struct MetricsCache {
  std::mutex mutex;
  std::map<std::tuple<std::string, double, bool, bool>, QFontMetricsF> entries;

  QFontMetricsF get(const FontSpec& font) {
    std::lock_guard lock(mutex);
    auto key = std::make_tuple(font.name, font.size, font.bold, font.italic);
    auto it = entries.find(key);
    if (it == entries.end()) {
      it = entries.emplace(key, QFontMetricsF(makeQFont(font), &referenceDevice())).first;
    }
    return it->second;
  }
};

MetricsCache& metricsCache() {
  static MetricsCache cache;
  return cache;
}

}  // namespace

bool isVerticalFace(std::string_view faceName) { return !faceName.empty() && faceName.front() == '@'; }

QString systemFamilyFor(std::string_view faceName) {
  const std::string_view base = withoutVerticalMark(faceName);
  if (base.empty()) return QString::fromUtf8(kDefaultPrinterFace);
  const auto& table = faceTable();
  if (auto it = table.find(base); it != table.end()) return it->second;
  return QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size()));
}

QFont makeQFont(const FontSpec& font) {
  QFont qfont(systemFamilyFor(font.name));
  qfont.setPointSizeF(font.size > 0 ? font.size : 1.0);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  qfont.setUnderline(font.underline);
  qfont.setStrikeOut(font.strikethrough);
  // Unhinted outlines and no kerning: advances then scale with the size and add up,
  // so a text measured here is as wide on every device.
  qfont.setHintingPreference(QFont::PreferNoHinting);
  qfont.setKerning(false);
  qfont.setStyleStrategy(QFont::PreferOutline);
  return qfont;
}

bool keepsHorizontalGlyphInVerticalRun(char32_t c) {
  switch (c) {
    case U'ー': case U'（': case U'）': case U'「': case U'」': case U'『': case U'』':
    case U'【': case U'】': case U'〔': case U'〕': case U'［': case U'］': case U'｛':
    case U'｝': case U'〈': case U'〉': case U'《': case U'》': case U'＜': case U'＞':
      return true;
    default:
      return false;
  }
}

double TextMetrics::advanceMm(const FontSpec& font, const QString& text) {
  if (text.isEmpty()) return 0;
  const QFontMetricsF fm = metricsCache().get(font);
  double mm = 0;
  if (!hasFixedCells(font)) {
    mm = fm.horizontalAdvance(text) * kMmPerInch / kReferenceDpi;
  } else {
    for (const TextPiece& piece : fixedCellPieces(font, text)) {
      mm += piece.cellEm > 0 ? piece.cellEm * mmFromPoints(font.size)
                             : fm.horizontalAdvance(piece.text) * kMmPerInch / kReferenceDpi;
    }
  }
  return mm * stretchFactor(font);
}

double cellEmOf(const FontSpec& font, char32_t c) {
  // A full-width blank takes the cells of two blanks, as the rows were laid out.
  if (c == U' ') return font.blankAdvanceEm;
  if (c == U'\u3000') return 2 * font.blankAdvanceEm;
  if (c >= U'0' && c <= U'9') return font.digitAdvanceEm;
  return 0;
}

std::vector<TextPiece> fixedCellPieces(const FontSpec& font, const QString& text) {
  std::vector<TextPiece> pieces;
  QString run;
  for (const QChar c : text) {
    const double cell = cellEmOf(font, c.unicode());
    if (cell <= 0) {
      run += c;
      continue;
    }
    if (!run.isEmpty()) pieces.push_back({run, 0});
    run.clear();
    pieces.push_back({QString(c), cell});
  }
  if (!run.isEmpty()) pieces.push_back({run, 0});
  return pieces;
}

double TextMetrics::advanceMm(const FontSpec& font, std::string_view utf8) {
  return advanceMm(font, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

double TextMetrics::ascentShare(const FontSpec& font) {
  const QFontMetricsF fm = metricsCache().get(font);
  const double total = fm.ascent() + fm.descent();
  return total > 0 ? fm.ascent() / total : 0.88;
}

}  // namespace plat
