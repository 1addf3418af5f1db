// The main window driven directly, for what a script cannot reach: the
// colour of "Auto Sequence Entries", state that only later windows set, and
// hostile texts in every box and cell.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/new_mainform.h"
#include "core/number_text.h"
#include "forms/forms.h"
#include "forms/headless/headless_desktop.h"
#include "forms/user_input.h"

namespace {

namespace fs = std::filesystem;

// Records every message box and answers Yes; a modal window is closed as
// soon as it opens, as the user would close it with its close box.
class Closing_Driver : public forms::HeadlessDriver {
 public:
  std::vector<std::string> shown;
  std::vector<std::string> modal;
  forms::Application* app = nullptr;
  forms::Answer on_message_box(const std::string& text, forms::MessageKind kind) override {
    shown.push_back(text);
    return kind == forms::MessageKind::Ok ? forms::Answer::Ok : forms::Answer::Yes;
  }
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest&) override { return {}; }
  void on_run_modal(forms::Form& form) override {
    modal.push_back(form.name());
    app->unload(form);
  }
};

class Main_Window_Test : public testing::Test {
 protected:
  Main_Window_Test() {
    std::string pattern = (fs::temp_directory_path() / "quandor-main-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    dir = pattern;
    std::ofstream(dir + "/QD3_System.txt", std::ios::binary) << std::string(22 * 3, 'x');
    std::string options;
    for (int i = 0; i < 12; ++i) options += i == 4 || i == 11 ? " 0 \r\n" : " 1 \r\n";
    std::ofstream(dir + "/QD3_Options.txt", std::ios::binary) << options;
    desktop.set_driver(&driver);
    app = std::make_unique<forms::Application>(desktop, dir);
    driver.app = app.get();
    main = &app->load<quandor::New_MainForm>();
    app->show(*main);
    driver.shown.clear();
  }
  ~Main_Window_Test() override {
    app.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  std::string dir;
  forms::HeadlessDesktop desktop;
  Closing_Driver driver;
  std::unique_ptr<forms::Application> app;
  quandor::New_MainForm* main = nullptr;
};

constexpr forms::Color kGreen{0, 128, 0};
constexpr forms::Color kRed{192, 0, 0};

TEST_F(Main_Window_Test, TheSequenceCaptionIsGreenWhileTickedAndRedWhileNot) {
  forms::UserInput user(*app);
  EXPECT_EQ(main->Check_Sequence.value(), 1);
  EXPECT_EQ(main->Check_Sequence.fore_color(), kGreen);
  user.click(main->Check_Sequence);
  EXPECT_EQ(main->Check_Sequence.fore_color(), kRed);
  // Another window setting the box has the same effect as the user's click.
  main->Check_Sequence.set_value(1);
  EXPECT_EQ(main->Check_Sequence.fore_color(), kGreen);
  main->Check_Sequence.set_value(1);
  EXPECT_EQ(main->Check_Sequence.fore_color(), kGreen);
}

TEST_F(Main_Window_Test, ClearsLeaveWhatTheyDoNotName) {
  forms::AppState& s = app->state;
  auto fill = [&] {
    s.Header_Name = "Name";
    s.Header_Units = "mm";
    s.Header_Ancillary[6] = "Probe";
    s.Remarks_Text = "checked\nagain";
    s.Scratch_Pad_Text = "scratch";
    s.Model_Equation = "Y = X";
    s.Grid_Clip = "A\tB";
    s.Focus_Grid = "Type A";
    main->Text_Equation.set_caption("Y = X");
    main->Label_Header(17).set_caption("GAUGE.UNC");
    main->Grid_Type_A.set_text(3, 2, "1");
    main->Grid_Results.set_text(1, 4, "2");
    main->Grid_Results.set_text(1, 5, "12.5");
    main->Grid_Results.set_text(1, 7, "mm");
  };
  fill();
  main->Image_Clear_Grids_Click();
  EXPECT_EQ(main->Grid_Type_A.text(3, 2), "");
  EXPECT_EQ(main->Grid_Results.text(1, 7), "");
  EXPECT_EQ(s.Header_Units, "mm");  // the header keeps the units its copy showed
  EXPECT_EQ(s.Remarks_Text, "checked\nagain");

  fill();
  main->Image_Clear_Header_Click();
  EXPECT_EQ(s.Header_Name, "");
  EXPECT_EQ(s.Header_Units, "");
  EXPECT_EQ(s.Header_Ancillary[6], "");
  EXPECT_EQ(main->Grid_Results.text(1, 7), "");
  EXPECT_EQ(main->Grid_Results.text(1, 5), "12.5");
  EXPECT_EQ(main->Text_Equation.caption(), "Y = X");

  fill();
  app->state.Resolution_Index = 3;
  main->Check_Normalize.set_value(1);
  main->Image_Clear_All_Click();
  EXPECT_EQ(s.Header_Name, "");
  EXPECT_EQ(s.Remarks_Text, "");
  EXPECT_EQ(main->Text_Equation.caption(), "");
  EXPECT_EQ(main->Grid_Results.text(1, 4), "");
  EXPECT_EQ(main->Grid_Results.text(1, 5), "");
  // Not part of the budget's data: the file name, the writer's copy, the
  // scratch pad, the copied lines, the focus grid and the settings.
  EXPECT_EQ(main->Label_Header(17).caption(), "GAUGE.UNC");
  EXPECT_EQ(s.Model_Equation, "Y = X");
  EXPECT_EQ(s.Scratch_Pad_Text, "scratch");
  EXPECT_EQ(s.Grid_Clip, "A\tB");
  EXPECT_EQ(s.Focus_Grid, "Type A");
  EXPECT_EQ(s.Resolution_Index, 3);
  EXPECT_EQ(main->Check_Normalize.value(), 1);
  EXPECT_EQ(driver.shown, (std::vector<std::string>{"Clear Type A, B, and Result grids?", "Clear Header Information?",
                                                    "Clear all entered and computed data?"}));
}

// One computed line A1 = 0.5 with its value 1.
void compute_a1(quandor::New_MainForm& main) {
  main.Text_Description.set_text("Cal");
  main.Text_Uncert.set_text("1");
  main.Text_Dist.set_text("Rec");
  main.Text_Deg.set_text("5");
  main.Text_Div.set_text("2");
  main.Compute_Active_Line();
}

TEST_F(Main_Window_Test, AFilledEffectiveDegreesCellStays) {
  compute_a1(*main);
  main->Grid_Results.set_text(1, 4, "2");
  main->Grid_Results.set_text(1, 5, "12.5");
  main->Command_Calculate_Click();
  EXPECT_EQ(main->Grid_Results.text(1, 5), "12.5");
  EXPECT_EQ(main->Grid_Results.text(1, 6), "1");
  EXPECT_TRUE(driver.shown.empty());
}

TEST_F(Main_Window_Test, ACoverageFactorThatIsNotANumberIsAskedForAgain) {
  compute_a1(*main);
  for (const char* k : {"two", "2..", "*2"}) {
    main->Grid_Results.set_text(1, 4, k);
    main->Grid_Results.set_text(1, 6, "old");
    driver.shown.clear();
    driver.modal.clear();
    main->Command_Calculate_Click();
    EXPECT_EQ(driver.shown, std::vector<std::string>{"Coverage Factor not found."}) << k;
    EXPECT_EQ(driver.modal, std::vector<std::string>{"New_DistForm"}) << k;
    EXPECT_EQ(main->Grid_Results.text(1, 6), "old") << k;
    EXPECT_EQ(main->Grid_Results.text(2, 1), "") << k;
  }
}

// Texts a user can type, paste or load that no number can hold.
const char* const kHostile[] = {"1e999", "-1e999", "1e308", "-1e308", "1e-320", "nan", "inf", "-inf", "*", "**",
                                "*1e999", ">", "-", ".", "E", "1e", "1,000", "9e99999999999", "\t", " ", "0",
                                "-0", "1e154", "*1e200"};

// A computed cell shows a number, or under a decimal mask a value that
// rounds to nothing: the point alone.
bool shows_a_number(const std::string& text) {
  if (text == "." || text == "-.") return true;
  const auto value = core::Whole_Number(text);
  return value && std::isfinite(*value);
}

// Either the line is refused and nothing is written, or both computed cells show numbers.
TEST_F(Main_Window_Test, NoTypedInputWritesANonFiniteNumber) {
  main->Check_Line_Counter.set_value(0);
  forms::TextBox* boxes[] = {&main->Text_Uncert, &main->Text_Sens, &main->Text_Deg, &main->Text_Div};
  int written = 0;
  for (int resolution : {0, 1, 10})
    for (const char* hostile : kHostile)
      for (forms::TextBox* box : boxes) {
        app->state.Resolution_Index = resolution;
        for (int col = 1; col <= 10; ++col) main->Grid_Type_A.set_text(1, col, "");
        main->Text_Description.set_text("Line");
        main->Text_Uncert.set_text("1");
        main->Text_Sens.set_text("1e154");
        main->Text_Dist.set_text("t");
        main->Text_Deg.set_text("3");
        main->Text_Div.set_text("1e-154");
        box->set_text(hostile);
        main->Compute_Active_Line();
        if (main->Grid_Type_A.text(1, 1).empty()) continue;
        ++written;
        for (int col : {9, 10})
          EXPECT_TRUE(shows_a_number(main->Grid_Type_A.text(1, col)))
              << box->name() << " = " << hostile << ": " << main->Grid_Type_A.text(1, col);
      }
  EXPECT_GT(written, 0);
}

// Either the command is refused and the results stay, or every computed cell shows a number.
TEST_F(Main_Window_Test, NoPastedCellMakesTheResultsNonFinite) {
  // A good line A1 (value 1, standard uncertainty .5) and B1 correlated with it.
  for (forms::Grid* grid : {&main->Grid_Type_A, &main->Grid_Type_B}) {
    grid->set_text(1, 1, "good");
    grid->set_text(1, 2, "1");
    grid->set_text(1, 8, "2");
    grid->set_text(1, 9, ".5");
  }
  int computed = 0;
  for (const char* hostile : kHostile)
    for (const char* k : {"2", "1e308", "1e-320", "inf", "nan"})
      for (int normalize : {0, 1})
        for (const char* cor : {"N/A", "-1", "nan"}) {
          // The hostile text in every column the results read, on line A2.
          main->Grid_Type_A.set_text(2, 1, "x");
          for (int col : {2, 8, 9}) main->Grid_Type_A.set_text(2, col, hostile);
          main->Grid_Type_A.set_text(1, 4, cor);
          main->Grid_Type_B.set_text(1, 4, cor);
          main->Check_Normalize.set_value(normalize);
          main->Grid_Results.set_text(1, 4, k);
          for (int r = 1; r <= 3; ++r)
            for (int c : {1, 2, 3, 6}) main->Grid_Results.set_text(r, c, "old");
          main->Command_Calculate_Click();
          if (main->Grid_Results.text(2, 3) == "old") continue;
          ++computed;
          for (int r = 1; r <= 3; ++r)
            for (int c : {1, 2, 3})
              EXPECT_TRUE(shows_a_number(main->Grid_Results.text(r, c)))
                  << hostile << ", k " << k << ", cor " << cor << ": (" << r << "," << c << ") "
                  << main->Grid_Results.text(r, c);
          EXPECT_TRUE(shows_a_number(main->Grid_Results.text(1, 6))) << hostile << ", k " << k << ", cor " << cor;
        }
  EXPECT_GT(computed, 0);
}

}  // namespace
