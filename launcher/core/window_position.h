#pragma once
// The launcher's window position, kept in two one-line files in its folder, and the rule
// that keeps a saved position on the screen.

#include <QList>
#include <QPoint>
#include <QRect>
#include <filesystem>
#include <optional>

namespace launcher {

inline constexpr const char* kWindowTopFile = "maintop.set";
inline constexpr const char* kWindowLeftFile = "mainleft.set";

// The number on the first line of a position file, in twips (read as a single-precision
// value and rounded). Nullopt when the file is missing, unreadable or holds no number.
std::optional<int> readPositionFile(const std::filesystem::path& path);

// Writes the number in print form (" 1234 ", "-120 ") as the only line, ending in CR LF.
bool writePositionFile(const std::filesystem::path& path, int twips);

// The saved top-left (x = left, y = top, twips) of `folder`; nullopt unless both files hold
// a number.
std::optional<QPoint> readSavedPosition(const std::filesystem::path& folder);
// Writes the top first, then the left edge.
bool writeSavedPosition(const std::filesystem::path& folder, QPoint topLeftTwips);

// Where a window goes so that it is wholly on a screen: unchanged when it already is, else
// moved the least distance into the screen it overlaps most (the first screen, the primary,
// when it overlaps none). A window larger than the screen keeps to its top-left corner.
QPoint keptOnScreen(const QRect& window, const QList<QRect>& screens);

}  // namespace launcher
