#pragma once
// The notice "コピーしました" that the copy button shows for a second over the main window:
// no border, no task-bar entry, a green frame.

#include <QWidget>

namespace hundred {

inline constexpr const char* kCopiedNotice = "コピーしました";
inline constexpr int kCopiedNoticeMilliseconds = 1000;

class CopyNotice : public QWidget {
  Q_OBJECT

 public:
  // Shows itself centred on `owner` (without waiting) and closes and deletes itself when its
  // timer runs out.
  explicit CopyNotice(QWidget* owner);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace hundred
