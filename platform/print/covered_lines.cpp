#include "platform/print/covered_lines.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace plat {
namespace {

// Directions agree to far better than a device dot over any sheet.
constexpr double kSameDirection = 1e-9;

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
  const double length = std::hypot(dx, dy);
  if (length == 0) return false;
  Reaches& reaches = drawn_[Start{op.x1, op.y1, op.pen.widthDots, op.pen.style}];
  for (size_t i = 0; i < reaches.count; ++i) {
    Reach& reach = reaches.ways[i];
    const double reachLength = std::hypot(reach.dx, reach.dy);
    const bool sameDirection = std::fabs(dx * reach.dy - dy * reach.dx) <= kSameDirection * length * reachLength &&
                               dx * reach.dx + dy * reach.dy > 0;
    if (!sameDirection) continue;
    if (length <= reachLength) return true;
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
