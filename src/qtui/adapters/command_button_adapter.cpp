/*
 * Shows a model command button as a CaptionButton whose clicked signal becomes UserInput::click.
 * sync only updates the caption.
 */
#include "qtui/adapters/command_button_adapter.h"

#include "qtui/adapters/caption_button.h"
#include "qtui/text_convert.h"

namespace qtui {

CommandButtonAdapter::CommandButtonAdapter(forms::CommandButton& button, FormWindow& window)
    : ControlAdapter(button, window), button_(button), view_(new CaptionButton) {
  // With auto-default off, gaining the focus does not make the button the dialog's default.
  view_->setAutoDefault(false);
  init(view_);
  QObject::connect(view_, &QPushButton::clicked, this, [this] {
    if (!detached()) input().click(button_);
  });
}

void CommandButtonAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Text)) view_->setText(to_qt_lines(button_.caption()));
}

}  // namespace qtui
