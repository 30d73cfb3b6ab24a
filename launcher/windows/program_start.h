#pragma once
// What the launcher and the calculation menu share: starting a program of their tables in
// its own folder.

#include <QString>
#include <filesystem>
#include <string_view>

class QWidget;

namespace launcher {

// Starts the program of a table entry below `base` ("numbrelkit\numbrel.exe") by its full
// path with its own folder as the working folder; the caller's current folder is never
// changed. When the file is missing or cannot be started, shows `notFoundMessage`.
// True when it was started.
bool startTableProgram(const std::filesystem::path& base, std::string_view tableEntry,
                       const QString& notFoundMessage, QWidget* parent = nullptr);

}  // namespace launcher
