#pragma once
#include "forms/tab_strip.h"
#include "qtui/adapters/control_adapter.h"

class QTabBar;

namespace qtui {

class TabPanel;

/// The tabbed panel: a tab bar over a raised page. The controls of every page
/// are children of the panel at their model places; those of hidden pages
/// stand far to the left, where the model parks them.
class TabStripAdapter : public ControlAdapter {
 public:
  TabStripAdapter(forms::TabStrip& tabs, FormWindow& window);
  QTabBar* tab_bar() const;

 protected:
  void sync(forms::Change what) override;
  bool handles_key(const QKeyEvent& event, int code) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void turn_page(int index);

  forms::TabStrip& tabs_;
  TabPanel* view_;
};

}  // namespace qtui
