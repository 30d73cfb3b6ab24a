/*
 * Keeps the launcher's eight program rows in a function-local static array, and joins a row's
 * sub-folder and program file with a backslash, a separator that programFileIn splits on.
 */
#include "launcher/core/launcher_table.h"

namespace launcher {

// Built once on first call and returned by reference, so the rows' strings stay valid for the rest
// of the program.
const std::array<LauncherProgram, 8>& launcherProgramTable() {
  static const std::array<LauncherProgram, 8> table{{
      {"keisan", "計算プリント", "Numbrel を起動します", "numbrelkit", "numbrel.exe"},
      {"clock", "時計プリント", "Horavel を起動します", "horavel", "horavel.exe"},
      {"hyaku", "Centrel", "Centrel を起動します", "centrel", "centrel.exe"},
      {"eitan", "英単語プリント", "Vocarel を起動します", "vocarel", "vocarel.exe"},
      {"kanji", "漢字プリント", "Glyphet を起動します", "glyphetkit", "glyphet.exe"},
      {"raku", "Easivel", "Easivel を起動します", "easivel", "easivel.exe"},
      {"leaf", "ルーズリーフ", "Linolet を起動します", "linolet", "linolet.exe"},
      {"genkou", "原稿用紙", "Quadrel を起動します", "quadrelkit", "quadrel.exe"},
  }};
  return table;
}

std::string launchPath(const LauncherProgram& program) {
  return std::string(program.subFolder) + "\\" + program.programFile;
}

}  // namespace launcher
