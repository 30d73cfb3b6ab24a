#include "../subbasic/grade1_sheet_tests.h"

namespace drill::grade1 {
namespace {

bool wholeTen(long long x) { return x % 10 == 0; }
bool withOnes(long long a) { return 11 <= a && a <= 99 && !wholeTen(a); }

const TitleBlock* const kAdd = &titles::PrintTitleBigNumberAddition;
const TitleBlock* const kSub = &titles::PrintTitleBigNumberSubtraction;

// Each window's problems as the sheet describes them, by a and b.
const std::vector<WindowCase> kWindows = {
    {"Command4", "ooki1", &kSum, 45,
     [](const Numbers& o) {
       return wholeTen(o[0]) && wholeTen(o[1]) && o[0] >= 10 && o[1] >= 10 && o[0] + o[1] <= 100;
     },
     false, kAdd},
    {"Command23", "ooki2", &kSum, 324,
     [](const Numbers& o) { return withOnes(o[0]) && wholeTen(o[1]) && o[1] >= 10 && o[0] + o[1] <= 99; }, true, kAdd},
    // 11 to 99, the whole tens 20 to 90 included.
    {"Command24", "ooki4", &kSum, 360,
     [](const Numbers& o) { return 11 <= o[0] && wholeTen(o[1]) && o[1] >= 10 && o[0] + o[1] <= 100; }, true, kAdd},
    // The sum stays in a's ten.
    {"Command25", "ooki3", &kSum, 324,
     [](const Numbers& o) { return withOnes(o[0]) && 1 <= o[1] && o[0] % 10 + o[1] <= 9; }, true, kAdd},
    {"Command1", "ooki5", &kSum, 72,
     [](const Numbers& o) { return wholeTen(o[0]) && 20 <= o[0] && o[0] <= 90 && 1 <= o[1] && o[1] <= 9; }, true, kAdd},
    {"Command26", "ookihi1", &kDifference, 36,
     [](const Numbers& o) { return wholeTen(o[0]) && wholeTen(o[1]) && 10 <= o[1] && o[1] < o[0]; }, true, kSub},
    {"Command27", "ookihi2", &kDifference, 405,
     [](const Numbers& o) { return withOnes(o[0]) && wholeTen(o[1]) && 10 <= o[1] && o[1] < o[0]; }, true, kSub},
    {"Command28", "ookihi4", &kDifference, 441,
     [](const Numbers& o) { return 11 <= o[0] && wholeTen(o[1]) && 10 <= o[1] && o[1] < o[0]; }, true, kSub},
    // b at most a's ones digit.
    {"Command29", "ookihi3", &kDifference, 405,
     [](const Numbers& o) { return withOnes(o[0]) && 1 <= o[1] && o[1] <= o[0] % 10; }, true, kSub},
    // b is a's ones digit: the difference is a's whole tens.
    {"Command2", "ookihi5", &kDifference, 81, [](const Numbers& o) { return withOnes(o[0]) && o[1] == o[0] % 10; },
     true, kSub},
    // b is a's whole tens: the difference is a's ones digit.
    {"Command3", "ookihi6", &kDifference, 81,
     [](const Numbers& o) { return withOnes(o[0]) && o[1] == o[0] - o[0] % 10; }, true, kSub},
};

GRADE1_PROGRAM_TESTS(Bignum1, kWindows)

TEST(Bignum1, MenuListsItsElevenSheets) { expectGrade1Menu("大きな数１", QSize(5760, 6630), 4935, tags::LightRed); }

}  // namespace
}  // namespace drill::grade1
