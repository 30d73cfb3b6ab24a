// The one lookup of a table's row by its key: the row found in any kind of table, by a member
// or by a key of two parts; a key without a row throws from rowWith, naming where it was looked
// up, and is none for findRow.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/tables/table_lookup.h"

namespace plat {
namespace {

enum class Paper { A4, B5, B4 };

struct PaperRow {
  Paper paper;
  const char* control;
  int page;
};

// No row for B4; A4 twice, by page.
constexpr PaperRow kPapers[] = {
    {.paper = Paper::A4, .control = "Option1", .page = 1},
    {.paper = Paper::B5, .control = "Option2", .page = 1},
    {.paper = Paper::A4, .control = "Option3", .page = 2},
};

TEST(TableLookup, FindsTheRowOfAKeyInEveryKindOfTable) {
  const std::array<PaperRow, 3> array{kPapers[0], kPapers[1], kPapers[2]};
  const std::vector<PaperRow> vector(std::begin(kPapers), std::end(kPapers));
  const std::span<const PaperRow> span(kPapers);
  EXPECT_EQ(&rowWith(kPapers, &PaperRow::paper, Paper::B5), &kPapers[1]);
  EXPECT_EQ(&rowWith(array, &PaperRow::paper, Paper::B5), &array[1]);
  EXPECT_EQ(&rowWith(vector, &PaperRow::paper, Paper::B5), &vector[1]);
  EXPECT_EQ(&rowWith(span, &PaperRow::paper, Paper::B5), &kPapers[1]);
  EXPECT_EQ(findRow(vector, &PaperRow::paper, Paper::B5), &vector[1]);
  // A text key compares the text, not the pointer.
  const std::string control = "Option2";
  EXPECT_EQ(findRow(kPapers, &PaperRow::control, std::string_view(control)), &kPapers[1]);
  // A key of two parts.
  const auto paperAndPage = [](const PaperRow& row) { return std::pair(row.paper, row.page); };
  EXPECT_EQ(&rowWith(kPapers, paperAndPage, std::pair(Paper::A4, 2)), &kPapers[2]);
}

TEST(TableLookup, AKeyWithoutARowThrowsNamingTheLookupOrIsNone) {
  EXPECT_EQ(findRow(kPapers, &PaperRow::paper, Paper::B4), nullptr);
  EXPECT_EQ(findRow(kPapers, &PaperRow::control, std::string_view("Option4")), nullptr);
  EXPECT_EQ(findRow(std::span<const PaperRow>(), &PaperRow::paper, Paper::A4), nullptr);
  const int lookupLine = __LINE__ + 2;
  try {
    rowWith(kPapers, &PaperRow::paper, Paper::B4);
    ADD_FAILURE() << "no throw";
  } catch (const std::out_of_range& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("TestBody"), std::string::npos) << what;
    EXPECT_NE(what.find("table_lookup_test.cpp:" + std::to_string(lookupLine)), std::string::npos) << what;
  }
}

}  // namespace
}  // namespace plat
