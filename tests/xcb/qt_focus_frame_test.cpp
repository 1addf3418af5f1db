// Every control that takes the focus shows it, on the real X server: in every
// window, each tab stop is drawn differently with the focus than without it
// (a focus frame on buttons, check boxes, option buttons, lists and tab
// strips, the current cell of a grid, the frame and caret of a box), and Tab
// from the description box changes what the main window shows at every stop.
// What shows the focus is measured against the control: no part of it lies
// under another control; a list's border changes all round, two pixels wide;
// an option whose caption is a picture shows it round the whole picture; a
// check box's or option button's frame takes in all of its caption's text.
#include <QAbstractButton>
#include <QImage>
#include <set>
#include <sstream>

#include "every_window.h"
#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

// The pixels that differ between two pictures of the same widget.
struct Changes {
  int width = 0, height = 0;
  std::vector<bool> on;
  bool at(int x, int y) const { return on[static_cast<std::size_t>(y * width + x)]; }
  bool any() const { return std::find(on.begin(), on.end(), true) != on.end(); }
  QRect bounds() const {
    QRect box;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (at(x, y)) box |= QRect(x, y, 1, 1);
    return box;
  }
};

Changes changes(const QImage& a, const QImage& b) {
  Changes c{a.width(), a.height(), {}};
  c.on.resize(static_cast<std::size_t>(c.width * c.height));
  if (a.size() != b.size()) return c;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) c.on[static_cast<std::size_t>(y * c.width + x)] = a.pixel(x, y) != b.pixel(x, y);
  return c;
}

// How much of a widget's outline the changes run round: each place along the
// edge counts when some changed pixel stands within `band` pixels of the edge
// there (`thick`: two of them, a frame at least two pixels wide).
double outline_share(const Changes& c, int band, bool thick) {
  const int need = thick ? 2 : 1;
  int places = 0, covered = 0;
  auto count = [&](int x0, int y0, int dx, int dy) {
    int n = 0;
    for (int i = 0; i < band; ++i) {
      const int x = x0 + dx * i, y = y0 + dy * i;
      if (x >= 0 && y >= 0 && x < c.width && y < c.height && c.at(x, y)) ++n;
    }
    ++places;
    if (n >= need) ++covered;
  };
  for (int x = 0; x < c.width; ++x) {
    count(x, 0, 0, 1);
    count(x, c.height - 1, 0, -1);
  }
  for (int y = band; y < c.height - band; ++y) {
    count(0, y, 1, 0);
    count(c.width - 1, y, -1, 0);
  }
  return places ? static_cast<double>(covered) / places : 0;
}

// The pixels of a picture of a widget that are not its background, right of `from_x`.
QRect ink_bounds(const QImage& image, QColor background, int from_x) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = std::max(from_x, 0); x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      const int distance = std::abs(p.red() - background.red()) + std::abs(p.green() - background.green()) +
                           std::abs(p.blue() - background.blue());
      if (distance > 96) box |= QRect(x, y, 1, 1);
    }
  return box;
}

bool is_list(forms::ControlKind kind) {
  using K = forms::ControlKind;
  return kind == K::ListBox || kind == K::DirListBox || kind == K::FileListBox;
}

bool is_choice(forms::ControlKind kind) {
  return kind == forms::ControlKind::CheckBox || kind == forms::ControlKind::OptionButton;
}

// A check box or option button without a caption that stands on a picture
// box: the user reads the picture as its caption.
bool picture_is_caption(const forms::Control& c) {
  const std::string caption = c.kind() == forms::ControlKind::CheckBox
                                  ? static_cast<const forms::CheckBox&>(c).caption()
                                  : static_cast<const forms::OptionButton&>(c).caption();
  return caption.empty() && c.container() && c.container()->kind() == forms::ControlKind::PictureBox;
}

