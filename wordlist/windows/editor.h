#pragma once
// The word-list editor `hensyuu`: its own browser, the list being edited, its name, and
// shuffle, save, delete and return. Saving and deleting show the editor anew; the return
// button (and Escape) ends editing and has the main window made anew; the close box only
// closes the editor.

#include <QDialog>
#include <QString>

#include "platform/ui/twips.h"
#include "wordlist/core/word_list_files.h"
#include "wordlist/windows/controls.h"

class QLineEdit;
class QPushButton;

namespace wordlist {

class BandedTextBox;
class WordListBrowser;

// How the editor shows its two parts, the browser and the name with its buttons: a caption in
// brackets over each, or a frame with the caption around each.
enum class EditorSections { BracketedLabels, Frames };

// Where the editor's controls stand, in twips of its client area: each printer lays them out
// for its own window's size and buttons.
struct EditorLayout {
  EditorSections sections = EditorSections::BracketedLabels;
  plat::ui::PlaceTwips readSection;  // the caption over the browser, or the frame around it
  plat::ui::PlaceTwips browser;
  plat::ui::PlaceTwips text;         // the list being edited, on its bands
  plat::ui::PlaceTwips editSection;  // the caption over the name and the buttons, or the frame around them
  plat::ui::PlaceTwips nameLabel;
  plat::ui::PlaceTwips name;
  plat::ui::PlaceTwips nameNote;
  plat::ui::PlaceTwips shuffleButton;
  plat::ui::PlaceTwips saveButton;
  plat::ui::PlaceTwips deleteButton;
  plat::ui::PlaceTwips returnButton;
};

// What the editors of the word-list printers differ in. The working copy that its open and
// shuffle write is the main window's in the kanji and easy-print printers and one of its own
// in the English-word printer.
struct EditorSettings {
  const char* caption;
  int outerWidthTwips;
  int outerHeightTwips;
  EditorLayout layout;
  WorkingFileNames files;
  const char* shuffleToolTip;
  const char* saveToolTip;
  const char* deleteToolTip;
  // Every editor's, without the main windows' final "。".
  const char* shuffleFailedMessage = "並べ替えるデータが読み込まれていません";
  // The look of the shuffle, save and delete buttons; the return button is a push button.
  ButtonLook buttonLook = ButtonLook::Plain;
};

// How an editor showing ended.
enum class EditorExit { Closed, ShowAgain, ReturnToMain };

class WordListEditor : public QDialog {
  Q_OBJECT

 public:
  explicit WordListEditor(const EditorSettings& settings, QWidget* parent = nullptr);

  EditorExit exitKind() const { return exit_; }
  WordListBrowser* browser() const { return browser_; }

  void openChosenFile(const QString& name);
  void shuffle();
  void save();
  void remove();
  void returnToMain();

 private:
  const EditorSettings& settings_;
  WordListBrowser* browser_;
  BandedTextBox* text_;
  QLineEdit* name_;
  EditorExit exit_ = EditorExit::Closed;
};

// Shows the editor modally, again after each save or delete, until it is closed or returns
// to the main window; says which.
EditorExit runEditor(const EditorSettings& settings, QWidget* parent);

}  // namespace wordlist
