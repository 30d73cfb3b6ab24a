#pragma once
// Checks of a program's grade menu window against what its test knows: the window, each
// button's place, number and colour tag, and the captions as the program's table gives them.

#include <QSize>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drills/framework/windows/drill_program.h"

namespace drill::checks {

// The menu window's name, caption and, where given, outer size in twips.
void expectMenuWindow(const DrillProgram& program, const std::string& formName, const std::string& caption,
                      std::optional<QSize> outerTwips = std::nullopt);

// Where a menu button stands, in twips (every button is 375 high).
struct ButtonPlace {
  std::string button;
  int xTwips = 0;
  int yTwips = 0;
  int widthTwips = 0;
  std::optional<plat::Rgb> tag = std::nullopt;  // where a menu's tags differ: this button's
};
// The places of the table's buttons, each `width` wide.
std::vector<ButtonPlace> placesInTable(const DrillProgram& program, int widthTwips);

// The buttons in table order: each at its place, its caption beginning "(n)" and `numberEnd`,
// and its tag label ("Label1") of colour `tag` (or of the place's own).
void expectMenuButtons(const DrillProgram& program, plat::Rgb tag, const std::vector<ButtonPlace>& places,
                       const std::string& numberEnd = "");

// The menu window shows the program's menu table: its name, caption and button captions.
void expectMenuShowsItsTable(const DrillProgram& program);

// Every button of the menu, drawn offscreen, draws its caption whole or without some of its
// trailing blanks (never a word less), its text stays the caption, and the start "(n)" of
// what it draws stands inside the button.
void expectMenuDrawsEveryCaptionsNumber(const DrillProgram& program);

// The caption of each button, in table order, and of the window it opens.
struct ButtonCaptions {
  std::string button, window;
};
void expectCaptions(const DrillProgram& program, const std::vector<ButtonCaptions>& captions);

// Each menu caption ends in the given number of `blank`s after its last visible character,
// and every button carries the tag colour.
void expectCaptionEndings(const DrillProgram& program, const std::string& blank,
                          const std::map<std::string, size_t>& trailing, plat::Rgb tag);

// The menu shows the "　発展問題　" mark (Label2) with its border at this place.
void expectAdvancedProblemsLabel(const DrillProgram& program, int xTwips, int yTwips);

// A note of the menu: its blue label at its place, inside the sunken frame (noteFrame) at its
// place and width.
struct NoteBox {
  std::string label;
  std::string text;
  int labelXTwips = 0, labelYTwips = 0;
  int frameXTwips = 0, frameYTwips = 0, frameWidthTwips = 0;
};
void expectNoteBox(const DrillProgram& program, const NoteBox& note);

}  // namespace drill::checks
