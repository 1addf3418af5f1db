#include "forms/tab_strip.h"

#include "forms/form.h"

namespace forms {

TabStrip::TabStrip(Form& form, std::string name, std::vector<std::string> captions)
    : Control(form, std::move(name)), captions_(std::move(captions)) {}

void TabStrip::set_current_tab(int tab) {
  if (tab < 0 || tab >= tab_count()) return;
  const int previous = current_;
  current_ = tab;
  park_pages();
  notify(Change::Value);
  if (on_tab_click) on_tab_click(previous);
}

// Controls of hidden pages move 75000 twips left; those of the page in front
// come back. Controls inside a frame on a page move with the frame.
void TabStrip::park_pages() {
  for (Control* c : form().controls()) {
    if (c->container() != this || c->tab_page() < 0) continue;
    const bool shown = c->tab_page() == current_;
    const bool parked = c->left() < 0;
    if (shown && parked) c->move(c->left() + kParkOffset, c->top());
    if (!shown && !parked) c->move(c->left() - kParkOffset, c->top());
  }
}

}  // namespace forms
