// Every box of every window that edits text, probed in the windows the user
// opens: what its key rule answers about Ctrl+V, and what a paste does to the
// number or the text it holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "app/new_mainform.h"
#include "entry/form_eff_df.h"
#include "entry/form_sen.h"
#include "forms/headless/headless_desktop.h"
#include "forms/list_controls.h"
#include "forms/user_input.h"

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

class EveryBox : public testing::Test {
 protected:
  EveryBox() : app(desktop, std::filesystem::temp_directory_path().string()) {
    desktop.set_driver(&driver);
    driver.probe = [this](forms::Form& form) { probe(form); };
    main = &app.load<quandor::New_MainForm>();
    app.show(*main);
    main->Check_Sequence.set_value(0);
  }

  // Opens every window with boxes from the main window (each is probed while it is open).
  void open_every_window() {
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
    main->Image_Column_Changes.raise_click();
  }

  // Probes the main window, then every window it opens; the sensitivity
  // screen shows all four boxes for its experimental method.
  void probe_every_window() {
    probe(*main);
    driver.probe = [this](forms::Form& form) {
      if (auto* sen = dynamic_cast<quandor::Form_Sen*>(&form)) sen->Option_Sen[6]->set_value(true);
      probe(form);
    };
    open_every_window();
  }

  void probe(forms::Form& form) {
    for (forms::Control* c : form.controls())
      if (edits_text(*c) && app.is_loaded(form)) probe_box(*c, form.name() + "." + c->display_name());
  }

  std::function<void(forms::Control&, const std::string& name)> probe_box;
  Probing_Driver driver;
  forms::HeadlessDesktop desktop;
  forms::Application app;
  quandor::New_MainForm* main = nullptr;
};

// A middle click pastes only where the box's key rule would let Ctrl+V
// through, and asks the rule without pressing a key: the rule's answer
// (Control::key_rule_passes) must be what the rule does with Ctrl+V when it
// is pressed, in every state the rule looks at ("Auto Sequence Entries"
// ticked or not).
TEST_F(EveryBox, KeyRulesAnswerAsTheyDoWithCtrlV) {
  std::set<std::string> probed;
  int boxes = 0;
  probe_box = [&](forms::Control& c, const std::string& name) {
    if (!c.on_key_press) return;
    const std::string state = name + " (sequence " + std::to_string(main->Check_Sequence.value()) + ")";
    const bool answer = c.key_rule_passes && c.key_rule_passes(forms::keys::kPaste);
    int key = forms::keys::kPaste;
    c.on_key_press(key);
    EXPECT_EQ(answer, key == forms::keys::kPaste) << state;
    probed.insert(c.form().name());
    ++boxes;
  };
  for (int sequence : {0, 1}) {
    main->Check_Sequence.set_value(sequence);
    probe(*main);
  }
  main->Check_Sequence.set_value(0);
  open_every_window();
  for (const char* window : {"New_MainForm", "Form_Header", "Form_Sys", "Form_Sen", "New_DistForm", "Form_percent",
                             "Form_Worksheet", "Form_Degree", "Form_Meas_Stats"})
    EXPECT_TRUE(probed.count(window)) << window << " had no box with a key rule probed";
  EXPECT_GT(boxes, 40);
}

// A number is never cut by a paste: every box with a length limit that holds
// a number refuses a paste one character too long, whole, with a beep; every
// other box with a limit takes what fits of it.
TEST_F(EveryBox, APasteTooLongForANumberIsRefusedWholeAndTextIsCut) {
  const std::set<std::string> numbers = {
      "New_MainForm.Text_Uncert", "New_MainForm.Text_Sens", "New_MainForm.Text_Deg", "New_MainForm.Text_Div",
      "Form_Sen.Text1",           "Form_Sen.Text2",         "Form_Sen.Text3",        "Form_Sen.Text4",
      "New_DistForm.Text_Result", "Form_percent.Text_X",    "Form_percent.Text_Y",   "Form_Worksheet.Text_V1",
      "Form_Worksheet.Text_V2",   "Form_Worksheet.Text_V3", "Form_Worksheet.Text_V4", "Form_Worksheet.Text_V5",
      "Form_Worksheet.Text_V6",   "Form_Worksheet.Text_V7"};
  std::set<std::string> probed;
  int texts = 0;
  probe_box = [&](forms::Control& c, const std::string& name) {
    if (c.kind() != forms::ControlKind::TextBox) return;
    auto& box = static_cast<forms::TextBox&>(c);
    if (box.max_length <= 0 || !box.visible_on_form() || !box.enabled()) return;
    std::string digits;
    for (int i = 0; i <= box.max_length; ++i) digits += static_cast<char>('0' + (i + 1) % 10);
    box.set_text("");
    desktop.clipboard = digits;
    const int beeps = desktop.beeps;
    forms::UserInput(app).edit(box, forms::UserInput::Edit::Paste);
    if (numbers.count(name)) {
      EXPECT_EQ(box.text(), "") << name;
      EXPECT_EQ(desktop.beeps, beeps + 1) << name;
    } else {
      EXPECT_EQ(box.text(), digits.substr(0, digits.size() - 1)) << name;
      EXPECT_EQ(desktop.beeps, beeps) << name;
      ++texts;
    }
    probed.insert(name);
  };
  probe_every_window();
  for (const std::string& name : numbers) EXPECT_TRUE(probed.count(name)) << name << " was not probed";
  EXPECT_GT(texts, 15) << "boxes of text with a limit";
}

