/*
 * Builds and asks the question put before a text is written: the characters CP932 cannot hold are
 * named, the user answers Yes or No, and a text without such characters passes with no question.
 */
#include "platform/ui/unencodable_question.h"

#include "platform/text/cp932.h"
#include "platform/ui/windows.h"

namespace plat::ui {

std::string unencodableQuestion(const std::vector<std::string>& characters) {
  std::string named;
  // With 23 characters the first 20 are named in brackets and the remaining 3 are only counted
  // after them.
  for (std::size_t i = 0; i < characters.size() && i < kNamedCharacters; ++i) named += "「" + characters[i] + "」";
  if (characters.size() > kNamedCharacters)
    named += "ほか" + std::to_string(characters.size() - kNamedCharacters) + "文字";
  return "次の文字は、ファイルの文字コード（シフトJIS）にないため、そのままでは保存できません：" + named +
         "\n保存すると、これらの文字は「?」になります。保存しますか？";
}

bool keepUnencodable(const std::vector<std::string>& characters, QWidget* parent) {
  return showMessage(QString::fromStdString(unencodableQuestion(characters)), MessageButtons::YesNo, parent,
                     MessageIcon::Question) == MessageAnswer::Yes;
}

bool mayWriteAsCp932(std::string_view utf8, QWidget* parent) {
  const std::vector<std::string> characters = unencodableCharacters(utf8);
  return characters.empty() || keepUnencodable(characters, parent);
}

}  // namespace plat::ui