class FocusFrameTest : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(x.active(*window(*main)));
  }

  void focus(forms::Control& c) {
    forms::Application::Dispatch guard(app());
    app().set_focus(c);
  }

  // Whether the keyboard focus is in the control's widget or one of its own
  // parts (not in a control that it holds, as a tab strip holds its pages').
  bool holds_focus(forms::Form& form, const forms::Control& c) {
    std::set<const QWidget*> controls;
    for (forms::Control* each : form.controls())
      if (qtui::ControlAdapter* adapter = window(form)->adapter_of(*each); adapter && adapter->widget())
        controls.insert(adapter->widget());
    const QWidget* own = window(form)->adapter_of(c)->widget();
    for (const QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget())
      if (controls.count(at)) return at == own;
    return false;
  }

  // The tab stops of a window that the user can reach now.
  std::vector<forms::Control*> stops_of(forms::Form& form) {
    std::vector<forms::Control*> stops;
    for (forms::Control* c : form.controls()) {
      if (!c->tab_stop || !c->can_focus() || !c->enabled() || !c->in_view()) continue;
      qtui::ControlAdapter* adapter = window(form)->adapter_of(*c);
      if (adapter && adapter->widget() && adapter->widget()->isVisible()) stops.push_back(c);
    }
    return stops;
  }

  static std::string describe(const QRect& r) {
    std::ostringstream out;
    out << r.width() << "x" << r.height() << " at (" << r.x() << "," << r.y() << ")";
    return out.str();
  }

  // The control (other than the one `w` shows, and those it holds) whose
  // widget stands over a changed pixel of `w` in the window, or "".
  std::string covering_control(forms::Form& form, QWidget& w, const Changes& changed) {
    qtui::FormWindow* top = window(form);
    // Only what the containers of the widget let show can be covered.
    QRect shown = w.rect();
    for (QWidget* up = w.parentWidget(); up && up != top; up = up->parentWidget())
      shown &= QRect(w.mapFrom(up, QPoint(0, 0)), up->size());
    for (int y = shown.top(); y <= shown.bottom(); ++y)
      for (int x = shown.left(); x <= shown.right(); ++x) {
        if (!changed.at(x, y)) continue;
        QWidget* at = top->childAt(w.mapTo(top, QPoint(x, y)));
        if (!at || at == &w || w.isAncestorOf(at) || at->isAncestorOf(&w)) continue;
        // The innermost control whose widget holds the one on top.
        for (QWidget* up = at; up && up != top; up = up->parentWidget())
          for (forms::Control* other : form.controls())
            if (qtui::ControlAdapter* a = top->adapter_of(*other); a && a->widget() == up) return other->display_name();
        return x_desktop::describe(at);
      }
    return "";
  }

  // Each stop drawn with the focus differs from the same stop drawn without it.
  void expect_focus_shows(forms::Form& form, const std::string& where) {
    ASSERT_TRUE(x.active(*window(form))) << where;
    const std::vector<forms::Control*> stops = stops_of(form);
    std::ostringstream unseen;
    std::ostringstream misdrawn;
    for (forms::Control* c : stops) {
      QWidget* own = window(form)->adapter_of(*c)->widget();
      // An option whose caption is a picture is the picture and its button.
      const bool on_picture = is_choice(c->kind()) && picture_is_caption(*c);
      QWidget* w = on_picture ? window(form)->adapter_of(*c->container())->widget() : own;
      focus(*c);
      const std::string who = where + ": " + c->display_name();
      ASSERT_TRUE(x_desktop::eventually([&] { return holds_focus(form, *c); }, who + " has the focus"));
      const QImage with = w->grab().toImage();
      forms::Control* elsewhere = c == stops.front() ? stops.back() : stops.front();
      if (elsewhere != c) {
        focus(*elsewhere);
      } else if (QWidget* now = QApplication::focusWidget()) {
        now->clearFocus();  // the window's only stop
      }
      ASSERT_TRUE(x_desktop::eventually([&] { return !holds_focus(form, *c); }, who + " has lost the focus"));
      const QImage without = w->grab().toImage();
      kinds_.insert(c->kind());
      const Changes changed = changes(with, without);
      if (!changed.any()) {
        unseen << "\n  " << where << ": " << c->display_name();
        continue;
      }
      if (const std::string over = covering_control(form, *w, changed); !over.empty())
        misdrawn << "\n  " << who << ": its focus is drawn under " << over;
      if (is_list(c->kind()) && outline_share(changed, 3, true) < 0.9)
        misdrawn << "\n  " << who << ": no border two pixels wide round the list (" << outline_share(changed, 3, true)
                 << " of its outline)";
      if (on_picture && outline_share(changed, 3, false) < 0.9)
        misdrawn << "\n  " << who << ": the focus does not run round its picture (" << outline_share(changed, 3, false)
                 << " of its outline)";
      if (is_choice(c->kind()) && !on_picture) {
        // The frame takes in the caption's text, right of the button.
        const auto* button = own->findChild<QAbstractButton*>();
        const QRect text = ink_bounds(without, own->palette().color(QPalette::Window),
                                      button ? button->geometry().right() + 1 : 0);
        if (!text.isEmpty() && !changed.bounds().contains(text))
          misdrawn << "\n  " << who << ": the focus frame " << describe(changed.bounds())
                   << " leaves out some of its caption " << describe(text);
      }
    }
    EXPECT_TRUE(unseen.str().empty()) << "no sign of the focus on:" << unseen.str();
    EXPECT_TRUE(misdrawn.str().empty()) << "focus shown wrongly:" << misdrawn.str();
    stops_ += static_cast<int>(stops.size());
  }

  void expect_group(const std::string& group) {
    qtui_test::visit_group(desktop(), app(), *main, group, [this](forms::Control& c) { click(widget(c)); },
                           [this](forms::Form& form, const std::string& where, const qtui_test::Window_Visit&) {
                             expect_focus_shows(form, where);
                           });
  }

  std::set<forms::ControlKind> kinds_;
  int stops_ = 0;
  x_desktop::XServer x;
};