// A paste into a box that holds a number, each character pasted into the
// empty box from its menu, in every number box of every window the user
// opens: most take only what their key rule takes typed, and show no
// message; the sensitivity screen's boxes check every change of their text,
// so a paste ends as the character typed does, message and all; the readings
// and the N of the sample statistics take a pasted text as it stands.
TEST_F(EveryBox, APasteIntoANumberBoxTakesWhatItsKeyRuleTakesTyped) {
  enum class Pasted { As_Typed_Silently, As_Typed, As_It_Stands };
  const auto rule_of = [](const std::string& name) {
    if (name.starts_with("Form_Sen.")) return Pasted::As_Typed;
    if (name.starts_with("Form_Meas_Stats.")) return Pasted::As_It_Stands;
    return Pasted::As_Typed_Silently;
  };
  std::set<std::string> probed;
  probe_box = [&](forms::Control& c, const std::string& name) {
    auto* edit = dynamic_cast<forms::EditText*>(&c);
    if (!edit || !edit->holds_number || !c.visible_on_form() || !c.enabled()) return;
    auto text_of = [&c] {
      return c.kind() == forms::ControlKind::ComboBox ? static_cast<forms::ComboBox&>(c).text()
                                                      : static_cast<forms::TextBox&>(c).text();
    };
    auto empty = [&c] {
      if (c.kind() == forms::ControlKind::ComboBox) static_cast<forms::ComboBox&>(c).set_text("");
      else static_cast<forms::TextBox&>(c).set_text("");
    };
    forms::UserInput input(app);
    const Pasted rule = rule_of(name);
    for (int code = 32; code < 256; ++code) {
      const std::string one(1, static_cast<char>(code));
      empty();
      const std::size_t before_typing = desktop.messages.size();
      input.type(c, one);
      const bool typed = text_of() == one;
      const std::size_t typed_messages = desktop.messages.size() - before_typing;
      empty();
      desktop.clipboard = one;
      const std::size_t messages = desktop.messages.size();
      input.edit(c, forms::UserInput::Edit::Paste);
      const std::size_t pasted_messages = desktop.messages.size() - messages;
      if (rule == Pasted::As_It_Stands) {
        EXPECT_EQ(text_of(), one) << name << " with character " << code;
        EXPECT_EQ(pasted_messages, 0u) << name << " with character " << code;
        continue;
      }
      EXPECT_EQ(text_of() == one, typed) << name << " with character " << code;
      EXPECT_EQ(pasted_messages, rule == Pasted::As_Typed ? typed_messages : 0u) << name << " with character " << code;
    }
    probed.insert(name);
  };
  probe_every_window();
  for (const char* name :
       {"New_MainForm.Text_Uncert", "New_MainForm.Text_Sens", "New_MainForm.Text_Deg", "New_MainForm.Text_Div",
        "Form_Sen.Text1", "Form_Sen.Text4", "New_DistForm.Text_Result", "Form_percent.Text_X", "Form_percent.Text_Y",
        "Form_Worksheet.Combo_1", "Form_Worksheet.Combo_2", "Form_Worksheet.Text_V1", "Form_Worksheet.Text_V7",
        "Form_Degree.Text_Change_RU", "Form_Degree.Text_Computed_EDF", "Form_Meas_Stats.Text_Meas(0)",
        "Form_Meas_Stats.Text_Meas(49)", "Form_Meas_Stats.Text_N_Value"})
    EXPECT_TRUE(probed.count(name)) << name << " was not probed";
}

}  // namespace
