/*
 * Keeps the application's shared tables of form and control records and scales controls from them.
 * Height_Percent and Width_Percent add a form's record on first use, and Add_Form_Record then
 * records every control not yet present. Later Resize_Control calls find those records by form and
 * control name and scale their stored geometry by the form's current scale against the recorded
 * one. All records and the busy flag live in form.app().layout, which every form of one
 * application shares.
 */
#include "budget/resize_forms.h"

#include "core/layout_record.h"
#include "forms/forms.h"

namespace quandor {

namespace {
core::Layout_Tables& tables(const forms::Form& form) { return form.app().layout; }

// Each addition keeps one spare slot beyond the last record, so the table
// never has to grow in the middle of a layout.
void append(std::vector<core::Layout_Record>& table, core::Layout_Record record) {
  table.reserve(table.size() + 2);
  table.push_back(std::move(record));
}
}  // namespace

// Linear search by name: the first matching record wins, and -1 means the form was never recorded.
int Find_Form_Record(const forms::Form& form) {
  const auto& records = tables(form).Form_Records;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].Name == form.name()) return static_cast<int>(i);
  return -1;
}

// Returns the form record's index. The control records it adds go to the separate control table,
// so they cannot shift that index.
int Add_Form_Record(forms::Form& form) {
  core::Layout_Record r;
  r.Name = form.name();
  r.Top = form.top();
  r.Left = form.left();
  r.Height = form.height();
  r.Width = form.width();
  r.Scale_Height = form.scale_height();
  r.Scale_Width = form.scale_width();
  auto& records = tables(form).Form_Records;
  append(records, std::move(r));
  const int index = static_cast<int>(records.size()) - 1;
  for (forms::Control* c : form.controls())
    if (Find_Control_Record(*c, form) < 0) Add_Control_Record(*c, form);
  return index;
}

// A control with index -1 matches the first record with its form and name, whatever that record's
// Index; a control with index 3 matches only a record with Index 3.
int Find_Control_Record(const forms::Control& control, const forms::Form& form) {
  const auto& records = tables(form).Control_Records;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& r = records[i];
    if (r.Form_Name != form.name() || r.Name != control.name()) continue;
    if (control.index() >= 0 && r.Index != control.index()) continue;
    return static_cast<int>(i);
  }
  return -1;
}

// A negative control index is stored as 0. A menu gets no geometry, because Resize_Control never
// moves menus.
int Add_Control_Record(forms::Control& control, const forms::Form& form) {
  core::Layout_Record r;
  r.Name = control.name();
  r.Index = control.index() < 0 ? 0 : control.index();
  r.Form_Name = form.name();
  if (control.kind() != forms::ControlKind::Menu) {
    r.Top = control.top();
    r.Left = core::Normalize_Left(control.left());
    r.Height = control.height();
    r.Width = control.width();
  }
  auto& records = tables(form).Control_Records;
  append(records, std::move(r));
  // Lists stop rounding their height to whole items, so they scale smoothly.
  if (control.kind() == forms::ControlKind::ListBox) static_cast<forms::ListBox&>(control).integral_height = false;
  return static_cast<int>(records.size()) - 1;
}

std::int32_t Width_Percent(forms::Form& form) {
  int i = Find_Form_Record(form);
  if (i < 0) i = Add_Form_Record(form);
  return core::Scale_Percent(form.scale_width(), tables(form).Form_Records[static_cast<std::size_t>(i)].Scale_Width);
}

std::int32_t Height_Percent(forms::Form& form) {
  int i = Find_Form_Record(form);
  if (i < 0) i = Add_Form_Record(form);
  return core::Scale_Percent(form.scale_height(), tables(form).Form_Records[static_cast<std::size_t>(i)].Scale_Height);
}

// Both percents are taken before the control lookup because they may append the form record and
// every control record. The reference into Control_Records is taken only after that.
void Resize_Control(forms::Control& control, forms::Form& form) {
  if (control.tag.compare(0, 8, "Resize=N") == 0) return;
  const std::int32_t h = Height_Percent(form);
  const std::int32_t w = Width_Percent(form);
  const int index = Find_Control_Record(control, form);
  // A control made after its window was recorded has no record: it stays put.
  if (index < 0) return;
  const core::Layout_Record& r = tables(form).Control_Records[static_cast<std::size_t>(index)];
  if (control.kind() == forms::ControlKind::Menu) return;
  std::int32_t left = core::Scale_By_Percent(w, r.Left);
  if (control.left() < 0) left -= 75000;
  const std::int32_t top = core::Scale_By_Percent(h, r.Top);
  const std::int32_t width = core::Scale_By_Percent(w, r.Width);
  const std::int32_t height = core::Scale_By_Percent(h, r.Height);
  // A control that cannot take a height (a drop-down list) keeps its own.
  control.move(left, top, width, height);
}

void Resize_Form(forms::Form& form) {
  core::Layout_Tables& t = tables(form);
  // The flag sits in the application's shared tables, so a call made while any form's resize is
  // running returns at once.
  if (t.Resize_Busy) return;
  t.Resize_Busy = true;
  // Controls are left as they are while the form's top is 30000 or more.
  if (form.top() < 30000) {
    for (forms::Control* c : form.controls()) Resize_Control(*c, form);
  }
  t.Resize_Busy = false;
}

}  // namespace quandor
