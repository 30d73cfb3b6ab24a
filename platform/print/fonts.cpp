#include "platform/print/fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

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

// What is kept of one font: its metrics on the reference device, and the advance of each
// character measured so far.
struct MeasuredFont {
  QFontMetricsF metrics;
  std::unordered_map<char16_t, double> advances;
};

struct FontKey {
  std::string_view name;
  double size;
  bool bold, italic;
  auto tied() const { return std::tie(name, size, bold, italic); }
};

struct FontKeyLess {
  using is_transparent = void;
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return keyOf(a).tied() < keyOf(b).tied();
  }
  static FontKey keyOf(const FontKey& k) { return k; }
  static FontKey keyOf(const std::tuple<std::string, double, bool, bool>& k) {
    return {std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k)};
  }
};

// A character whose advance adds up within a run: shaping neither joins it with its neighbours
// nor moves it (kerning is off and the faces use design metrics). Others make a run be shaped
// whole.
bool addsUpAlone(QChar c) {
  if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
    return false;
  }
  switch (c.script()) {
    case QChar::Script_Common: case QChar::Script_Latin: case QChar::Script_Han: case QChar::Script_Hiragana:
    case QChar::Script_Katakana: case QChar::Script_Greek: case QChar::Script_Cyrillic:
      return true;
    default:
      return false;
  }
}

struct MetricsCache {
  std::mutex mutex;
  std::map<std::tuple<std::string, double, bool, bool>, MeasuredFont, FontKeyLess> entries;

  // Called with the mutex held.
  MeasuredFont& entry(const FontSpec& font) {
    const FontKey key{font.name, font.size, font.bold, font.italic};
    auto it = entries.find(key);
    if (it == entries.end()) {
      it = entries
               .emplace(std::make_tuple(font.name, font.size, font.bold, font.italic),
                        MeasuredFont{.metrics = QFontMetricsF(makeQFont(font), &referenceDevice()), .advances = {}})
               .first;
    }
    return it->second;
  }

  QFontMetricsF get(const FontSpec& font) {
    std::lock_guard lock(mutex);
    return entry(font).metrics;
  }

  // The advance of a run in reference dots: its characters' advances added up where they add
  // up alone, else the run shaped whole.
  double runAdvance(const FontSpec& font, const QString& text) {
    std::lock_guard lock(mutex);
    MeasuredFont& measured = entry(font);
    if (!std::all_of(text.begin(), text.end(), addsUpAlone)) return measured.metrics.horizontalAdvance(text);
    double sum = 0;
    for (const QChar c : text) {
      auto it = measured.advances.find(c.unicode());
      if (it == measured.advances.end()) {
        it = measured.advances.emplace(c.unicode(), measured.metrics.horizontalAdvance(QString(c))).first;
      }
      sum += it->second;
    }
    return sum;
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

bool setsSidewaysInVerticalRun(char32_t c) {
  // A blank draws nothing either way; it keeps its turn so that a line with blanks alone draws
  // as it always did.
  return (c > U' ' && c <= U'~') || (c >= U'\uFF61' && c <= U'\uFF9F');
}

double TextMetrics::advanceMm(const FontSpec& font, const QString& text) {
  if (text.isEmpty()) return 0;
  MetricsCache& cache = metricsCache();
  double mm = 0;
  if (!hasFixedCells(font)) {
    mm = cache.runAdvance(font, text) * kMmPerInch / kReferenceDpi;
  } else {
    for (const TextPiece& piece : fixedCellPieces(font, text)) {
      mm += piece.cellEm > 0 ? piece.cellEm * mmFromPoints(font.size)
                             : cache.runAdvance(font, piece.text) * kMmPerInch / kReferenceDpi;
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
