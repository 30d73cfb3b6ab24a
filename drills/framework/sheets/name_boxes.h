#pragma once
// The name-and-score boxes at the head of a drill sheet: a thick frame from x 35 to 180 and
// y 24 to its bottom, a divider at x 110, the name label right of it, and a score line at
// y 23 with its mark above the frame's right end.

namespace drill {

struct NameScoreBox {
  const char* name;
  const char* label;
  double labelSize;    // points
  double bottom;       // y of the frame's bottom edge, mm
  double scoreLineX;   // the score line runs from here to 180
  const char* scoreMark;
  double scoreMarkX;
};

namespace boxes {
inline constexpr NameScoreBox PrintNameScoreBox{"PrintNameScoreBox", "名　前", 12, 40, 160, "点", 175};
inline constexpr NameScoreBox PrintNameScoreBoxKana{"PrintNameScoreBoxKana", "名まえ", 12, 40, 155, "てん", 172};
inline constexpr NameScoreBox PrintNameScoreBoxKanaShortLine{"PrintNameScoreBoxKanaShortLine", "名まえ", 12, 40, 160,
                                                             "てん", 172};
inline constexpr NameScoreBox PrintNameScoreBoxLarge{"PrintNameScoreBoxLarge", "なまえ", 13, 44, 155, "てん", 172};
}  // namespace boxes

}  // namespace drill
