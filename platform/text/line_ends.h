#pragma once
// Line ends between the files and the text boxes: the files end their lines with CR LF, a
// text box holds LF alone.

#include <QString>
#include <string>

namespace plat {

// File text (UTF-8, CR LF) as a text box shows it (LF).
inline QString textBoxText(const std::string& fileText) {
  QString s = QString::fromStdString(fileText);
  s.replace("\r\n", "\n");
  return s;
}

// A text box's text (LF, or CR LF where it was pasted) as the files write it (CR LF).
inline std::string fileText(const QString& textBoxText) {
  QString s = textBoxText;
  s.replace("\r\n", "\n");
  s.replace("\n", "\r\n");
  return s.toStdString();
}

}  // namespace plat
