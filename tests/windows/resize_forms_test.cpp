// Proportional layout: a window's controls keep their proportions against
// the geometry recorded at the window's first layout.
#include <gtest/gtest.h>

#include <filesystem>

#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "forms/forms.h"
#include "forms/headless/headless_desktop.h"

namespace {

// Each message box text is recorded, and the answer returned is whatever the test has set, Yes
// unless changed.
class Answer_Driver : public forms::HeadlessDriver {
 public:
  forms::Answer answer = forms::Answer::Yes;
  std::vector<std::string> shown;
  forms::Answer on_message_box(const std::string& text, forms::MessageKind) override {
    shown.push_back(text);
    return answer;
  }
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest&) override { return {}; }
  void on_run_modal(forms::Form&) override {}
};

// This test form has two label array elements that share the name "Label_Array" and differ only by
// index. A label tagged "Resize=No" is exempt from layout, and a combo with a negative top
// exercises rounding.
class Laid_Out : public forms::Form {
 public:
  explicit Laid_Out(forms::Application& app, std::string name = "Laid_Out")
      : forms::Form(app, std::move(name)),
        Text1(*this, "Text1"),
        Combo1(*this, "Combo1"),
        Exempt(*this, "Exempt"),
        Menu1(*this, "Menu1", "File"),
        Label_Array0(*this, "Label_Array", 0),
        Label_Array1(*this, "Label_Array", 1) {
    Text1.move(120, 240, 230, 300);
    Combo1.move(120, -525, 1000, 315);
    Exempt.tag = "Resize=No";
    Exempt.move(500, 500, 500, 500);
    Label_Array0.move(10, 10, 100, 100);
    Label_Array1.move(20, 20, 200, 200);
  }
  // Inner size as a front end measured it.
  void set_inner(int w, int h) { set_measured(left(), top(), w + 120, h + 700, w, h); }
  forms::TextBox Text1;
  forms::ComboBox Combo1;
  forms::Label Exempt;
  forms::Menu Menu1;
  forms::Label Label_Array0, Label_Array1;
};

class ResizeForms : public testing::Test {
 protected:
  ResizeForms() : app(desktop, std::filesystem::temp_directory_path().string()) { desktop.set_driver(&driver); }
  Answer_Driver driver;
  forms::HeadlessDesktop desktop;
  forms::Application app;
};

TEST_F(ResizeForms, TheFirstLayoutRecordsAndLaterOnesScaleInWholePercent) {
  Laid_Out& f = app.load<Laid_Out>();
  f.set_inner(700, 1000);
  // This first call only records the 700 by 1000 inner size and each control's geometry.
  quandor::Resize_Form(f);
  EXPECT_EQ(f.Text1.left(), 120) << "the first layout moves nothing";
  // 911 / 700 is 1.301, kept as 130 %, and 500 / 1000 is 50 %. Text1 left is 120 × 130 / 100 =
  // 156, its width 230 × 130 / 100 = 299, and its top 240 × 50 / 100 = 120. The combo top is -525
  // × 50 / 100 = -262.5, which becomes -262.
  f.set_inner(911, 500);  // 130 % wide, 50 % high
  quandor::Resize_Form(f);
  EXPECT_EQ(f.Text1.left(), 156);
  EXPECT_EQ(f.Text1.width(), 299);
  EXPECT_EQ(f.Text1.top(), 120);
  EXPECT_EQ(f.Combo1.top(), -262) << "division toward zero";
  EXPECT_EQ(f.Combo1.height(), 315) << "a drop-down list keeps its height";
  EXPECT_EQ(f.Exempt.left(), 500);
  // 200 × 130 / 100 = 260. If both elements shared one record, element 1 would scale element 0's
  // width of 100 and get 130.
  EXPECT_EQ(f.Label_Array1.width(), 260) << "array elements are told apart by their index";
}

// The records kept from the first load still apply. 1400 / 700 is 200 %, so Text1's left is 120 ×
// 2 = 240 and its width 230 × 2 = 460, taken from the record and not from the later move. No
// second form record is added.
TEST_F(ResizeForms, AWindowLoadedAgainIsLaidOutAgainstItsFirstRecord) {
  Laid_Out& first = app.load<Laid_Out>();
  first.set_inner(700, 1000);
  quandor::Resize_Form(first);
  app.unload(first);
  Laid_Out& second = app.load<Laid_Out>();
  second.Text1.move(999, 999, 10, 10);  // moved in code since
  second.set_inner(1400, 1000);
  quandor::Resize_Form(second);
  EXPECT_EQ(second.Text1.left(), 240);
  EXPECT_EQ(second.Text1.width(), 460);
  EXPECT_EQ(app.layout.Form_Records.size(), 1u);
}

