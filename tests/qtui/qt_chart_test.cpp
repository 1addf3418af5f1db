// The bar chart on Qt: a plot paints bars on the chart, and its picture for
// the clipboard is drawn by the same code.
#include <QImage>
#include <set>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "qt_test_support.h"
#include "reports/form_newchart.h"

namespace {

class ChartWindowTest : public qtui_test::ProgramFixture {};

// Samples every second pixel across and down, a quarter of them, so a 200×100 shot checks 5000
// pixels; the set keeps each colour once.
int distinct_colours(const QImage& image) {
  std::set<QRgb> seen;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

TEST_F(ChartWindowTest, PlotPaintsBarsAndTheCopyIsThePicture) {
  click(widget(app().find<quandor::Form_Open>()->Image1));
  auto* main = app().find<quandor::New_MainForm>();
  ASSERT_NE(main, nullptr);
  for (int row = 1; row <= 2; ++row) {
    // Rows 1 and 2 get "1" and "3" in column 2 (row * 2 - 1), and "1" in column 9.
    main->Grid_Type_A.set_text(row, 2, std::to_string(row * 2 - 1));
    main->Grid_Type_A.set_text(row, 9, "1");
  }
  bool seen = false;
  // Runs while the chart is shown modally, before raise_click returns; seen proves it ran.
  desktop().test_hooks.modal_shown = [&](forms::Form& form) {
    auto* chart = dynamic_cast<quandor::Form_NewChart*>(&form);
    ASSERT_NE(chart, nullptr);
    seen = true;
    QWidget* view = widget(chart->MSChart1);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isVisible());
    chart->Option_Grid_A.set_value(true);
    // Lets the view appear and get its size once Option_Grid_A is set.
    QApplication::processEvents();
    EXPECT_TRUE(view->isVisible());
    ASSERT_GT(view->width(), 100);
    const QImage shot = view->grab().toImage();
    // White ground, grid lines, axis, text and two coloured bars.
    EXPECT_GE(distinct_colours(shot), 4);
    EXPECT_EQ(shot.pixel(2, 2), qRgb(255, 255, 255));
    QImage copied;
    // The clipboard picture is PNG bytes and must match the view's size.
    ASSERT_TRUE(copied.loadFromData(QByteArray::fromStdString(chart->MSChart1.picture()), "PNG"));
    EXPECT_EQ(copied.size(), view->size());
    EXPECT_GE(distinct_colours(copied), 4);
    // Closing the chart ends the modal, so raise_click can return.
    app().unload(*chart);
  };
  main->Image_Graph.raise_click();
  EXPECT_TRUE(seen);
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
