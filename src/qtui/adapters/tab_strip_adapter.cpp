/*
 * Shows a model tab strip as a TabPanel: a focusable widget with a TabBar across its top over a
 * raised page. A tab click, or Left or Right while the panel has the focus, goes through
 * turn_page, which sets the model's current tab and then resyncs. sync rebuilds the tabs only when
 * their count or captions differ, and keeps the bar's front tab equal to the model's.
 */
#include "qtui/adapters/tab_strip_adapter.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTabBar>
#include <qdrawutil.h>

#include "forms/application.h"
#include "qtui/adapters/focus_frame.h"
#include "qtui/adapters/handled_widget.h"
#include "qtui/text_convert.h"

namespace qtui {

// The tabs take no focus of their own: the strip has it, and its front tab shows it.
class TabBar : public Handled<QTabBar> {
 public:
  using Handled<QTabBar>::Handled;

 protected:
  void paintEvent(QPaintEvent* event) override {
    Handled<QTabBar>::paintEvent(event);
    // The frame is drawn only while the panel holds the focus and some tab is current; with no
    // tabs, currentIndex is -1.
    if (!parentWidget() || !parentWidget()->hasFocus() || currentIndex() < 0) return;
    QPainter painter(this);
    draw_focus_frame(painter, *this, tabRect(currentIndex()).adjusted(3, 3, -3, -2));
  }
};

class TabPanel : public QWidget {
 public:
  explicit TabPanel(ControlAdapter& adapter) : bar(new TabBar(adapter, this)) {
    bar->setExpanding(true);
    bar->setDrawBase(false);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setUsesScrollButtons(false);
    setFocusPolicy(Qt::StrongFocus);
  }
  QTabBar* bar;

 protected:
  void resizeEvent(QResizeEvent*) override { bar->setGeometry(0, 0, width(), bar->sizeHint().height()); }
  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    // The focus stays on the panel, so the bar must be repainted to show or drop the frame on its
    // front tab.
    bar->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    bar->update();
  }
  // The page is a raised panel in the strip's own colour.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The page starts one pixel above the bar's bottom, so its raised edge meets the tabs.
    const QRect page = rect().adjusted(0, bar->height() - 1, 0, 0);
    qDrawWinPanel(&painter, page, palette(), false, &palette().brush(QPalette::Window));
  }
};

TabStripAdapter::TabStripAdapter(forms::TabStrip& tabs, FormWindow& window)
    : ControlAdapter(tabs, window), tabs_(tabs), view_(new TabPanel(*this)) {
  init(view_);
  QObject::connect(view_->bar, &QTabBar::tabBarClicked, this, [this](int index) {
    // A click on empty bar space (index -1) or on the tab already in front changes nothing.
    if (detached() || index < 0 || index == tabs_.current_tab()) return;
    turn_page(index);
  });
}

// A click on a tab, as the user makes it: the page comes to the front and Click runs.
void TabStripAdapter::turn_page(int index) {
  if (detached() || !tabs_.enabled() || !tabs_.visible_on_form()) return;
  {
    // The guard spans only the setting of the tab; sync_all runs after it ends, and only if the
    // adapter is still attached.
    forms::Application::Dispatch guard(app());
    tabs_.set_current_tab(index);
  }
  if (!detached()) sync_all();
}

QTabBar* TabStripAdapter::tab_bar() const { return view_->bar; }

void TabStripAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) apply_colors(view_, Paint::Face);
  QTabBar* bar = view_->bar;
  const QSignalBlocker block(bar);
  bool same = bar->count() == tabs_.tab_count();
  // For example, captions A,B in the bar and A,C in the model stop the loop at index 1, and every
  // tab is rebuilt.
  for (int i = 0; same && i < bar->count(); ++i) same = bar->tabText(i) == to_qt(tabs_.caption(i));
  if (!same) {
    while (bar->count() > 0) bar->removeTab(0);
    for (int i = 0; i < tabs_.tab_count(); ++i) bar->addTab(to_qt(tabs_.caption(i)));
    bar->setGeometry(0, 0, view_->width(), bar->sizeHint().height());
  }
  bar->setFont(view_->font());
  if (bar->currentIndex() != tabs_.current_tab()) bar->setCurrentIndex(tabs_.current_tab());
}

// Left and right turn the pages while the panel has the focus.
bool TabStripAdapter::handles_key(const QKeyEvent& event, int code) const {
  // Left and Right go to eventFilter to turn the page; every other key with a non-negative code is
  // handled by the adapter.
  return event.key() != Qt::Key_Left && event.key() != Qt::Key_Right && code >= 0;
}

bool TabStripAdapter::eventFilter(QObject* watched, QEvent* event) {
  if (!detached() && watched == view_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      const int next = tabs_.current_tab() + (key == Qt::Key_Left ? -1 : 1);
      // At the first or last tab the key turns nothing, but it is still consumed and goes no
      // further.
      if (next >= 0 && next < tabs_.tab_count()) turn_page(next);
      return true;
    }
  }
  return ControlAdapter::eventFilter(watched, event);
}

}  // namespace qtui
