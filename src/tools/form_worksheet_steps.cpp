// Compute, Re-Run, "Last Step" and loading a step back by a double click.
#include "core/format_mask.h"
#include "core/line_text.h"
#include "core/number_text.h"
#include "tools/form_worksheet.h"

namespace quandor {

namespace {
// Re-Run shows this before it replays the grid. A No only puts the focus back in the first element
// box, so neither the grid nor Rerun_Active changes.
const char* const kReRunQuestion =
    "Variable names or Designators must be the same as those contained in the displayed\r\n"
    "calculcations (only variable values can be different). \r\n\r\n"
    "Steps numbers should correlate with those of the displayed calculations. \r\n\r\n"
    "Remember to click the 'Click to Update after adding or changing variables' \r\n"
    "command button after changing any variable values.\r\n\r\n"
    "Verify 'Use Designators' or 'Use Names' is correctly selected as per the displayed calculations.\r\n\r\n"
    "Continue? Yes or No";
}  // namespace

// Ws_Evaluate resolves an element from these sources: the variables' values and names, and each
// step's result from grid column 5. Grid row r is step r and is stored at index r - 1, because row
// 0 is the heading.
core::Ws_Sources Form_Worksheet::Sources() const {
  core::Ws_Sources s;
  for (std::size_t i = 0; i < s.values.size(); ++i) {
    s.values[i] = Text_V[i]->text();
    s.names[i] = Text_V_Name[i]->text();
  }
  for (int r = 1; r <= core::kWs_Steps; ++r) s.results[static_cast<std::size_t>(r - 1)] = Grid_1.text(r, 5);
  return s;
}

// The result is formatted by the list index of the entry chosen in Combo_Res, so changing that
// choice changes the text written to column 5 of later steps.
std::string Form_Worksheet::Format_Result(double result) const {
  return core::Format_Worksheet_Result(result, Combo_Res.list_index());
}

// Step_Result is cleared first, so it stays empty when the step is refused or not computed.
void Form_Worksheet::Command_Compute_Click() {
  forms::Application& a = app();
  Step_Result.clear();
  const int n = core::Ws_Step_Number(Combo_Step.text());
  const int op = Selected_Operation();
  // If there is no step number or no operation is selected, the method returns without a message
  // and the grid is left as it is.
  if (n < 1 || op < 0) return;
  const core::Ws_Operation& operation = core::Ws_Op(op);
  const core::Ws_Outcome outcome = core::Ws_Evaluate(op, Combo_1.text(), Combo_2.text(), Sources());

  // A refusal writes nothing to the grid. The message text depends on whether a Re-Run is active,
  // and the box named by the refusal gets the focus. A zero or negative element is also emptied.
  if (outcome.refusal != core::Ws_Refusal::None) {
    a.beep();
    a.message(core::Ws_Refusal_Message(outcome, n, a.state.Rerun_Active == "YES"));
    switch (outcome.refusal) {
      case core::Ws_Refusal::First_Required:
      case core::Ws_Refusal::First_Not_Found:
        a.set_focus(Combo_1);
        break;
      case core::Ws_Refusal::Second_Required:
      case core::Ws_Refusal::Second_Not_Found:
        a.set_focus(Combo_2);
        break;
      case core::Ws_Refusal::First_Out_Of_Range:
        Refuse_Number_Beyond_Range(outcome.refused, Combo_1);
        break;
      case core::Ws_Refusal::Second_Out_Of_Range:
        Refuse_Number_Beyond_Range(outcome.refused, Combo_2);
        break;
      case core::Ws_Refusal::First_Zero:
      case core::Ws_Refusal::First_Negative:
        Combo_1.set_text("");
        a.set_focus(Combo_1);
        break;
      case core::Ws_Refusal::Second_Zero:
        Combo_2.set_text("");
        a.set_focus(Combo_2);
        break;
      default:
        break;
    }
    return;
  }

  // The step's row gets its label, its elements, the symbol and the result. Column 4 is not
  // written here. A one-element operation gets "N/A" in column 3, and that is the test Re-Run and
  // a double click use to tell the two kinds apart.
  Step_Result = Format_Result(outcome.result);
  Put(n, 0, "# " + std::to_string(n));
  Put(n, 1, core::Ws_Element_Cell(outcome.first, Combo_1.text()));
  Put(n, 2, operation.symbol);
  Put(n, 3, operation.elements == 2 ? core::Ws_Element_Cell(outcome.second, Combo_2.text()) : "N/A");
  Put(n, 5, Step_Result);

  // During a Re-Run, Current_Step is the row being replayed, so the selection stays on that step
  // and no step is added.
  if (a.state.Rerun_Active == "YES") {
    Combo_Step.set_list_index(Current_Step - 1);
    return;
  }
  // Computing an earlier step again only moves the selection back to the last item of the list.
  if (n < Current_Step) {
    Combo_Step.set_list_index(Combo_Step.list_count() - 1);
    return;
  }
  // Combo_Step holds one more item than there are computed steps: that last item is the next step.
  // For example, after step 2 is computed with items "Step 1" and "Step 2", Current_Step becomes 3
  // and "Step 3" is added. The count is then 3, so "Step 2" is offered as an element in both
  // element boxes. Once the list holds kWs_Steps items, nothing more is added.
  if (Combo_Step.list_count() < core::kWs_Steps) {
    ++Current_Step;
    Combo_Step.add_item("Step " + std::to_string(Current_Step));
    const std::string item = "Step " + std::to_string(Combo_Step.list_count() - 1);
    Combo_1.add_item(item);
    Combo_2.add_item(item);
  }
  Combo_Step.set_list_index(Combo_Step.list_count() - 1);
  // Ticked, the boxes are ready for the next step's elements.
  if (Check_Clear.value() == 1) {
    Combo_1.set_text("");
    Combo_2.set_text("");
  }
  Focus_First_Element();
}

// Each filled grid row is computed again through Command_Compute_Click, starting at step 1, so
// changed variable values reach every result. The loop stops at the first row whose column 1 is
// empty.
void Form_Worksheet::Command_ReRun_Click() {
  forms::Application& a = app();
  if (!a.ask(kReRunQuestion)) {
    a.set_focus(Combo_1);
    return;
  }
  // Command_Compute_Click reads this shared flag so that it keeps the selection on the replayed
  // step and adds no step. The flag and Current_Step are restored after the loop.
  a.state.Rerun_Active = "YES";
  const int remembered = Current_Step;
  const int count = Combo_Step.list_count();
  // The last item of Combo_Step is the pending next step, so it is not replayed unless the list is
  // full. For example, a count of 4 gives steps 1 to 3.
  const int last = count >= core::kWs_Steps ? core::kWs_Steps : count - 1;
  for (int i = 1; i <= last; ++i) {
    Current_Step = i;
    if (Grid_1.text(i, 1).empty()) break;
    Combo_Step.set_list_index(i - 1);
    Combo_1.set_text(Grid_1.text(i, 1));
    // The symbol cell is trimmed before the lookup. The element boxes are filled again after the
    // option click and the operation selection, so Compute reads the designations taken from the
    // grid cells.
    const std::string symbol = core::trim_blanks(Grid_1.text(i, 2));
    const bool two = Grid_1.text(i, 3) != "N/A";
    if (!two) {
      Option_1_Click();
      Option_1.set_value(true);
      Select_Operation(core::Ws_Op_By_Symbol(symbol, 1));
      Combo_1.set_text(core::Ws_Designation(Grid_1.text(i, 1)));
    } else {
      Option_2_Click();
      Option_2.set_value(true);
      Combo_2.set_text(Grid_1.text(i, 3));
      Select_Operation(core::Ws_Op_By_Symbol(symbol, 2));
      Combo_1.set_text(core::Ws_Designation(Grid_1.text(i, 1)));
      Combo_2.set_text(core::Ws_Designation(Grid_1.text(i, 3)));
    }
    Command_Compute_Click();
  }
  a.state.Rerun_Active = "NO";
  Current_Step = remembered;
  Combo_Step.set_list_index(Combo_Step.list_count() - 1);
}

// The box that holds a number no double holds is emptied and takes the
// focus, as a zero in it would: a variable's value box, or the element box
// itself for a typed number. A step's result cell (only a file can hold
// such a number there) is left to the user: the element box takes the focus.
void Form_Worksheet::Refuse_Number_Beyond_Range(const core::Ws_Element& element, forms::ComboBox& box) {
  forms::Application& a = app();
  switch (element.source) {
    case core::Ws_Source::Variable: {
      forms::TextBox& value = *Text_V[static_cast<std::size_t>(element.index)];
      value.set_text("");
      a.set_focus(value);
      return;
    }
    case core::Ws_Source::Typed:
      box.set_text("");
      a.set_focus(box);
      return;
    case core::Ws_Source::Step:
      a.set_focus(box);
      return;
  }
}

// Deletes the highest-numbered row whose column 0 is filled. If no row is filled, it only moves
// the focus.
void Form_Worksheet::Command_Delete_Click() {
  int step = 0;
  for (int r = core::kWs_Steps; r >= 1 && step == 0; --r)
    if (!Grid_1.text(r, 0).empty()) step = r;
  if (step == 0) {
    Focus_First_Element();
    return;
  }
  for (int c = 0; c < 6; ++c) Grid_1.set_text(step, c, "");
  const std::string item = "Step " + std::to_string(step);
  // The loop walks backwards so that removing an item leaves the indexes still to be visited
  // valid. Combo_2 may hold fewer items, so an index beyond its count is skipped.
  for (int i = Combo_1.list_count() - 1; i >= 0; --i) {
    for (forms::ComboBox* box : {&Combo_1, &Combo_2}) {
      if (i >= box->list_count()) continue;
      box->set_list_index(i);
      if (box->list(i) == item) box->remove_item(i);
    }
  }
  // A single remaining item stays in place as step 1. Otherwise the pending last item is dropped,
  // so the deleted step becomes the next one. For example, items "Step 1" to "Step 4" minus one
  // give a Current_Step of 3.
  Combo_Step.set_list_index(Combo_Step.list_count() - 1);
  if (Combo_Step.list_count() == 1) {
    Current_Step = 1;
  } else {
    Combo_Step.remove_item(Combo_Step.list_count() - 1);
    Current_Step = Combo_Step.list_count();
    Combo_Step.set_list_index(Combo_Step.list_count() - 1);
    if (!Grid_1.text(8, 1).empty()) {
      Combo_Step.add_item("Step 9");
      Current_Step = Combo_Step.list_count();
      Combo_Step.set_list_index(Combo_Step.list_count() - 1);
    }
  }
  Put_Equals();
  Focus_First_Element();
}

// Loads the clicked step back into the entry boxes. Each element is reduced to its leading number
// and written again by Number_Text. Unlike Re-Run, the symbol is looked up untrimmed.
void Form_Worksheet::Grid_1_DblClick() {
  const int row = Grid_1.row();
  // The heading row is no step.
  if (row < 1 || row > core::kWs_Steps || Grid_1.text(row, 1).empty()) return;
  Combo_Step.set_text("Step " + std::to_string(row));
  Combo_1.set_text(Grid_1.text(row, 1));
  const std::string& symbol = Grid_1.text(row, 2);
  if (Grid_1.text(row, 3) != "N/A") {
    Option_2_Click();
    Option_2.set_value(true);
    Combo_2.set_text(Grid_1.text(row, 3));
    Select_Operation(core::Ws_Op_By_Symbol(symbol, 2));
    Combo_1.set_text(core::Number_Text(core::Leading_Number(Combo_1.text())));
    Combo_2.set_text(core::Number_Text(core::Leading_Number(Combo_2.text())));
  } else {
    Option_1_Click();
    Option_1.set_value(true);
    Select_Operation(core::Ws_Op_By_Symbol(symbol, 1));
    Combo_1.set_text(core::Number_Text(core::Leading_Number(Combo_1.text())));
  }
}

}  // namespace quandor
