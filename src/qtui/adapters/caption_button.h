#pragma once
// The desktop's command button: its caption wraps onto further lines at word
// breaks when the button has the height for them, and a disabled button
// shows its caption greyed, as the platform's buttons do.
#include <QPushButton>

namespace qtui {

class CaptionButton : public QPushButton {
 public:
  CaptionButton() = default;
  /// Where the caption stands: the button's face inside its bevel.
  QRect caption_rect() const;
  /// The caption's flags: centred, wrapping at word breaks.
  static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace qtui
