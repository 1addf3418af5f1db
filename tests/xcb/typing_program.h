#pragma once
// Another program the user turns to and types into, as into a terminal: the
// test program started once more with kTakeTyping shows a window with one
// line of text, above the others in the top left corner of the screen, and
// says on its standard output the X server's time of each click into it and
// every text its line then holds; the test reads there what reached it. It
// ends with the test (or after ten minutes at most, should the test be killed).
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <string>

#include "x_desktop.h"

namespace x_desktop {

inline constexpr const char* kTakeTyping = "--take-typing";
inline constexpr const char* kTypingTitle = "quandor-test-typing";

/// The other program, running, its window shown.
class TypingProgram {
 public:
  /// Starts it and waits for its window; `ok` says whether it showed, and why not.
  explicit TypingProgram(XServer& x) : x_(x) {
    process_.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kTakeTyping)});
    ok_ = x_.find_window_named(kTypingTitle, id_);
    if (ok_) ok_ = eventually([&] { return said().find("ready\n") != std::string::npos; }, "the other program is ready");
  }
  ~TypingProgram() {
    process_.kill();
    process_.waitForFinished();
  }
  TypingProgram(const TypingProgram&) = delete;
  TypingProgram& operator=(const TypingProgram&) = delete;

  const ::testing::AssertionResult& ok() const { return ok_; }

  /// The user clicks into its window, the window manager makes it the active
  /// window, and the click reaches it: the user has turned to it. The
  /// program under test may be busy meanwhile: none of its events is handled.
  [[nodiscard]] ::testing::AssertionResult clicked() {
    const QPoint at = x_.client_of(id_).center();
    const std::size_t before = said().size();
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                      QString::number(at.y()), QStringLiteral("click"),
                                                      QStringLiteral("1")}) != 0)
      return ::testing::AssertionFailure() << "xdotool could not click";
    QElapsedTimer timer;
    timer.start();
    while (said().find("press:", before) == std::string::npos || x_.active_window() != id_) {
      if (timer.elapsed() > kPatienceMs)
        return ::testing::AssertionFailure() << "after " << kPatienceMs / 1000 << " s the click has not "
                                             << (said_.find("press:", before) == std::string::npos
                                                     ? "reached the other program"
                                                     : "made it the window manager's active window");
      process_.waitForReadyRead(2);
    }
    const std::size_t time_at = said_.find("press:", before) + 6;
    click_time_ = static_cast<std::uint32_t>(std::stoul(said_.substr(time_at, said_.find('\n', time_at) - time_at)));
    return ::testing::AssertionSuccess();
  }
  /// The X server's time of the last click into it.
  std::uint32_t click_time() const { return click_time_; }

  /// Types `text` on the server's keyboard, where the keyboard is now, and
  /// waits until the other program's line holds what it held and `text`.
  [[nodiscard]] ::testing::AssertionResult types(const QString& text) {
    std::string expected = line_ + text.toStdString();
    std::erase(expected, '\n');  // Return ends the line
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), text}) != 0)
      return ::testing::AssertionFailure() << "xdotool could not type";
    auto reached = eventually([&] { return said().find("text:" + expected + "\n") != std::string::npos; },
                              "the other program's line holds \"" + expected + "\"");
    if (!reached) return reached << " (it said: " << said_ << ")";
    line_ = expected;
    return reached;
  }

 private:
  const std::string& said() {
    said_ += process_.readAllStandardOutput().toStdString();
    return said_;
  }

  XServer& x_;
  QProcess process_;
  std::uint32_t id_ = 0;
  ::testing::AssertionResult ok_ = ::testing::AssertionFailure();
  std::string said_;
  std::string line_;
  std::uint32_t click_time_ = 0;
};

/// For main(): with kTakeTyping this run is the other program, and its exit
/// code comes back; otherwise -1, and the tests run.
inline int take_typing_if_asked(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) != kTakeTyping) return -1;
  QApplication application(argc, argv);
  // The time of a press, as the X server stamped it, before the line takes it.
  class Presses : public QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::MouseButtonPress) {
        std::printf("press:%lu\n", static_cast<unsigned long>(static_cast<QMouseEvent*>(event)->timestamp()));
        std::fflush(stdout);
      }
      return false;
    }
  } presses;
  QLineEdit line;
  line.installEventFilter(&presses);
  line.setWindowTitle(QString::fromLatin1(kTypingTitle));
  // It stays in sight above a maximised window, for the user to click.
  line.setWindowFlag(Qt::WindowStaysOnTopHint);
  line.setGeometry(40, 60, 300, 40);
  QObject::connect(&line, &QLineEdit::textChanged, [](const QString& text) {
    std::printf("text:%s\n", text.toStdString().c_str());
    std::fflush(stdout);
  });
  line.show();
  std::printf("ready\n");
  std::fflush(stdout);
  QTimer::singleShot(600000, &application, &QCoreApplication::quit);
  return application.exec();
}

}  // namespace x_desktop
