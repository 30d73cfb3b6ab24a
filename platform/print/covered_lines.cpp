#include "platform/print/covered_lines.h"

#include <bit>
#include <cstdint>

namespace plat {
namespace {

// Directions agree to far better than a device dot over any sheet.
constexpr double kSameDirection = 1e-9;
constexpr size_t kRemembered = 4096;

uint64_t mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  return h;
}

}  // namespace

size_t CoveredLines::StartHash::operator()(const Start& s) const {
  return mix(std::bit_cast<uint64_t>(s.x) ^ mix(std::bit_cast<uint64_t>(s.y)) ^
             (static_cast<uint64_t>(s.widthDots) << 8) ^ static_cast<uint64_t>(s.style));
}

bool CoveredLines::covered(const LineOp& op) {
  if (op.pen.colour != colour_) {
    forget();
    colour_ = op.pen.colour;
  }
  const double dx = op.x2 - op.x1, dy = op.y2 - op.y1;
  // Squared lengths: no root is taken for the many lines of a dense sheet.
  const double lengthSquared = dx * dx + dy * dy;
  if (lengthSquared == 0) return false;
  // Only the rules and grid lines across and down the page are drawn again as parts of lines
  // already there; a slanted line is drawn without a look.
  if (dx != 0 && dy != 0) return false;
  // A sheet draws its lines again within a pass over a row; remembering a few thousand keeps
  // the table in the cache, where a sheet of lines that never repeat would make it slow.
  if (drawn_.size() >= kRemembered) drawn_.clear();
  Reaches& reaches = drawn_[Start{op.x1, op.y1, op.pen.widthDots, op.pen.style}];
  for (size_t i = 0; i < reaches.count; ++i) {
    Reach& reach = reaches.ways[i];
    const double reachSquared = reach.dx * reach.dx + reach.dy * reach.dy;
    const double cross = dx * reach.dy - dy * reach.dx;
    const bool sameDirection = cross * cross <= kSameDirection * kSameDirection * lengthSquared * reachSquared &&
                               dx * reach.dx + dy * reach.dy > 0;
    if (!sameDirection) continue;
    if (lengthSquared <= reachSquared) return true;
    reach = Reach{dx, dy};  // a longer line the same way: drawn, and remembered instead
    return false;
  }
  if (reaches.count < reaches.ways.size()) reaches.ways[reaches.count++] = Reach{dx, dy};
  return false;
}

void CoveredLines::forget() {
  if (!drawn_.empty()) drawn_.clear();
}

}  // namespace plat
