#pragma once
// The fixed manuscript dialog (kotei) of the loose-leaf generator: manuscript paper for
// vertical writing printed as one sheet over two B5 pages, either one of the three fixed
// sheets in solid or dotted rules, or a custom sheet of a chosen cell side, rule style and
// width. Every showing starts from the same values; the dialog closes once a sheet is printed.

#include <QDialog>
#include <optional>
#include <string>

#include "looseleaf/core/sheet_font.h"
#include "looseleaf/core/two_page_manuscript.h"
#include "platform/print/print_job.h"
#include "platform/ui/option_group.h"

class QGroupBox;
class QLineEdit;
class QScrollBar;

namespace looseleaf {

inline constexpr const char* kFixedManuscriptCaption = "定型原稿用紙";

// What the dialog takes of the main window: the font dialog's last choice and the logo text,
// the custom sheets' footer.
struct FixedManuscriptInputs {
  std::optional<plat::ChosenFont> chosenFont;
  std::string logoText;
};

enum class ManuscriptMode { Fixed, Custom };

class FixedManuscriptDialog : public QDialog {
 public:
  explicit FixedManuscriptDialog(FixedManuscriptInputs inputs, QWidget* owner = nullptr);

  // The sheet the print button prints with the controls as they are now.
  TwoPageManuscript chosenSheet() const;
  // Prints the chosen sheet through the printer dialog and closes once it is printed. A
  // cancelled printer dialog says nothing, a failure is told; either way the dialog stays
  // open with its settings.
  plat::PrintResult print();

 private:
  void showMode(ManuscriptMode mode);

  FixedManuscriptInputs inputs_;
  plat::ui::OptionGroup<ManuscriptMode> mode_;
  plat::ui::OptionGroup<FixedManuscriptChoice> fixedSheet_;
  plat::ui::OptionGroup<plat::LineStyle> customRules_;
  QGroupBox* cellSideFrame_ = nullptr;
  QScrollBar* ruleWidth_ = nullptr;
  QLineEdit* cellSideBox_ = nullptr;  // shows the side bar's value, which the sheet takes
};

// Shows the dialog modally over the main window until it is closed.
void showFixedManuscriptDialog(const FixedManuscriptInputs& inputs, QWidget* owner);

}  // namespace looseleaf
