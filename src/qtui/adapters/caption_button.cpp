#include "qtui/adapters/caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace qtui {

QRect CaptionButton::caption_rect() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

// The bevel and the focus frame are the style's; the caption is laid out here,
// since the style sets a button's text on one line only.
void CaptionButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  if (isDown() || isChecked()) {
    room.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  painter.drawItemText(room, kCaptionFlags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace qtui
