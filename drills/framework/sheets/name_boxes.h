#pragma once
// The name-and-score boxes at the head of a drill sheet: a thick frame from x 35 to 180 and
// y 24 to its bottom, a divider at x 110, the name label right of it, and a score line at
// y 23 with its mark above the frame's right end.

namespace drill {

// The words of the rule over the answers at the foot of a sheet: the grade-1 sheets, which
// carry the large box, write them in kana.
enum class FooterWords { Standard, Kana };

struct NameScoreBox {
  const char* name = nullptr;
  const char* label = nullptr;
  double labelSizePt = 0;
  double bottomYMm = 0;     // the frame's bottom edge
  double scoreLineXMm = 0;  // the score line runs from here to 180
  const char* scoreMark = nullptr;
  double scoreMarkXMm = 0;
  FooterWords footerWords = FooterWords::Standard;
};

// The fixed geometry of every box.
inline constexpr double kNameBoxLeftXMm = 35;
inline constexpr double kNameBoxRightXMm = 180;
inline constexpr double kNameBoxTopYMm = 24;
inline constexpr double kNameBoxDividerXMm = 110;
inline constexpr double kNameLabelXMm = 112;
inline constexpr double kNameLabelYMm = 26;
inline constexpr double kScoreLineYMm = 23;
inline constexpr double kScoreMarkYMm = 19;
inline constexpr double kScoreMarkSizePt = 11;
inline constexpr int kNameBoxFrameDots = 6;  // the frame; the divider and the score line are 3
inline constexpr int kNameBoxInnerDots = 3;

namespace boxes {
inline constexpr NameScoreBox PrintNameScoreBox{.name = "PrintNameScoreBox",
                                                .label = "名　前",
                                                .labelSizePt = 12,
                                                .bottomYMm = 40,
                                                .scoreLineXMm = 160,
                                                .scoreMark = "点",
                                                .scoreMarkXMm = 175,
                                                .footerWords = FooterWords::Standard};
inline constexpr NameScoreBox PrintNameScoreBoxKana{.name = "PrintNameScoreBoxKana",
                                                    .label = "名まえ",
                                                    .labelSizePt = 12,
                                                    .bottomYMm = 40,
                                                    .scoreLineXMm = 155,
                                                    .scoreMark = "てん",
                                                    .scoreMarkXMm = 172,
                                                    .footerWords = FooterWords::Standard};
inline constexpr NameScoreBox PrintNameScoreBoxKanaShortLine{.name = "PrintNameScoreBoxKanaShortLine",
                                                             .label = "名まえ",
                                                             .labelSizePt = 12,
                                                             .bottomYMm = 40,
                                                             .scoreLineXMm = 160,
                                                             .scoreMark = "てん",
                                                             .scoreMarkXMm = 172,
                                                             .footerWords = FooterWords::Standard};
inline constexpr NameScoreBox PrintNameScoreBoxLarge{.name = "PrintNameScoreBoxLarge",
                                                     .label = "なまえ",
                                                     .labelSizePt = 13,
                                                     .bottomYMm = 44,
                                                     .scoreLineXMm = 155,
                                                     .scoreMark = "てん",
                                                     .scoreMarkXMm = 172,
                                                     .footerWords = FooterWords::Kana};
}  // namespace boxes

}  // namespace drill
