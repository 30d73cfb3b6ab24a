#include "platform/ui/titled_message.h"

namespace plat::ui {
namespace {

// Puts the program's title back also when the message box throws.
class TitleFor {
 public:
  explicit TitleFor(const QString& title) : saved_(programTitle()) { setProgramTitle(title); }
  ~TitleFor() { setProgramTitle(saved_); }
  TitleFor(const TitleFor&) = delete;
  TitleFor& operator=(const TitleFor&) = delete;

 private:
  QString saved_;
};

}  // namespace

MessageAnswer showTitledMessage(const QString& text, const QString& title, MessageButtons buttons, QWidget* parent,
                                MessageIcon icon) {
  const TitleFor scoped(title);
  return showMessage(text, buttons, parent, icon);
}

}  // namespace plat::ui
