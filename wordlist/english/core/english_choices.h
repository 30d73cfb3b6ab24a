#pragma once
// The English-word printer's choices on its main window: which sheet, where the answers go,
// and the label of the name cell.

namespace english {

enum class EnglishSheetType {
  Sheet1,  // "用紙１/実線・点線(&1)": two columns with four-line rulings
  Sheet2,  // "用紙２/実線(&2)": one column with a solid line per word
};

enum class EnglishAnswerMode {
  None,           // "印刷しない(&N)"
  Bottom,         // "下部に印刷する(&S)": at the foot of sheet 1
  Right,          // "右側に印刷する(&M)": at the right of sheet 2
  AnswerPage,     // "印刷する(&Y)": a page of their own
  PracticePrint,  // "練習ﾌﾟﾘﾝﾄとして(&B)": a page to copy them on
};

enum class EnglishNameLabel {
  Name,   // "Name/英単語用(&E)"
  Namae,  // "Namae/ﾛｰﾏ字用(&R)"
};

// What the name cell of a sheet says.
inline const char* nameLabelText(EnglishNameLabel label) { return label == EnglishNameLabel::Name ? "Name" : "Namae"; }

}  // namespace english
