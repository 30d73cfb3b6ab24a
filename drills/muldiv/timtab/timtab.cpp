// timtab: the multiplication tables (grade 2). Every problem is a × b with the table a taken
// from the sheet's tables and b from 1 to 9; a sheet holds 20 or 40 unnumbered problems.

#include <algorithm>
#include <vector>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB };

enum class Repeats { Never, Allowed };  // Allowed: the "△" sheets, fewer pairs than problems

struct TimesTableSheet {
  const char* name;
  const char* caption;
  int count;
  std::vector<int> tables;  // the first factors allowed
  Repeats repeats;
  Guard guard;
};

// Both factors drawn 0 to 9; a must be one of the tables and b non-zero.
SheetSpec timesTableProblems(const TimesTableSheet& s) {
  return binarySheet({.count = s.count,
                      .first = drawn(10),
                      .second = drawn(10),
                      .result = [](Num a, Num b) { return a * b; },
                      .rules =
                          [tables = s.tables](const Values& v) {
                            const bool isTable =
                                std::any_of(tables.begin(), tables.end(), [&](int t) { return v[A] == t; });
                            return isTable && v[B] != 0;
                          },
                      .repeatTest = s.repeats == Repeats::Never,
                      .answerOperator = "×"});
}

// A 20-problem sheet prints in two columns of 10, a 40-problem sheet in two columns of 20 with
// smaller answers at the bottom; both put the footer at 255 mm.
PrintSettings printSettings(const TimesTableSheet& s) {
  const bool forty = s.count == 40;
  PrintSettings p = sheetPrintSettings(s.count, titles::PrintTitleTimesTables, boxes::PrintNameScoreBoxKana,
                                       forty ? layouts::PrintColumns2x20Large : layouts::PrintColumns2x10Large, 5,
                                       s.guard == Guard::On);
  p.answerFontSize = forty ? 10 : 12;
  return p;
}

const std::vector<TimesTableSheet>& sheets() {
  using enum Repeats;
  using enum Guard;
  static const std::vector<TimesTableSheet> table = {
      {"timtab1", "九九　２，５の段", 20, {2, 5}, Allowed, Off},
      {"timtab2", "九九　５，３の段", 20, {3, 5}, Allowed, On},
      {"timtab3", "九九　３，４の段", 20, {3, 4}, Allowed, On},
      {"timtab4", "九九　４，６の段", 20, {4, 6}, Allowed, On},
      {"timtab5", "九九　2,5,3,4の段", 40, {2, 3, 4, 5}, Allowed, Off},
      {"timtab6", "九九　2,5,3,4,6の段", 40, {2, 3, 4, 5, 6}, Never, On},
      {"timtab7", "九九　3,4,6,7,8の段", 40, {3, 4, 6, 7, 8}, Never, On},
      {"timtab8", "九九　６、７の段", 20, {6, 7}, Allowed, Off},
      {"timtab9", "九九　７，８の段", 20, {7, 8}, Allowed, On},
      {"timtab10", "九九　８、９の段", 20, {8, 9}, Allowed, On},
      {"timtab11", "九九　９，１の段", 20, {1, 9}, Allowed, On},
      {"timtab12", "九九　4,6,7,8,9の段", 40, {4, 6, 7, 8, 9}, Never, Off},
      {"timtab13", "九九　２～９の段", 40, {2, 3, 4, 5, 6, 7, 8, 9}, Never, On},
      {"timtab14", "九九　全段", 40, {1, 2, 3, 4, 5, 6, 7, 8, 9}, Never, On},
      {"timtab15", "九九　２～９の段", 20, {2, 3, 4, 5, 6, 7, 8, 9}, Never, On},
      {"timtab16", "九九　全段", 20, {1, 2, 3, 4, 5, 6, 7, 8, 9}, Never, On},
  };
  return table;
}

// Two columns of buttons in three blocks (20, 40 and 20 problems) under group headings at
// the left edge, the blocks parted by two lines; window n is opened by button (n).
GradeMenu gradeMenu() {
  GradeMenu m;
  m.formName = "menu2nen";
  m.caption = "かけ算・九九";
  m.outerWidth = 6750;
  m.outerHeight = 5550;
  m.buttonWidth = 2415;
  const plat::Rgb tag = tags::LightYellow;
  m.buttons = {
      {"Command39", 960, 360, "(1)　九九　２，５の段 　△", 0, tag},
      {"Command40", 960, 840, "(2)　九九　５，３の段　 △", 1, tag},
      {"Command41", 960, 1320, "(3)　九九　３，４の段 　△", 2, tag},
      {"Command42", 960, 1800, "(4)　九九　４，６の段 　△", 3, tag},
      {"Command43", 960, 2640, "(5)　九九　2,5,3,4の段 △", 4, tag},
      {"Command44", 960, 3120, "(6)　九九　2,5,3,4,6の段  ", 5, tag},
      {"Command45", 960, 3600, "(7)　九九　3,4,6,7,8の段  ", 6, tag},
      {"Command47", 3840, 360, "(8)　九九　６，７の段 　△", 7, tag},
      {"Command48", 3840, 840, "(9)　九九　７，８の段 　△", 8, tag},
      {"Command49", 3840, 1320, "(10)　九九　８，９の段 　△ ", 9, tag},
      {"Command50", 3840, 1800, "(11)　九九　９，１の段　 △ ", 10, tag},
      {"Command51", 3840, 2640, "(12)　九九　4,6,7,8,9の段   ", 11, tag},
      {"Command52", 3840, 3120, "(13)　九九　２～９の段     ", 12, tag},
      {"Command53", 3840, 3600, "(14)　九九　全段            ", 13, tag},
      {"Command46", 960, 4440, "(15)　九九　２～９の段     ", 14, tag},
      {"Command54", 3840, 4440, "(16)　九九　全段            ", 15, tag},
  };
  // The group headings in their own font; the legend of "△" in the window's.
  const char* font = "ＭＳ Ｐゴシック";
  m.labels = {
      {"Label2", 360, 360, "２０問", true, false, font, 11.25, std::nullopt},
      {"Label2", 360, 2880, "４０問", true, false, font, 11.25, std::nullopt},
      {"Label2", 360, 4440, "２０問", true, false, font, 11.25, std::nullopt},
      {"Label2", 3960, 5040, "△　計算式の重複あり", true, false, "", 0, std::nullopt},
  };
  m.lines = {{360, 2400, 6360, 2400}, {360, 4200, 6360, 4200}};
  return m;
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "timtab";
  for (const TimesTableSheet& s : sheets()) {
    p.windows.push_back(WorksheetWindow{s.name, s.caption, timesTableProblems(s), printSettings(s)});
  }
  p.menu = gradeMenu();
  return p;
}

}  // namespace drill
