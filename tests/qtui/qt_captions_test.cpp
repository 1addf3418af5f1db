// Every caption of every window is shown whole, through the real widgets, at
// the designed 800 x 600 screen and at 1280 x 1024: each window is opened as
// its opener opens it, in each of the modes that show other captions, and
// every caption's rendered extent is measured against the room its control
// gives it (one line: its width; wrapped: its height). No caption or icon may
// be covered by another control or cut off by its container, and no control
// may cross a frame's border (layout_check.h). The test program is run once
// per screen size (--screen=WIDTHxHEIGHT, see tests/CMakeLists.txt).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <optional>
#include <sstream>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "forms/menu.h"
#include "forms/simple_controls.h"
#include "forms/tab_strip.h"
#include "every_window.h"
#include "layout_check.h"
#include "qt_test_support.h"
#include "qtui/adapters/caption_button.h"
#include "qtui/adapters/frame_view.h"
#include "qtui/program_fonts.h"
#include "x_desktop.h"

namespace {

using quandor::New_MainForm;

QSize g_screen(800, 600);
int g_dpi = 96;
QString g_screen_file;

// ---- measuring one caption against its room ----

struct Room {
  QRect rect;        // where the caption may stand
  bool wraps = true;  // whether it may go onto further lines
};

// The extent of a caption set in a font, wrapped at the room's width when it may wrap.
QRect caption_extent(const QFont& font, const QString& text, const Room& room) {
  const QFontMetrics metrics(font);
  if (!room.wraps) {
    QRect one = metrics.boundingRect(text);
    return QRect(0, 0, metrics.horizontalAdvance(text), metrics.height() * (1 + static_cast<int>(text.count('\n'))))
        .united(QRect(0, 0, one.width(), 0));
  }
  return metrics.boundingRect(QRect(0, 0, std::max(room.rect.width(), 1), 100000), Qt::TextWordWrap, text);
}

class CaptionCheck {
 public:
  explicit CaptionCheck(std::string where) : where_(std::move(where)) {}

  void measure(const std::string& who, const QFont& font, const QString& text, const Room& room) {
    if (text.trimmed().isEmpty()) return;
    const QRect need = caption_extent(font, text, room);
    const int lines = need.height() / std::max(QFontMetrics(font).height(), 1);
    // A caption on one line is whole when its width fits; a wrapped one when its lines fit in the height.
    const bool cut = need.width() > room.rect.width() || (lines > 1 && need.height() > room.rect.height());
    if (cut) {
      std::ostringstream out;
      out << who << " \"" << text.toStdString() << "\" needs " << need.width() << " x " << need.height() << " px ("
          << lines << (lines == 1 ? " line" : " lines") << "), has " << room.rect.width() << " x "
          << room.rect.height();
      faults_.push_back(out.str());
    }
    ++measured_;
  }

  int measured() const { return measured_; }
  std::string report() const {
    std::string all;
    for (const std::string& f : faults_) all += "\n  " + where_ + ": " + f;
    return all;
  }
  bool whole() const { return faults_.empty(); }

 private:
  std::string where_;
  std::vector<std::string> faults_;
  int measured_ = 0;
};

std::string name_of(const forms::Control& c) {
  return c.name() + (c.index() >= 0 ? "(" + std::to_string(c.index()) + ")" : "");
}

// The text room of a push button, as the style gives it.
Room button_room(QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = button.rect();
  const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  // The style's own button sets its caption on one line.
  return {contents, dynamic_cast<qtui::CaptionButton*>(&button) != nullptr};
}

Room label_room(QLabel& label) {
  QRect r = label.contentsRect();
  const int margin = label.margin();
  r.adjust(margin, margin, -margin, -margin);
  return {r, label.wordWrap()};
}

class WindowCaptions {
 public:
  WindowCaptions(qtui::QtDesktop& desktop, CaptionCheck& check) : desktop_(desktop), check_(check) {}

  void measure(forms::Form& form) {
    qtui::FormWindow* window = desktop_.window_of(form);
    ASSERT_NE(window, nullptr) << form.name();
    QApplication::processEvents();
    for (forms::Control* c : form.controls()) {
      if (c->kind() == forms::ControlKind::Menu) continue;
      qtui::ControlAdapter* adapter = window->adapter_of(*c);
      if (!adapter || !adapter->widget() || !adapter->widget()->isVisible()) continue;
      if (qtui_test::parked(*c)) continue;
      measure_control(*c, *adapter->widget());
    }
    if (QMenuBar* bar = window->menu_bar()) measure_menu_bar(*bar);
  }

