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

// The focus shows as a dotted frame round the caption.
void ChoiceWidget::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  draw_focus_frame(painter, *this, caption_->geometry().adjusted(-1, 0, 1, 0));
}

}  // namespace qtui
