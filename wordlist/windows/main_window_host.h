#pragma once
// The main window of a word-list printer, which the editor's return button closes and
// brings back in its initial state after a short wait notice (`matsu`). The window's
// controls live in a content widget that the host makes anew for each showing.

#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;

namespace wordlist {

inline constexpr const char* kWaitNoticeText = "しばらくお待ち下さい...";

// The wait notice: a small borderless window, not in the task bar, with the centred text
// "しばらくお待ち下さい..." and its timer `Timer1`.
class WaitNotice : public QWidget {
  Q_OBJECT

 public:
  explicit WaitNotice(int milliseconds, QWidget* parent = nullptr);
  QTimer* timer() const { return timer_; }

 private:
  QTimer* timer_;
};

struct MainWindowSpec {
  const char* objectName;  // "kkwomain"
  int outerWidthTwips = 0;
  int outerHeightTwips = 0;
  bool minimiseBox = false;
};

class MainWindowHost : public QWidget {
  Q_OBJECT

 public:
  // Makes the window's controls; called for the first showing and for each reload.
  using ContentFactory = std::function<QWidget*(MainWindowHost& host)>;

  MainWindowHost(const MainWindowSpec& windowSpec, ContentFactory makeContent);

  QWidget* content() const { return content_; }

  // The editor's return: the window closes, the wait notice shows, and when its
  // `noticeMilliseconds` are up the window comes back, made anew and centred, and the notice
  // closes.
  void reloadAfterNotice(int noticeMilliseconds);
  // The notice while it is shown (null otherwise).
  WaitNotice* notice() const { return notice_; }

 signals:
  void reloaded();

 private:
  void makeContent();

  MainWindowSpec windowSpec_;
  ContentFactory makeContent_;
  QWidget* content_ = nullptr;
  WaitNotice* notice_ = nullptr;
};

}  // namespace wordlist
