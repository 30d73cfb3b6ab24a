#pragma once
// The text box of a word list ("Text2") with a coloured strip on its left that marks the
// lines of its three parts: light yellow beside the header lines, light green beside the
// questions, light pink beside the answers, optionally labelled 設問, 問題 and 解答.

#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

namespace wordlist {

enum class BandLabels { Shown, None };
enum class TextEditing { ReadOnly, Editable };

class BandedTextBox : public QWidget {
  Q_OBJECT

 public:
  BandedTextBox(BandLabels labels, TextEditing editing, QWidget* parent = nullptr);

  QPlainTextEdit* textBox() const { return text_; }
  // The text with CR LF line ends (the box keeps LF).
  std::string text() const;
  // Shows a text whose lines end with CR LF.
  void setText(const std::string& crlfText);

 private:
  QWidget* strip_;
  QPlainTextEdit* text_;
};


}  // namespace wordlist