TEST_F(ResizeForms, AParkedControlComesBackToItsPageCoordinates) {
  Laid_Out& f = app.load<Laid_Out>();
  f.Text1.move(-68050, 240, 230, 300);
  f.set_inner(700, 1000);
  quandor::Resize_Form(f);
  // The record holds 6950, which is 75000 more than the parked left of -68050. Text1 itself stays
  // parked while its page is hidden.
  EXPECT_EQ(app.layout.Control_Records[0].Left, 6950);
  EXPECT_EQ(f.Text1.left(), -68050) << "at 100 % while its page is hidden";
  f.Text1.move(6950, 240);  // its page comes to the front
  quandor::Resize_Form(f);
  EXPECT_EQ(f.Text1.left(), 6950);
}

// A window whose top is 30000 is skipped: nothing is recorded, and Resize_Busy is false
// afterwards, so a skipped layout does not leave the busy flag set.
TEST_F(ResizeForms, AWindowFarDownIsNeitherRecordedNorLaidOut) {
  Laid_Out& f = app.load<Laid_Out>();
  f.move(0, 30000, 1000, 1000);
  quandor::Resize_Form(f);
  EXPECT_TRUE(app.layout.Form_Records.empty());
  EXPECT_FALSE(app.layout.Resize_Busy);
}

// When the recorded inner size is 0 by 0, later layouts use 100 % instead of dividing by zero, so
// Text1 stays at 120, 240.
TEST_F(ResizeForms, ARecordedSizeOfZeroScalesAtAHundredPercent) {
  Laid_Out& f = app.load<Laid_Out>();
  f.set_inner(0, 0);
  quandor::Resize_Form(f);
  f.set_inner(500, 500);
  quandor::Resize_Form(f);
  EXPECT_EQ(f.Text1.left(), 120);
  EXPECT_EQ(f.Text1.top(), 240);
}

// An 800-pixel width of 12000 twips gives (12000 - 12101) / 2 = -50.5, kept as -50. A top of 3000
// follows from (9000 - 3000) / 2.
TEST_F(ResizeForms, CentringPutsAWindowInTheMiddleOfTheScreen) {
  Laid_Out& f = app.load<Laid_Out>();
  f.move(0, 0, 12101, 3000);  // 101 twips wider than an 800 pixel screen
  quandor::Center_Form(f);
  EXPECT_EQ(f.left(), -50);
  EXPECT_EQ(f.top(), 3000);
}

// The filter returns the key to accept it or 0 to refuse it. A refused comma resets the text to
// the given default, shows the message and beeps. In Range mode, Enter on 100 calls the callback,
// 100.5 is refused and the text is cleared, and an empty box passes. In Digits mode Enter is
// refused, which makes three beeps in all.
TEST_F(ResizeForms, NumericBoxesRefuseKeysWithTheProgramsMessage) {
  Laid_Out& f = app.load<Laid_Out>();
  f.Text1.set_text("12");
  int enters = 0;
  auto filter = [&](int key, core::Key_Filter kind, const std::string& reset) {
    return quandor::Numeric_Key_Filter(f.Text1, key, kind, reset, [&] { ++enters; });
  };
  EXPECT_EQ(filter('5', core::Key_Filter::Plain, ""), '5');
  EXPECT_EQ(filter(',', core::Key_Filter::Plain, "1"), 0);
  EXPECT_EQ(f.Text1.text(), "1") << "reset to its default";
  EXPECT_EQ(driver.shown.back(), "Valid # required:    ,    key was pressed.");
  f.Text1.set_text("100");
  EXPECT_EQ(filter(13, core::Key_Filter::Range, ""), 0);
  EXPECT_EQ(enters, 1);
  f.Text1.set_text("100.5");
  filter(13, core::Key_Filter::Range, "");
  EXPECT_EQ(driver.shown.back(), "Relative Uncertainty range is 0 (Infinity) to 100.");
  EXPECT_EQ(f.Text1.text(), "");
  EXPECT_EQ(enters, 1);
  filter(13, core::Key_Filter::Range, "");  // empty reads 0, in range
  EXPECT_EQ(enters, 2);
  filter(13, core::Key_Filter::Digits, "");
  EXPECT_EQ(driver.shown.back(), "Valid # required:    Enter    key was pressed.");
  EXPECT_EQ(desktop.beeps, 3);
}

// Answering No returns false, and Yes returns true. With no printer installed the result is false
// and a message is shown, even though the answer is Yes. No path beeps.
TEST_F(ResizeForms, OnlyYesToThePrinterQuestionPrints) {
  driver.answer = forms::Answer::No;
  EXPECT_FALSE(quandor::Check_Printer_Ready(app));
  EXPECT_EQ(driver.shown.back(), "Is Windows default printer ready to print?");
  driver.answer = forms::Answer::Yes;
  EXPECT_TRUE(quandor::Check_Printer_Ready(app));
  desktop.printer.state = forms::PrinterState::NoneInstalled;
  EXPECT_FALSE(quandor::Check_Printer_Ready(app));
  EXPECT_EQ(driver.shown.back(), "No printer is installed: nothing was printed.");
  EXPECT_EQ(desktop.beeps, 0);
}

}  // namespace
