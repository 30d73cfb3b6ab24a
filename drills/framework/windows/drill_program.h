#pragma once
// What a drill program is made of: its grade menu and, behind each menu button, one
// worksheet window with its generator settings and its print settings. A program's folder
// holds these tables; the frame does the rest.

#include <optional>
#include <string>
#include <vector>

#include "drills/framework/core/sheet_definition.h"
#include "drills/framework/sheets/print_handlers.h"
#include "platform/print/print_types.h"

namespace drill {

struct WorksheetWindow {
  std::string name;     // e.g. "takunai5"
  std::string caption;  // the kind of sheet
  SheetSpec sheet;
  PrintSettings print;
  int outerWidthTwips = 7335;
  int outerHeightTwips = 5835;
  bool minimiseBox = false;
};

// Colour tags of the menu buttons.
namespace tags {
inline constexpr plat::Rgb LightRed{0xFF, 0xC0, 0xC0};
inline constexpr plat::Rgb LightOrange{0xFF, 0xE0, 0xC0};
inline constexpr plat::Rgb LightYellow{0xFF, 0xFF, 0xC0};
inline constexpr plat::Rgb LightGreen{0xC0, 0xFF, 0xC0};
inline constexpr plat::Rgb LightCyan{0xC0, 0xFF, 0xFF};
inline constexpr plat::Rgb LightBlue{0xC0, 0xC0, 0xFF};
inline constexpr plat::Rgb White{0xFF, 0xFF, 0xFF};
}  // namespace tags

// A button of a menu; its place is the top-left inside the window.
struct MenuButton {
  std::string name;  // e.g. "Command8"
  int xTwips = 360;
  int yTwips = 0;
  int widthTwips = 0;  // 0: the menu's button width
  int window = 0;      // index into DrillProgram::windows
  plat::Rgb tag = tags::LightRed;
  std::string caption;
};

// A label of a menu: a note, a group heading or the "　発展問題　" mark.
struct MenuLabel {
  std::string name;  // e.g. "Label2"
  int xTwips = 0;
  int yTwips = 0;
  std::string text;
  bool whiteBackground = true;
  bool border = false;
  std::string fontName;                 // empty: the window's font
  double fontSizePt = 0;                // 0: the window's size
  std::optional<plat::Rgb> textColour;  // none: the window's text colour
};

// The "　発展問題　" mark (advanced problems) above the first advanced sheet of a menu.
inline MenuLabel advancedProblemsLabel(int xTwips, int yTwips) {
  return MenuLabel{.name = "Label2",
                   .xTwips = xTwips,
                   .yTwips = yTwips,
                   .text = "　発展問題　",
                   .whiteBackground = true,
                   .border = true};
}

// A note of a menu in blue text, e.g. which sheets take long to make.
inline MenuLabel menuNote(std::string name, int xTwips, int yTwips, std::string text) {
  return MenuLabel{.name = std::move(name),
                   .xTwips = xTwips,
                   .yTwips = yTwips,
                   .text = std::move(text),
                   .whiteBackground = false,
                   .border = false,
                   .textColour = plat::Rgb{0, 0, 255}};
}

// A decoration line of a menu.
struct MenuLine {
  int x1Twips = 0;
  int y1Twips = 0;
  int x2Twips = 0;
  int y2Twips = 0;
  plat::Rgb colour{0, 0, 0};
};

// A decoration rectangle of a menu: an outline, optionally filled.
struct MenuRect {
  int xTwips = 0;
  int yTwips = 0;
  int widthTwips = 0;
  int heightTwips = 0;
  plat::Rgb border{0, 0, 0};
  std::optional<plat::Rgb> fill;
};

// The box around a menu's notes: a white outline 615 twips high whose top and left edges
// carry grey lines, 15 twips short of its far edges, so that it looks sunk into the window.
struct NoteFrame {
  MenuRect outline;
  MenuLine top, left;
};
inline NoteFrame noteFrame(int xTwips, int yTwips, int widthTwips) {
  constexpr int kHeightTwips = 615, kShortTwips = 15;
  constexpr plat::Rgb kGrey{128, 128, 128}, kWhite{255, 255, 255};
  return NoteFrame{.outline = {.xTwips = xTwips,
                               .yTwips = yTwips,
                               .widthTwips = widthTwips,
                               .heightTwips = kHeightTwips,
                               .border = kWhite,
                               .fill = std::nullopt},
                   .top = {.x1Twips = xTwips,
                           .y1Twips = yTwips,
                           .x2Twips = xTwips + widthTwips - kShortTwips,
                           .y2Twips = yTwips,
                           .colour = kGrey},
                   .left = {.x1Twips = xTwips,
                            .y1Twips = yTwips + kHeightTwips - kShortTwips,
                            .x2Twips = xTwips,
                            .y2Twips = yTwips,
                            .colour = kGrey}};
}

struct GradeMenu {
  std::string formName;  // "mainpc1", "menu2nen" …
  std::string caption;   // the topic, also the program's title
  int outerWidthTwips = 5550;
  int outerHeightTwips = 4470;
  int buttonWidthTwips = 4695;
  std::vector<MenuButton> buttons;  // in the order of their numbers
  std::vector<MenuLabel> labels;
  std::vector<MenuLine> lines;
  std::vector<MenuRect> rects;
  bool minimiseBox = false;
};

struct DrillProgram {
  std::string name;  // the program file, e.g. "addbasic"
  GradeMenu menu;
  std::vector<WorksheetWindow> windows;
  // The file-name box and the file steps name the problem file by its full path.
  bool fullPathInFileBox = false;
};

// The tables of the program this executable is built from: each program defines
// makeDrillProgram(), and thisDrillProgram() makes them once.
DrillProgram makeDrillProgram();
const DrillProgram& thisDrillProgram();

}  // namespace drill
