// A window the program unloads goes away only once none of its widgets is
// still inside an event: a handler may unload its own window inside a nested
// event loop (a message box, another window shown modally) and then go on
// with DoEvents, all while Qt and the adapter are still delivering the key
// that started it.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include "forms/forms.h"
#include "qt_test_support.h"

namespace {

// A small window whose key handler asks something, and goes on with DoEvents.
class AskingWindow : public forms::Form {
 public:
  explicit AskingWindow(forms::Application& app) : forms::Form(app, "AskingWindow"), Text1(*this, "Text1") {
    move(0, 0, 4000, 2000);
    Text1.move(120, 120, 2000, 300);
    Text1.on_key_press = [this](int&) {
      this->app().message("Go on?");
      this->app().do_events();
      if (after_do_events) after_do_events();
    };
  }
  forms::TextBox Text1;
  std::function<void()> after_do_events;
};

// A window with a box of many lines.
class NotesWindow : public forms::Form {
 public:
  explicit NotesWindow(forms::Application& app) : forms::Form(app, "NotesWindow"), Text1(*this, "Text1") {
    move(0, 0, 4000, 3000);
    Text1.multi_line = true;
    Text1.move(120, 120, 3000, 2000);
  }
  forms::TextBox Text1;
};

class WindowLifetimeTest : public qtui_test::ProgramFixture {};

TEST_F(WindowLifetimeTest, WindowUnloadedInANestedLoopOutlivesTheKeyThatOpenedIt) {
  // Real message boxes: the key's handler runs a nested loop.
  desktop().test_hooks.message_box = nullptr;
  auto& asking = app().load<AskingWindow>();
  app().show(asking);
  QPointer<QWidget> shown = window(asking);
  ASSERT_TRUE(shown);
  auto* box = widget<QLineEdit>(asking.Text1);
  ASSERT_NE(box, nullptr);
  box->setFocus();

  // Inside the message box's loop something unloads the window (as quitting
  // the program does), then the box is answered.
  QTimer::singleShot(0, [&] {
    app().unload(asking);
    if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) message->accept();
  });
  bool alive_after_do_events = false;
  asking.after_do_events = [&] { alive_after_do_events = !shown.isNull(); };
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(box, &key);

  EXPECT_TRUE(alive_after_do_events);
  // Back in the loop, with nothing of the window on the stack, it goes.
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(shown.isNull());
}

// Keys typed just before a window went reach its widgets, which live on
// until the event loop is free of them: they touch nothing of the unloaded
// window (the sanitizer build tells), and the program runs on.
TEST_F(WindowLifetimeTest, KeysReachingAnUnloadedWindowTouchNothing) {
  auto& notes = app().load<NotesWindow>();
  app().show(notes);
  QPointer<QWidget> shown = window(notes);
  QPointer<QPlainTextEdit> box = widget<QPlainTextEdit>(notes.Text1);
  ASSERT_NE(box, nullptr);
  box->setFocus();
  app().unload(notes);
  ASSERT_FALSE(box.isNull()) << "the window's widgets live on until the loop is free of them";
  QTest::keyClicks(box, QStringLiteral("Jj"));
  QTest::keyClick(box, Qt::Key_Backspace);
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(shown.isNull());
  EXPECT_FALSE(app().is_loaded(notes));
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
