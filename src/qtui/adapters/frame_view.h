#pragma once
// The desktop's frame: an etched rectangle whose top line runs through the
// middle of the caption. Unlike a styled group box it paints no shade of its
// own inside, so the controls on it show the same face colour as the frame.
#include <QString>
#include <QWidget>

namespace qtui {

class FrameView : public QWidget {
 public:
  FrameView() = default;
  void set_caption(const QString& caption);
  const QString& caption() const { return caption_; }
  void set_border(bool border);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  bool border_ = true;
};

}  // namespace qtui
