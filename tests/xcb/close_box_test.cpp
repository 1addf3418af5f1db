// Closing a window by the window manager's close, as its close box does, on a
// real X server: with no other window open, closing the start window ends
// the program without opening the main window; the event loop is told to end.
#include <QTimer>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

class CloseBoxOnX : public qtui_test::ProgramFixture {
 protected:
  x_desktop::XServer x;
};

TEST_F(CloseBoxOnX, ClosingTheStartWindowEndsTheProgram) {
  auto* start = app().find<quandor::Form_Open>();
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(x.active(*window(*start)));
  QTimer::singleShot(0, [&] {
    // The window manager closes the active window on Alt+F4, as its close box does.
    EXPECT_TRUE(x.ask_wm({QStringLiteral("key"), QStringLiteral("alt+F4")}));
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(x_desktop::kPatienceMs);
  // The event loop the program runs in, as the executable's: it returns once the program ends.
  const bool loop_ended = QApplication::exec() == 0;
  EXPECT_TRUE(loop_ended) << "the program did not end its event loop";
  EXPECT_TRUE(app().ended());
  EXPECT_EQ(app().find<quandor::Form_Open>(), nullptr);
  EXPECT_EQ(app().find<quandor::New_MainForm>(), nullptr);
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
