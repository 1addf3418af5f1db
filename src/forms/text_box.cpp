/*
 * set_text drops the undo history, then stores the text through store_text, the step that edits
 * share.
 */
#include "forms/text_box.h"

#include "forms/application.h"

namespace forms {

void TextBox::set_text(std::string text) {
  forget_edits();
  store_text(std::move(text));
}

void TextBox::store_text(std::string text) {
  const bool changed = text != text_;
  text_ = std::move(text);
  // The caret goes to the end even when the text is unchanged; the revision, notice and on_change
  // follow only a real change.
  sel_start_ = static_cast<int>(text_.size());
  sel_length_ = 0;
  if (!changed) return;
  ++text_revision_;
  notify(Change::Text);
  if (on_change) on_change();
}

Desktop& TextBox::edit_desktop() const { return form().app().desktop(); }

}  // namespace forms
