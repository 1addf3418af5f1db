#pragma once
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

/// The tabbed panel. Controls on hidden pages are parked 75000 twips to the
/// left, as the desktop's tab control does, and come back when their page shows.
class TabStrip : public Control {
 public:
  static constexpr int kParkOffset = 75000;
  TabStrip(Form& form, std::string name, std::vector<std::string> captions);
  ControlKind kind() const override { return ControlKind::TabStrip; }

  int tab_count() const { return static_cast<int>(captions_.size()); }
  const std::string& caption(int tab) const { return captions_.at(static_cast<std::size_t>(tab)); }
  int current_tab() const { return current_; }
  /// Brings a page to the front (parks the others' controls) and raises Click.
  void set_current_tab(int tab);

  std::function<void(int previous_tab)> on_tab_click;

 private:
  void park_pages();
  std::vector<std::string> captions_;
  int current_ = 0;
};

}  // namespace forms
