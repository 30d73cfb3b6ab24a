#include "looseleaf/core/name_field.h"

#include <string_view>

#include "looseleaf/core/leaf_settings.h"
#include "platform/tables/table_lookup.h"

namespace looseleaf {
namespace {

// Which date words a label set prints: they decide where the short line of the underline
// field starts.
enum class DateScript { Hiragana, Kanji };

struct ByDateScript {
  double hiraganaMm;
  double kanjiMm;
  double of(DateScript script) const { return script == DateScript::Hiragana ? hiraganaMm : kanjiMm; }
};

struct HeaderSizeRow {
  SheetSize size;
  double rightMm;        // R: right end of the box and of the right underline
  double boxDateXMm;     // the date above the box
  double underlineDateXMm;
  ByDateScript shortLineFromMm;  // the short line at y 14 runs from here to R
  std::array<double, 2> holeYsMm;
  double rightHoleXMm;
};

constexpr HeaderSizeRow kHeaderSizes[] = {
    {.size = SheetSize::B5, .rightMm = 164, .boxDateXMm = 130, .underlineDateXMm = 115,
     .shortLineFromMm = {.hiraganaMm = 142, .kanjiMm = 150}, .holeYsMm = {85.5, 165.5}, .rightHoleXMm = 167},
    {.size = SheetSize::A4, .rightMm = 190, .boxDateXMm = 155, .underlineDateXMm = 135,
     .shortLineFromMm = {.hiraganaMm = 162, .kanjiMm = 170}, .holeYsMm = {105.5, 185.5}, .rightHoleXMm = 195},
};
constexpr double kLeftHoleXMm = 10;

const HeaderSizeRow& headerSize(SheetSize size) { return size == SheetSize::B5 ? kHeaderSizes[0] : kHeaderSizes[1]; }

// The words of one label set. In the underline field the set only chooses between the hiragana
// and the kanji date words.
struct LabelWords {
  NameLabelSet set;
  DateScript dateScript;
  const char* gradeClass;  // in the box, at (85, 17)
  const char* nameLabel;   // in the box, at (112, 17)
  const char* numberMark;  // above the box, at (18, 10)
  const char* boxDate;     // above the box, at (date x, 10)
  double firstDividerXMm;
  const char* underlineDate12pt;
  const char* underlineDate10pt;
  const char* dots12pt;  // between the underlines, at (90, 19)
  const char* dots10pt;
};

// clang-format off
constexpr LabelWords kLabelWords[] = {
    {.set = NameLabelSet::Hiragana, .dateScript = DateScript::Hiragana,
     .gradeClass = "ねん　　くみ", .nameLabel = "なまえ", .numberMark = "№", .boxDate = "がつ　　　　にち",
     .firstDividerXMm = 80,
     .underlineDate12pt = "がつ　　　にち　№", .underlineDate10pt = "がつ　　　にち　№",
     .dots12pt = "・　　 ・", .dots10pt = "・　 ・"},
    {.set = NameLabelSet::FullName, .dateScript = DateScript::Kanji,
     .gradeClass = "　　年　　組", .nameLabel = "氏　名", .numberMark = "№", .boxDate = "月　　　日 （　　　）",
     .firstDividerXMm = 83,
     .underlineDate12pt = "月　　　日　（　　　）　№", .underlineDate10pt = "月　　　日（　　　）№",
     .dots12pt = "・　　 ・", .dots10pt = "・　 ・"},
    {.set = NameLabelSet::Name, .dateScript = DateScript::Kanji,
     .gradeClass = "　　年　　組", .nameLabel = "名　前", .numberMark = "№", .boxDate = "月　　　日 （　　　）",
     .firstDividerXMm = 83,
     .underlineDate12pt = "月　　　日　（　　　）　№", .underlineDate10pt = "月　　　日（　　　）№",
     .dots12pt = "・　　 ・", .dots10pt = "・　 ・"},
};
// clang-format on

const LabelWords& labelWords(NameLabelSet set) { return plat::rowWith(kLabelWords, &LabelWords::set, set); }

// Where the box and the underlines stand, in millimetres.
constexpr double kFieldLeftMm = 15;
constexpr double kBoxTopMm = 15;
constexpr double kBoxBottomMm = 31;
constexpr double kSecondDividerXMm = 110;
constexpr double kTopLabelYMm = 10;  // number mark and date, or the underline field's date line
constexpr double kBoxLabelYMm = 17;
constexpr double kGradeClassXMm = 85;
constexpr double kNameLabelXMm = 112;
constexpr double kNumberMarkXMm = 18;
constexpr double kShortLineYMm = 14;
constexpr double kDotsXMm = 90;
constexpr double kDotsYMm = 19;
constexpr double kUnderlineYMm = 26;
constexpr double kLeftUnderlineEndMm = 80;
constexpr double kRightUnderlineStartMm = 110;
constexpr double kChosenFontPoints = 10;
constexpr double kSheetFacePoints = 12;

void label(plat::Surface& s, double xMm, double yMm, std::string_view text) {
  s.setCurrentX(single(xMm));
  s.setCurrentY(single(yMm));
  s.printLine(text);
}

void stroke(plat::Surface& s, double x1, double y1, double x2, double y2, plat::Rgb colour) {
  s.line(single(x1), single(y1), single(x2), single(y2), colour);
}

void boxLabels(plat::Surface& s, const HeaderSizeRow& size, const LabelWords& words, double shift) {
  label(s, kGradeClassXMm + shift, kBoxLabelYMm, words.gradeClass);
  label(s, kNameLabelXMm + shift, kBoxLabelYMm, words.nameLabel);
  label(s, kNumberMarkXMm + shift, kTopLabelYMm, words.numberMark);
  label(s, size.boxDateXMm + shift, kTopLabelYMm, words.boxDate);
}

// Top, left, bottom and right edge, then the two dividers.
void boxLines(plat::Surface& s, const HeaderSizeRow& size, const LabelWords& words, double shift, plat::Rgb colour) {
  const double left = kFieldLeftMm + shift;
  const double right = size.rightMm + shift;
  stroke(s, left, kBoxTopMm, right, kBoxTopMm, colour);
  stroke(s, left, kBoxTopMm, left, kBoxBottomMm, colour);
  stroke(s, left, kBoxBottomMm, right, kBoxBottomMm, colour);
  stroke(s, right, kBoxTopMm, right, kBoxBottomMm, colour);
  for (const double x : {words.firstDividerXMm, kSecondDividerXMm})
    stroke(s, x + shift, kBoxTopMm, x + shift, kBoxBottomMm, colour);
}

void underlineLabels(plat::Surface& s, const HeaderSizeRow& size, const LabelWords& words, bool chosenFont,
                     double shift) {
  label(s, size.underlineDateXMm + shift, kTopLabelYMm, chosenFont ? words.underlineDate10pt : words.underlineDate12pt);
  label(s, kDotsXMm + shift, kDotsYMm, chosenFont ? words.dots10pt : words.dots12pt);
}

// The short line under the date line, then the left and the right underline; the dots stand in
// the gap between the two.
void underlineLines(plat::Surface& s, const HeaderSizeRow& size, const LabelWords& words, double shift,
                    plat::Rgb colour) {
  const double right = size.rightMm + shift;
  stroke(s, size.shortLineFromMm.of(words.dateScript) + shift, kShortLineYMm, right, kShortLineYMm, colour);
  stroke(s, kFieldLeftMm + shift, kUnderlineYMm, kLeftUnderlineEndMm + shift, kUnderlineYMm, colour);
  stroke(s, kRightUnderlineStartMm + shift, kUnderlineYMm, right, kUnderlineYMm, colour);
}

}  // namespace

std::array<double, 2> punchHoleYsMm(SheetSize size) { return headerSize(size).holeYsMm; }

double punchHoleXMm(SheetSize size, Binding binding) {
  return binding == Binding::Right ? headerSize(size).rightHoleXMm : kLeftHoleXMm;
}

void drawNameField(plat::Surface& s, const SheetContext& sheet, const std::string* chosenFace) {
  const LeafSettings& settings = sheet.settings;
  const bool preview = sheet.target == DrawTarget::Preview;
  // A preview without a field shows no header at all, not even its colour.
  if (preview && settings.nameField == NameFieldKind::None) return;

  const plat::Rgb chosenColour = ruleColour(settings);
  plat::Rgb lineColour = plat::paletteColour(0);
  if (!settings.colourRulesOnly) {
    s.setForeColour(chosenColour);
    lineColour = chosenColour;
  }

  // The holes of a printed sheet never move with the binding shift, and take the width the
  // surface holds.
  const HeaderSizeRow& size = headerSize(sheet.size);
  if (!preview && settings.binding != Binding::Standard) {
    s.setDrawStyle(plat::LineStyle::Solid);
    const double x = punchHoleXMm(sheet.size, settings.binding);
    for (const double y : size.holeYsMm) s.circle(single(x), single(y), single(kPunchHoleRadiusMm), lineColour);
  }
  if (settings.nameField == NameFieldKind::None) return;

  if (chosenFace) {
    if (preview) s.setFontName(*chosenFace);
    s.setFontSize(kChosenFontPoints);
  } else {
    s.setFontSize(kSheetFacePoints);
  }
  const LabelWords& words = labelWords(settings.labelSet.value_or(NameLabelSet::Name));
  const double shift = bindingShiftMm(settings, sheet.target);
  const bool box = settings.nameField == NameFieldKind::Box;
  if (box) boxLabels(s, size, words, shift);
  else underlineLabels(s, size, words, chosenFace != nullptr, shift);
  s.setDrawWidth(settings.ruleWidthDots + 2);
  s.setDrawStyle(plat::LineStyle::Solid);
  if (box) boxLines(s, size, words, shift, lineColour);
  else underlineLines(s, size, words, shift, lineColour);
}

}  // namespace looseleaf
