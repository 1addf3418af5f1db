#pragma once
// Helpers of the tests that run on a real X server under a window manager.
// Nothing here waits a fixed time: each wait lasts until what the test needs
// has happened (the window manager has framed a window, the program has
// handled the input sent to it), and a wait that runs out of patience fails
// with a message that says what did not happen. Input is made outside the
// program, by the X server's own test devices (xdotool), as a person makes it.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace x_desktop {

/// How long a wait may last before it fails: long enough for a loaded machine
/// and the sanitizer build; a wait that succeeds ends as soon as it can.
constexpr int kPatienceMs = 30000;

/// Runs the program's events until `done` holds; fails, naming `what`, when
/// it still does not hold after `ms` milliseconds.
[[nodiscard]] inline ::testing::AssertionResult eventually(const std::function<bool()>& done, const std::string& what,
                                                           int ms = kPatienceMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms)
      return ::testing::AssertionFailure() << "after " << ms / 1000.0 << " s still not: " << what;
    QApplication::processEvents();
    QThread::msleep(2);
  }
  // What the loop took from the server in its last turn is delivered in the next.
  QApplication::processEvents();
  QApplication::processEvents();
  return ::testing::AssertionSuccess();
}

inline std::string hex(std::uint32_t id) {
  std::ostringstream out;
  out << "0x" << std::hex << id;
  return out.str();
}

inline std::string numbers(const std::vector<std::uint32_t>& values) {
  if (values.empty()) return "none";
  std::ostringstream out;
  for (std::size_t i = 0; i < values.size(); ++i) out << (i ? " " : "") << values[i];
  return out.str();
}

inline std::string describe(const QWidget* w) {
  if (!w) return "none";
  std::string name = w->metaObject()->className();
  if (!w->objectName().isEmpty()) name += " " + w->objectName().toStdString();
  if (!w->windowTitle().isEmpty()) name += " \"" + w->windowTitle().toStdString() + "\"";
  return name;
}

/// The X server as a test sees it, from the program's own connection: the
/// events the server sends the program, the properties by which the window
/// manager tells what it did, and input made outside the program. A test
/// fixture holds one while its test runs (the program must be on Qt's xcb
/// platform).
class XServer : public QObject, public QAbstractNativeEventFilter {
 public:
  /// XF86Launch9, a key of the server's keyboard map that no program control
  /// acts on: it marks the end of the input sent before it.
  static constexpr quint32 kMarkerKeysym = 0x1008FF49;

