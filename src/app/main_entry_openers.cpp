// The main window's openers of the entry screens.
#include "app/new_mainform.h"
#include "entry/entry_sequence.h"
#include "entry/form_correlation.h"
#include "entry/form_eff_df.h"
#include "entry/form_sen.h"
#include "entry/form_units.h"
#include "entry/new_distform.h"

namespace quandor {

namespace {
// The distribution screen sets itself up by its caption when it shows, so the
// caption (and in the first two modes the short height) comes between load and show.
void open_dist_form(forms::Application& app, const char* caption, bool short_height, bool hide_sequence,
                    bool show_info) {
  New_DistForm& form = app.load<New_DistForm>();
  if (short_height) form.move(form.left(), form.top(), form.width(), form.Short_Height());
  if (hide_sequence) form.Check_Sequence.set_visible(false);
  if (show_info) form.Label_Info.set_visible(true);
  form.set_caption(caption);
  app.do_events();
  app.show_modal(form);
}

template <class Screen>
void open_screen(forms::Application& app) {
  Screen& screen = app.load<Screen>();
  app.do_events();
  app.show_modal(screen);
}
}  // namespace

void New_MainForm::wire_entry_events() {
  Image_Coverage.on_click = [this] { Show_Coverage_Screen(); };
  Menu_Screen_Coverage.on_click = [this] { Show_Coverage_Screen(); };
  Image_Uncert_Find.on_click = [this] { Open_Uncert_Value_Tool(); };
  Menu_Uncert_Find.on_click = [this] { Open_Uncert_Value_Tool(); };
}

void New_MainForm::Show_Divisor_Screen() {
  forms::Application& a = app();
  if (Check_Dist.value() == 1 && Combo_Uncert_Type.text() == "Type B") {
    a.show_modal(a.load<Form_Eff_DF>());
    return;
  }
  open_dist_form(a, New_DistForm::kDivisorCaption, true, false, false);
}

void New_MainForm::Open_Units_Screen() { open_screen<Form_Units>(app()); }

void New_MainForm::Open_Correlation_Screen() { open_screen<Form_Correlation>(app()); }

// The sensitivity screen refuses methods by the line's type, whichever road leads to it.
void New_MainForm::Open_Sen_Screen() {
  app().state.Uncert_Type_Code = Active_Type_Code();
  open_screen<Form_Sen>(app());
}

void New_MainForm::Show_Coverage_Screen() {
  app().state.Uncert_Type_Code = "C";
  open_dist_form(app(), New_DistForm::kCoverageCaption, true, true, false);
}

void New_MainForm::Open_Uncert_Value_Tool() {
  app().state.Uncert_Type_Code = "C";
  open_dist_form(app(), New_DistForm::kUncertValueCaption, false, false, true);
}

}  // namespace quandor
