#include "manuscript/windows/record_cell.h"

#include <QValidator>
#include <limits>

namespace manuscript {

// The keyboard's limit: an edit is taken when it leaves at most one character, or fewer
// characters than the cell held before it (taking away from a long field). Characters are
// counted as the user sees them, so that a character outside the basic plane counts once.
class RecordCell::TypingLimit : public QValidator {
 public:
  explicit TypingLimit(QObject* parent) : QValidator(parent) {}

  State validate(QString& input, int&) const override {
    if (settingField_ || input == held_) return Acceptable;
    const qsizetype length = characters(input);
    return length <= 1 || length < characters(held_) ? Acceptable : Invalid;
  }

  void held(const QString& text) { held_ = text; }
  // While the program sets a field, any length is taken.
  void settingField(bool on) { settingField_ = on; }

 private:
  static qsizetype characters(const QString& text) { return text.toUcs4().size(); }

  QString held_;
  bool settingField_ = false;
};

RecordCell::RecordCell(QWidget* parent) : QLineEdit(parent), limit_(new TypingLimit(this)) {
  // The line edit's own limit would cut a field set by the program as well.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(limit_);
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { limit_->held(text); });
}

void RecordCell::showField(const QString& field) {
  limit_->settingField(true);
  setText(field);
  limit_->settingField(false);
}

}  // namespace manuscript
