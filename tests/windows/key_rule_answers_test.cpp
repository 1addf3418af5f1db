// A middle click pastes only where the box's key rule would let Ctrl+V
// through, and asks the rule without pressing a key. For every box of every
// window that has a key rule, the rule's answer (Control::key_rule_passes)
// must be what the rule does with Ctrl+V when it is pressed, in every state
// the rule looks at ("Auto Sequence Entries" ticked or not).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "app/new_mainform.h"
#include "entry/form_eff_df.h"
#include "forms/headless/headless_desktop.h"
#include "forms/list_controls.h"

namespace {

bool edits_text(const forms::Control& c) {
  if (c.kind() == forms::ControlKind::TextBox || c.kind() == forms::ControlKind::RichTextBox) return true;
  return c.kind() == forms::ControlKind::ComboBox &&
         static_cast<const forms::ComboBox&>(c).style == forms::ComboBox::Style::DropDownCombo;
}

// Answers every message with OK and every dialog with Cancel; each window
// that opens modally has its boxes probed, then closes.
class Probing_Driver : public forms::HeadlessDriver {
 public:
  std::function<void(forms::Form&)> probe;
  forms::Answer on_message_box(const std::string&, forms::MessageKind kind) override {
    return kind == forms::MessageKind::Ok ? forms::Answer::Ok : forms::Answer::No;
  }
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest&) override { return {}; }
  void on_run_modal(forms::Form& form) override {
    if (probe) probe(form);
    if (form.app().is_loaded(form)) form.app().unload(form);
  }
};

class KeyRuleAnswers : public testing::Test {
 protected:
  KeyRuleAnswers() : app(desktop, std::filesystem::temp_directory_path().string()) {
    desktop.set_driver(&driver);
    driver.probe = [this](forms::Form& form) { probe(form); };
    main = &app.load<quandor::New_MainForm>();
    app.show(*main);
  }

  void probe(forms::Form& form) {
    for (forms::Control* c : form.controls()) {
      if (!edits_text(*c) || !c->on_key_press || !app.is_loaded(form)) continue;
      const std::string name = form.name() + "." + c->display_name() + " (sequence " +
                               std::to_string(main->Check_Sequence.value()) + ")";
      const bool answer = c->key_rule_passes && c->key_rule_passes(forms::keys::kPaste);
      int key = forms::keys::kPaste;
      c->on_key_press(key);
      EXPECT_EQ(answer, key == forms::keys::kPaste) << name;
      probed.insert(form.name());
      ++boxes;
    }
  }

  Probing_Driver driver;
  forms::HeadlessDesktop desktop;
  forms::Application app;
  quandor::New_MainForm* main = nullptr;
  std::set<std::string> probed;
  int boxes = 0;
};

TEST_F(KeyRuleAnswers, AnswerAsTheRulesDoWithCtrlV) {
  for (int sequence : {0, 1}) {
    main->Check_Sequence.set_value(sequence);
    probe(*main);
  }
  main->Check_Sequence.set_value(0);
  main->Image_Header.raise_click();
  main->Image_System_File.raise_click();
  main->Open_Units_Screen();
  main->Open_Correlation_Screen();
  main->Open_Sen_Screen();
  main->Image_Uncert_Find.raise_click();
  app.show_modal(app.load<quandor::Form_Eff_DF>());
  main->Image_dBCalculator.raise_click();
  main->Image5.raise_click();
  main->Image_Eff_Degrees.raise_click();
  main->Image_Meas_Stats.raise_click();
  main->Image_Remarks.raise_click();
  main->Image_Equation_Writer.raise_click();
  for (const char* window : {"New_MainForm", "Form_Header", "Form_Sys", "Form_Sen", "New_DistForm", "Form_percent",
                             "Form_Worksheet", "Form_Degree", "Form_Meas_Stats"})
    EXPECT_TRUE(probed.count(window)) << window << " had no box with a key rule probed";
  EXPECT_GT(boxes, 40);
}

}  // namespace
