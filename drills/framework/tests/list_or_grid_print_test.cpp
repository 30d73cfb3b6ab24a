/*
 * Checks the two functions that turn a problem count into complete print settings.
 * listOrGridPrintSettings takes both a list title and a grid title. For 40 problems it picks the
 * list title and a two-column layout, for 15 the grid title and a 3×5 grid, and it throws
 * std::invalid_argument for any other count. gridPrintSettings takes a single title and accepts
 * 15, 12 or 9, each with a three-wide grid of matching height. Every accepted case also checks the
 * values the sheets share: the name/score header, the standard footer rule, the guard passed
 * through, and a layout that reads as many problem lines as there are answers.
 */
#include "drills/framework/sheets/list_or_grid_print.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace drill {
namespace {

// 40 answers at five per row make eight footer rows, against five rows of three for the 15-problem
// grid. This case expects the footer at 245 mm with 10-pt answers; the grid case expects 255 mm
// with 12-pt answers.
TEST(ListOrGridPrint, FortyInColumnsFifteenOnAGrid) {
  struct Case {
    int count;
    const TitleBlock* title;
    const Layout* layout;
    int perRow;
    double footerYMm, answerSizePt;
  } cases[] = {
      {.count = 40,
       .title = &titles::PrintTitleDecimalAddition,
       .layout = &layouts::PrintColumns2x20SetFontEachLine,
       .perRow = 5,
       .footerYMm = 245,
       .answerSizePt = 10},
      {.count = 15,
       .title = &titles::PrintTitleDecimalAdditionWritten,
       .layout = &layouts::PrintGrid3x5Boxes,
       .perRow = 3,
       .footerYMm = 255,
       .answerSizePt = 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // Both titles go into every call, so the count alone decides which one the settings carry.
    // That is why the expected title changes per case while the arguments stay the same.
    const PrintSettings p = listOrGridPrintSettings({.count = c.count,
                                                     .listTitle = titles::PrintTitleDecimalAddition,
                                                     .gridTitle = titles::PrintTitleDecimalAdditionWritten,
                                                     .guard = Guard::On});
    EXPECT_EQ(p.answerCount, c.count);
    EXPECT_EQ(p.title, c.title);
    EXPECT_EQ(p.header, &boxes::PrintNameScoreBox);
    EXPECT_EQ(p.layout, c.layout);
    EXPECT_EQ(p.layout->linesRead(), c.count) << "one problem line per answer line";
    EXPECT_EQ(p.answersPerRow, c.perRow);
    EXPECT_EQ(p.footerYMm, c.footerYMm);
    EXPECT_EQ(p.answerTextSizePt, c.answerSizePt);
    EXPECT_EQ(p.footerRule, kStandardFooterRule);
    EXPECT_EQ(p.guard, Guard::On);
  }
}

TEST(ListOrGridPrint, OtherCountsAreRefused) {
  // 12 is accepted by gridPrintSettings below but refused here, and 0 checks the empty count. The
  // guard is left at its default in this call.
  for (const int count : {20, 12, 0}) {
    EXPECT_THROW(listOrGridPrintSettings({.count = count,
                                          .listTitle = titles::PrintTitleDecimalSubtraction,
                                          .gridTitle = titles::PrintTitleDecimalSubtractionWritten}),
                 std::invalid_argument)
        << count;
  }
}

TEST(GridPrint, FifteenTwelveOrNineInRowsOfThree) {
  struct Case {
    int count;
    const Layout* layout;
  } cases[] = {
      {.count = 15, .layout = &layouts::PrintGrid3x5Boxes},
      {.count = 12, .layout = &layouts::PrintGrid3x4Boxes},
      {.count = 9, .layout = &layouts::PrintGrid3x3Boxes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // This function takes one title and uses it whatever the count, so every case expects the
    // division title.
    const PrintSettings p =
        gridPrintSettings({.count = c.count, .title = titles::PrintTitleDecimalDivision, .guard = Guard::On});
    EXPECT_EQ(p.answerCount, c.count);
    EXPECT_EQ(p.title, &titles::PrintTitleDecimalDivision);
    EXPECT_EQ(p.header, &boxes::PrintNameScoreBox);
    EXPECT_EQ(p.layout, c.layout);
    EXPECT_EQ(p.layout->linesRead(), c.count) << "one problem line per answer line";
    EXPECT_EQ(p.answersPerRow, 3);
    EXPECT_EQ(p.footerYMm, 255);
    EXPECT_EQ(p.answerTextSizePt, 12);
    EXPECT_EQ(p.footerRule, kStandardFooterRule);
    EXPECT_EQ(p.guard, Guard::On);
  }
  // 40, which the list-or-grid form accepts, is refused here. So are 20, 10 and 0: only three,
  // four or five rows of three pass.
  for (const int count : {40, 20, 10, 0}) {
    EXPECT_THROW(gridPrintSettings({.count = count, .title = titles::PrintTitleDecimalDivision}), std::invalid_argument)
        << count;
  }
}

}  // namespace
}  // namespace drill
