#include "../subbasic/grade1_sheet_tests.h"

namespace drill::grade1 {
namespace {

// CP932 bytes of the particles, each between a number's blanks.
const std::string kTo = " \x82\xC6 ", kDe = " \x82\xC5", kWa = " \x82\xCD ";

// a と b で s; the problem line ends with "で", without a blank.
const LineShape kComposition{R"( (\d+) と (\d+) で (\d+) )",
                             R"( (\d+) と (\d+) で)",
                             {0, 1},
                             [](const Numbers& o) {
                               return Numbers{o[0], o[1], o[0] + o[1]};
                             },
                             {kTo, kDe + " "},
                             {kTo, kDe}};
// s は a と b; the problem line ends with "と", without a blank.
const LineShape kDecomposition{R"( (\d+) は (\d+) と (\d+) )",
                               R"( (\d+) は (\d+) と)",
                               {1, 2},
                               [](const Numbers& o) {
                                 return Numbers{o[0] + o[1], o[0], o[1]};
                               },
                               {kWa, kTo},
                               {kWa}};

// Two parts from 1 to 9 whose whole is at most 10.
bool partsOfTen(const Numbers& o) { return o[0] >= 1 && o[1] >= 1 && o[0] + o[1] <= 10; }

const std::vector<WindowCase> kWindows = {
    {"Command6", "gousei", &kComposition, 45, partsOfTen, false, &titles::PrintTitleNumberBonds},
    {"Command7", "bunkai", &kDecomposition, 45, partsOfTen, true, &titles::PrintTitleNumberBonds},
};

GRADE1_PROGRAM_TESTS(Numbonds, kWindows)

TEST(Numbonds, MenuListsItsTwoSheets) { expectGrade1Menu("いくつといくつ", QSize(5430, 1605), 4575, tags::LightRed); }

}  // namespace
}  // namespace drill::grade1
