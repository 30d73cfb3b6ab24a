#pragma once
// Window helpers: fixed dialogs, centring, message boxes with the program's title.

#include <QString>
#include <QWidget>
#include <functional>

namespace plat::ui {

// Makes `window` a fixed-size window of the given outer size in twips (its client area is
// that size less the classic frame), with a close box and no minimise or maximise box.
void makeFixedWindow(QWidget* window, int outerWidthTwips, int outerHeightTwips, bool minimiseBox = false);

// The room a window keeps between its controls and its right and bottom edges.
inline constexpr int kControlMarginTwips = 60;

// Grows a fixed window whose client area would cut one of its controls (a window designed
// for a frame of another size), so that every control stands inside it with
// kControlMarginTwips to spare on the right and at the bottom; a window that holds its
// controls so keeps its size. Call it once the controls stand at their places.
void growToHoldControls(QWidget* window);

// The outer size in twips that makeFixedWindow gave the window, with what growToHoldControls
// added to it.
QSize outerSizeTwips(const QWidget* window);

// left = (screen width − window width) / 2, top likewise, in whole twips.
QPoint centredTopLeftTwips(QSize screenTwips, QSize windowTwips);
void centreOnScreen(QWidget* window);
QSize screenSizeTwips();

// The program's title, shown in the title bar of its message boxes.
void setProgramTitle(const QString& title);
QString programTitle();

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };
// The icon beside a message's text: none, or the question mark of a question.
enum class MessageIcon { None, Question };

struct MessageRequest {
  QString text;
  QString title;
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
};

// Shows a message box with the given icon (none unless asked) and the program's title;
// returns the answer.
MessageAnswer showMessage(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          QWidget* parent = nullptr, MessageIcon icon = MessageIcon::None);

// Tests replace the message box (record the text, give the answer); empty restores it.
void setMessageHook(std::function<MessageAnswer(const MessageRequest&)> hook);

// Shows `text` in a small window for `milliseconds`, then closes it and calls `done`.
void showTimedNotice(const QString& text, int milliseconds, std::function<void()> done = {},
                     QWidget* parent = nullptr);

// Empties the clipboard and puts plain text on it.
void setClipboardText(const QString& text);
QString clipboardText();

}  // namespace plat::ui
