/*
 * Builds a modal equation editor whose text box starts from the saved model equation and grows as
 * palette cells and buttons are clicked. The constructor lays out and wires every cell, and
 * Form_Load fills the captions that need coded characters, then copies the state's equation into
 * the box. Palette clicks and Space append at the end, while Backspace and Clear edit the same
 * box. OK writes the flattened text to the clipboard, the main window and the state, then unloads
 * the form.
 */
#include "tools/form_eq.h"

#include "app/new_mainform.h"
#include "core/line_text.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "tools/form_remarks.h"

namespace quandor {

namespace {
// Purple colours the operator row and dark blue colours every cell in Label2.
constexpr forms::Color kPurple{128, 0, 128};
constexpr forms::Color kDarkBlue{0, 0, 128};

// Cell size and the step between cell lefts. With a 375 cell and a 360 pitch, neighbouring cells
// overlap by 15, so their borders meet.
constexpr int kCell = 375;
constexpr int kPitch = 360;
// Left edges of the two halves. The last of 13 cells in the left half starts at 120+12*360=4440
// and ends at 4815, before 4920. The right half's last cell ends at 9615, inside the 9795 form
// width.
constexpr int kLeftHalf = 120;
constexpr int kRightHalf = 4920;

// Turns a character code into a one-character caption, for the characters a keyboard lacks.
std::string code(int c) { return std::string(1, static_cast<char>(c)); }

}  // namespace

Form_Eq::Form_Eq(forms::Application& app)
    : forms::Form(app, "Form_Eq"),
      Label1(*this, "Label1"),
      Text_eq(*this, "Text_eq"),
      Command_Space(*this, "Command_Space"),
      Command_Backspace(*this, "Command_Backspace"),
      Command_Clear(*this, "Command_Clear"),
      Command_Remarks(*this, "Command_Remarks"),
      Command_OK(*this, "Command_OK"),
      Label3(*this, "Label3") {
  set_caption("Equation Writer");
  min_button = false;
  max_button = false;
  // The height adds frame_height so that the area inside the frame is 3360 tall.
  move(0, 0, 9795, 3360 + frame_height());

  Label1.move(kLeftHalf, 60, 2000, 255);
  Label1.set_caption("Model Equation");
  Label1.set_back_color(forms::kLightGrey);
  Text_eq.move(kLeftHalf, 300, 9480, 375);
  Text_eq.multi_line = true;
  Text_eq.font_name = "Arial";
  Text_eq.font_size = 9.75;
  Text_eq.font_bold = true;

  // One palette cell: a white bordered label that appends its caption.
  auto cell = [&](std::vector<std::unique_ptr<forms::Label>>& array, const char* name, const std::string& caption,
                  int left, int top, forms::Color color, double size, int width = kCell) {
    // The index given to each label is its position in its vector, so Label2[52] is the 53rd
    // Label2 cell created.
    auto label = std::make_unique<forms::Label>(*this, name, static_cast<int>(array.size()));
    label->move(left, top, width, kCell);
    label->set_caption(caption);
    label->border = true;
    label->alignment = forms::Alignment::Center;
    label->set_back_color(forms::kWhite);
    label->set_fore_color(color);
    label->font_name = "Arial";
    label->font_size = size;
    label->font_bold = true;
    // The raw pointer stays valid after the push_back, because the vector moves only the
    // unique_ptr and the label itself stays where it was allocated.
    forms::Label* raw = label.get();
    label->on_click = [this, raw] { Palette_Click(*raw); };
    array.push_back(std::move(label));
  };

  // Operators; the coded characters are set at load.
  const char* operators[13] = {"+", "-", "", "", "^", "=", "", "", "", "(", ")", "[", "]"};
  for (int i = 0; i < 13; ++i)
    cell(Label_Operators, "Label_Operators", operators[i], kLeftHalf + kPitch * i, 720, kPurple, i == 2 ? 15.75 : 12);
  const char* numbers[13] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", ",", "%"};
  for (int i = 0; i < 13; ++i)
    cell(Label_Numbers, "Label_Numbers", numbers[i], kLeftHalf + kPitch * i, 1200, forms::kBlack, i >= 10 ? 14.25 : 9.75);
  // Indices 0-25 fill the left half in two rows of 13. For example, 'n' (i=13) starts the second
  // row at 2040, in column 0.
  for (int i = 0; i < 26; ++i)
    cell(Label2, "Label2", std::string(1, static_cast<char>('a' + i)), kLeftHalf + kPitch * (i % 13),
         i < 13 ? 1680 : 2040, kDarkBlue, 9);
  for (int i = 0; i < 26; ++i)
    cell(Label2, "Label2", std::string(1, static_cast<char>('A' + i)), kRightHalf + kPitch * (i % 13),
         i < 13 ? 1680 : 2040, kDarkBlue, 9);
  // Indices 52-64 are blank cells on the right half of the numbers row, filled in Form_Load. The
  // first two use a larger font.
  for (int i = 0; i < 13; ++i) cell(Label2, "Label2", "", kRightHalf + kPitch * i, 1200, kDarkBlue, i < 2 ? 12 : 9.75);
  // Indices 65-84: "a1".."a10" on the left and "b1".."b10" on the right. The tenth cell in each is
  // 405 wide to fit its three-character caption.
  for (int half = 0; half < 2; ++half)
    for (int i = 0; i < 10; ++i)
      cell(Label2, "Label2", std::string(half == 0 ? "a" : "b") + std::to_string(i + 1),
           (half == 0 ? kLeftHalf : kRightHalf) + kPitch * i, 2520, kDarkBlue, 9, i == 9 ? 405 : kCell);

  struct Button {
    forms::CommandButton* button;
    const char* caption;
  };
  const Button buttons[5] = {{&Command_Space, "Space"},
                             {&Command_Backspace, "Backspace"},
                             {&Command_Clear, "Clear"},
                             {&Command_Remarks, "Remarks"},
                             {&Command_OK, "OK"}};
  // The buttons sit on the operator row's right half, 940 apart. The fifth starts at
  // 4920+4*940=8680 and ends at 9580.
  for (int i = 0; i < 5; ++i) {
    buttons[i].button->move(kRightHalf + 940 * i, 720, 900, kCell);
    buttons[i].button->set_caption(buttons[i].caption);
  }
  Label3.move(kLeftHalf, 2980, 9480, 255);
  Label3.set_caption(
      "Click a Character to Copy to Equation. Click 'Copy' to copy Equation to Main Scrren and Windows Clipboard.");
  Label3.set_back_color(forms::kLightGrey);

  Command_Space.on_click = [this] { Command_Space_Click(); };
  Command_Backspace.on_click = [this] { Command_Backspace_Click(); };
  Command_Clear.on_click = [this] { Command_Clear_Click(); };
  Command_Remarks.on_click = [this] { Command_Remarks_Click(); };
  Command_OK.on_click = [this] { Command_OK_Click(); };
}

void Form_Eq::Form_Load() {
  Resize_Form(*this);
  Center_Form(*this);
  // Characters a keyboard lacks, by their code in the program's code page.
  const std::pair<int, int> operators[5] = {{2, 215}, {3, 247}, {6, 177}, {7, 60}, {8, 62}};
  for (auto [index, c] : operators) Label_Operators[static_cast<std::size_t>(index)]->set_caption(code(c));
  const int symbols[13] = {178, 179, 188, 189, 190, 181, 186, 170, 223, 248, 216, 161, 167};
  // The thirteen codes go, in order, into the blank Label2 cells 52-64.
  for (int i = 0; i < 13; ++i) Label2[static_cast<std::size_t>(52 + i)]->set_caption(code(symbols[i]));
  Text_eq.set_text(app().state.Model_Equation);
}

void Form_Eq::Form_Resize() { Resize_Form(*this); }

// Palette characters always go to the end of the whole text, wherever the caret is.
void Form_Eq::append(const std::string& text) { Text_eq.set_text(Text_eq.text() + text); }

void Form_Eq::Palette_Click(const forms::Label& cell) { append(cell.caption()); }

void Form_Eq::Command_Space_Click() { append(" "); }

// Drops the last character of the whole text, wherever the caret is. An empty box is left as it
// is.
void Form_Eq::Command_Backspace_Click() {
  const std::string& text = Text_eq.text();
  if (!text.empty()) Text_eq.set_text(text.substr(0, text.size() - 1));
}

// Clear reaches the main window at once; the writer's own copy stays until OK.
void Form_Eq::Command_Clear_Click() {
  Text_eq.set_text("");
  // The main window's caption changes only if that window is loaded.
  if (New_MainForm* main = app().find<New_MainForm>()) main->Text_Equation.set_caption("");
}

// The remarks open over the writer, which keeps its unconfirmed text.
void Form_Eq::Command_Remarks_Click() { Show_Remarks(app()); }

void Form_Eq::Command_OK_Click() {
  forms::Application& a = app();
  // With an empty box, the clipboard, the main window and the state keep what they had, and the
  // form is still unloaded.
  if (!Text_eq.text().empty()) {
    // The budget file keeps the equation on one line: each typed line break becomes one blank.
    const std::string equation = core::one_line_text(Text_eq.text());
    a.beep();
    // The clipboard is cleared before the new text is set.
    a.desktop().clipboard_clear();
    a.desktop().clipboard_set_text(equation);
    if (New_MainForm* main = a.find<New_MainForm>()) main->Text_Equation.set_caption(equation);
    a.state.Model_Equation = equation;
  }
  a.unload(*this);
}

// Loads a new writer and shows it modally. Control returns once OK unloads it or the user closes
// it.
void Show_Equation_Writer(forms::Application& app) { app.show_modal(app.load<Form_Eq>()); }

}  // namespace quandor
