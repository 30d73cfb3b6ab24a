// Four-line English paper and music staff paper: whole groups of places one pitch apart, the
// first group always (also past the bottom of the page), the hidden places drawing nothing,
// and the logo below the last line of the last group.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "looseleaf/core/sheet.h"
#include "looseleaf/tests/support/stroke_checks.h"
#include "platform/print/image_backend.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/printer.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/temp_folder.h"

namespace looseleaf {
namespace {

using checks::PaperCase;
using checks::StrokeRun;
// Short aliases keep the one-line case tables readable; D and S are the pen styles that each
// pattern entry ends with.
constexpr auto D = plat::LineStyle::Dotted;
constexpr auto S = plat::LineStyle::Solid;
constexpr auto B5 = SheetSize::B5;

// `groups` four-line groups from `topMm`: dotted, dotted, the base line, dotted.
StrokeRun fourLineGroups(int groups, double topMm, double pitch, double leftMm, double rightMm, int baseWidth) {
  // Each group takes six places, so the run repeats every 6 × pitch. For example, pitch 5 from 26
  // puts the lines at 36, 41, 46 and 51, and the next group 30 mm lower.
  StrokeRun run{.count = groups, .dyMm = 6 * pitch};
  // Places 0 and 1 of a group stay empty, so they get no entry. Only place 4, the base line, is
  // solid and takes `baseWidth`; the other three are dotted at width 1.
  for (int j = 2; j <= 5; ++j) {
    const double y = topMm + j * pitch;
    run.pattern.push_back({leftMm, y, rightMm, y, j == 4 ? baseWidth : 1, j == 4 ? S : D});
  }
  return run;
}

// `staves` staves from `topMm`: three empty places, then five solid lines.
StrokeRun staves(int staves, double topMm, double pitch, double leftMm, double rightMm, int width) {
  // A staff takes eight places, so staves repeat every 8 × pitch. For example, pitch 3 from 31
  // gives lines at 40, 43, 46, 49 and 52, and the next staff begins 24 mm lower.
  StrokeRun run{.count = staves, .dyMm = 8 * pitch};
  // Places 0 to 2 are left empty, and places 3 to 7 are the staff's five solid lines, all at the
  // same width.
  for (int j = 3; j <= 7; ++j) run.pattern.push_back({leftMm, topMm + j * pitch, rightMm, topMm + j * pitch, width, S});
  return run;
}

using GroupedPapers = plat::testkit::PlatformTest;

// The logo sits 1 mm below the last group's last line and 17 mm left of the lines' right end. For
// example, seven groups at pitch 5 from 26 put the last group's top at 206 and its last line at
// 231, so the logo is at 232. In the pitch 50 case, the one group's lines fall at 126, 176, 226
// and 276, yet it is still drawn, with its logo at 277. Left binding moves everything 4 mm right.
TEST_F(GroupedPapers, FourLineGroupsStartAtTheirOwnTopAndOnlyWholeOnesAreDrawn) {
  // clang-format off
  const PaperCase cases[] = {
      {.name = "B5, box, pitch 5: seven groups, the base line at the rule width",
       .settings = {.size = B5, .paperType = 19, .ruleWidthDots = 2, .pitchMm = 5, .logoText = "L"},
       .lines = {fourLineGroups(7, 26, 5, 15, 164, 2)},
       .logoXMm = 147, .logoYMm = 232},
      {.name = "A4, no field, pitch 4: eleven groups of 24 mm",
       .settings = checks::withoutNameField({.paperType = 19, .pitchMm = 4, .logoText = "L"}),
       .lines = {fourLineGroups(11, 10, 4, 15, 190, 1)},
       .logoXMm = 173, .logoYMm = 271},
      {.name = "B5, box, pitch 5, wide margin: the seventh group would end at 231",
       .settings = {.size = B5, .paperType = 19, .pitchMm = 5, .wideBottomMargin = true, .logoText = "L"},
       .lines = {fourLineGroups(6, 26, 5, 15, 164, 1)},
       .logoXMm = 147, .logoYMm = 202},
      {.name = "B5, underline: the groups start at 25",
       .settings = {.size = B5, .paperType = 19, .pitchMm = 4, .nameField = NameFieldKind::Underline,
                    .wideBottomMargin = true, .logoText = "L"},
       .lines = {fourLineGroups(8, 25, 4, 15, 164, 1)},
       .logoXMm = 147, .logoYMm = 214},
      {.name = "A4, no field, wide margin, pitch 4, previewed",
       .settings = checks::withoutNameField({.paperType = 19, .pitchMm = 4, .wideBottomMargin = true, .logoText = "L"}),
       .target = DrawTarget::Preview,
       .lines = {fourLineGroups(10, 10, 4, 15, 190, 1)},
       .logoXMm = 173, .logoYMm = 247},
      {.name = "B5, box, pitch 50: the one group runs past the limit and the page",
       .settings = {.size = B5, .paperType = 19, .pitchMm = 50, .logoText = "L"},
       .lines = {fourLineGroups(1, 26, 50, 15, 164, 1)},
       .logoXMm = 147, .logoYMm = 277},
      {.name = "B5, left binding, printed",
       .settings = {.size = B5, .paperType = 19, .pitchMm = 5, .binding = Binding::Left, .logoText = "L"},
       .lines = {fourLineGroups(7, 26, 5, 19, 168, 1)},
       .logoXMm = 151, .logoYMm = 232},
  };
  // clang-format on
  for (const PaperCase& c : cases) checks::expectPaper(c);
}

// Staff counts follow from 8 × pitch per staff. For example, pitch 30 from 31 gives one staff with
// lines from 121 to 241, and the logo at 242. At pitch 50 the single staff runs from 181 to 381
// and is still drawn. The logo x is the right end less 17, and left binding again adds 4 mm to
// every x.
TEST_F(GroupedPapers, StavesOfFiveSolidLinesBelowThreeEmptyPlaces) {
  // clang-format off
  const PaperCase cases[] = {
      {.name = "B5, box, pitch 3: eight staves",
       .settings = {.size = B5, .paperType = 20, .pitchMm = 3, .logoText = "L"},
       .lines = {staves(8, 31, 3, 15, 164, 1)},
       .logoXMm = 147, .logoYMm = 221},
      {.name = "A4, no field, pitch 4: eight staves of 32 mm, at width 3",
       .settings = checks::withoutNameField({.paperType = 20, .ruleWidthDots = 3, .pitchMm = 4, .logoText = "L"}),
       .lines = {staves(8, 10, 4, 15, 190, 3)},
       .logoXMm = 173, .logoYMm = 263},
      {.name = "B5, pitch 5, wide margin: the fifth staff ends on the limit",
       .settings = {.size = B5, .paperType = 20, .pitchMm = 5, .wideBottomMargin = true, .logoText = "L"},
       .lines = {staves(5, 31, 5, 15, 164, 1)},
       .logoXMm = 147, .logoYMm = 227},
      {.name = "B5, pitch 4, previewed: six staves",
       .settings = {.size = B5, .paperType = 20, .pitchMm = 4, .binding = Binding::Right, .logoText = "L"},
       .target = DrawTarget::Preview,
       .lines = {staves(6, 31, 4, 15, 164, 1)},
       .logoXMm = 147, .logoYMm = 220},
      {.name = "A4, no field, pitch 3: eleven staves",
       .settings = checks::withoutNameField({.paperType = 20, .pitchMm = 3, .logoText = "L"}),
       .lines = {staves(11, 10, 3, 15, 190, 1)},
       .logoXMm = 173, .logoYMm = 272},
      {.name = "B5, pitch 30: one staff, its last line below the limit",
       .settings = {.size = B5, .paperType = 20, .pitchMm = 30, .logoText = "L"},
       .lines = {staves(1, 31, 30, 15, 164, 1)},
       .logoXMm = 147, .logoYMm = 242},
      {.name = "B5, pitch 50: one staff from 181 to 381, past the page",
       .settings = {.size = B5, .paperType = 20, .pitchMm = 50, .logoText = "L"},
       .lines = {staves(1, 31, 50, 15, 164, 1)},
       .logoXMm = 147, .logoYMm = 382},
      {.name = "B5, left binding, printed",
       .settings = {.size = B5, .paperType = 20, .pitchMm = 3, .binding = Binding::Left, .logoText = "L"},
       .lines = {staves(8, 31, 3, 19, 168, 1)},
       .logoXMm = 151, .logoYMm = 221},
  };
  // clang-format on
  for (const PaperCase& c : cases) checks::expectPaper(c);
}

// The largest pitch puts lines below the page; the printer and the preview picture take them.
TEST_F(GroupedPapers, LinesBelowThePagePrintAndPreviewWithoutError) {
  // Each paper type's PDF goes into this folder.
  plat::testkit::TempFolder folder;
  for (const int type : {19, 20}) {
    SCOPED_TRACE(type);
    // Pitch 50 is the case from the tables above whose only group or staff runs past the page.
    const SheetRequest request{.settings = {.size = B5, .paperType = type, .pitchMm = 50, .logoText = "Linolet"}};
    const auto pdf = folder.path() / ("sheet" + std::to_string(type) + ".pdf");
    // The override is set again on every pass, so the print job for each type writes to that
    // type's own file.
    plat::setBackendOverride([&](const plat::JobInfo&) { return std::make_unique<plat::PdfBackend>(pdf); });
    EXPECT_TRUE(printSheet(plat::printer(), request).printed());
    // std::filesystem::file_size throws if the job created no file, so a missing PDF also fails
    // the test.
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    // The preview is drawn onto a blank picture at 96 dots per inch. Only the absence of an
    // exception is checked, not what was drawn.
    QImage picture = plat::ImageBackend::blankPage(176.4, 255, 96);
    plat::Surface surface(std::make_unique<plat::ImageBackend>(picture, 96));
    EXPECT_NO_THROW(drawSheet(surface, request, DrawTarget::Preview));
  }
}

}  // namespace
}  // namespace looseleaf
