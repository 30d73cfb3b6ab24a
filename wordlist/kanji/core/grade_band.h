#pragma once
// The grade band of a kanji sheet: it picks the labels of the header box, the writing squares
// and the variant of every extra page.

namespace kanji {

enum class KanjiGradeBand { Lower, Middle, Upper };

}  // namespace kanji
