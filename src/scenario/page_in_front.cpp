/*
 * Finds the nearest tab strip page that holds the control, brings any enclosing pages to the front
 * first by recursion, then calls turn only when another page is current.
 */
#include "scenario/page_in_front.h"

#include "forms/tab_strip.h"

namespace scenario {

void bring_page_to_front(forms::Control& control, const std::function<void(forms::TabStrip& tabs, int page)>& turn) {
  for (forms::Control* c = &control; c && c->container(); c = c->container()) {
    if (c->container()->kind() != forms::ControlKind::TabStrip || c->tab_page() < 0) continue;
    auto& tabs = static_cast<forms::TabStrip&>(*c->container());
    // Outer strips turn first, so the strip itself is in front before its page is turned.
    bring_page_to_front(tabs, turn);
    if (tabs.current_tab() != c->tab_page()) turn(tabs, c->tab_page());
    return;
  }
}

}  // namespace scenario
