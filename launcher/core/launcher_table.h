#pragma once
// The launcher's eight buttons and the program each starts from its sub-folder.

#include <array>
#include <string>

namespace launcher {

struct LauncherProgram {
  const char* control;
  const char* caption;
  const char* toolTip;
  const char* subFolder;
  const char* programFile;  // as the table names it ("numbrel.exe")
};

// Left to right.
const std::array<LauncherProgram, 8>& launcherProgramTable();

// The tested path of a row, relative to the launcher's folder: "numbrelkit\numbrel.exe".
std::string launchPath(const LauncherProgram& program);

// Button geometry in twips: button n (from 1) at x = 120 + 1440 × (n − 1), y 120.
inline constexpr int kLaunchButtonWidth = 1455;
inline constexpr int kLaunchButtonHeight = 975;
inline constexpr int kLaunchButtonTop = 120;
inline constexpr int launchButtonLeft(int n) { return 120 + 1440 * (n - 1); }

}  // namespace launcher
