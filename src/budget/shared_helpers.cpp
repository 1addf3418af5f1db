/*
 * Holds small helpers the windows call: centring, a busy pause, wiring and key rules for numeric
 * boxes, a printer check and plain-text printing. wire_numeric sets a box's key handler, numeric
 * flag and paste rule in one place, whether the paste rule comes from a key filter or is given
 * directly. Numeric_Key_Filter returns the key to type or 0, and runs the Enter action.
 */
#include "budget/shared_helpers.h"

#include "core/layout_record.h"
#include "core/line_text.h"
#include "core/number_text.h"
#include "forms/forms.h"

namespace quandor {

void Center_Form(forms::Form& form) {
  forms::Desktop& d = form.app().desktop();
  form.move(core::Center_Offset(d.screen_width(), form.width()), core::Center_Offset(d.screen_height(), form.height()));
}

void Busy_Pause(forms::Application& app) {
  app.set_pointer(forms::Pointer::Hourglass);
  app.desktop().pause(0.5);
  app.set_pointer(forms::Pointer::Arrow);
}

bool Passes_All_But_Enter(int key_ascii) { return key_ascii != forms::keys::kEnter; }

namespace {
using Paste_Check = forms::EditText::Paste_Check;

template <class Box>
void wire_numeric(Box& box, Paste_Check takes_paste, std::function<void(int&)> key_press) {
  box.on_key_press = std::move(key_press);
  box.holds_number = true;
  box.paste_rule.takes = std::move(takes_paste);
}

// A paste is taken as its characters typed one by one would be.
Paste_Check typed_one_by_one(core::Key_Filter filter) {
  // The filter is captured by value, so the paste check keeps working after the wiring call
  // returns.
  return [filter](const std::string& pasted) { return core::typed_text_passes(pasted, filter); };
}
}  // namespace

void Wire_Numeric_Box(forms::TextBox& box, core::Key_Filter filter, std::function<void(int&)> key_press) {
  wire_numeric(box, typed_one_by_one(filter), std::move(key_press));
}

void Wire_Numeric_Box(forms::ComboBox& box, core::Key_Filter filter, std::function<void(int&)> key_press) {
  wire_numeric(box, typed_one_by_one(filter), std::move(key_press));
}

void Wire_Numeric_Box(forms::TextBox& box, forms::EditText::Paste_Check takes_paste,
                      std::function<void(int&)> key_press) {
  wire_numeric(box, std::move(takes_paste), std::move(key_press));
}

bool Checked_On_Change(const std::string&) { return true; }

bool One_Cell_As_It_Stands(const std::string& pasted) { return !core::has_cell_break(pasted); }

int Numeric_Key_Filter(forms::TextBox& box, int key, core::Key_Filter filter, const std::string& reset_text,
                       const std::function<void()>& on_enter) {
  forms::Application& app = box.form().app();
  // Accept lets the key through unchanged and Enter is always swallowed as 0. Refuse, and any
  // other verdict, falls through to the beep below.
  switch (core::numeric_key_verdict(key, filter)) {
    case core::Key_Verdict::Accept:
      return key;
    case core::Key_Verdict::Enter:
      // A Range box whose leading number fails in_percent_range is emptied rather than reset to
      // reset_text, and on_enter does not run.
      if (filter == core::Key_Filter::Range && !core::in_percent_range(core::Leading_Number(box.text()))) {
        app.beep();
        app.message("Relative Uncertainty range is 0 (Infinity) to 100.");
        box.set_text("");
        return 0;
      }
      if (on_enter) on_enter();
      return 0;
    case core::Key_Verdict::Refuse:
      break;
  }
  // A refused key resets the box to reset_text and returns 0, so the key is not typed.
  app.beep();
  app.message(core::refused_key_message(key));
  box.set_text(reset_text);
  app.do_events();
  return 0;
}

bool Check_Printer_Ready(forms::Application& app) {
  // A No answer returns false before the printer is looked up.
  if (!app.ask("Is Windows default printer ready to print?")) return false;
  const forms::DefaultPrinter printer = app.desktop().default_printer();
  switch (printer.state) {
    case forms::PrinterState::Ready:
      return true;
    case forms::PrinterState::NoneInstalled:
      app.message("No printer is installed: nothing was printed.");
      break;
    case forms::PrinterState::NoDefault:
      app.message("No default printer is set: nothing was printed.");
      break;
    case forms::PrinterState::DefaultMissing:
      app.message("The default printer " + printer.name + " was not found: nothing was printed.");
      break;
  }
  return false;
}

void Print_Text(forms::Application& app, const std::string& text) {
  // Splits only on CR LF, so a lone LF stays inside a line. "a\r\nb" prints "a" and "b"; a
  // trailing CR LF, or an empty text, prints one empty line at the end.
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find("\r\n", start);
    app.desktop().print_line(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  // A single end_document after all lines makes the whole text one document.
  app.desktop().end_document();
}

}  // namespace quandor
