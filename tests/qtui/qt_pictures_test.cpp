// The program's own pictures: the sensitivity screen's model equations are
// drawn legibly at their designed size, clear of the option button that
// stands in each, and every picture a window names has artwork of its own.
#include <QImage>
#include <QPainter>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "entry/form_sen.h"
#include "files/form_files.h"
#include "qt_test_support.h"
#include "qtui/picture_art.h"

namespace {

bool ink(QRgb pixel) { return qGray(pixel) < 110; }

struct Extent {
  int left = -1, right = -1, top = -1, bottom = -1;
};

Extent ink_extent(const QImage& image) {
  Extent e;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (ink(image.pixel(x, y))) {
        if (e.left < 0 || x < e.left) e.left = x;
        if (x > e.right) e.right = x;
        if (e.top < 0) e.top = y;
        e.bottom = y;
      }
  return e;
}

// The pictures of methods 7 to 12 at their designed size, 3015 x 465 twips.
QImage formula(int method) {
  QImage image(201, 31, QImage::Format_RGB32);
  image.fill(QColor(192, 192, 192));
  QPainter painter(&image);
  qtui::paint_picture(painter, QRectF(0, 0, 201, 31), "sen_formula_" + std::to_string(method));
  return image;
}

TEST(FormulaPictures, DrawBlackOnWhiteClearOfTheOptionButtonAndInsideThePicture) {
  for (int method = 7; method <= 12; ++method) {
    SCOPED_TRACE(method);
    EXPECT_TRUE(qtui::has_picture("sen_formula_" + std::to_string(method)));
    const QImage image = formula(method);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(200, 30), qRgb(255, 255, 255));
    const Extent e = ink_extent(image);
    // The option button covers the first 21 pixels.
    EXPECT_GE(e.left, 22);
    EXPECT_GE(e.right - e.left, 40);
    EXPECT_LT(e.right, 195);
    // Tall enough to read, and not cut at the top or the bottom.
    EXPECT_GE(e.bottom - e.top, 10);
    EXPECT_GT(e.top, 0);
    EXPECT_LT(e.bottom, 30);
  }
}

TEST(FormulaPictures, EachMethodHasItsOwnEquation) {
  for (int a = 7; a <= 12; ++a)
    for (int b = a + 1; b <= 12; ++b) EXPECT_NE(formula(a), formula(b)) << a << " and " << b;
  // All six begin alike, "Y =", and the wider equations reach further right.
  EXPECT_LT(ink_extent(formula(7)).right, ink_extent(formula(10)).right);
}

class ProgramPictures : public qtui_test::ProgramFixture {};

TEST_F(ProgramPictures, EveryPictureTheScreensNameHasArtwork) {
  int named = 0;
  auto check = [&](forms::Form* screen) {
    ASSERT_NE(screen, nullptr);
    for (forms::Control* c : screen->controls()) {
      if (c->kind() != forms::ControlKind::PictureBox && c->kind() != forms::ControlKind::Image) continue;
      const std::string& name = static_cast<forms::PictureBox*>(c)->picture();
      if (name.empty()) continue;
      ++named;
      EXPECT_TRUE(qtui::has_picture(name)) << screen->name() << "." << c->display_name() << ": " << name;
    }
  };
  auto* start = app().find<quandor::Form_Open>();
  check(start);
  click(widget(start->Image1));
  check(app().find<quandor::New_MainForm>());
  check(&app().load<quandor::Form_Sen>());
  check(&app().load<quandor::Form_files>());
  EXPECT_GT(named, 30);
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
