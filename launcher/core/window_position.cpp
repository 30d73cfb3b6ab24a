/*
 * Reads and writes the launcher's saved top and left edges, one number per file, and fits a window
 * onto the screens. readSavedPosition needs both files to hold a number. A file that is missing,
 * unreadable, blank or not wholly a number gives nullopt rather than an error. keptOnScreen only
 * computes a new top-left, and window and screens must be in the same units.
 */
#include "launcher/core/window_position.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "drills/problem_file/line_items.h"
#include "platform/files/file_system.h"
#include "platform/text/text_file.h"

namespace launcher {
namespace fs = std::filesystem;

std::optional<int> readPositionFile(const fs::path& path) {
  // Only a plain file: the text reader throws on a folder.
  if (!plat::fileExists(path)) return std::nullopt;
  std::optional<std::vector<std::string>> lines;
  try {
    lines = plat::readCp932Lines(path, 1);  // the first line, and no further
  } catch (const std::exception&) {
    return std::nullopt;  // unreadable
  }
  if (!lines || lines->empty()) return std::nullopt;
  std::string_view text = lines->front();
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  float value = 0;
  // from_chars has to use up all the trimmed text, so "12abc" is rejected rather than read as 12.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Far beyond any screen: not a position.
  if (!std::isfinite(value) || std::fabs(value) > 1.0e8f) return std::nullopt;
  // lround rounds halves away from zero, 12.5 to 13 and −12.5 to −13; the 1e8 bound above keeps
  // the result within int.
  return static_cast<int>(std::lround(value));
}

bool writePositionFile(const fs::path& path, int twips) {
  return plat::writeCp932Lines(path, {drill::numberPrintForm(twips)});
}

std::optional<QPoint> readSavedPosition(const fs::path& folder) {
  const auto top = readPositionFile(folder / kWindowTopFile);
  const auto left = readPositionFile(folder / kWindowLeftFile);
  if (!top || !left) return std::nullopt;
  return QPoint(*left, *top);
}

bool writeSavedPosition(const fs::path& folder, QPoint topLeftTwips) {
  const bool top = writePositionFile(folder / kWindowTopFile, topLeftTwips.y());
  const bool left = writePositionFile(folder / kWindowLeftFile, topLeftTwips.x());
  return top && left;
}

QPoint keptOnScreen(const QRect& window, const QList<QRect>& screens) {
  if (screens.isEmpty()) return window.topLeft();
  for (const QRect& s : screens)
    if (s.contains(window)) return window.topLeft();
  QRect target = screens.front();
  // Only a strictly larger overlap replaces the target, so ties keep the earlier screen and a
  // window overlapping no screen goes to screens.front().
  long long bestArea = 0;
  for (const QRect& s : screens) {
    const QRect common = s.intersected(window);
    const long long area = common.isEmpty() ? 0 : 1LL * common.width() * common.height();
    if (area > bestArea) {
      bestArea = area;
      target = s;
    }
  }
  // Worked: on a screen from x 0 and 1920 wide, a 500-wide window at x 1700 goes to min(1700,
  // 1420) = 1420; a window wider than the screen gets max(left, …) = the screen's left.
  const int x = std::max(target.left(), std::min(window.left(), target.left() + target.width() - window.width()));
  const int y = std::max(target.top(), std::min(window.top(), target.top() + target.height() - window.height()));
  return QPoint(x, y);
}

}  // namespace launcher
