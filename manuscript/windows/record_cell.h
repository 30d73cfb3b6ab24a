#pragma once
// A cell of a record editor: it shows a field whole, however long the file's field is, and
// takes one character from the keyboard. Typing never makes a cell hold more than one character
// (or more than it held, when the file gave it more); deleting is always possible.

#include <QLineEdit>
#include <QString>

namespace manuscript {

class RecordCell : public QLineEdit {
  Q_OBJECT

 public:
  explicit RecordCell(QWidget* parent = nullptr);

  // Shows a field as it stands (not cut to one character).
  void showField(const QString& field);

 private:
  class TypingLimit;
  TypingLimit* limit_;
};

}  // namespace manuscript
