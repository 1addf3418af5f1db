// The sample-statistics screen's file dialogs and its designed layout.
#include <gtest/gtest.h>

#include <filesystem>

#include "dof/form_meas_stats.h"
#include "forms/forms.h"
#include "forms/headless/headless_desktop.h"

namespace {

// An empty FileDialogResult is how this driver cancels every file dialog. Message boxes get Ok and
// modal windows are not run, so the form's commands return at once.
class Cancel_Driver : public forms::HeadlessDriver {
 public:
  forms::Answer on_message_box(const std::string&, forms::MessageKind) override { return forms::Answer::Ok; }
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest&) override { return {}; }
  void on_run_modal(forms::Form&) override {}
};

class MeasStats : public testing::Test {
 protected:
  // The driver and desktop are declared before app, so both are built before app is constructed
  // from desktop. The driver is attached only after that.
  MeasStats() : app(desktop, std::filesystem::temp_directory_path().string()) { desktop.set_driver(&driver); }
  Cancel_Driver driver;
  forms::HeadlessDesktop desktop;
  forms::Application app;
};

TEST_F(MeasStats, DialogsOfferTextListsAndAskBeforeReplacing) {
  struct Row {
    const char* found;
    const char* expected_dir;
  };
  // With System_File_Found "YES" both dialogs should open in Data_Path. With "NO" they should open
  // with no initial folder shown, even though Data_Path is set.
  for (const Row& row : {Row{"YES", "/data/lists"}, Row{"NO", ""}}) {
    app.state.System_File_Found = row.found;
    app.state.System.Data_Path = "/data/lists";
    auto& form = app.load<quandor::Form_Meas_Stats>();
    // A reading is typed first so the test can show that cancelling the open dialog leaves it in
    // place.
    form.Text_Meas[0]->set_text("5");
    desktop.dialogs.clear();
    form.Command_Save_Click();
    form.Command_Open_Click();
    // Save and Open each add one request to desktop.dialogs, in call order, which is why index 0
    // is the save request and index 1 is the open request.
    ASSERT_EQ(desktop.dialogs.size(), 2u);
    for (const forms::FileDialogRequest& r : desktop.dialogs) {
      EXPECT_EQ(r.filter, "WorkSheet Files (*.txt)|*.txt|");
      EXPECT_EQ(r.filter_index, 2);
      EXPECT_TRUE(r.overwrite_prompt);
      EXPECT_EQ(r.initial_dir.shown, row.expected_dir) << row.found;
    }
    EXPECT_TRUE(desktop.dialogs[0].save);
    EXPECT_FALSE(desktop.dialogs[1].save);
    // Both were cancelled: the reading stays and no message was shown.
    EXPECT_EQ(form.Text_Meas[0]->text(), "5");
    EXPECT_TRUE(desktop.messages.empty());
    // The form is unloaded so the second row loads a fresh form under its own System_File_Found.
    app.unload(form);
  }
}

TEST_F(MeasStats, FramesStandWhereTheyWereDesigned) {
  auto& form = app.load<quandor::Form_Meas_Stats>();
  // The scale equals the design size, so the frame positions below compare directly against the
  // designed values.
  EXPECT_EQ(form.scale_width(), quandor::Form_Meas_Stats::kDesignWidth);
  EXPECT_EQ(form.scale_height(), quandor::Form_Meas_Stats::kDesignHeight);
  EXPECT_FALSE(form.min_button);
  EXPECT_FALSE(form.max_button);
  struct Row {
    const forms::Frame* frame;
    const char* caption;
    int left, top, width, height;
  };
  // Each row gives a frame's caption, left, top, width and height. The second data frame and the
  // standard-error frame have empty captions.
  const Row rows[] = {
      {&form.Frame_Meas_1, "Measurement Data", 0, 0, 2655, 6855},
      {&form.Frame_Meas_2, "", 2640, 0, 2535, 6855},
      {&form.Frame_Stats, "Statistics", 5180, 0, 2535, 4815},
      {&form.Frame_Std_Error, "", 5180, 4800, 2535, 1695},
      {&form.Frame_Copy, "Copy Options", 7800, 0, 2295, 1695},
      {&form.Frame_Files, "Files", 7800, 1680, 2295, 735},
      {&form.Frame_Clear, "Clear", 7800, 2520, 2295, 735},
      {&form.Frame_Info, "Info", 7800, 3360, 2295, 1095},
      {&form.Frame_Compute, "", 8040, 4800, 1815, 1215},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.frame->caption(), r.caption) << r.frame->name();
    EXPECT_EQ(r.frame->left(), r.left) << r.frame->name();
    EXPECT_EQ(r.frame->top(), r.top) << r.frame->name();
    EXPECT_EQ(r.frame->width(), r.width) << r.frame->name();
    EXPECT_EQ(r.frame->height(), r.height) << r.frame->name();
  }
  // Readings 1 to 25 in the first frame, 26 to 50 in the second.
  for (int i = 0; i < core::kMeas_Boxes; ++i) {
    const auto at = static_cast<std::size_t>(i);
    EXPECT_EQ(form.Text_Meas[at]->container(), i < 25 ? &form.Frame_Meas_1 : &form.Frame_Meas_2);
    EXPECT_EQ(form.Label_Meas[at]->caption(), std::to_string(i + 1));
  }
  EXPECT_EQ(form.Label_Note.left(), 5400);
  EXPECT_EQ(form.Label_Note.top(), 6600);
  // Eleven formats are listed, and index 10 is the last.
  ASSERT_EQ(form.Combo_Format.list_count(), 11);
  EXPECT_EQ(form.Combo_Format.list(10), "Scientific 4 Decimals");
}

}  // namespace
