#pragma once
// What every word-list main window does with its word list: the browser, the banded text box
// of the list, opening a chosen file into the working copy, the shuffle and its failure
// message, the printer font, and the editor, whose return brings the window back after the
// wait notice. A printer gives the panel its files, texts and places; its own controls (sheet
// types, paper, answers, the print button) stand beside the panel's in the same window.

#include <QObject>
#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "wordlist/core/sheet_font.h"
#include "wordlist/core/word_list_files.h"
#include "wordlist/windows/banded_text.h"
#include "wordlist/windows/controls.h"
#include "wordlist/windows/editor.h"

class QLineEdit;

namespace wordlist {

class MainWindowHost;
class WordListBrowser;

// What the name box and a caption that shows the path hold while no list is loaded.
inline constexpr const char* kNoFileName = "*.DAT";

// The path of a file of `folder` as a caption shows it, with the name as the file list shows it.
QString shownPath(const std::filesystem::path& folder, const QString& name);

// The box ("Text1") that shows the name of the loaded file.
struct NameBoxRow {
  plat::ui::PlaceTwips place;
  const char* toolTip;
  Qt::Alignment alignment;
  plat::ui::WidgetColours colours;  // grey text, or a grey background
};

// The read-only text box ("Text2") of the loaded or shuffled list, on its coloured bands.
struct ListTextRow {
  plat::ui::PlaceTwips place;
  const char* toolTip;
  const char* face;  // as the program names it; mapped to a face of this system
  double sizePt;
  BandLabels bandLabels;
};

struct WordListPanelSettings {
  // The main window's working copy and shuffle temporary file.
  WorkingFileNames files;
  // The editor, with the working copy its own open and shuffle write.
  EditorSettings editor;
  const char* shuffleFailedMessage;
  // None: the loaded list's name is shown nowhere, and a failed shuffle resets nothing.
  // Else the box shows it, and a failed shuffle puts kNoFileName back into the box.
  std::optional<NameBoxRow> nameBox;
  // The window's caption shows the path of the loaded file, and kNoFileName after a failed
  // shuffle, as the name box does.
  bool captionShowsPath = false;
  int noticeMilliseconds;  // the wait notice between the editor's return and the new window
  std::vector<plat::ui::FrameRow> frames;  // made first, so that they lie under the controls
  plat::ui::PlaceTwips browser;
  ListTextRow listText;
  ButtonLook buttonLook = ButtonLook::Plain;
  plat::ui::PictureButtonRow shuffleButton;  // "Command2"
  plat::ui::PictureButtonRow fontButton;     // "Command4"
  plat::ui::PictureButtonRow editorButton;   // "Command3"
};

// Lives as long as the window's controls, which the host makes anew after the editor.
class WordListPanel : public QObject {
  Q_OBJECT

 public:
  // Makes the panel's controls in `controls`, the content of `host`.
  WordListPanel(const WordListPanelSettings& settings, MainWindowHost& host, QWidget* controls);

  WordListBrowser* browser() const { return browser_; }
  // What the font dialog of this window keeps; nothing chosen at start.
  const std::optional<plat::ChosenFont>& chosenFont() const { return font_; }
  // The working copy of the folder the browser shows, which printing reads.
  std::filesystem::path workingCopy() const;

  // A click on a file: its text into the box and the working copy. A file that cannot be
  // opened leaves the window as it was, after a message.
  void openChosenFile(const QString& name);
  void shuffle();
  void chooseFont();
  // The editor, modally; its return button has the host make the window anew after the notice.
  void showEditor();

 private:
  void showLoadedName(const QString& name);
  void showLoadedPath(const QString& path);

  WordListPanelSettings settings_;
  MainWindowHost& host_;
  WordListBrowser* browser_;
  BandedTextBox* listText_;
  QLineEdit* nameBox_ = nullptr;
  QString opened_;  // the file whose text the box shows
  std::optional<plat::ChosenFont> font_;
};

}  // namespace wordlist
