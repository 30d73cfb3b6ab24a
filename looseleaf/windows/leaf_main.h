#pragma once
// The start-up window of the loose-leaf generator: paper kind, size, rule style, width and
// spacing, name field, binding side, colour and logo text; it prints the sheet, shows it in the
// preview window of its size, opens the fixed manuscript dialog, and keeps the logo text in
// "logo.txt".

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "looseleaf/core/leaf_settings.h"
#include "looseleaf/core/sheet_font.h"
#include "platform/files/file_result.h"
#include "platform/print/print_job.h"
#include "platform/ui/option_group.h"
#include "platform/ui/process.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QScrollBar;

namespace plat::ui {
class SingleInstanceLock;
}

namespace looseleaf {

inline constexpr const char* kMainCaption = "ルーズリーフ自動作成  Linolet";
inline constexpr const char* kAlreadyRunning = plat::ui::kAlreadyRunning;
inline constexpr const char* kLogoSaveFailedMessage =
    "ロゴの文字を保存できませんでした。プログラムのフォルダーに書き込めるか確かめてください。";
// What a logo save that failed says: kLogoSaveFailedMessage where the program's folder may not
// be written, else the cause ("ロゴの文字を保存できませんでした（ディスクがいっぱいです）。").
std::string logoSaveFailedMessage(const plat::FileResult& why);

class LeafMain : public QWidget {
  Q_OBJECT

 public:
  // The load steps after the single-instance test: the paper list and the logo text.
  explicit LeafMain(QWidget* parent = nullptr);

  // The settings as the controls hold them now.
  LeafSettings settings() const;
  // The font dialog's last choice (none until the user confirmed it once).
  const std::optional<plat::ChosenFont>& chosenFont() const { return chosenFont_; }

  // Prints one sheet of the current settings through the printer dialog; a cancelled dialog
  // is silent, a failure is told.
  plat::PrintResult printSheet();
  void showPreview();
  void chooseFont();
  void saveLogo();
  void showFixedManuscript();

 private:
  void applyNameFieldKind(NameFieldKind kind);
  void applyRuleStyle(plat::LineStyle style);

  plat::ui::OptionGroup<SheetSize> size_;
  plat::ui::OptionGroup<plat::LineStyle> ruleStyle_;
  plat::ui::OptionGroup<NameFieldKind> nameField_;
  plat::ui::OptionGroup<NameLabelSet> labelSet_;
  plat::ui::OptionGroup<NameDirection> direction_;
  plat::ui::OptionGroup<Binding> binding_;
  plat::ui::OptionGroup<int> colour_;  // rows of ruleColourTable()
  QListWidget* papers_ = nullptr;
  QScrollBar* ruleWidth_ = nullptr;
  QLineEdit* pitchBox_ = nullptr;  // shows the pitch bar's value, which the sheet takes
  QCheckBox* wideBottomMargin_ = nullptr;
  QCheckBox* colourRulesOnly_ = nullptr;
  QLineEdit* logo_ = nullptr;
  std::optional<plat::ChosenFont> chosenFont_;
};

// Start-up: null, after the message, when another copy holds `lock`; otherwise the window.
std::unique_ptr<LeafMain> startLeafMain(const plat::ui::SingleInstanceLock& lock);

}  // namespace looseleaf
