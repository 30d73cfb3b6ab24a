#pragma once
// The editor of one kind of centre-column text (school name or title) on the main window's
// centre page: one-character cells in a frame, the open, save, close, "<" and ">" buttons and
// the record label, moving text between the cells and the kind's record file.

#include <QObject>
#include <QString>
#include <filesystem>
#include <vector>

#include "manuscript/core/record_book.h"
#include "manuscript/windows/form_places.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace manuscript {

class RecordCell;

inline constexpr const char* kBlankCell = "　";  // a full-width blank
inline constexpr const char* kCellToolTip = "１字ずつ入力して下さい。";

struct RecordEditorForm {
  const RecordKind* kind;
  const char* frameName;
  const char* frameCaption;
  int firstCellNumber;  // the cells are Text<n>moji from this number on, top to bottom
  const char* openName;
  const char* saveName;
  const char* closeName;
  const char* previousName;
  const char* nextName;
  const char* labelName;
  const char* fileWord;  // what the file holds, in the buttons' tool tips
  int leftTwips;         // the left edge of the editor's band on the page
};

// The school names ("下段", under the title) and the titles ("中段").
extern const RecordEditorForm kSchoolNameEditor;
extern const RecordEditorForm kTitleEditor;

class RecordEditor : public QObject {
  Q_OBJECT

 public:
  // Builds the editor's controls on `page`; the record file lies in `folder`.
  RecordEditor(const RecordEditorForm& form, QWidget* page, const std::filesystem::path& folder);

  // Blanks and locks the cells and the editing controls; the open and close buttons are
  // enabled or disabled as given. The records, their count and the label's text stay.
  void lock(bool openAndCloseEnabled);

  // The cells' texts, top to bottom.
  Record cells() const;

  void open();
  void save();
  void previous();
  void next();
  void close();

 private:
  void setEditingEnabled(bool on);
  void apply(const RecordBook::Outcome& outcome);

  RecordBook book_;
  QGroupBox* frame_;
  std::vector<RecordCell*> cells_;
  QPushButton* open_;
  QPushButton* save_;
  QPushButton* close_;
  QPushButton* previous_;
  QPushButton* next_;
  QLabel* label_;
};

}  // namespace manuscript
