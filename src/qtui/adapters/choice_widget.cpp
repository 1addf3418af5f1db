#include "qtui/adapters/choice_widget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

#include "qtui/adapters/focus_frame.h"

namespace qtui {

ChoiceWidget::ChoiceWidget(bool radio) {
  setFocusPolicy(Qt::StrongFocus);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 0, 1, 0);
  layout->setSpacing(4);
  if (radio) {
    auto* r = new QRadioButton;
    r->setAutoExclusive(false);
    indicator_ = r;
  } else {
    indicator_ = new QCheckBox;
  }
  indicator_->setFocusPolicy(Qt::NoFocus);
  indicator_->setAttribute(Qt::WA_TransparentForMouseEvents);
  indicator_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  caption_ = new QLabel;
  caption_->setWordWrap(true);
  caption_->setTextFormat(Qt::PlainText);
  caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  layout->addWidget(indicator_, 0, Qt::AlignVCenter);
  layout->addWidget(caption_, 1);
}

void ChoiceWidget::set_text(const QString& text) {
  if (caption_->text() != text) caption_->setText(text);
}

void ChoiceWidget::set_checked(bool checked) {
  if (indicator_->isChecked() != checked) indicator_->setChecked(checked);
}

bool ChoiceWidget::checked() const { return indicator_->isChecked(); }

QRect ChoiceWidget::text_rect() const {
  const QRect room = caption_->contentsRect();
  const int flags = static_cast<int>(caption_->alignment()) | Qt::TextWordWrap;
  const QRect text = caption_->fontMetrics().boundingRect(room, flags, caption_->text());
  return text.intersected(room).translated(caption_->pos());
}

// The focus frame hugs the caption's text, as on the desktop: the caption's
// box may run on under the control beside it (the data-files screen's
// "Open" button stands on its first option's box), its text does not. A
// choice without a caption shows the frame round itself, one whose caption
// is a picture lets the picture show it.
void ChoiceWidget::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!hasFocus() || picture_caption_) return;
  QPainter painter(this);
  const QRect text = text_rect();
  const QRect frame = text.isEmpty() ? rect() : text.adjusted(-2, -1, 2, 1).intersected(rect());
  draw_focus_frame(painter, *this, frame);
}

void ChoiceWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  show_focus_change();
}

void ChoiceWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  show_focus_change();
}

void ChoiceWidget::show_focus_change() {
  if (picture_caption_ && parentWidget()) parentWidget()->update();
  update();
}

bool picture_caption_has_focus(const QWidget& picture) {
  for (const ChoiceWidget* choice : picture.findChildren<ChoiceWidget*>(Qt::FindDirectChildrenOnly))
    if (choice->picture_caption() && choice->hasFocus()) return true;
  return false;
}

}  // namespace qtui
