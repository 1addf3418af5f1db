#pragma once
// A person reaches a control on a tab page that is not in front only after
// bringing that page to the front by its tab; both fronts act so.
#include <functional>

namespace forms {
class Control;
class TabStrip;
}  // namespace forms

namespace scenario {

/// Brings the page that holds the control to the front, when it is on one
/// that is not: first the page that holds the tab strip itself, then the
/// control's own. `turn` brings page `page` of `tabs` to the front.
void bring_page_to_front(forms::Control& control, const std::function<void(forms::TabStrip& tabs, int page)>& turn);

}  // namespace scenario
