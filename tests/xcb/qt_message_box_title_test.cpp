// A message box is wide enough for the window manager to show its whole
// title ("Quandor") beside its icon and buttons: the title bar of a short
// box shows the title exactly as that of a box wide for its long text does.
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

// The bright pixels of an image (the title and the glyphs of the title bar's buttons).
struct Mask {
  int width = 0, height = 0;
  std::vector<bool> on;
  bool at(int x, int y) const { return on[static_cast<std::size_t>(y * width + x)]; }
};

Mask bright(const QImage& image) {
  Mask m{image.width(), image.height(), {}};
  m.on.resize(static_cast<std::size_t>(m.width * m.height));
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) m.on[static_cast<std::size_t>(y * m.width + x)] = qGray(image.pixel(x, y)) > 230;
  return m;
}

// The columns [first, last] of the run of marked columns round the middle of the bar:
// the title, which the window manager centres.
std::pair<int, int> title_columns(const Mask& m) {
  std::vector<bool> column(static_cast<std::size_t>(m.width));
  for (int x = 0; x < m.width; ++x)
    for (int y = 0; y < m.height; ++y) column[static_cast<std::size_t>(x)] = column[static_cast<std::size_t>(x)] || m.at(x, y);
  int middle = m.width / 2;
  // The title is the run of columns, with gaps narrower than a blank, nearest the middle.
  int best = -1;
  for (int d = 0; d < m.width / 2 && best < 0; ++d) {
    if (middle - d >= 0 && column[static_cast<std::size_t>(middle - d)]) best = middle - d;
    else if (middle + d < m.width && column[static_cast<std::size_t>(middle + d)]) best = middle + d;
  }
  if (best < 0) return {0, -1};
  const int gap = 5;
  int first = best, last = best;
  for (int x = best; x >= 0 && best - x >= 0; --x) {
    if (column[static_cast<std::size_t>(x)]) first = x;
    else if (first - x > gap) break;
  }
  for (int x = best; x < m.width; ++x) {
    if (column[static_cast<std::size_t>(x)]) last = x;
    else if (x - last > gap) break;
  }
  return {first, last};
}

// Whether the piece [first, last] of `title` stands somewhere in `bar`, pixel for pixel.
bool shows(const Mask& bar, const Mask& title, std::pair<int, int> columns) {
  const int w = columns.second - columns.first + 1;
  if (w <= 0 || bar.height != title.height) return false;
  for (int at = 0; at + w <= bar.width; ++at) {
    bool same = true;
    for (int x = 0; x < w && same; ++x)
      for (int y = 0; y < bar.height && same; ++y) same = bar.at(at + x, y) == title.at(columns.first + x, y);
    if (same) return true;
  }
  return false;
}

class MessageBoxTitleTest : public qtui_test::MainWindowFixture {
 protected:
  // Shows a real message box and takes the picture of its title bar, as the window manager drew it.
  QImage title_bar_of(const std::string& text) {
    desktop().test_hooks.message_box = nullptr;
    QImage bar;
    desktop().test_hooks.message_box_shown = [&](QMessageBox& box) {
      QTimer::singleShot(0, &box, [&] {
        // Once the window manager has framed the box, given it the focus and
        // caught up, the title bar is drawn: its frame as the server has it
        // (Qt may keep a frame it saw too early).
        const auto shown = x.active(box);
        EXPECT_TRUE(shown) << text;
        const QRect frame = x.frame_of(box);
        if (shown)
          bar = QGuiApplication::primaryScreen()
                    ->grabWindow(0, frame.x(), frame.y(), frame.width(), x.client_of(box).y() - frame.y())
                    .toImage();
        box_width_ = frame.width();
        box.accept();
      });
    };
    desktop().message_box(text, forms::MessageKind::Ok);
    desktop().test_hooks.message_box_shown = nullptr;
    return bar;
  }
  int box_width_ = 0;
  x_desktop::XServer x;
};

TEST_F(MessageBoxTitleTest, ShortMessagesShowTheWholeTitle) {
  const Mask wide = bright(title_bar_of(
      "A message long enough that its box is far wider than any title bar needs, so that its title shows whole."));
  const auto title = title_columns(wide);
  ASSERT_GT(title.second - title.first, 20) << "no title found in the title bar";
  for (const std::string text : {"Coverage Factor not found.", "File extension must = .unc", "OK"}) {
    const Mask bar = bright(title_bar_of(text));
    EXPECT_TRUE(shows(bar, wide, title)) << "\"" << text << "\": its box, " << box_width_
                                         << " pixels wide, cuts its title";
  }
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
