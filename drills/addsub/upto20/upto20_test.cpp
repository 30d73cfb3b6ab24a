#include "../subbasic/grade1_sheet_tests.h"

namespace drill::grade1 {
namespace {

bool teen(long long x) { return 11 <= x && x <= 19; }

// Each window's problems as the sheet describes them, by the teen number a and b.
const std::vector<WindowCase> kWindows = {
    // The ones digit of a plus b stays at most 9.
    {"Command20", "ta20", &kSum, 36, [](const Numbers& o) { return teen(o[0]) && o[1] >= 1 && o[0] % 10 + o[1] <= 9; },
     false, &titles::PrintTitleTo20Addition},
    // b below the ones digit of a: differences 11 to 18.
    {"Command21", "qa20", &kDifference, 36,
     [](const Numbers& o) { return teen(o[0]) && o[1] >= 1 && o[1] < o[0] % 10; }, true,
     &titles::PrintTitleTo20Subtraction},
    // Minus 10, or minus a one-digit number up to the ones digit of a.
    {"Command22", "qa2010", &kDifference, 54,
     [](const Numbers& o) { return teen(o[0]) && (o[1] == 10 || (o[1] >= 1 && o[1] <= o[0] % 10)); }, true,
     &titles::PrintTitleTo20Subtraction},
};

GRADE1_PROGRAM_TESTS(Upto20, kWindows)

TEST(Upto20, MenuListsItsThreeSheets) { expectGrade1Menu("２０までの数", QSize(5550, 2070), 4695, tags::LightRed); }

}  // namespace
}  // namespace drill::grade1
