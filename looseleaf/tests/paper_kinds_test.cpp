// The paper list, the member that draws each kind for every size, style and target, the
// preview captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

#include "looseleaf/core/paper_kinds.h"
#include "looseleaf/tests/support/sheet_checks.h"

namespace looseleaf {
namespace {

// Checks the paper kind table and the lookups around it. It covers the list texts and their
// numbering, paperKind's range, paperMember resolving a type, size, style and target to a named
// member, every kind having a drawing, and previewCaption. kStyleFree lists the kinds that have
// one drawing for both line styles. The tests require that exactly these kinds carry ※ in their
// list text, have StyleVariants::OneForBoth, and resolve dotted and solid to equal members.
constexpr int kStyleFree[] = {14, 15, 19, 20, 21, 22};

bool among(std::span<const int> types, int type) { return std::ranges::find(types, type) != types.end(); }
bool styleFree(int type) { return among(kStyleFree, type); }

// The number a list text begins with: full-width below 10.
std::string listNumber(int type) {
  // In UTF-8 each full-width digit takes three bytes, so the digit for a type starts at byte type
  // × 3; type 9 takes bytes 27 to 29. From 10 upward the list uses ASCII digits, as in the 10 and
  // 19 texts checked below.
  return type < 10 ? std::string("０１２３４５６７８９").substr(static_cast<size_t>(type) * 3, 3) : std::to_string(type);
}

// A kind left out of both lists of the shared checks would pass them unchecked.
TEST(PaperList, EveryKindStandsInOneListOfTheSharedChecks) {
  // A multiset, so a type listed twice, in one list or across both, counts 2 and fails.
  std::multiset<int> listed(std::begin(checks::kKinds), std::end(checks::kKinds));
  listed.insert(std::begin(checks::kGridKinds), std::end(checks::kGridKinds));
  for (const PaperKind& kind : paperKindTable()) EXPECT_EQ(listed.count(kind.type), 1u) << kind.listText;
  // The total must match as well, which catches a listed type that has no row in the table.
  EXPECT_EQ(listed.size(), paperKindTable().size()) << "a listed type that is no kind";
}

TEST(PaperList, HoldsEveryKindInOrderWithTheirMarks) {
  const auto& table = paperKindTable();
  EXPECT_STREQ(table[0].listText, "１．罫線用紙（横罫）");
  EXPECT_STREQ(table[8].listText, "９．観察・記録用紙（四角枠＋横罫）");
  EXPECT_STREQ(table[9].listText, "10．観察・記録用紙（四角枠＋縦罫）");
  EXPECT_STREQ(table[18].listText, "19．英字用四線紙（行間4\uFF5E5mmが適当）※");
  EXPECT_STREQ(table[19].listText, "20．音楽用五線紙（行間3\uFF5E4mmが適当）※");
  EXPECT_STREQ(table[20].listText, "21．白紙※");
  EXPECT_STREQ(table[23].listText, "24．製図用紙（等角図）");
  for (size_t row = 0; row < table.size(); ++row) {
    const PaperKind& kind = table[row];
    SCOPED_TRACE(kind.listText);
    const std::string text = kind.listText;
    // Row r holds type r + 1, and paperKind must return that very row, as the address comparison
    // below checks.
    EXPECT_EQ(kind.type, static_cast<int>(row) + 1);
    // The text before the full-width period must be listNumber's form of the type.
    EXPECT_EQ(text.substr(0, text.find("．")), listNumber(kind.type));
    EXPECT_EQ(text.find("※") != std::string::npos, styleFree(kind.type));
    EXPECT_EQ(kind.styles == StyleVariants::OneForBoth, styleFree(kind.type));
    EXPECT_EQ(&paperKind(kind.type), &kind);
  }
  // Valid types run from 1 to kPaperKindCount. Zero and one past the end throw out_of_range.
  EXPECT_THROW(paperKind(0), std::out_of_range);
  EXPECT_THROW(paperKind(kPaperKindCount + 1), std::out_of_range);
}

TEST(PaperMembers, EveryChoiceResolvesToExactlyOneMemberOfItsKind) {
  std::set<std::string> names;
  for (int type = 1; type <= kPaperKindCount; ++type)
    for (SheetSize size : {SheetSize::B5, SheetSize::A4})
      for (DrawTarget target : {DrawTarget::Printer, DrawTarget::Preview}) {
        const PaperMember dotted = paperMember(type, size, plat::LineStyle::Dotted, target);
        const PaperMember solid = paperMember(type, size, plat::LineStyle::Solid, target);
        for (const PaperMember& m : {dotted, solid}) {
          EXPECT_EQ(m.kind->type, type);
          EXPECT_EQ(m.size, size);
          EXPECT_EQ(m.target, target);
          names.insert(m.name());
        }
        // One drawing for both styles where the kind has no variant.
        EXPECT_EQ(dotted == solid, styleFree(type)) << dotted.name();
      }
  // Each kind on 2 sizes for 2 targets, in 2 styles where it has both.
  const size_t styleFreeKinds = std::size(kStyleFree);
  // Style-free kinds give 2 × 2 names each and the others 2 × 2 × 2. Two members sharing a name
  // would shrink the set and fail the count.
  EXPECT_EQ(names.size(), (kPaperKindCount - styleFreeKinds) * 2 * 2 * 2 + styleFreeKinds * 2 * 2);
}

TEST(PaperMembers, AreNamedByTargetKindSizeAndStyle) {
  struct Case {
    int type;
    SheetSize size;
    plat::LineStyle style;
    DrawTarget target;
    const char* name;
  } cases[] = {
      {1, SheetSize::B5, plat::LineStyle::Dotted, DrawTarget::Printer, "PrintRuledB5Dotted"},
      {1, SheetSize::A4, plat::LineStyle::Solid, DrawTarget::Preview, "PreviewRuledA4Solid"},
      {2, SheetSize::B5, plat::LineStyle::Solid, DrawTarget::Printer, "PrintRuledCentreLineB5Solid"},
      {9, SheetSize::A4, plat::LineStyle::Dotted, DrawTarget::Preview, "PreviewObservationRuledA4Dotted"},
      {12, SheetSize::A4, plat::LineStyle::Solid, DrawTarget::Preview, "PreviewGridThickRowsEvery5A4Solid"},
      {19, SheetSize::B5, plat::LineStyle::Solid, DrawTarget::Preview, "PreviewFourLineB5"},
      {21, SheetSize::B5, plat::LineStyle::Dotted, DrawTarget::Printer, "PrintBlankB5"},
      {22, SheetSize::B5, plat::LineStyle::Solid, DrawTarget::Printer, "PrintBlankFramedB5"},
      {24, SheetSize::A4, plat::LineStyle::Dotted, DrawTarget::Printer, "PrintIsometricGridA4Dotted"},
  };
  // A name is the target (Print or Preview), the kind, the size, then the style, which style-free
  // kinds such as 19 and 21 omit.
  for (const Case& c : cases) EXPECT_EQ(paperMember(c.type, c.size, c.style, c.target).name(), c.name);
}

TEST(PaperMembers, EveryKindHasItsDrawing) {
  for (const PaperKind& kind : paperKindTable()) EXPECT_NE(kind.draw, nullptr) << kind.type;
}

TEST(PreviewCaptions, NameThePaperAndTheStyleUnlessTheKindHasNone) {
  struct Case {
    int type;
    plat::LineStyle style;
    const char* caption;
  } cases[] = {
      {1, plat::LineStyle::Dotted, "　罫線用紙（横罫）　点線　"},
      {1, plat::LineStyle::Solid, "　罫線用紙（横罫）　実線　"},
      {4, plat::LineStyle::Solid, "　罫線用紙（横罫・中央縦罫線・外枠付き）　実線　"},
      {11, plat::LineStyle::Dotted, "　方眼紙　点線　"},
      {11, plat::LineStyle::Solid, "　方眼紙　実線　"},
      {12, plat::LineStyle::Dotted, "　方眼紙（方眼・５本ごとに太横罫線）点線　"},
      {13, plat::LineStyle::Solid, "　方眼紙（方眼・５本ごとに太縦横罫線）実線　"},
      {14, plat::LineStyle::Dotted, "　方眼紙（実線マスに点線十字）　"},
      {19, plat::LineStyle::Solid, "　英字用四線紙　"},
      {21, plat::LineStyle::Dotted, "　白紙　"},
      {21, plat::LineStyle::Solid, "　白紙　"},
      {23, plat::LineStyle::Solid, "　製図用紙（キャビネット図）実線　"},
      {24, plat::LineStyle::Dotted, "　製図用紙（等角図）点線　"},
  };
  // Each caption is compared whole, because style-free kinds drop the style word and the spacing
  // before the style word differs between kinds, as in 11 against 12.
  for (const Case& c : cases)
    EXPECT_EQ(previewCaption(LeafSettings{.paperType = c.type, .ruleStyle = c.style}), c.caption) << c.type;
}

}  // namespace
}  // namespace looseleaf
