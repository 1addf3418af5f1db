// The scratch pad as other screens feed it, and the rich text box the remarks
// window edits it in.
#include <gtest/gtest.h>

#include <filesystem>

#include "forms/forms.h"
#include "forms/headless/headless_desktop.h"
#include "tools/form_remarks.h"
#include "tools/scratch_pad.h"

namespace {

class No_Driver : public forms::HeadlessDriver {
 public:
  forms::Answer on_message_box(const std::string&, forms::MessageKind) override { return forms::Answer::Ok; }
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest&) override { return {}; }
  void on_run_modal(forms::Form&) override {}
};

class NotesWindows : public testing::Test {
 protected:
  NotesWindows() : app(desktop, std::filesystem::temp_directory_path().string()) { desktop.set_driver(&driver); }
  No_Driver driver;
  forms::HeadlessDesktop desktop;
  forms::Application app;
};

TEST_F(NotesWindows, BlocksGoInFrontOfThePadNewestFirstAndTheWindowShowsThem) {
  app.state.Scratch_Pad_Text = "earlier  ";
  quandor::Copy_To_Scratch_Pad(app, "X 1\tX 2\n");
  quandor::Copy_To_Scratch_Pad(app, "  Y\n");
  EXPECT_EQ(app.state.Scratch_Pad_Text, "  Y\nX 1\tX 2\nearlier  ");
  auto& remarks = app.load<quandor::Form_Remarks>();
  // Opening trims only the blanks at the two ends of the whole pad.
  EXPECT_EQ(remarks.Text_Pad.text(), "Y\nX 1\tX 2\nearlier");
  EXPECT_EQ(app.state.Scratch_Pad_Text, "Y\nX 1\tX 2\nearlier");
  app.unload(remarks);
}

TEST_F(NotesWindows, ALockedRichTextBoxTakesNoEditsAndAnUnchangedTextRaisesNoChange) {
  auto& remarks = app.load<quandor::Form_Remarks>();
  forms::RichTextBox& box = remarks.Text_Pad;
  int changes = 0;
  box.on_change = [&] { ++changes; };
  box.set_text("abc");
  box.set_text("abc");
  EXPECT_EQ(changes, 1);
  box.locked = true;
  box.set_selection(0, 3);
  desktop.clipboard = "new";
  box.paste();
  box.delete_selection();
  box.insert_typed('x');
  box.backspace();
  EXPECT_EQ(box.text(), "abc");
  // Copy still works on a locked box.
  box.copy();
  EXPECT_EQ(desktop.clipboard, "abc");
  app.unload(remarks);
}

}  // namespace
