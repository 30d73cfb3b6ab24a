#pragma once
// The suite's font dialog: every face of the system, each Japanese face also in its vertical
// form (its name with "@" before it, which the printing surface writes vertically), the style,
// the size, strikethrough and underline, the text colour from the 16 colours, and a sample
// drawn as the printer draws it. All its texts are Japanese.

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/print/chosen_font.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace plat::ui {

class PagePreview;

// `families` in their order, each followed by its vertical form when `writesJapanese` says so.
QStringList facesWithVerticalForms(const QStringList& families, const std::function<bool(const QString&)>& writesJapanese);

// The faces of this system as the dialog lists them.
QStringList systemFontFaces();

// The colours of the dialog's colour list: the 16-colour palette by number, with their names.
struct NamedColour {
  int paletteIndex;
  const char* name;
};
const std::vector<NamedColour>& fontDialogColours();

class FontDialog : public QDialog {
  Q_OBJECT

 public:
  // Starts from `initial`: its face found by its own name or by the system face it prints in
  // (keeping the "@" of a vertical name), else the first face; its size and styles; black.
  explicit FontDialog(const FontSpec& initial, QWidget* parent = nullptr);

  // What the controls hold: the listed face's name exactly as listed.
  ChosenFont choice() const;

 private:
  void selectInitialFace(const std::string& name);
  void updateSample();

  QListWidget* faces_;
  QListWidget* styles_;
  QLineEdit* size_;
  QListWidget* sizes_;
  QCheckBox* strikethrough_;
  QCheckBox* underline_;
  QComboBox* colours_;
  PagePreview* sample_;
  QPushButton* ok_;
};

}  // namespace plat::ui
