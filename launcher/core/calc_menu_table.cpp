/*
 * Holds the calculation menu's data in function-local statics built on first call, and derives the
 * strip geometry from it. gradeStrips and stripBoundaries both first merge a frame's buttons into
 * groups: runs of consecutive rows of one column that share strip grade and label. That merging
 * relies on the buttons being listed column by column, top to bottom. A strip covers its group's
 * rows and reaches halfway into the gap toward a touching group of the same column. A boundary
 * line marks where two touching groups share a grade.
 */
#include "launcher/core/calc_menu_table.h"

#include <string_view>

namespace launcher {
namespace {
// Short aliases keep each table row on one line.
constexpr Column L = Column::Left;
constexpr Column R = Column::Right;
constexpr Grade G1 = Grade::G1, G2 = Grade::G2, G3 = Grade::G3, G4 = Grade::G4, G5 = Grade::G5, G6 = Grade::G6,
                ADV = Grade::Advanced;
// Half the gap between the bottom of one row's button and the top of the next.
constexpr int kHalfRowGap = (480 - kMenuButtonHeight + 1) / 2;
}  // namespace

// The entries follow the order of the Grade enum, so legendEntry can index the array by an
// enumerator's value.
const std::array<LegendEntry, 7>& gradeLegend() {
  static const std::array<LegendEntry, 7> legend{{
      {"1年", {255, 192, 192}, {192, 0, 0}},
      {"2年", {255, 255, 192}, {128, 128, 0}},
      {"3年", {192, 255, 192}, {0, 128, 0}},
      {"4年", {255, 224, 192}, {192, 64, 0}},
      {"5年", {192, 255, 255}, {0, 128, 128}},
      {"6年", {192, 192, 255}, {0, 0, 192}},
      {"発展", {255, 255, 255}, {64, 64, 64}},
  }};
  return legend;
}

// Indexes by the enumerator's position, so Grade::Advanced, the seventh enumerator, reads the last
// entry.
const LegendEntry& legendEntry(Grade grade) { return gradeLegend()[static_cast<size_t>(grade)]; }

// Each row gives control name, caption, column, row, strip grade, label, column-arithmetic flag
// and program file. Rows run down the left column, then down the right, which groups() needs in
// order to merge neighbours.
const std::vector<CalcMenuFrame>& calcMenuTable() {
  static const std::vector<CalcMenuFrame> table{
      {"Frame1", "整数（たし算・ひき算）", 240, 600, 5895, 4335,
       {
           {"numbonds", "いくつといくつ", L, 1, G1, " 1年", false, "numbonds.exe"},
           {"tashi01", "たし算", L, 2, G1, " 1年", false, "addbasic.exe"},
           {"hiki01", "ひき算", L, 3, G1, " 1年", false, "subbasic.exe"},
           {"made20", "20までの数", L, 4, G1, " 1年", false, "upto20.exe"},
           {"ookina01", "大きな数１", L, 5, G1, " 1年", false, "bignum1.exe"},
           {"tsunokazu3", "３つの数", L, 6, ADV, " 1年", false, "threenum.exe"},
           {"coladd01", "たし算の筆算", L, 7, G2, " 2年", true, "coladd.exe"},
           {"Command1", "ひき算の筆算（基本）", L, 8, G2, " 2年", true, "colsubbase.exe"},
           {"colsub01", "ひき算の筆算", R, 1, G2, " 2年", true, "colsub.exe"},
           {"upto1000", "1000までの数", R, 2, G2, " 2年", false, "upto1000.exe"},
           {"bigadd", "大きな数のたし算", R, 3, G3, " 3年", true, "bigadd.exe"},
           {"bigsub", "大きな数のひき算", R, 4, G3, " 3年", true, "bigsub.exe"},
           {"add10k", "10000までの数のたし算", R, 5, G3, " 3年", true, "add10k.exe"},
           {"sub10k", "10000までの数のひき算", R, 6, G3, " 3年", true, "sub10k.exe"},
           {"ookina02", "大きな数２", R, 7, ADV, " 3年", true, "bignum2.exe"},
       }},
      {"Frame2", "整数（かけ算）", 6240, 600, 3135, 4335,
       {
           {"timtab", "かけ算・九九", L, 1, G2, " 2年", false, "timtab.exe"},
           {"kake01", "かけ算", L, 2, G3, " 3年", false, "mulbasic.exe"},
           {"colmul", "かけ算の筆算", L, 3, G3, " 3年", true, "colmul.exe"},
           {"kake02", "２けたのかけ算", L, 4, G3, " 3,4年", true, "mul2dig.exe"},
           {"intmul", "整数のかけ算", L, 5, G4, " 4年", true, "intmul.exe"},
       }},
      {"Frame3", "整数（わり算）", 9480, 600, 3015, 4335,
       {
           {"wari01", "わり算", L, 1, G3, " 3年", false, "divbasic.exe"},
           {"coldiv", "わり算の筆算", L, 2, G4, " 4年", true, "coldiv.exe"},
           {"intdiv", "整数のわり算", L, 3, G4, " 4年", true, "intdiv.exe"},
           {"ookina03", "大きな数３", L, 4, G4, " 4年", false, "bignum3.exe"},
       }},
      {"Frame4", "小数", 240, 5040, 3015, 4215,
       {
           {"dcm01", "小数のたし算とひき算", L, 1, G4, " 4年", false, "dcm.exe"},
           {"decadd", "小数のたし算", L, 2, G4, " 4年", true, "decadd.exe"},
           {"decsub", "小数のひき算", L, 3, G4, " 4年", true, "decsub.exe"},
           {"dcmkake01", "小数のかけ算１", L, 4, G5, " 5年", true, "decmul1.exe"},
           {"dcmkake02", "小数のかけ算２", L, 5, G5, " 5年", true, "decmul2.exe"},
           {"dcmwari01", "小数のわり算１", L, 6, G5, " 5年", true, "decdiv1.exe"},
           {"dcmwari02", "小数のわり算２", L, 7, G5, " 5年", true, "decdiv2.exe"},
           {"decdivremmari", "小数のわり算　余りあり", L, 8, G5, " 5年", true, "decdivrem.exe"},
       }},
      {"Frame5", "分数", 3360, 5040, 5895, 4215,
       {
           {"bun01", "分数のたし算とひき算", L, 1, G4, " 4年", false, "fracaddsub.exe"},
           {"buntashi01", "分数のたし算１", L, 2, G5, " 5年", false, "fracadd1.exe"},
           {"bunhiki01", "分数のひき算１", L, 3, G5, " 5年", false, "fracsub1.exe"},
           {"fracdecint", "分数と小数・整数", L, 4, G5, " 5,6年", false, "fracdecint.exe"},
           {"buntashi02", "分数のたし算２", L, 5, G6, " 6年", false, "fracadd2.exe"},
           {"bunhiki02", "分数のひき算２", L, 6, G6, " 6年", false, "fracsub2.exe"},
           {"bunsuu3", "３つの分数", L, 7, G6, " 6年", false, "frac3.exe"},
           {"fracreduce", "約分と通分", L, 8, G6, " 6年", false, "fracreduce.exe"},
           {"bunkake01", "分数のかけ算１", R, 1, G6, " 6年", false, "fracmul1.exe"},
           {"bunkake02", "分数のかけ算２", R, 2, G6, " 6年", false, "fracmul2.exe"},
           {"bunwari01", "分数のわり算１", R, 3, G6, " 6年", false, "fracdiv1.exe"},
           {"bunwari02", "分数のわり算２", R, 4, G6, " 6年", false, "fracdiv2.exe"},
           {"bunkake03", "分数のかけ算３・逆数", R, 5, ADV, " 6年", false, "fracmul3.exe"},
           {"bunwari03", "分数のわり算３・混合算", R, 6, ADV, " 6年", false, "fracdiv3.exe"},
           {"bun02", "仮分数・帯分数", R, 7, ADV, " 6年", false, "fracmixed.exe"},
       }},
      {"Frame6", "その他", 9360, 5040, 3135, 4215,
       {
           {"exprcalc", "式と計算", L, 1, G4, " 4,5年", false, "exprcalc.exe"},
           {"pctg", "割合", L, 2, G5, " 5年", false, "pctg.exe"},
           {"multfactor", "倍数と約数", L, 3, G6, " 6年", false, "multfactor.exe"},
           {"mlt", "倍と割合", L, 4, G6, " 6年", false, "mlt.exe"},
           {"qa", "比", L, 5, G6, " 6年", false, "qa.exe"},
           {"letterexpr", "文字と式", L, 6, ADV, " 6年", false, "letterexpr.exe"},
       }},
  };
  return table;
}

// Worked: a right-column button in row 3 gets its marker at x 3120 − 150 = 2970 and y 360 + 960 +
// 120 = 1440, 135 twips square.
TwipsRect columnArithmeticMarker(const CalcMenuButton& button) {
  return {columnLeft(button.column) - 150, rowTop(button.row) + 120, kMarkerSize, kMarkerSize};
}

namespace {
// Rows firstRow to lastRow, inclusive, of one column that will share a single strip.
struct Group {
  Column column;
  int firstRow, lastRow;
  Grade grade;
  const char* label;
};

// Runs of neighbouring rows of one column with the same strip colour and label.
std::vector<Group> groups(const CalcMenuFrame& frame) {
  std::vector<Group> out;
  for (const CalcMenuButton& b : frame.buttons) {
    if (!out.empty()) {
      Group& last = out.back();
      // A button joins the previous group only in the same column, on the very next row, with
      // equal grade and equal label text; string_view compares the labels by content, not by
      // pointer.
      if (last.column == b.column && last.lastRow + 1 == b.row && last.grade == b.strip &&
          std::string_view(last.label) == b.label) {
        last.lastRow = b.row;
        continue;
      }
    }
    // Otherwise it opens a one-row group; a frame with no buttons gives no groups.
    out.push_back({b.column, b.row, b.row, b.strip, b.label});
  }
  return out;
}

// True when group i+1 continues directly below group i in the same column, so their strips have to
// meet inside the row gap.
bool followedInColumn(const std::vector<Group>& gs, size_t i) {
  return i + 1 < gs.size() && gs[i + 1].column == gs[i].column && gs[i + 1].firstRow == gs[i].lastRow + 1;
}
// The i > 0 test keeps i − 1 from wrapping around for the first group.
bool precededInColumn(const std::vector<Group>& gs, size_t i) { return i > 0 && followedInColumn(gs, i - 1); }
}  // namespace

std::vector<GradeStrip> gradeStrips(const CalcMenuFrame& frame) {
  const std::vector<Group> gs = groups(frame);
  std::vector<GradeStrip> out;
  for (size_t i = 0; i < gs.size(); ++i) {
    const Group& g = gs[i];
    // The row gap is 480 − 375 = 105 twips and kHalfRowGap is (105 + 1) / 2 = 53, so a group on
    // row 3 that follows another group starts at 1320 − 53 = 1267.
    const int top = rowTop(g.firstRow) - (precededInColumn(gs, i) ? kHalfRowGap : 0);
    // Below, the strip takes the rest of the gap, 105 − 53 = 52, so a group ending on row 2
    // reaches 840 + 375 + 52 = 1267 and touching strips meet with no gap or overlap.
    const int bottom = rowTop(g.lastRow) + kMenuButtonHeight + (followedInColumn(gs, i) ? 480 - kMenuButtonHeight - kHalfRowGap : 0);
    // The strip stands 2280 twips right of the column's left edge. Its label top is the group's
    // first row top, without the extension upward.
    out.push_back({{columnLeft(g.column) + 2280, top, kStripWidth, bottom - top}, g.grade, g.label, rowTop(g.firstRow)});
  }
  return out;
}

std::vector<StripBoundary> stripBoundaries(const CalcMenuFrame& frame) {
  const std::vector<Group> gs = groups(frame);
  std::vector<StripBoundary> out;
  for (size_t i = 0; i + 1 < gs.size(); ++i) {
    // Touching groups differ by grade or by label, so an equal grade here means a change of label,
    // as in Frame2 where " 3年" on row 3 is followed by " 3,4年" on row 4.
    if (!followedInColumn(gs, i) || gs[i].grade != gs[i + 1].grade) continue;
    const int stripLeft = columnLeft(gs[i].column) + 2280;
    // Centred across the strip: (135 − 120) / 2 = 7 twips in from its left, at the height where
    // the two strips meet.
    out.push_back({stripLeft + (kStripWidth - kBoundaryLength) / 2, rowTop(gs[i + 1].firstRow) - kHalfRowGap});
  }
  return out;
}

}  // namespace launcher

