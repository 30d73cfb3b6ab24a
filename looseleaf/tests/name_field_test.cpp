// The head of the sheet: the boxed and underlined name fields with the words of each label set,
// the binding shift of a printed sheet, the punch holes, the label size and face, and the
// colours of the field, the holes and the text that follows.
#include <gtest/gtest.h>

#include "looseleaf/core/name_field.h"
#include "looseleaf/tests/support/sheet_checks.h"
#include "platform/testing/clean_slate.h"

namespace looseleaf {
namespace {

using checks::Drawn;
using checks::drawWholeSheet;
using checks::expectLine;
using checks::expectTextAt;
using checks::kToleranceMm;

using NameField = plat::testkit::PlatformTest;

// Checks the sheet header, which is drawn ahead of the paper, one table case at a time. Each
// HeaderCase gives settings, a target and whether a chosen font is in force. requestFor turns
// these into a SheetRequest, drawWholeSheet records the ops, and the test compares the first
// recorded lines, every text and every circle with the case's Segments, Labels and Points. Lines
// are compared only as a prefix, because the paper's rules follow the field lines in the same
// list. Further tests check that a preview drops a chosen font's bold style, that field lines are
// two dots wider than the rules, and how the colour option and the rules-only flag split colour
// between field, holes, texts and rules.
struct Segment {
  double x1, y1, x2, y2;
};
struct Label {
  std::string text;
  double xMm, yMm;
};
struct Point {
  double xMm, yMm;
};

// requestFor puts this face name into the chosen font, and the cases expect it on the labels
// whenever that font is in force.
constexpr const char* kChosenFace = "IPAMincho";

// With chosenFont false the request carries only the settings. With it true, the request also gets
// a 16 pt bold font in kChosenFace and the flag that puts it in force. The 16 pt does not reach
// the labels, because chosen-font cases expect 10 pt. The bold does reach printed text, as the
// preview test below shows.
SheetRequest requestFor(const LeafSettings& settings, bool chosenFont) {
  SheetRequest request{.settings = settings};
  if (chosenFont) {
    request.chosenFont = plat::ChosenFont{.font = {.name = kChosenFace, .size = 16, .bold = true}};
    request.chosenFontInForce = true;
  }
  return request;
}

// One header expectation. The defaults describe a printed sheet with no chosen font, 12 pt labels
// in the default face and no holes, so a case lists only what differs.
struct HeaderCase {
  const char* name;
  LeafSettings settings;
  DrawTarget target = DrawTarget::Printer;
  bool chosenFont = false;
  // Matched index by index against the first recorded lines. With none, as in the no-field cases,
  // only the check on the first following line applies.
  std::vector<Segment> lines;  // in drawing order
  // These are all the texts on the sheet, in order, because the logo is cleared before drawing.
  // Each position is compared with the text's first corner.
  std::vector<Label> labels;
  double labelPoints = 12;
  std::string face = "ＭＳゴシック";
  // Circle centres in mm. On A4 the holes sit at y 105.5 and 185.5, and on B5 at 85.5 and 165.5,
  // 80 mm apart in both.
  std::vector<Point> holes;
};

// clang-format off
std::vector<HeaderCase> headerCases() {
  // The binding cases show the printed shift. Left binding adds 4 mm to the box's x values (B5
  // 15→19, 164→168), and right binding takes 6 mm away (A4 15→9, 190→184). The same right-binding
  // settings previewed keep 15 and 190 and draw no holes. Vertical direction prefixes the default
  // face with @ but leaves a chosen face unchanged.
  return {
    {.name = "A4 defaults: the Name box",
     .settings = {},
     .lines = {{15, 15, 190, 15}, {15, 15, 15, 31}, {15, 31, 190, 31}, {190, 15, 190, 31}, {83, 15, 83, 31}, {110, 15, 110, 31}},
     .labels = {{"　　年　　組", 85, 17}, {"名　前", 112, 17}, {"№", 18, 10}, {"月　　　日 （　　　）", 155, 10}}},
    {.name = "B5 FullName box",
     .settings = {.size = SheetSize::B5, .labelSet = NameLabelSet::FullName},
     .lines = {{15, 15, 164, 15}, {15, 15, 15, 31}, {15, 31, 164, 31}, {164, 15, 164, 31}, {83, 15, 83, 31}, {110, 15, 110, 31}},
     .labels = {{"　　年　　組", 85, 17}, {"氏　名", 112, 17}, {"№", 18, 10}, {"月　　　日 （　　　）", 130, 10}}},
    {.name = "B5 Hiragana box, left binding: the field 4 mm right, holes at the left",
     .settings = {.size = SheetSize::B5, .labelSet = NameLabelSet::Hiragana, .binding = Binding::Left},
     .lines = {{19, 15, 168, 15}, {19, 15, 19, 31}, {19, 31, 168, 31}, {168, 15, 168, 31}, {84, 15, 84, 31}, {114, 15, 114, 31}},
     .labels = {{"ねん　　くみ", 89, 17}, {"なまえ", 116, 17}, {"№", 22, 10}, {"がつ　　　　にち", 134, 10}},
     .holes = {{10, 85.5}, {10, 165.5}}},
    {.name = "A4 Name box, right binding: the field 6 mm left, holes at the right",
     .settings = {.binding = Binding::Right},
     .lines = {{9, 15, 184, 15}, {9, 15, 9, 31}, {9, 31, 184, 31}, {184, 15, 184, 31}, {77, 15, 77, 31}, {104, 15, 104, 31}},
     .labels = {{"　　年　　組", 79, 17}, {"名　前", 106, 17}, {"№", 12, 10}, {"月　　　日 （　　　）", 149, 10}},
     .holes = {{195, 105.5}, {195, 185.5}}},
    {.name = "A4 Name box, right binding, previewed: unshifted, no holes",
     .settings = {.binding = Binding::Right}, .target = DrawTarget::Preview,
     .lines = {{15, 15, 190, 15}, {15, 15, 15, 31}, {15, 31, 190, 31}, {190, 15, 190, 31}, {83, 15, 83, 31}, {110, 15, 110, 31}},
     .labels = {{"　　年　　組", 85, 17}, {"名　前", 112, 17}, {"№", 18, 10}, {"月　　　日 （　　　）", 155, 10}}},
    {.name = "B5 Name underlines, a chosen font in force: 10 pt words",
     .settings = {.size = SheetSize::B5, .nameField = NameFieldKind::Underline}, .chosenFont = true,
     .lines = {{150, 14, 164, 14}, {15, 26, 80, 26}, {110, 26, 164, 26}},
     .labels = {{"月　　　日（　　　）№", 115, 10}, {"・　 ・", 90, 19}}, .labelPoints = 10, .face = kChosenFace},
    {.name = "B5 FullName underlines print as the Name ones",
     .settings = {.size = SheetSize::B5, .nameField = NameFieldKind::Underline, .labelSet = NameLabelSet::FullName}, .chosenFont = true,
     .lines = {{150, 14, 164, 14}, {15, 26, 80, 26}, {110, 26, 164, 26}},
     .labels = {{"月　　　日（　　　）№", 115, 10}, {"・　 ・", 90, 19}}, .labelPoints = 10, .face = kChosenFace},
    {.name = "B5 Hiragana underlines, no chosen font",
     .settings = {.size = SheetSize::B5, .nameField = NameFieldKind::Underline, .labelSet = NameLabelSet::Hiragana},
     .lines = {{142, 14, 164, 14}, {15, 26, 80, 26}, {110, 26, 164, 26}},
     .labels = {{"がつ　　　にち　№", 115, 10}, {"・　　 ・", 90, 19}}},
    {.name = "A4 Name underlines, left binding",
     .settings = {.nameField = NameFieldKind::Underline, .binding = Binding::Left},
     .lines = {{174, 14, 194, 14}, {19, 26, 84, 26}, {114, 26, 194, 26}},
     .labels = {{"月　　　日　（　　　）　№", 139, 10}, {"・　　 ・", 94, 19}},
     .holes = {{10, 105.5}, {10, 185.5}}},
    {.name = "A4 Hiragana underlines previewed with a chosen font: its face on the picture at 10 pt",
     .settings = {.nameField = NameFieldKind::Underline, .labelSet = NameLabelSet::Hiragana}, .target = DrawTarget::Preview,
     .chosenFont = true,
     .lines = {{162, 14, 190, 14}, {15, 26, 80, 26}, {110, 26, 190, 26}},
     .labels = {{"がつ　　　にち　№", 135, 10}, {"・　 ・", 90, 19}}, .labelPoints = 10, .face = kChosenFace},
    {.name = "vertical box, no chosen font: the vertical face at the same places",
     .settings = {.direction = NameDirection::Vertical},
     .lines = {{15, 15, 190, 15}, {15, 15, 15, 31}, {15, 31, 190, 31}, {190, 15, 190, 31}, {83, 15, 83, 31}, {110, 15, 110, 31}},
     .labels = {{"　　年　　組", 85, 17}, {"名　前", 112, 17}, {"№", 18, 10}, {"月　　　日 （　　　）", 155, 10}},
     .face = "@ＭＳゴシック"},
    {.name = "vertical box with a chosen font: the chosen face as it is",
     .settings = {.direction = NameDirection::Vertical}, .chosenFont = true,
     .lines = {{15, 15, 190, 15}, {15, 15, 15, 31}, {15, 31, 190, 31}, {190, 15, 190, 31}, {83, 15, 83, 31}, {110, 15, 110, 31}},
     .labels = {{"　　年　　組", 85, 17}, {"名　前", 112, 17}, {"№", 18, 10}, {"月　　　日 （　　　）", 155, 10}},
     .labelPoints = 10, .face = kChosenFace},
    {.name = "no field, left binding on A4: only the holes",
     .settings = checks::withoutNameField({.binding = Binding::Left}),
     .holes = {{10, 105.5}, {10, 185.5}}},
    {.name = "no field, right binding on B5",
     .settings = checks::withoutNameField({.size = SheetSize::B5, .binding = Binding::Right}),
     .holes = {{167, 85.5}, {167, 165.5}}},
    {.name = "no field, standard position: nothing",
     .settings = checks::withoutNameField({})},
    {.name = "no field previewed with a binding side: nothing",
     .settings = checks::withoutNameField({.binding = Binding::Left}),
     .target = DrawTarget::Preview},
  };
}
// clang-format on

// The header's ops come before the paper's: its lines first, its texts all but the logo's
// (which is left empty here).
TEST_F(NameField, FieldsWordsShiftsAndHolesStandWhereTheyBelong) {
  for (const HeaderCase& c : headerCases()) {
    SCOPED_TRACE(c.name);
    LeafSettings settings = c.settings;
    settings.logoText.clear();
    const Drawn drawn = drawWholeSheet(requestFor(settings, c.chosenFont), c.target);
    const auto lines = drawn.lines();
    // ASSERT_GE rather than EQ, since the paper's rules come after the field lines in the same
    // list and only the first c.lines.size() entries belong to the header.
    ASSERT_GE(lines.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) {
      expectLine(lines[i], c.lines[i].x1, c.lines[i].y1, c.lines[i].x2, c.lines[i].y2);
      // Under default settings the field pen is 3 dots. The width test below shows it follows the
      // rule width plus two.
      EXPECT_EQ(lines[i].pen.widthDots, 3);
      EXPECT_EQ(lines[i].pen.style, plat::LineStyle::Solid);
      // Palette entry 0 applies while no colour option is set. The colour test below shows which
      // options change it.
      EXPECT_EQ(lines[i].pen.colour, plat::paletteColour(0));
    }
    // The paper's first rule follows.
    if (lines.size() > c.lines.size()) {
      // The first line after the header belongs to the paper and must start no higher than 20 mm.
      // This also covers the no-field cases, where that line is the first one recorded.
      EXPECT_GE(lines[c.lines.size()].y1, 20 - kToleranceMm);
    }
    const auto texts = drawn.texts();
    // The count must match exactly. With the logo cleared, any extra or missing text fails here
    // before the per-label loop indexes the list.
    ASSERT_EQ(texts.size(), c.labels.size());
    for (size_t i = 0; i < c.labels.size(); ++i) {
      EXPECT_EQ(texts[i].text, c.labels[i].text);
      EXPECT_NEAR(texts[i].x1, c.labels[i].xMm, kToleranceMm) << c.labels[i].text;
      EXPECT_NEAR(texts[i].y1, c.labels[i].yMm, kToleranceMm) << c.labels[i].text;
      // Labels are 12 pt in the default face unless a chosen font is in force. Then they are 10 pt
      // in kChosenFace, on the printer and in the preview alike.
      EXPECT_EQ(texts[i].font.size, c.labelPoints);
      EXPECT_EQ(texts[i].font.name, c.face);
    }
    const auto circles = drawn.circles();
    // Only printed sheets with a binding side get holes, so previews and the standard position
    // expect none.
    ASSERT_EQ(circles.size(), c.holes.size());
    for (size_t i = 0; i < c.holes.size(); ++i) {
      EXPECT_NEAR(circles[i].x1, c.holes[i].xMm, kToleranceMm);
      EXPECT_NEAR(circles[i].y1, c.holes[i].yMm, kToleranceMm);
      // The recorded circle carries its radius in x2, so x2 is compared with kPunchHoleRadiusMm
      // rather than with a second corner.
      EXPECT_NEAR(circles[i].x2, kPunchHoleRadiusMm, kToleranceMm);
      EXPECT_FALSE(circles[i].filled);
      EXPECT_EQ(circles[i].pen.style, plat::LineStyle::Solid);
    }
  }
}

TEST_F(NameField, APreviewShowsOnlyTheChosenFacesNameAndSize) {
  const Drawn drawn = drawWholeSheet(requestFor(LeafSettings{}, true), DrawTarget::Preview);
  ASSERT_FALSE(drawn.texts().empty());
  EXPECT_FALSE(drawn.texts()[0].font.bold);  // the printer's styles stay on the printer
  // The same request printed keeps bold, so the difference comes from the target alone.
  const Drawn printed = drawWholeSheet(requestFor(LeafSettings{}, true), DrawTarget::Printer);
  EXPECT_TRUE(printed.texts()[0].font.bold);
}

// A rule width of 10 dots gives 12-dot field lines. The first six lines are the box's four sides
// and its two dividers, as in the default A4 case, and the seventh is the paper's first rule.
TEST_F(NameField, TheFieldLinesAreTwoDotsWiderThanTheRules) {
  const Drawn drawn = drawWholeSheet(requestFor(LeafSettings{.ruleWidthDots = 10}, false), DrawTarget::Printer);
  const auto lines = drawn.lines();
  ASSERT_GT(lines.size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(lines[i].pen.widthDots, 12);
  EXPECT_EQ(lines[6].pen.widthDots, 10);  // the first rule of the paper
}

TEST_F(NameField, ColourGoesToTheFieldHolesAndTextUnlessOnlyTheRulesTakeIt) {
  struct Case {
    const char* name;
    int colourOption;
    bool rulesOnly;
    plat::Rgb fieldAndHoles, texts, rules;
  } cases[] = {
      {.name = "colour 9 on everything", .colourOption = 2, .rulesOnly = false,
       .fieldAndHoles = plat::paletteColour(9), .texts = plat::paletteColour(9), .rules = plat::paletteColour(9)},
      {.name = "colour 12 on the rules only", .colourOption = 5, .rulesOnly = true,
       .fieldAndHoles = plat::paletteColour(0), .texts = plat::paletteColour(0), .rules = plat::paletteColour(12)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Left binding makes holes appear, so their colour is checked too. The logo is kept, so it is
    // a fifth text that must take the text colour.
    const LeafSettings settings{.binding = Binding::Left, .colourOption = c.colourOption,
                                .colourRulesOnly = c.rulesOnly, .logoText = "Linolet"};
    const Drawn drawn = drawWholeSheet(requestFor(settings, false), DrawTarget::Printer);
    const auto lines = drawn.lines();
    ASSERT_GT(lines.size(), 6u);
    // The six box lines take the option's colour only when rulesOnly is false. With rulesOnly true
    // they stay at palette 0 while the rules take palette 12 from option 5.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(lines[i].pen.colour, c.fieldAndHoles);
    // Every line after the box is a paper rule.
    for (size_t i = 6; i < lines.size(); ++i) EXPECT_EQ(lines[i].pen.colour, c.rules);
    for (const auto& hole : drawn.circles()) EXPECT_EQ(hole.pen.colour, c.fieldAndHoles);
    const auto texts = drawn.texts();
    ASSERT_EQ(texts.size(), 5u);  // four labels and the logo
    for (const auto& text : texts) EXPECT_EQ(text.colour, c.texts) << text.text;
    EXPECT_EQ(texts.back().text, "Linolet");
  }
}

// With no field the logo is the only text. Printed, it takes option 5's colour (palette 12), and
// previewed it stays at palette 0.
TEST_F(NameField, WithoutAFieldThePrintedLogoStillTakesTheColourButThePreviewsDoesNot) {
  const LeafSettings settings = checks::withoutNameField({.colourOption = 5, .logoText = "Linolet"});
  const auto printed = drawWholeSheet(requestFor(settings, false), DrawTarget::Printer).texts();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].colour, plat::paletteColour(12));
  const auto previewed = drawWholeSheet(requestFor(settings, false), DrawTarget::Preview).texts();
  ASSERT_EQ(previewed.size(), 1u);
  EXPECT_EQ(previewed[0].colour, plat::paletteColour(0));
}

}  // namespace
}  // namespace looseleaf
