/*
 * Holds every control of the clock window as constant tables of names, captions, values and
 * places, read by the window's constructor and checked by its tests. Each option frame lists its
 * options in order, and that order decides which one is chosen at start and which value each
 * button stands for. All places are twips: frames and buttons relative to the window client,
 * options, the check box and the note relative to their frame.
 */
#pragma once
// The controls of the clock sheet's window as tables: its option frames with their options
// (the first option of a frame is set at start), the check box, buttons and preview pictures.
// Places and sizes in twips within the window or the frame.

#include <array>

#include "clock/core/clock_options.h"
#include "clock/core/clock_times.h"
#include "platform/print/paper_scale.h"
#include "platform/ui/controls.h"
#include "platform/ui/option_group.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"

namespace clocks {

using plat::ui::OptionFrame;
using plat::ui::PlaceTwips;

// Also set as the program title, which the start-up refusal message carries as its title.
inline constexpr const char* kClockWindowCaption = "時計プリント自動作成  Horavel";
inline constexpr const char* kClockAlreadyRunning = plat::ui::kAlreadyRunning;
// The window client size; the window adds a frame allowance on top of it.
inline constexpr int kClockClientWidthTwips = 10800;
inline constexpr int kClockClientHeightTwips = 7305;

// The height of an option button or check box.
inline constexpr int kOptionHeightTwips = 255;

// Rows at y 300, 645, 990 and 1335, 345 twips apart; Option17 shares the last row, starting at
// 4920 after Option14 ends at 120 + 4680 = 4800. The widest row ends at 6180, inside the frame's
// 6375.
inline const OptionFrame<MinuteHand> kMinuteHandFrame{
    .name = "Frame4",
    .caption = "長針が指す時刻",
    .place = {.xTwips = 240, .yTwips = 120, .widthTwips = 6375, .heightTwips = 1815},
    .options = {
        {.name = "Option15",
         .caption = "制限なし(&A)",
         .value = MinuteHand::Free,
         .place = {.xTwips = 120, .yTwips = 300, .widthTwips = 1500, .heightTwips = kOptionHeightTwips}},
        {.name = "Option10",
         .caption = "０分(&B)",
         .value = MinuteHand::OnTheHour,
         .place = {.xTwips = 1740, .yTwips = 300, .widthTwips = 1200, .heightTwips = kOptionHeightTwips}},
        {.name = "Option11",
         .caption = "０，３０分(&C)",
         .value = MinuteHand::HalfHours,
         .place = {.xTwips = 3060, .yTwips = 300, .widthTwips = 1800, .heightTwips = kOptionHeightTwips}},
        {.name = "Option12",
         .caption = "０，１５，３０，４５分(&D)",
         .value = MinuteHand::QuarterHours,
         .place = {.xTwips = 120, .yTwips = 645, .widthTwips = 2760, .heightTwips = kOptionHeightTwips}},
        {.name = "Option13",
         .caption = "０，１０，２０，３０，４０，５０分(&E)",
         .value = MinuteHand::TenMinutes,
         .place = {.xTwips = 120, .yTwips = 990, .widthTwips = 3900, .heightTwips = kOptionHeightTwips}},
        {.name = "Option14",
         .caption = "０，５，１０，１５，２０， ・・・ ，５５分(&G)",
         .value = MinuteHand::FiveMinutes,
         .place = {.xTwips = 120, .yTwips = 1335, .widthTwips = 4680, .heightTwips = kOptionHeightTwips}},
        {.name = "Option17",
         .caption = "針無し(&Z)",
         .value = MinuteHand::NoHands,
         .place = {.xTwips = 4920, .yTwips = 1335, .widthTwips = 1260, .heightTwips = kOptionHeightTwips}},
    }};

// All three options on one row at y 270, at x 120, 1740 and 4200.
inline const OptionFrame<MinuteRange> kRangeFrame{
    .name = "Frame2",
    .caption = "長針が指す時刻の範囲",
    .place = {.xTwips = 240, .yTwips = 2160, .widthTwips = 6375, .heightTwips = 615},
    .options = {
        {.name = "Option6",
         .caption = "制限なし(&I)",
         .value = MinuteRange::Free,
         .place = {.xTwips = 120, .yTwips = 270, .widthTwips = 1500, .heightTwips = kOptionHeightTwips}},
        {.name = "Option4",
         .caption = "長針　０～３０分(&J)",
         .value = MinuteRange::UpToHalfPast,
         .place = {.xTwips = 1740, .yTwips = 270, .widthTwips = 2340, .heightTwips = kOptionHeightTwips}},
        {.name = "Option5",
         .caption = "長針３０～５９分(&K)",
         .value = MinuteRange::FromHalfPast,
         .place = {.xTwips = 4200, .yTwips = 270, .widthTwips = 2100, .heightTwips = kOptionHeightTwips}},
    }};

// Two rows 330 twips apart; this frame and the same-minute frame sit side by side at y 3000.
inline const OptionFrame<HourChoice> kSameHourFrame{
    .name = "Frame5",
    .caption = "時間（短針）の固定",
    .place = {.xTwips = 240, .yTwips = 3000, .widthTwips = 2535, .heightTwips = 975},
    .options = {
        {.name = "Option16",
         .caption = "制限なし(&L)",
         .value = HourChoice::Free,
         .place = {.xTwips = 120, .yTwips = 300, .widthTwips = 2300, .heightTwips = kOptionHeightTwips}},
        {.name = "Option2",
         .caption = "短針を同じにする(&M)",
         .value = HourChoice::SameOnEveryClock,
         .place = {.xTwips = 120, .yTwips = 630, .widthTwips = 2300, .heightTwips = kOptionHeightTwips}},
    }};

// Starts at x 3000, right of the same-hour frame, which ends at 240 + 2535 = 2775.
inline const OptionFrame<MinuteChoice> kSameMinuteFrame{
    .name = "Frame1",
    .caption = "分（長針）の固定",
    .place = {.xTwips = 3000, .yTwips = 3000, .widthTwips = 3615, .heightTwips = 975},
    .options = {
        {.name = "Option3",
         .caption = "制限なし(&N)",
         .value = MinuteChoice::Free,
         .place = {.xTwips = 120, .yTwips = 300, .widthTwips = 3300, .heightTwips = kOptionHeightTwips}},
        {.name = "Option1",
         .caption = "長針を同じにする(&Q)",
         .value = MinuteChoice::SameOnEveryClock,
         .place = {.xTwips = 120, .yTwips = 630, .widthTwips = 3300, .heightTwips = kOptionHeightTwips}},
    }};

// Four rows from 300 to 1290, the last ending at 1545, inside the frame height 1695.
inline const OptionFrame<GradeWords> kGradeFrame{
    .name = "Frame3",
    .caption = "タイトルへの印字",
    .place = {.xTwips = 240, .yTwips = 4200, .widthTwips = 2535, .heightTwips = 1695},
    .options = {
        {.name = "Option9",
         .caption = "学年を印字しない(&V)",
         .value = GradeWords::None,
         .place = {.xTwips = 120, .yTwips = 300, .widthTwips = 2300, .heightTwips = kOptionHeightTwips}},
        {.name = "Option7",
         .caption = "「１ねん」を印字(&W)",
         .value = GradeWords::Grade1,
         .place = {.xTwips = 120, .yTwips = 630, .widthTwips = 2300, .heightTwips = kOptionHeightTwips}},
        {.name = "Option8",
         .caption = "「２年」を印字(&X)",
         .value = GradeWords::Grade2,
         .place = {.xTwips = 120, .yTwips = 960, .widthTwips = 2300, .heightTwips = kOptionHeightTwips}},
        {.name = "Option18",
         .caption = "「３年」を印字(&Y)",
         .value = GradeWords::Grade3,
         .place = {.xTwips = 120, .yTwips = 1290, .widthTwips = 2300, .heightTwips = kOptionHeightTwips}},
    }};

// A4 is set at start, as the first option of its frame.
inline const OptionFrame<plat::ScaledPaper> kPaperFrame{
    .name = "Frame7",
    .caption = "用紙のサイズ",
    .place = {.xTwips = 240, .yTwips = 6120, .widthTwips = 2535, .heightTwips = 975},
    .options = {
        {.name = "Option19",
         .caption = "A4(&4)",
         .value = plat::ScaledPaper::A4,
         .place = {.xTwips = 120, .yTwips = 300, .widthTwips = 1100, .heightTwips = kOptionHeightTwips}},
        {.name = "Option20",
         .caption = "A5(5)",
         .value = plat::ScaledPaper::A5,
         .place = {.xTwips = 1320, .yTwips = 300, .widthTwips = 1100, .heightTwips = kOptionHeightTwips}},
        {.name = "Option21",
         .caption = "B5(&6)",
         .value = plat::ScaledPaper::B5,
         .place = {.xTwips = 120, .yTwips = 630, .widthTwips = 1100, .heightTwips = kOptionHeightTwips}},
        {.name = "Option22",
         .caption = "B6(&7)",
         .value = plat::ScaledPaper::B6,
         .place = {.xTwips = 1320, .yTwips = 630, .widthTwips = 1100, .heightTwips = kOptionHeightTwips}},
    }};

// One frame holding a check box and a note label rather than option buttons, so it has its own
// table shape instead of OptionFrame.
struct AnswerPageFrameLayout {
  const char* name;
  const char* caption;
  PlaceTwips place;
  const char* checkName;
  const char* checkCaption;
  PlaceTwips checkPlace;
  const char* noteName;
  const char* note;
  PlaceTwips notePlace;
};

// In the same column as the same-minute frame at x 3000, ending at y 5535, above the two buttons
// at 6000.
inline constexpr AnswerPageFrameLayout kAnswerPageFrame{
    .name = "Frame6",
    .caption = "解答用紙の印刷",
    .place = {.xTwips = 3000, .yTwips = 4200, .widthTwips = 3615, .heightTwips = 1335},
    .checkName = "Check1",
    .checkCaption = "解答用紙も印刷する(&R)",
    .checkPlace = {.xTwips = 120, .yTwips = 330, .widthTwips = 3300, .heightTwips = kOptionHeightTwips},
    .noteName = "Label1",
    .note = "※ ２枚目に解答が印刷されます。",
    .notePlace = {.xTwips = 120, .yTwips = 780, .widthTwips = 3300, .heightTwips = 300}};

// The two command buttons, with the window's own pictures.
inline constexpr plat::ui::PictureButtonRow kMakeCommand{
    .name = "Command8",
    .caption = "問題作成(&S)",
    .toolTip = "問題を作成します。押す毎に問題を作り直します。",
    .place = {.xTwips = 3120, .yTwips = 6000, .widthTwips = 1575, .heightTwips = 1095}};
// Right of the make button, which ends at 3120 + 1575 = 4695, leaving 225 twips; both buttons end
// at y 7095, within the client height 7305.
inline constexpr plat::ui::PictureButtonRow kPrintCommand{
    .name = "Command1",
    .caption = "印刷(&P)",
    .toolTip = "用紙に印刷をします。",
    .place = {.xTwips = 4920, .yTwips = 6000, .widthTwips = 1575, .heightTwips = 1095}};

// The preview picture of clock n, at n − 1.
struct PreviewLayout {
  const char* name;
  const char* toolTip;
  // Shown in the first strip slot.
  const char* number;
  // Object names of the hour and minute boxes, Text n and Text n + 6, which the tests look up by
  // name.
  const char* hourBox;
  const char* minuteBox;
  // Top-left corner of the preview in the window client.
  int xTwips, yTwips;
};

// Two columns at x 6840 and 8760 and three rows at y 240, 2520 and 4800, filled left to right then
// down; with previews 1815 × 1935 twips this leaves 105 twips between columns and 345 between
// rows, and the last preview ends at 10575 × 6735, inside the client.
inline constexpr std::array<PreviewLayout, kClockCount> kPreviews{{
    {.name = "Picture1",
     .toolTip = "第１問",
     .number = "(１)",
     .hourBox = "Text1",
     .minuteBox = "Text7",
     .xTwips = 6840,
     .yTwips = 240},
    {.name = "Picture2",
     .toolTip = "第２問",
     .number = "(２)",
     .hourBox = "Text2",
     .minuteBox = "Text8",
     .xTwips = 8760,
     .yTwips = 240},
    {.name = "Picture3",
     .toolTip = "第３問",
     .number = "(３)",
     .hourBox = "Text3",
     .minuteBox = "Text9",
     .xTwips = 6840,
     .yTwips = 2520},
    {.name = "Picture4",
     .toolTip = "第４問",
     .number = "(４)",
     .hourBox = "Text4",
     .minuteBox = "Text10",
     .xTwips = 8760,
     .yTwips = 2520},
    {.name = "Picture5",
     .toolTip = "第５問",
     .number = "(５)",
     .hourBox = "Text5",
     .minuteBox = "Text11",
     .xTwips = 6840,
     .yTwips = 4800},
    {.name = "Picture6",
     .toolTip = "第６問",
     .number = "(６)",
     .hourBox = "Text6",
     .minuteBox = "Text12",
     .xTwips = 8760,
     .yTwips = 4800},
}};

// The strip of answer boxes along the bottom of a preview picture: the clock's number, the
// hour box, "時", the minute box and "分".
inline constexpr int kStripTopTwips = 1680;
inline constexpr int kStripBoxWidthTwips = 375;
inline constexpr int kStripBoxHeightTwips = 270;
// The step is 15 twips less than the box width, so neighbouring boxes overlap by 15, and five
// boxes span 4 × 360 + 375 = 1815 twips, the preview's full width.
inline constexpr int kStripBoxStepTwips = 360;

}  // namespace clocks
