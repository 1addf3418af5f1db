/*
 * Shows a model label in a word-wrapped, plain-text QLabel and maps the model's alignment to Qt's.
 * sync reads the caption only on a Text change and the colours only on a Colors change, while
 * frame and alignment are compared and set on every call.
 */
#include "qtui/adapters/label_adapter.h"

#include <QLabel>

#include "qtui/adapters/alignment.h"
#include "qtui/text_convert.h"

namespace qtui {

// Right and Center map to their own flags, and Left breaks out to the shared AlignLeft return.
Qt::Alignment qt_alignment(forms::Alignment a) {
  switch (a) {
    case forms::Alignment::Right:
      return Qt::AlignRight;
    case forms::Alignment::Center:
      return Qt::AlignHCenter;
    case forms::Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

LabelAdapter::LabelAdapter(forms::Label& label, FormWindow& window)
    : ControlAdapter(label, window), label_(label), view_(new QLabel) {
  // Plain text keeps a caption that looks like markup from being read as rich text.
  view_->setTextFormat(Qt::PlainText);
  view_->setWordWrap(true);
  click_on_release = true;
  init(view_);
}

void LabelAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Text)) view_->setText(to_qt_lines(label_.caption()));
  if (changed(what, forms::Change::Colors)) apply_colors(view_, label_.transparent ? Paint::TransparentFace : Paint::Face);
  // Border and alignment are plain settings of the label: taken on every change.
  const int frame = label_.border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame;
  if (view_->frameStyle() != frame) view_->setFrameStyle(frame);
  // AlignTop keeps wrapped lines starting at the label's top rather than centred vertically.
  const Qt::Alignment align = qt_alignment(label_.alignment) | Qt::AlignTop;
  if (view_->alignment() != align) view_->setAlignment(align);
}

}  // namespace qtui
