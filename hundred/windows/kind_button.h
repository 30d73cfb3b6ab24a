#pragma once
// A generator button: its caption centred between the kind marker on its left end and the
// coloured strip on its right end, in a smaller size only where it would not fit there.

#include <QPushButton>

namespace hundred {

class KindButton : public QPushButton {
  Q_OBJECT

 public:
  // `leftPixels` and `rightPixels`: the ends of the button that the marker and the strip cover.
  KindButton(const QString& caption, int leftPixels, int rightPixels, QWidget* parent);

  // The font the caption is drawn in.
  QFont captionFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect captionArea() const { return rect().adjusted(left_, 0, -right_, 0); }
  int left_;
  int right_;
};

}  // namespace hundred
