// Small looks, seen through the real widgets: a box without the focus draws
// no selection, a disabled button looks disabled, the chart keeps its last
// drawing through a refused plot, a window without a caption has an empty
// title, the import screen's row headings are underlined, and the System File
// screen's "Read Me" stands on a red panel inside a blue border.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "dof/form_degree.h"
#include "entry/new_distform.h"
#include "files/form_sys.h"
#include "forms/simple_controls.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"
#include "reports/form_excel.h"
#include "reports/form_newchart.h"
#include "tools/form_remarks.h"

namespace {

using quandor::New_MainForm;

class LooksTest : public qtui_test::MainWindowFixture {
 protected:

  // The darkest grey level among a widget's pixels: its text, on a light face.
  static int darkest(QWidget* w) {
    const QImage image = w->grab().toImage();
    int least = 255;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) least = std::min(least, qGray(image.pixel(x, y)));
    return least;
  }
};

TEST_F(LooksTest, BoxWithoutTheFocusDrawsNoSelection) {
  click(widget(main->Check_Sequence));  // typing into the entry line, not the screens
  ASSERT_EQ(main->Check_Sequence.value(), 0);
  auto* sens = widget<QLineEdit>(main->Text_Sens);
  ASSERT_NE(sens, nullptr);
  // Tabbing into the box selects its "1"; Enter moves on to the next box.
  window(*main)->activateWindow();
  QApplication::processEvents();
  sens->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(sens->hasSelectedText());
  QTest::keyClick(sens, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(sens->hasFocus());
  EXPECT_EQ(sens->text(), QStringLiteral("1"));
  EXPECT_FALSE(sens->hasSelectedText());
  // A selection the program makes while the box is elsewhere shows only when the box has the focus.
  main->Text_Sens.set_selection(0, 1);
  EXPECT_FALSE(sens->hasSelectedText());
  sens->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(sens->selectedText(), QStringLiteral("1"));
}

// A many-line box keeps its selection while the focus is elsewhere, but draws it only with the focus.
TEST_F(LooksTest, ManyLineBoxWithoutTheFocusDrawsNoSelection) {
  qtui_test::ModalScript script(desktop(), app());
  bool seen = false;
  script.then([&](forms::Form& form) {
    auto& remarks = static_cast<quandor::Form_Remarks&>(form);
    seen = true;
    auto* text = widget<QPlainTextEdit>(remarks.Text_Remarks);
    auto* pad = widget<QPlainTextEdit>(remarks.Text_Pad);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(pad, nullptr);
    remarks.Text_Remarks.set_text("selected words");
    window(form)->activateWindow();
    pad->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    remarks.Text_Remarks.set_selection(0, 8);
    QApplication::processEvents();
    const QColor highlight = text->palette().color(QPalette::Active, QPalette::Highlight);
    auto highlighted = [&] {
      const QImage image = text->viewport()->grab().toImage();
      int count = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += QColor(image.pixel(x, y)) == highlight;
      return count;
    };
    EXPECT_TRUE(text->textCursor().hasSelection());
    EXPECT_EQ(highlighted(), 0);
    text->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_GT(highlighted(), 0);
    app().unload(form);
  });
  main->Image_Remarks.raise_click();
  EXPECT_TRUE(seen);
}

TEST_F(LooksTest, DisabledButtonLooksDisabled) {
  qtui_test::ModalScript script(desktop(), app());
  bool seen = false;
  script.then([&](forms::Form& form) {
    auto& dist = static_cast<quandor::New_DistForm&>(form);
    seen = true;
    auto* ok = widget<QPushButton>(dist.Command_OK);
    auto* cancel = widget<QPushButton>(dist.Command_Cancel);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    // In the value tool OK cannot be used; Cancel can.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_LT(darkest(cancel), 60);
    EXPECT_GT(darkest(ok), darkest(cancel) + 60);
    app().unload(form);
  });
  main->Open_Uncert_Value_Tool();
  EXPECT_TRUE(seen);
}

TEST_F(LooksTest, ChartKeepsItsDrawingThroughARefusedPlot) {
  // Two computed Type A lines, one Type B line.
  for (auto [row, value, std_uncert] : {std::tuple{1, "1", "0.5"}, std::tuple{2, "3", "1.5"}}) {
    main->Grid_Type_A.set_text(row, 1, "line");
    main->Grid_Type_A.set_text(row, 2, value);
    main->Grid_Type_A.set_text(row, 9, std_uncert);
  }
  main->Grid_Type_B.set_text(1, 2, "2");
  main->Grid_Type_B.set_text(1, 9, "1");
  qtui_test::ModalScript script(desktop(), app());
  bool seen = false;
  script.then([&](forms::Form& form) {
    auto& chart = static_cast<quandor::Form_NewChart&>(form);
    seen = true;
    click(widget(chart.Option_Grid_A));
    QApplication::processEvents();
    QWidget* view = widget(chart.MSChart1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    const QImage plotted = view->grab().toImage();
    click(widget(chart.Option_Grid_B));
    QApplication::processEvents();
    ASSERT_FALSE(desktop().message_log.empty());
    EXPECT_EQ(desktop().message_log.back(), "At least two Type B computed results required for plotting.");
    EXPECT_TRUE(view->grab().toImage() == plotted);
    app().unload(form);
  });
  main->Image_Graph.raise_click();
  EXPECT_TRUE(seen);
}

// The platform puts the program's name on a window whose title is empty.
TEST_F(LooksTest, WindowWithoutCaptionShowsNoTitle) {
  qtui_test::ModalScript script(desktop(), app());
  bool seen = false;
  script.then([&](forms::Form& form) {
    seen = true;
    ASSERT_EQ(form.caption(), "");
    const QString title = window(form)->windowHandle()->title();
    EXPECT_FALSE(title.isEmpty());
    for (QChar c : title) EXPECT_EQ(c.category(), QChar::Other_Format) << title.toStdString();
    app().unload(form);
  });
  main->Image_Graph.raise_click();
  EXPECT_TRUE(seen);
  EXPECT_EQ(window(*main)->windowHandle()->title(), QStringLiteral("Quandor  3.2 (Win 2000)"));
}

TEST_F(LooksTest, ImportRowHeadingsAreUnderlined) {
  qtui_test::ModalScript script(desktop(), app());
  int headings = 0;
  script.then([&](forms::Form& form) {
    for (forms::Control* c : form.controls()) {
      auto* label = dynamic_cast<forms::Label*>(c);
      if (!label) continue;
      auto* view = widget<QLabel>(*label);
      ASSERT_NE(view, nullptr);
      const bool heading = label->caption() == "Type A" || label->caption() == "Type B";
      headings += heading;
      EXPECT_EQ(view->font().underline(), heading) << label->caption();
    }
    app().unload(form);
  });
  main->Menu_Files_Excel.raise_click();
  EXPECT_EQ(headings, 2);
}

// The degrees-of-freedom screen's two lighter panels have no border; its
// other frames do: the left edge of each shows the frame's line or none.
TEST_F(LooksTest, FramesWithoutABorderDrawNoLine) {
  qtui_test::ModalScript script(desktop(), app());
  int frames = 0;
  script.then([&](forms::Form& form) {
    auto& degree = dynamic_cast<quandor::Form_Degree&>(form);
    for (forms::Frame* frame : {&degree.Frame_Update, &degree.Frame_Result, &degree.Frame_Components}) {
      QWidget* view = widget(*frame);
      ASSERT_NE(view, nullptr);
      const QImage image = view->grab().toImage();
      const QRgb edge = image.pixel(0, image.height() / 2);
      const QRgb face = image.pixel(image.width() / 2, image.height() - 4);
      EXPECT_EQ(edge == face, !frame->border) << frame->name();
      ++frames;
    }
    app().unload(form);
  });
  main->Image_Eff_Degrees.raise_click();
  EXPECT_EQ(frames, 3);
  EXPECT_FALSE(app().find<quandor::Form_Degree>());
}

// The panel behind "Read Me" is red inside a blue border, drawn beneath the
// button: seen on the frame that holds both, as the user sees it.
TEST_F(LooksTest, ReadMePanelShowsItsBlueBorder) {
  qtui_test::ModalScript script(desktop(), app());
  bool seen = false;
  script.then([&](forms::Form& form) {
    auto& sys = dynamic_cast<quandor::Form_Sys&>(form);
    QWidget* panel = widget(sys.Shape1);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    QWidget* frame = panel->parentWidget();
    const QImage image = frame->grab().toImage();
    const QRect r = panel->geometry();
    ASSERT_GT(r.width(), 8);
    ASSERT_GT(r.height(), 8);
    const QString blue = QStringLiteral("#0000ff"), red = QStringLiteral("#ff0000");
    const struct {
      const char* where;
      QPoint at;
      QString colour;
    } points[] = {
        {"left edge", {r.left(), r.center().y()}, blue},
        {"right edge", {r.right(), r.center().y()}, blue},
        {"top edge", {r.center().x(), r.top()}, blue},
        {"bottom edge", {r.center().x(), r.bottom()}, blue},
        {"inside, left of the button", {r.left() + 3, r.center().y()}, red},
        {"inside, below the button", {r.center().x(), r.bottom() - 3}, red},
    };
    for (const auto& p : points) EXPECT_EQ(QColor(image.pixel(p.at)).name().toStdString(), p.colour.toStdString()) << p.where;
    // The button stands on the panel, not beneath it.
    QWidget* button = widget(sys.Command_Help);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(frame->childAt(button->geometry().center()), button);
    seen = true;
    app().unload(form);
  });
  main->Menu_System_Files.raise_click();
  EXPECT_TRUE(seen);
  EXPECT_FALSE(app().find<quandor::Form_Sys>());
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