 private:
  void measure_control(forms::Control& c, QWidget& w) {
    const std::string who = name_of(c);
    switch (c.kind()) {
      case forms::ControlKind::Label:
        if (auto* label = qobject_cast<QLabel*>(&w)) check_.measure(who, label->font(), label->text(), label_room(*label));
        break;
      case forms::ControlKind::CommandButton:
        if (auto* button = qobject_cast<QPushButton*>(&w))
          check_.measure(who, button->font(), button->text(), button_room(*button));
        break;
      case forms::ControlKind::CheckBox:
      case forms::ControlKind::OptionButton:
        if (auto* caption = w.findChild<QLabel*>()) check_.measure(who, caption->font(), caption->text(), label_room(*caption));
        break;
      case forms::ControlKind::Frame:
        if (auto* frame = dynamic_cast<qtui::FrameView*>(&w)) {
          // The caption is cut into the top line, inside the frame's two corners.
          const QFontMetrics metrics(frame->font());
          check_.measure(who, frame->font(), frame->caption(),
                         {QRect(0, 0, std::max(frame->width() - 12, 0), metrics.height()), false});
        }
        break;
      case forms::ControlKind::TabStrip:
        if (auto* bar = w.findChild<QTabBar*>()) measure_tabs(who, *bar);
        break;
      case forms::ControlKind::Grid:
        if (auto* table = qobject_cast<QTableWidget*>(&w)) measure_headings(who, *table);
        break;
      default:
        break;
    }
  }

  void measure_tabs(const std::string& who, QTabBar& bar) {
    const int pad = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
    for (int i = 0; i < bar.count(); ++i) {
      QRect room = bar.tabRect(i).adjusted(pad / 2, 0, -pad / 2, 0);
      room = room.intersected(QRect(0, 0, bar.width(), bar.height() + 100));
      check_.measure(who + " tab " + std::to_string(i), bar.font(), bar.tabText(i), {room.translated(-room.topLeft()), false});
    }
  }

  void measure_headings(const std::string& who, QTableWidget& table) {
    const int margin = table.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &table);
    QHeaderView* top = table.horizontalHeader();
    if (top->isVisible()) {
      for (int c = 0; c < table.columnCount(); ++c) {
        const QTableWidgetItem* item = table.horizontalHeaderItem(c);
        if (!item) continue;
        check_.measure(who + " heading " + std::to_string(c), top->font(), item->text(),
                       {QRect(0, 0, top->sectionSize(c) - 2 * margin, top->height()), false});
      }
    }
    QHeaderView* side = table.verticalHeader();
    if (side->isVisible()) {
      for (int r = 0; r < table.rowCount(); ++r) {
        const QTableWidgetItem* item = table.verticalHeaderItem(r);
        if (!item) continue;
        check_.measure(who + " row heading " + std::to_string(r), side->font(), item->text(),
                       {QRect(0, 0, side->width() - 2 * margin, side->sectionSize(r)), false});
      }
    }
  }

  // Every item of the menu bar stands on the bar itself, none pushed into an overflow.
  void measure_menu_bar(QMenuBar& bar) {
    bar.adjustSize();
    QApplication::processEvents();
    for (QAction* action : bar.actions()) {
      if (!action->isVisible()) continue;
      const QRect at = bar.actionGeometry(action);
      const QFontMetrics metrics(bar.font());
      const QString text = QString(action->text()).remove('&');
      const int room = at.isEmpty() || at.right() >= bar.width() ? 0 : at.width();
      check_.measure("menu " + text.toStdString(), bar.font(), text, {QRect(0, 0, room, at.height()), false});
    }
  }

  qtui::QtDesktop& desktop_;
  CaptionCheck& check_;
};

// ---- the windows ----

