/*
 * Builds the fixed table of paper kinds, finds a kind by its type number, and forms the member
 * that draws a kind for one size, style and target, with its name and the preview caption. The
 * table is a function-local static built on first call and returned by reference, so the kind
 * pointer a PaperMember holds stays valid. The style is dropped for OneForBoth kinds, so two
 * settings that differ only in style give equal members and the same name. Both the name and the
 * caption add a style word only for DottedAndSolid kinds.
 */
#include "looseleaf/core/paper_kinds.h"

#include "looseleaf/core/grid_papers.h"
#include "looseleaf/core/ruled_paper.h"
#include "looseleaf/core/ruled_papers.h"
#include "platform/tables/table_lookup.h"

namespace looseleaf {

// Rows that leave out .styles keep the DottedAndSolid default, so only types 14, 15, 19, 20, 21
// and 22 draw alike whatever style is chosen; every row names its drawing routine.
const std::array<PaperKind, kPaperKindCount>& paperKindTable() {
  using enum StyleVariants;
  // clang-format off
  static const std::array<PaperKind, kPaperKindCount> table{{
      {.type = 1, .listText = "１．罫線用紙（横罫）", .word = "Ruled", .previewCaption = "　罫線用紙（横罫）　", .draw = drawRuledPaper},
      {.type = 2, .listText = "２．罫線用紙（横罫・中央縦罫線）", .word = "RuledCentreLine", .previewCaption = "　罫線用紙（横罫・中央縦罫線）　", .draw = drawRuledCentreLinePaper},
      {.type = 3, .listText = "３．罫線用紙（横罫・外枠付き）", .word = "RuledFramed", .previewCaption = "　罫線用紙（横罫・外枠付き）　", .draw = drawRuledFramedPaper},
      {.type = 4, .listText = "４．罫線用紙（横罫・中央縦罫線・外枠付き）", .word = "RuledCentreLineFramed", .previewCaption = "　罫線用紙（横罫・中央縦罫線・外枠付き）　", .draw = drawRuledCentreLineFramedPaper},
      {.type = 5, .listText = "５．罫線用紙（横罫・５本ごとに太罫線）", .word = "RuledThickEvery5", .previewCaption = "　罫線用紙（横罫・５本ごとに太罫線）　", .draw = drawRuledThickEvery5Paper},
      {.type = 6, .listText = "６．罫線用紙（横罫＋縦罫１本）", .word = "RuledOneVertical", .previewCaption = "　罫線用紙（横罫＋縦罫１本）　", .draw = drawRuledOneVerticalPaper},
      {.type = 7, .listText = "７．罫線用紙（縦罫）", .word = "VerticalRuled", .previewCaption = "　罫線用紙（縦罫）　", .draw = drawVerticalRuledPaper},
      {.type = 8, .listText = "８．罫線用紙（縦罫＋横罫１本）", .word = "VerticalRuledOneHorizontal", .previewCaption = "　罫線用紙（縦罫＋横罫１本）　", .draw = drawVerticalRuledOneHorizontalPaper},
      {.type = 9, .listText = "９．観察・記録用紙（四角枠＋横罫）", .word = "ObservationRuled", .previewCaption = "　観察・記録用紙（四角枠＋横罫）　", .draw = drawObservationRuledPaper},
      {.type = 10, .listText = "10．観察・記録用紙（四角枠＋縦罫）", .word = "ObservationVerticalRuled", .previewCaption = "　観察・記録用紙（四角枠＋縦罫）　", .draw = drawObservationVerticalRuledPaper},
      {.type = 11, .listText = "11．方眼紙（方眼）", .word = "Grid", .previewCaption = "　方眼紙　", .draw = drawGridPaper},
      {.type = 12, .listText = "12．方眼紙（方眼・５本ごとに太横罫線）", .word = "GridThickRowsEvery5", .previewCaption = "　方眼紙（方眼・５本ごとに太横罫線）", .draw = drawGridThickRowsEvery5Paper},
      {.type = 13, .listText = "13．方眼紙（方眼・５本ごとに太縦横罫線）", .word = "GridThickEvery5", .previewCaption = "　方眼紙（方眼・５本ごとに太縦横罫線）", .draw = drawGridThickEvery5Paper},
      {.type = 14, .listText = "14．方眼紙（実線マスに点線十字）※", .word = "GridDottedCross", .styles = OneForBoth, .previewCaption = "　方眼紙（実線マスに点線十字）　", .draw = drawGridDottedCrossPaper},
      {.type = 15, .listText = "15．方眼紙（実線マスに細線十字）※", .word = "GridFineCross", .styles = OneForBoth, .previewCaption = "　方眼紙（実線マスに細線十字）　", .draw = drawGridFineCrossPaper},
      {.type = 16, .listText = "16．原稿用紙（横型）", .word = "ManuscriptHorizontal", .previewCaption = "　原稿用紙（横型）　", .draw = drawManuscriptHorizontalPaper},
      {.type = 17, .listText = "17．原稿用紙（縦型）", .word = "ManuscriptVertical", .previewCaption = "　原稿用紙（縦型）　", .draw = drawManuscriptVerticalPaper},
      {.type = 18, .listText = "18．漢字練習用紙", .word = "KanjiPractice", .previewCaption = "　漢字練習用紙　", .draw = drawKanjiPracticePaper},
      {.type = 19, .listText = "19．英字用四線紙（行間4～5mmが適当）※", .word = "FourLine", .styles = OneForBoth, .previewCaption = "　英字用四線紙　", .draw = drawFourLinePaper},
      {.type = 20, .listText = "20．音楽用五線紙（行間3～4mmが適当）※", .word = "MusicStaff", .styles = OneForBoth, .previewCaption = "　音楽用五線紙　", .draw = drawMusicStaffPaper},
      {.type = 21, .listText = "21．白紙※", .word = "Blank", .styles = OneForBoth, .previewCaption = "　白紙　", .draw = drawBlankPaper},
      {.type = 22, .listText = "22．白紙（外枠付き）※", .word = "BlankFramed", .styles = OneForBoth, .previewCaption = "　白紙（外枠付き）　", .draw = drawBlankFramedPaper},
      {.type = 23, .listText = "23．製図用紙（キャビネット図）", .word = "CabinetGrid", .previewCaption = "　製図用紙（キャビネット図）", .draw = drawCabinetGridPaper},
      {.type = 24, .listText = "24．製図用紙（等角図）", .word = "IsometricGrid", .previewCaption = "　製図用紙（等角図）", .draw = drawIsometricGridPaper},
  }};
  // clang-format on
  return table;
}

// Matches on the type field itself rather than indexing by type minus one.
const PaperKind& paperKind(int type) { return plat::rowWith(paperKindTable(), &PaperKind::type, type); }

PaperMember paperMember(int type, SheetSize size, plat::LineStyle style, DrawTarget target) {
  const PaperKind& kind = paperKind(type);
  // For a OneForBoth kind the chosen style is discarded: type 21 with either style gives the same
  // member, named like "PreviewBlankA4".
  return PaperMember{.kind = &kind,
                     .size = size,
                     .style = kind.styles == StyleVariants::OneForBoth ? std::nullopt : std::optional(style),
                     .target = target};
}

PaperMember paperMember(const LeafSettings& settings, DrawTarget target) {
  return paperMember(settings.paperType, settings.size, settings.ruleStyle, target);
}

std::string PaperMember::name() const {
  // Target, kind word, size, then the style only if one was kept: type 1, B5, Dotted, Printer
  // gives "Print" + "Ruled" + "B5" + "Dotted".
  std::string name = target == DrawTarget::Printer ? "Print" : "Preview";
  name += kind->word;
  // Every size other than B5 is named A4.
  name += size == SheetSize::B5 ? "B5" : "A4";
  // Every style other than Dotted is named Solid.
  if (style) name += *style == plat::LineStyle::Dotted ? "Dotted" : "Solid";
  return name;
}

std::string previewCaption(const LeafSettings& settings) {
  const PaperKind& kind = paperKind(settings.paperType);
  std::string caption = kind.previewCaption;
  // Reads the style from the settings directly; any style other than Dotted gets the solid word,
  // and the added word ends in a full-width blank like the caption itself.
  if (kind.styles == StyleVariants::DottedAndSolid)
    caption += settings.ruleStyle == plat::LineStyle::Dotted ? "点線　" : "実線　";
  return caption;
}

}  // namespace looseleaf