  XServer() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
      ADD_FAILURE() << "the program does not run on an X server (QT_QPA_PLATFORM=xcb)";
      return;
    }
    c_ = x11->connection();
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    mark_atom_ = atom("QUANDOR_TEST_MARK");
    stacking_atom_ = atom("_NET_CLIENT_LIST_STACKING");
    restacks_on_activation_ = wm_name().rfind("Openbox", 0) == 0;
    if (auto* xi = xcb_query_extension_reply(c_, xcb_query_extension(c_, 15, "XInputExtension"), nullptr)) {
      if (xi->present) xi_opcode_ = xi->major_opcode;
      free(xi);
    }
    // The marks are property changes on the root window, which the program hears of.
    if (auto* attributes = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, root_), nullptr)) {
      const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
      xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
      free(attributes);
    }
    QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    qApp->installEventFilter(this);
  }
  ~XServer() override {
    if (!c_) return;
    qApp->removeEventFilter(this);
    QAbstractEventDispatcher::instance()->removeNativeEventFilter(this);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // ---- what the program has handled ----

  /// Every event the X server sent the program before now has been handled:
  /// the program changes a property of the root window and waits until it
  /// hears of that change, which the server sends after all earlier events.
  [[nodiscard]] ::testing::AssertionResult events_handled() {
    if (!c_) return ::testing::AssertionFailure() << "no X server";
    const int mark = ++marks_sent_;
    const std::uint32_t value = static_cast<std::uint32_t>(mark);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, mark_atom_, XCB_ATOM_CARDINAL, 32, 1, &value);
    xcb_flush(c_);
    return eventually([&] { return marks_seen_ >= mark; }, "the program heard of its own change on the X server");
  }

  /// Every input event the X server made before now (keys, the wheel, the
  /// pointer) has been handled: a marker key is pressed on the server's
  /// keyboard, which delivers it to the window with the input focus after
  /// all earlier input; the program takes it before any control sees it.
  /// Once xdotool has ended, the server has delivered the marker, so the
  /// program has it when it has heard of a later change of its own. A marker
  /// that went to a window not the program's (the focus was moving between
  /// windows) is pressed again once the focus is in one of the program's.
  [[nodiscard]] ::testing::AssertionResult input_handled() {
    const int before = markers_seen_;
    QElapsedTimer timer;
    timer.start();
    while (true) {
      if (!run_xdotool({QStringLiteral("key"), QStringLiteral("XF86Launch9")}))
        return ::testing::AssertionFailure() << "xdotool could not press the marker key";
      if (auto handled = events_handled(); !handled) return handled;
      QApplication::processEvents();
      if (markers_seen_ > before) return ::testing::AssertionSuccess();
      const int left = kPatienceMs - static_cast<int>(timer.elapsed());
      if (left <= 0 || !eventually([&] { return programs(input_focus()); }, "", left))
        return ::testing::AssertionFailure() << "the program did not receive the marker key in " << kPatienceMs / 1000
                                             << " s: the X input focus is in window " << hex(input_focus())
                                             << ", the program's active window is "
                                             << describe(QApplication::activeWindow());
    }
  }

  /// A request to the window manager made by xdotool with these arguments
  /// (a window minimised or activated, as its buttons, a taskbar or Alt+Tab
  /// ask), then the events the server sent the program before it handled.
  /// The window manager answers in its own time: wait for what it does.
  [[nodiscard]] ::testing::AssertionResult ask_wm(const QStringList& xdotool_arguments) {
    if (!run_xdotool(xdotool_arguments))
      return ::testing::AssertionFailure() << "xdotool " << xdotool_arguments.join(' ').toStdString() << " failed";
    return events_handled();
  }

  /// Input made by xdotool with these arguments, then handled by the program.
  [[nodiscard]] ::testing::AssertionResult input(const QStringList& xdotool_arguments) {
    if (!run_xdotool(xdotool_arguments))
      return ::testing::AssertionFailure() << "xdotool " << xdotool_arguments.join(' ').toStdString() << " failed";
    return input_handled();
  }
  [[nodiscard]] ::testing::AssertionResult key(const QString& name) { return input({QStringLiteral("key"), name}); }
  [[nodiscard]] ::testing::AssertionResult type(const QString& text) {
    return input({QStringLiteral("type"), text});
  }

  /// Clicks of a mouse button where the pointer is, `delay_ms` apart. The
  /// window manager holds back a press on a window until it has dealt with
  /// it (it focuses and raises the window), while keys pass: so the program
  /// must first have got every release before the marker key is pressed.
  [[nodiscard]] ::testing::AssertionResult click(int button, int count = 1, int delay_ms = 0) {
    const int released = releases(button);
    QStringList arguments{QStringLiteral("click")};
    if (count > 1)
      arguments << QStringLiteral("--repeat") << QString::number(count) << QStringLiteral("--delay")
                << QString::number(delay_ms);
    arguments << QString::number(button);
    if (!run_xdotool(arguments))
      return ::testing::AssertionFailure() << "xdotool " << arguments.join(' ').toStdString() << " failed";
    if (auto got = eventually([&] { return releases(button) >= released + count; },
                              "the X server delivered " + std::to_string(count) + " release(s) of button " +
                                  std::to_string(button) + " to the program");
        !got)
      return got;
    return input_handled();
  }

  /// One notch of the wheel, down (toward the user) or up, wherever the pointer is.
  [[nodiscard]] ::testing::AssertionResult turn_wheel(bool down = true) { return click(down ? 5 : 4); }

  /// Rests the pointer over the middle of a widget, as the user's mouse does,
  /// until the program knows it is there. A window that the window manager
  /// moves meanwhile is pointed at again where it now stands.
  [[nodiscard]] ::testing::AssertionResult point_at(const QWidget& widget) {
    QPoint at;
    for (int attempt = 0; attempt < 5; ++attempt) {
      at = widget.mapToGlobal(widget.rect().center());
      if (!run_xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}))
        return ::testing::AssertionFailure() << "xdotool could not move the pointer";
      const std::string where = "(" + std::to_string(at.x()) + "," + std::to_string(at.y()) + ")";
      if (auto moved = eventually([&] { return QCursor::pos() == at; }, "the pointer reached " + where); !moved)
        return moved;
      if (auto handled = input_handled(); !handled) return handled;
      if (widget.underMouse()) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the pointer at (" << at.x() << "," << at.y() << ") is not over "
                                         << describe(&widget) << " but over "
                                         << describe(QApplication::widgetAt(at));
  }

  // ---- what the window manager did ----

  /// The window manager has framed a window, shows it maximised exactly when
  /// Qt asked for that, and has told the program so.
  [[nodiscard]] ::testing::AssertionResult placed(const QWidget& top) {
    const std::string who = describe(&top);
    if (auto shown = eventually([&] { return top.isVisible() && framed_by_wm(top); },
                                "the window manager framed " + who);
        !shown)
      return shown << " (" << (top.isVisible() ? "shown" : "hidden") << ", " << map_state(top) << ", its state "
                   << numbers(property(static_cast<std::uint32_t>(top.winId()), "WM_STATE")) << ", its frame "
                   << numbers(property(static_cast<std::uint32_t>(top.winId()), "_NET_FRAME_EXTENTS")) << ")";
    if (auto state = eventually([&] { return wm_maximized(top) == top.isMaximized(); },
                                std::string("the window manager shows ") + who +
                                    (top.isMaximized() ? " maximised" : " not maximised"));
        !state)
      return state;
    return events_handled();
  }

  /// A window is placed, has the X input focus and is the program's active window.
  [[nodiscard]] ::testing::AssertionResult active(const QWidget& top) {
    if (auto shown = placed(top); !shown) return shown;
    const auto id = static_cast<std::uint32_t>(top.winId());
    auto focused = eventually(
        [&] {
          return QApplication::activeWindow() == &top && input_focus() == id &&
                 root_window_property("_NET_ACTIVE_WINDOW") == id;
        },
        describe(&top) + " is the active window");
    if (!focused)
      return focused << " (it is " << hex(id) << ", the X input focus is in " << hex(input_focus())
                     << ", the window manager's active window is "
                     << hex(root_window_property("_NET_ACTIVE_WINDOW")) << ", the program's is "
                     << describe(QApplication::activeWindow()) << ")";
    return wm_caught_up(id);
  }

  /// The window manager has dealt with all it was asked and told before now
  /// (and drawn what that changed), and the program with all it heard: the
  /// window manager is asked, as a pager asks it, to activate the window that
  /// is active already, and tells of the restacking on the root window once
  /// it gets to that. A window manager that restacks nothing then (icewm) is
  /// asked for its answer about the window instead (wm_answered).
  /// `about` names the active window when the caller knows it: the window
  /// manager may name none for a moment while it moves the focus.
  [[nodiscard]] ::testing::AssertionResult wm_caught_up(std::uint32_t about = 0) {
    if (!c_) return ::testing::AssertionFailure() << "no X server";
    const std::uint32_t active = about != 0 ? about : root_window_property("_NET_ACTIVE_WINDOW");
    if (active == 0 || active == XCB_WINDOW_NONE)
      return ::testing::AssertionFailure() << "the window manager has no active window to ask about";
    if (!restacks_on_activation_) return wm_answered(active);
    const int before = restacks_seen_;
    constexpr std::uint32_t kFromPager = 2;  // no question of stealing the focus
    ask_root_window(active, "_NET_ACTIVE_WINDOW", kFromPager, XCB_CURRENT_TIME);
    if (auto answered = eventually([&] { return restacks_seen_ > before; }, "the window manager answered a request");
        !answered)
      return answered;
    return events_handled();
  }

  /// The window manager has dealt with all the program asked of it and told
  /// it before now, whatever it shows of the window (a minimised one too), and
  /// the program with all it heard: the window manager is asked to give the
  /// window the border it has, and the ICCCM has it answer a request that
  /// changes nothing with a ConfigureNotify of its own; its answer is told by
  /// the sequence number the server gives it, not below the request's.
  [[nodiscard]] ::testing::AssertionResult wm_answered(const QWidget& about) {
    return wm_answered(static_cast<std::uint32_t>(about.winId()));
  }
  [[nodiscard]] ::testing::AssertionResult wm_answered(std::uint32_t about) {
    if (!c_) return ::testing::AssertionFailure() << "no X server";
    const std::uint32_t no_border = 0;
    const std::uint32_t asked_at = xcb_configure_window(c_, about, XCB_CONFIG_WINDOW_BORDER_WIDTH, &no_border).sequence;
    xcb_flush(c_);
    if (auto answered = eventually(
            [&] {
              const auto it = wm_answers_.find(about);
              return it != wm_answers_.end() && static_cast<std::int32_t>(it->second - asked_at) >= 0;
            },
            "the window manager answered a request about window " + hex(about));
        !answered)
      return answered;
    return events_handled();
  }

  /// The program and the window manager have answered each other's last word:
  /// the program has heard what the window manager did and the window
  /// manager has done what the program then asked, over as many rounds as the
  /// program's answer to a window's minimising takes (it hears of it, asks
  /// the window manager, hears the answer, acts, and hears what came of that).
  [[nodiscard]] ::testing::AssertionResult settled(const QWidget& about) {
    for (int round = 0; round < 3; ++round)
      if (auto answered = wm_answered(about); !answered) return answered;
    return ::testing::AssertionSuccess();
  }

  /// The task bar's Show Desktop, or its undoing: _NET_SHOWING_DESKTOP asked
  /// of the window manager as a task bar asks it, until the window manager
  /// says it is done; then the events the server sent the program before are handled.
  [[nodiscard]] ::testing::AssertionResult show_desktop(bool shown) {
    if (!c_) return ::testing::AssertionFailure() << "no X server";
    ask_root_window(root_, "_NET_SHOWING_DESKTOP", shown ? 1 : 0);
    if (auto done = eventually([&] { return showing_desktop() == shown; },
                               std::string("the window manager says it ") + (shown ? "shows" : "no longer shows") +
                                   " the desktop");
        !done)
      return done;
    return events_handled();
  }
  /// One window minimised as the user minimises it from a task bar or a
  /// window list, whatever the window manager's rules for that window say of
  /// its own minimise action: openbox and metacity take a window list's
  /// request (WM_CHANGE_STATE) for any window; icewm takes none for a window
  /// without a minimise action, but a click on its task bar's button of the
  /// active window minimises that window (a click on another's activates it).
  /// Then the events the server sent the program before are handled.
  [[nodiscard]] ::testing::AssertionResult minimise_from_task_bar(const QWidget& top) {
    if (wm_name().rfind("IceWM", 0) != 0)
      return ask_wm({QStringLiteral("windowminimize"), QString::number(static_cast<std::uint32_t>(top.winId()))});
    // icewm's task bar holds a button for each window it manages, in the
    // order it took them in, which is the order of its client list.
    const xcb_window_t pane = window_named(root_, "TaskPane");
    if (pane == XCB_WINDOW_NONE) return ::testing::AssertionFailure() << "icewm shows no task bar";
    std::vector<std::pair<int, QRect>> buttons;
    if (auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, pane), nullptr)) {
      const xcb_window_t* children = xcb_query_tree_children(tree);
      for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        auto* at = xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, children[i], root_, 0, 0), nullptr);
        auto* size = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, children[i]), nullptr);
        if (at && size) buttons.emplace_back(at->dst_x, QRect(at->dst_x, at->dst_y, size->width, size->height));
        free(at);
        free(size);
      }
      free(tree);
    }
    std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::vector<std::uint32_t> clients = property(root_, "_NET_CLIENT_LIST");
    const auto it = std::find(clients.begin(), clients.end(), static_cast<std::uint32_t>(top.winId()));
    if (it == clients.end() || buttons.size() != clients.size())
      return ::testing::AssertionFailure() << "icewm's task bar shows " << buttons.size() << " buttons for "
                                           << clients.size() << " windows, " << describe(&top)
                                           << (it == clients.end() ? " not among them" : "");
    const QPoint button = buttons[static_cast<std::size_t>(it - clients.begin())].second.center();
    return ask_wm({QStringLiteral("mousemove"), QString::number(button.x()), QString::number(button.y()),
                   QStringLiteral("click"), QStringLiteral("1")});
  }

  /// Whether the window manager says it shows the desktop (the task bar's Show Desktop).
  bool showing_desktop() { return root_window_property("_NET_SHOWING_DESKTOP") == 1; }

  /// Whether the window manager has taken the window in (its state is
  /// NormalState) and framed it. A window that asks for no decorations at all
  /// gets no frame from some window managers (metacity), nor its measures.
  bool framed_by_wm(const QWidget& top) {
    const auto id = static_cast<std::uint32_t>(top.winId());
    const std::vector<std::uint32_t> state = property(id, "WM_STATE");
    if (state.empty() || state.front() != 1) return false;
    const std::vector<std::uint32_t> motif = property(id, "_MOTIF_WM_HINTS");  // flags, functions, decorations, ...
    const bool undecorated = motif.size() >= 3 && (motif[0] & 2) != 0 && motif[2] == 0;
    return undecorated || !property(id, "_NET_FRAME_EXTENTS").empty();
  }
  /// The title bar the window manager gave a window, in pixels (0: none).
  int title_bar_height(const QWidget& top) {
    const std::vector<std::uint32_t> extents = property_of(top, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    return extents.size() == 4 ? static_cast<int>(extents[2]) - static_cast<int>(extents[3]) : 0;
  }
  /// The name the window manager gives itself (_NET_WM_NAME of its check window).
  std::string wm_name() {
    const std::uint32_t check = root_window_property("_NET_SUPPORTING_WM_CHECK");
    std::string name;
    if (!c_ || check == 0) return name;
    if (auto* reply = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, check, atom("_NET_WM_NAME"), XCB_ATOM_ANY, 0, 64), nullptr)) {
      if (reply->format == 8)
        name.assign(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
      free(reply);
    }
    return name;
  }
  /// Whether the window manager shows the window maximised.
  bool wm_maximized(const QWidget& top) {
    const std::vector<std::uint32_t> state = property(static_cast<std::uint32_t>(top.winId()), "_NET_WM_STATE");
    auto has = [&](const char* name) {
      const xcb_atom_t a = atom(name);
      return std::find(state.begin(), state.end(), a) != state.end();
    };
    return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
  }

  /// Whether the window manager shows the window minimised (its state is IconicState).
  bool wm_minimized(const QWidget& top) {
    const std::vector<std::uint32_t> state = property(static_cast<std::uint32_t>(top.winId()), "WM_STATE");
    return !state.empty() && state.front() == 3;
  }

  /// A property of a window, as 32-bit values (empty when it has none).
  std::vector<std::uint32_t> property_of(const QWidget& top, const char* name) {
    return property(static_cast<std::uint32_t>(top.winId()), name);
  }
  /// Whether a window's list of atoms (its type, its state, the actions the
  /// window manager allows it) holds the atom `name`.
  bool lists(const QWidget& top, const char* property_name, const char* name) {
    const std::vector<std::uint32_t> values = property_of(top, property_name);
    return std::find(values.begin(), values.end(), atom(name)) != values.end();
  }
  /// A text property of a window (its name: WM_NAME, _NET_WM_NAME), as its bytes.
  std::string text_property_of(const QWidget& top, const char* name) {
    std::string text;
    if (!c_) return text;
    if (auto* reply = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, static_cast<std::uint32_t>(top.winId()), atom(name), XCB_ATOM_ANY, 0, 1024),
            nullptr)) {
      if (reply->format == 8)
        text.assign(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
      free(reply);
    }
    return text;
  }
  /// Takes a property away from a window, as a client may (the window manager's word included).
  [[nodiscard]] ::testing::AssertionResult remove_property(const QWidget& top, const char* name) {
    if (!c_) return ::testing::AssertionFailure() << "no X server";
    xcb_delete_property(c_, static_cast<std::uint32_t>(top.winId()), atom(name));
    xcb_flush(c_);
    return events_handled();
  }
  /// Whether the server shows the window: it and every window it stands in
  /// (the window manager's frame) are mapped. A window that the window
  /// manager has minimised, or hidden to show the desktop, is not.
  bool viewable(const QWidget& top) {
    bool shown = false;
    if (!c_) return shown;
    const auto id = static_cast<std::uint32_t>(top.winId());
    if (auto* attributes = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, id), nullptr)) {
      shown = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
      free(attributes);
    }
    return shown;
  }
  /// The workspace the window manager shows a window on (_NET_WM_DESKTOP), -1 when it does not say.
  std::int64_t workspace_of(const QWidget& top) {
    const std::vector<std::uint32_t> values = property_of(top, "_NET_WM_DESKTOP");
    return values.empty() ? -1 : static_cast<std::int64_t>(values.front());
  }
  /// The window manager's close box, Alt+F4 or a window list's Close, as the
  /// window manager sends it: WM_DELETE_WINDOW to the window. Then the events
  /// the server sent the program before it are handled.
  [[nodiscard]] ::testing::AssertionResult ask_close(const QWidget& top) { return ask_close_at_once({&top}); }
  /// The close requests of several windows sent at once, in this order, as a
  /// task list closing several windows or a logout sends them: the program
  /// reads them from the server together. Then the events the server sent
  /// the program before are handled.
  [[nodiscard]] ::testing::AssertionResult ask_close_at_once(std::initializer_list<const QWidget*> windows) {
    if (!c_) return ::testing::AssertionFailure() << "no X server";
    for (const QWidget* top : windows) {
      xcb_client_message_event_t request{};
      request.response_type = XCB_CLIENT_MESSAGE;
      request.format = 32;
      request.window = static_cast<std::uint32_t>(top->winId());
      request.type = atom("WM_PROTOCOLS");
      request.data.data32[0] = atom("WM_DELETE_WINDOW");
      request.data.data32[1] = XCB_CURRENT_TIME;
      xcb_send_event(c_, 0, request.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&request));
    }
    xcb_flush(c_);
    return events_handled();
  }
  /// Another program's window (xmessage) that the window manager makes its
  /// active window, as the user turns to another program; it goes when the
  /// returned process is destroyed. Null when it did not become active.
  [[nodiscard]] std::unique_ptr<QProcess> turn_to_another_program(std::string& why) {
    static constexpr char kTitle[] = "quandor-test-another-program";
    auto other = std::make_unique<QProcess>();
    other->start(QStringLiteral("xmessage"),
                 {QStringLiteral("-title"), QString::fromLatin1(kTitle), QStringLiteral("another program")});
    std::uint32_t id = 0;
    if (auto active = activate_window_named(kTitle, id); !active) {
      why = active.message();
      return nullptr;
    }
    return other;
  }
  /// Another program's window, named `title`, once it shows, made the window
  /// manager's active window as a pager or Alt+Tab makes it; `id` is its window.
  [[nodiscard]] ::testing::AssertionResult activate_window_named(const char* title, std::uint32_t& id) {
    if (auto found = find_window_named(title, id); !found) return found;
    if (auto asked = ask_wm({QStringLiteral("windowactivate"), QString::number(id)}); !asked) return asked;
    return eventually([&] { return root_window_property("_NET_ACTIVE_WINDOW") == id; },
                      std::string("the window manager made ") + title + " its active window");
  }
  /// Another program's window, named `title`, once the window manager shows it; `id` is its window.
  [[nodiscard]] ::testing::AssertionResult find_window_named(const char* title, std::uint32_t& id) {
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"),
                                             QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                             QString::fromLatin1(title)});
    if (!search.waitForFinished(kPatienceMs)) {
      search.kill();
      search.waitForFinished();
    }
    const QString found = QString::fromLatin1(search.readAllStandardOutput()).split('\n').value(0).trimmed();
    if (found.isEmpty()) return ::testing::AssertionFailure() << "no window named " << title << " showed";
    id = found.toUInt();
    return ::testing::AssertionSuccess();
  }
  /// The window manager's active window now (_NET_ACTIVE_WINDOW), 0 when none.
  std::uint32_t active_window() { return root_window_property("_NET_ACTIVE_WINDOW"); }
  /// Whether a window has the X input focus now.
  bool wm_focused_now(const QWidget& top) { return input_focus() == static_cast<std::uint32_t>(top.winId()); }
  /// The window manager has made a window its active window, and it has the
  /// X input focus, whatever the program makes of it (Qt keeps a modal window
  /// active over a window that it blocks); the window manager has dealt with
  /// all it was asked before.
  [[nodiscard]] ::testing::AssertionResult wm_focused(const QWidget& top) {
    const auto id = static_cast<std::uint32_t>(top.winId());
    auto focused = eventually([&] { return input_focus() == id && root_window_property("_NET_ACTIVE_WINDOW") == id; },
                              "the window manager made " + describe(&top) + " its active window");
    if (!focused)
      return focused << " (it is " << hex(id) << ", the X input focus is in " << hex(input_focus())
                     << ", the window manager's active window is " << hex(root_window_property("_NET_ACTIVE_WINDOW"))
                     << ")";
    return wm_caught_up(id);
  }

  /// The first of a window's types (_NET_WM_WINDOW_TYPE), the one a window
  /// manager that knows it goes by.
  bool first_type_is(const QWidget& top, const char* name) {
    const std::vector<std::uint32_t> types = property_of(top, "_NET_WM_WINDOW_TYPE");
    return !types.empty() && types.front() == atom(name);
  }
  /// The window a window is a dialog of (WM_TRANSIENT_FOR), 0 when none.
  std::uint32_t transient_for(const QWidget& top) {
    const std::vector<std::uint32_t> owner = property_of(top, "WM_TRANSIENT_FOR");
    return owner.empty() ? 0 : owner.front();
  }
  /// The windows the window manager manages, from the bottom of the stack up.
  std::vector<std::uint32_t> stacking() { return property(root_, "_NET_CLIENT_LIST_STACKING"); }
  /// Whether `upper` stands above `lower` in the window manager's stack.
  bool above(const QWidget& upper, const QWidget& lower) {
    const std::vector<std::uint32_t> stack = stacking();
    const auto u = std::find(stack.begin(), stack.end(), static_cast<std::uint32_t>(upper.winId()));
    const auto l = std::find(stack.begin(), stack.end(), static_cast<std::uint32_t>(lower.winId()));
    return u != stack.end() && l != stack.end() && u > l;
  }

  /// Where a window's own area stands on the screen, as the server has it.
  QRect client_of(const QWidget& top) { return client_of(static_cast<std::uint32_t>(top.winId())); }
  QRect client_of(std::uint32_t id) {
    QRect client;
    if (auto* geometry = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, id), nullptr)) {
      if (auto* at = xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, id, root_, 0, 0), nullptr)) {
        client = QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
        free(at);
      }
      free(geometry);
    }
    return client;
  }
  /// The frame the window manager gave a window, as the server has it: Qt
  /// may keep the frame it saw of a window before the window manager had
  /// told its size.
  QRect frame_of(const QWidget& top) {
    const QRect client = client_of(top);
    const std::vector<std::uint32_t> extents = property(static_cast<std::uint32_t>(top.winId()), "_NET_FRAME_EXTENTS");
    if (extents.size() != 4) return client;  // left, right, top, bottom
    return client.adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                           static_cast<int>(extents[3]));
  }

  // ---- what the X server delivered ----

  /// The releases of a mouse button the X server has sent the program.
  int releases(int button) const {
    auto it = buttons_.find(button);
    return it == buttons_.end() ? 0 : it->second.releases;
  }
  /// The server's times of the key presses it has sent the program.
  const std::vector<std::uint32_t>& key_press_times() const { return key_press_times_; }
  /// The time of the user's last action in a window, as its _NET_WM_USER_TIME
  /// says (on the window its _NET_WM_USER_TIME_WINDOW names, if any); 0 when none.
  std::uint32_t user_time_of(const QWidget& top) {
    std::uint32_t window = static_cast<std::uint32_t>(top.winId());
    if (const std::vector<std::uint32_t> other = property(window, "_NET_WM_USER_TIME_WINDOW"); !other.empty())
      window = other.front();
    const std::vector<std::uint32_t> time = property(window, "_NET_WM_USER_TIME");
    return time.empty() ? 0 : time.front();
  }
  /// The server's times of the presses of a button it has sent the program.
  std::vector<std::uint32_t> press_times(int button) const {
    auto it = buttons_.find(button);
    return it == buttons_.end() ? std::vector<std::uint32_t>{} : it->second.press_times;
  }

 private:
  struct Button {
    int releases = 0;
    std::vector<std::uint32_t> press_times;
  };

  // A request about a window sent to the root window, where the window manager
  // takes it, as a task bar or a pager sends it.
  void ask_root_window(xcb_window_t window, const char* type, std::uint32_t first, std::uint32_t second = 0) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom(type);
    request.data.data32[0] = first;
    request.data.data32[1] = second;
    xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c_);
  }

  // The first window under `parent`, depth first, named `name` (WM_NAME), or none.
  xcb_window_t window_named(xcb_window_t parent, const std::string& name) {
    xcb_window_t found = XCB_WINDOW_NONE;
    auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, parent), nullptr);
    if (!tree) return found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_WINDOW_NONE; ++i) {
      if (auto* reply = xcb_get_property_reply(
              c_, xcb_get_property(c_, 0, children[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64), nullptr)) {
        if (std::string(static_cast<const char*>(xcb_get_property_value(reply)),
                        xcb_get_property_value_length(reply)) == name)
          found = children[i];
        free(reply);
      }
      if (found == XCB_WINDOW_NONE) found = window_named(children[i], name);
    }
    free(tree);
    return found;
  }

  static bool run_xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
  }

  xcb_atom_t atom(const char* name) {
    auto it = atoms_.find(name);
    if (it != atoms_.end()) return it->second;
    xcb_atom_t a = XCB_ATOM_NONE;
    if (auto* reply = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr)) {
      a = reply->atom;
      free(reply);
    }
    atoms_[name] = a;
    return a;
  }

  std::vector<std::uint32_t> property(std::uint32_t window, const char* name) {
    std::vector<std::uint32_t> values;
    if (!c_) return values;
    auto* reply = xcb_get_property_reply(c_, xcb_get_property(c_, 0, window, atom(name), XCB_ATOM_ANY, 0, 64), nullptr);
    if (!reply) return values;
    if (reply->format == 32) {
      const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
      values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
  }
  // How the server has a window: mapped or not, and in the window manager's frame or not.
  std::string map_state(const QWidget& top) {
    const auto id = static_cast<std::uint32_t>(top.winId());
    std::string said = "unknown to the server";
    if (auto* attributes = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, id), nullptr)) {
      said = attributes->map_state == XCB_MAP_STATE_VIEWABLE ? "viewable"
             : attributes->map_state == XCB_MAP_STATE_UNVIEWABLE ? "mapped, not viewable"
                                                                  : "not mapped";
      free(attributes);
    }
    if (auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, id), nullptr)) {
      said += tree->parent == root_ ? ", on the root window" : ", in a frame";
      free(tree);
    }
    return said;
  }
  std::uint32_t root_window_property(const char* name) {
    const std::vector<std::uint32_t> values = property(root_, name);
    return values.empty() ? 0 : values.front();
  }
  // Whether a window is one of the program's own: the server gives every
  // window a client makes an id from that client's own range.
  bool programs(std::uint32_t window) const {
    const xcb_setup_t* setup = xcb_get_setup(c_);
    return window != XCB_WINDOW_NONE && (window & ~setup->resource_id_mask) == setup->resource_id_base;
  }
  std::uint32_t input_focus() {
    std::uint32_t focus = 0;
    if (!c_) return focus;
    if (auto* reply = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)) {
      focus = reply->focus;
      free(reply);
    }
    return focus;
  }

  // The marker key, taken from the program before any window or control sees it.
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->nativeVirtualKey() != kMarkerKeysym) return false;
    if (type == QEvent::KeyRelease) ++markers_seen_;
    return true;
  }

  // The events as the program reads them from the server, before Qt handles them.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto* bytes = static_cast<const std::uint8_t*>(message);
    switch (event->response_type & 0x7f) {
      case XCB_PROPERTY_NOTIFY: {
        const auto* e = static_cast<const xcb_property_notify_event_t*>(message);
        // Only the test changes the mark, once for each one it sends.
        if (e->window == root_ && e->atom == mark_atom_) ++marks_seen_;
        if (e->window == root_ && e->atom == stacking_atom_) ++restacks_seen_;
        break;
      }
      case XCB_CONFIGURE_NOTIFY:
        if (event->response_type & 0x80)  // sent by the window manager
          wm_answers_[reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window] = event->full_sequence;
        break;
      case XCB_KEY_PRESS:
        key_press_times_.push_back(reinterpret_cast<const xcb_key_press_event_t*>(event)->time);
        break;
      case XCB_BUTTON_PRESS:
      case XCB_BUTTON_RELEASE: {
        const auto* e = static_cast<const xcb_button_press_event_t*>(message);
        count_button(e->detail, (event->response_type & 0x7f) == XCB_BUTTON_PRESS, e->time);
        break;
      }
      case XCB_GE_GENERIC: {
        // XInput 2's device events: the event type at byte 8, the device at
        // byte 10, the time at 12, the button at 16 and the device it came
        // from at 52 (56 here: the library puts the full sequence number at
        // byte 32). The program hears of each click from the pointer and from
        // the device under it; the pointer's event names another device as
        // its source.
        const auto* e = static_cast<const xcb_ge_generic_event_t*>(message);
        if (xi_opcode_ == 0 || e->extension != xi_opcode_) break;
        constexpr std::uint16_t kXIButtonPress = 4, kXIButtonRelease = 5;
        if (e->event_type != kXIButtonPress && e->event_type != kXIButtonRelease) break;
        std::uint16_t device = 0, source = 0;
        std::uint32_t time = 0, detail = 0;
        std::memcpy(&device, bytes + 10, 2);
        std::memcpy(&time, bytes + 12, 4);
        std::memcpy(&detail, bytes + 16, 4);
        std::memcpy(&source, bytes + 56, 2);
        if (device == source) break;
        count_button(static_cast<int>(detail), e->event_type == kXIButtonPress, time);
        break;
      }
      default:
        break;
    }
    return false;
  }

  void count_button(int button, bool press, std::uint32_t time) {
    Button& b = buttons_[button];
    if (press) b.press_times.push_back(time);
    else ++b.releases;
  }

  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t mark_atom_ = XCB_ATOM_NONE;
  xcb_atom_t stacking_atom_ = XCB_ATOM_NONE;
  std::uint8_t xi_opcode_ = 0;
  std::map<std::string, xcb_atom_t> atoms_;
  std::map<int, Button> buttons_;
  std::vector<std::uint32_t> key_press_times_;
  int marks_sent_ = 0;
  int marks_seen_ = 0;
  int markers_seen_ = 0;
  int restacks_seen_ = 0;
  std::map<std::uint32_t, std::uint32_t> wm_answers_;  // each window's last word from the window manager, by sequence
  bool restacks_on_activation_ = true;
};

}  // namespace x_desktop