// Tab from the description passes the stops of the entry line's row; each one
// changes what the window shows.
TEST_F(FocusFrameTest, TabFromTheDescriptionShowsEveryStop) {
  focus(main->Text_Description);
  ASSERT_TRUE(x_desktop::eventually([&] { return holds_focus(*main, main->Text_Description); },
                                    "Text_Description has the focus"));
  QWidget* client = window(*main)->canvas();
  QImage before = client->grab().toImage();
  for (int stop = 1; stop <= 9; ++stop) {
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, Qt::Key_Tab);
    ASSERT_TRUE(x_desktop::eventually([&] { return QApplication::focusWidget() != at; },
                                      "Tab took the focus on from stop " + std::to_string(stop - 1)));
    const QImage after = client->grab().toImage();
    EXPECT_NE(after, before) << "stop " << stop << ": " << (app().focused() ? app().focused()->display_name() : "none");
    before = after;
  }
}

TEST_F(FocusFrameTest, StartWindow) {
  program_.reset();
  start(true);
  auto* open = app().find<quandor::Form_Open>();
  ASSERT_NE(open, nullptr);
  expect_focus_shows(*open, "Form_Open");
  EXPECT_GT(stops_, 0);
}

TEST_F(FocusFrameTest, MainWindowEveryTab) {
  qtui_test::visit_main_tabs(*main, widget(main->SSTab1), [](QWidget* w, QPoint at) { click(w, at); },
                             [this](const std::string& where) {
                               expect_focus_shows(*main, where);
                             });
  // Each kind of control the main window has among its stops.
  using K = forms::ControlKind;
  for (K kind : {K::TextBox, K::ComboBox, K::CheckBox, K::OptionButton, K::CommandButton, K::Grid, K::TabStrip})
    EXPECT_TRUE(kinds_.count(kind)) << "no stop of kind " << static_cast<int>(kind);
}

TEST_F(FocusFrameTest, EntryScreens) { expect_group("EntryScreens"); }
TEST_F(FocusFrameTest, FileAndSettingsScreens) {
  expect_group("FileAndSettingsScreens");
  using K = forms::ControlKind;
  for (K kind : {K::DriveListBox, K::DirListBox, K::FileListBox})
    EXPECT_TRUE(kinds_.count(kind)) << "no stop of kind " << static_cast<int>(kind);
}
TEST_F(FocusFrameTest, DegreesOfFreedomAndStatistics) { expect_group("DegreesOfFreedomAndStatistics"); }
TEST_F(FocusFrameTest, ReportsImportAndChart) {
  expect_group("ReportsImportAndChart");
  EXPECT_TRUE(kinds_.count(forms::ControlKind::PictureBox));
}
TEST_F(FocusFrameTest, WorksheetNotesAndCalculators) { expect_group("WorksheetNotesAndCalculators"); }
TEST_F(FocusFrameTest, HelpWindows) {
  expect_group("HelpWindows");
  EXPECT_TRUE(kinds_.count(forms::ControlKind::ListBox));
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