class CaptionsTest : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) x_.emplace();
  }

  // On an X server a window is measured as the window manager and the
  // program leave it: framed (maximised with a title bar), and moved or
  // shrunk onto the screen.
  void wait_until_placed(QWidget& w, const std::string& where) {
    if (!x_) return;
    ASSERT_TRUE(x_->placed(w)) << where;
    const QRect area = w.screen()->availableGeometry();
    EXPECT_TRUE(x_desktop::eventually([&] { return w.isMaximized() || area.contains(w.frameGeometry()); },
                                      where + " lies on the screen"));
  }

  // Every window of a group, in each of its modes.
  void expect_group_whole(const std::string& group) {
    qtui_test::visit_group(desktop(), app(), *main, group, [this](forms::Control& c) { choose(c); },
                           [this](forms::Form& form, const std::string& where, const qtui_test::Window_Visit& visit) {
                             expect_form_whole(form, where, visit.has_captions);
                           });
  }

  void expect_form_whole(forms::Form& form, const std::string& where, bool has_captions = true) {
    std::ostringstream at;
    at << where << " at " << g_screen.width() << " x " << g_screen.height() << " (" << g_dpi << " dpi)";
    qtui::FormWindow* shown = window(form);
    ASSERT_NE(shown, nullptr) << where;
    wait_until_placed(*shown, where);
    CaptionCheck check(at.str());
    WindowCaptions(desktop(), check).measure(form);
    EXPECT_TRUE(check.whole()) << check.report();
    if (has_captions) {
      EXPECT_GT(check.measured(), 0) << where;
    }
    std::string faults;
    const qtui_test::LayoutCheck layout(*shown);
    for (const std::string& fault : layout.faults()) faults += "\n  " + at.str() + ": " + fault;
    EXPECT_TRUE(faults.empty()) << faults;
  }

  // A click as the user makes it, for the options that switch a window's mode.
  void choose(forms::Control& option) { click(widget(option)); }

  std::optional<x_desktop::XServer> x_;
};

TEST_F(CaptionsTest, StartWindow) {
  program_.reset();
  start(true);
  expect_form_whole(*app().find<quandor::Form_Open>(), "Form_Open");
}

TEST_F(CaptionsTest, MainWindowEveryTab) {
  qtui_test::visit_main_tabs(*main, widget(main->SSTab1), [](QWidget* w, QPoint at) { click(w, at); },
                             [this](const std::string& where) { expect_form_whole(*main, where); });
}

TEST_F(CaptionsTest, EntryScreens) { expect_group_whole("EntryScreens"); }
TEST_F(CaptionsTest, FileAndSettingsScreens) { expect_group_whole("FileAndSettingsScreens"); }
TEST_F(CaptionsTest, DegreesOfFreedomAndStatistics) { expect_group_whole("DegreesOfFreedomAndStatistics"); }
TEST_F(CaptionsTest, ReportsImportAndChart) { expect_group_whole("ReportsImportAndChart"); }
TEST_F(CaptionsTest, WorksheetNotesAndCalculators) { expect_group_whole("WorksheetNotesAndCalculators"); }
TEST_F(CaptionsTest, HelpWindows) { expect_group_whole("HelpWindows"); }

// The windows' fonts are the program's own faces at the design's pixel size,
// whatever the screen's logical DPI.
TEST_F(CaptionsTest, DesignFontsAtTheirPixelSize) {
  const QFontInfo caption(widget(main->Command_Calculate)->font());
  EXPECT_EQ(caption.family(), QStringLiteral("Liberation Sans Narrow"));
  EXPECT_EQ(caption.pixelSize(), 11);
  auto* remarks_label = widget(main->Label_Header(17));
  ASSERT_NE(remarks_label, nullptr);
  EXPECT_EQ(QFontInfo(remarks_label->font()).pixelSize(), 11);
  const QFontInfo mono(qtui::program_font("Courier New", 8.25));
  EXPECT_EQ(mono.family(), QStringLiteral("Liberation Mono"));
  EXPECT_TRUE(mono.fixedPitch());
  const QFontInfo arial(qtui::program_font("Arial", 9.75, true));
  EXPECT_EQ(arial.family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(arial.pixelSize(), 13);
  EXPECT_TRUE(arial.bold());
}

// The offscreen platform takes its screen from a configuration file.
void use_screen(int& argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    int w = 0, h = 0, dpi = 96;
    if (std::sscanf(argv[i], "--screen=%dx%d@%d", &w, &h, &dpi) < 2) continue;
    g_screen = QSize(w, h);
    g_dpi = dpi;
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    break;
  }
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("offscreen")) return;
  const QString path = QDir::temp().filePath(QStringLiteral("quandor-screen-%1x%2-%3.json").arg(g_screen.width()).arg(g_screen.height()).arg(getpid()));
  g_screen_file = path;
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                              "\"logicalDpi\": %3, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(g_screen.width())
                   .arg(g_screen.height())
                   .arg(g_dpi)
                   .toUtf8());
    file.close();
  }
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
}

}  // namespace

int main(int argc, char** argv) {
  use_screen(argc, argv);
  const int result = qtui_test::run_all_tests(argc, argv);
  if (!g_screen_file.isEmpty()) QFile::remove(g_screen_file);
  return result;
}
