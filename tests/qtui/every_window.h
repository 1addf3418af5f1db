#pragma once
// Every window of the program that opens over the main window, opened as its
// opener opens it, in each of its modes that shows other controls. Tests that
// must look at every window (captions, focus frames, placement, the wheel)
// walk this one table, so a new window is looked at by all of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <functional>
#include <string>
#include <vector>

#include "app/new_mainform.h"
#include "dof/form_degree.h"
#include "dof/form_meas_stats.h"
#include "entry/form_eff_df.h"
#include "entry/form_sen.h"
#include "files/form_files.h"
#include "files/form_summary.h"
#include "files/form_sys.h"
#include "forms/application.h"
#include "forms/simple_controls.h"
#include "help/show_help_topic.h"
#include "qt_modal_script.h"
#include "qtui/qt_desktop.h"
#include "tools/form_percent.h"
#include "tools/form_worksheet.h"

namespace qtui_test {

/// A click on a control as the user makes it (the test's own, through Qt's events).
using Choose = std::function<void(forms::Control&)>;

/// A control on a page of a tab strip that is not in front stands far to the left.
inline bool parked(const forms::Control& c) {
  for (const forms::Control* at = &c; at; at = at->container())
    if (at->left() < 0) return true;
  return false;
}

/// Brings each page of the main window's tab strip to the front in turn, by a
/// click on its tab, and looks at the window with it.
inline void visit_main_tabs(quandor::New_MainForm& main, QWidget* strip,
                            const std::function<void(QWidget*, QPoint)>& click,
                            const std::function<void(const std::string& where)>& look) {
  ASSERT_NE(strip, nullptr);
  auto* bar = strip->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  for (int t = 0; t < main.SSTab1.tab_count(); ++t) {
    click(bar, bar->tabRect(t).center());
    QApplication::processEvents();
    ASSERT_EQ(main.SSTab1.current_tab(), t);
    look("New_MainForm tab \"" + main.SSTab1.caption(t) + "\"");
  }
}

struct Window_Visit {
  using Opener = std::function<void(quandor::New_MainForm&, forms::Application&)>;
  /// Switches the open window to mode m and names it ("" for its first mode).
  using Mode = std::function<std::string(forms::Form&, int m, const Choose& choose)>;
  Window_Visit(std::string group, std::string name, Opener open, int modes = 1, Mode mode = nullptr,
               bool has_captions = true)
      : group(std::move(group)), name(std::move(name)), open(std::move(open)), modes(modes), mode(std::move(mode)),
        has_captions(has_captions) {}

  std::string group;  // the windows are looked at in groups, one test each
  std::string name;
  Opener open;
  int modes;
  Mode mode;
  bool has_captions;
};

inline const std::vector<Window_Visit>& every_window_over_main() {
  using quandor::New_MainForm;
  using App = forms::Application;
  static const std::vector<Window_Visit> visits = {
      {"EntryScreens", "Form_Units", [](New_MainForm& m, App&) { m.Open_Units_Screen(); }},
      {"EntryScreens", "Form_Correlation", [](New_MainForm& m, App&) { m.Open_Correlation_Screen(); }},
      {"EntryScreens", "Form_Sen", [](New_MainForm& m, App&) { m.Open_Sen_Screen(); }, 13,
       [](forms::Form& form, int m, const Choose& choose) -> std::string {
         auto& sen = static_cast<quandor::Form_Sen&>(form);
         if (m == 0 || !sen.Option_Sen[static_cast<std::size_t>(m - 1)] || m - 1 == 4) return "";
         choose(*sen.Option_Sen[static_cast<std::size_t>(m - 1)]);
         return "method " + std::to_string(m - 1);
       }},
      {"EntryScreens", "New_DistForm divisor", [](New_MainForm& m, App&) { m.Show_Divisor_Screen(); }},
      {"EntryScreens", "New_DistForm coverage", [](New_MainForm& m, App&) { m.Show_Coverage_Screen(); }},
      {"EntryScreens", "New_DistForm value tool", [](New_MainForm& m, App&) { m.Open_Uncert_Value_Tool(); }},
      {"EntryScreens", "Form_Eff_DF", [](New_MainForm&, App& a) { a.show_modal(a.load<quandor::Form_Eff_DF>()); }},
      {"FileAndSettingsScreens", "Form_files", [](New_MainForm& m, App&) { m.Image_Files.raise_click(); }, 3,
       [](forms::Form& form, int m, const Choose& choose) -> std::string {
         auto& files = static_cast<quandor::Form_files&>(form);
         forms::OptionButton* modes[] = {&files.Option_file_uncert, &files.Option_Directory,
                                         &files.Option_Open_Summary};
         choose(*modes[m]);
         return files.Option_file_uncert.value() ? "budget files" : files.Option_Directory.value() ? "summary" : "viewer";
       }},
      {"FileAndSettingsScreens", "Form_Sys", [](New_MainForm& m, App&) { m.Image_System_File.raise_click(); }, 2,
       [](forms::Form& form, int m, const Choose&) -> std::string {
         if (m == 0) return "";
         // The page list turns the screen to its user page.
         forms::Application::Dispatch guard(form.app());
         static_cast<quandor::Form_Sys&>(form).Combo_Screen.set_list_index(1);
         return "User page";
       }},
      {"FileAndSettingsScreens", "Form_Header", [](New_MainForm& m, App&) { m.Image_Header.raise_click(); }},
      {"FileAndSettingsScreens", "Form_Summary",
       [](New_MainForm&, App& a) { a.show_modal(a.load<quandor::Form_Summary>()); }},
      {"FileAndSettingsScreens", "Form_CopyCol", [](New_MainForm& m, App&) { m.Image_Column_Changes.raise_click(); }},
      {"DegreesOfFreedomAndStatistics", "Form_Degree", [](New_MainForm& m, App&) { m.Image_Eff_Degrees.raise_click(); }},
      {"DegreesOfFreedomAndStatistics", "Form_Meas_Stats",
       [](New_MainForm& m, App&) { m.Image_Meas_Stats.raise_click(); }},
      {"ReportsImportAndChart", "Form_Excel", [](New_MainForm& m, App&) { m.Menu_Files_Excel.raise_click(); }},
      {"ReportsImportAndChart", "Form_NewChart", [](New_MainForm& m, App&) { m.Image_Graph.raise_click(); }},
      {"WorksheetNotesAndCalculators", "Form_Worksheet", [](New_MainForm& m, App&) { m.Image5.raise_click(); }, 2,
       [](forms::Form& form, int m, const Choose& choose) -> std::string {
         auto& sheet = static_cast<quandor::Form_Worksheet&>(form);
         choose(m == 0 ? sheet.Option_2 : sheet.Option_1);
         return m == 0 ? "two elements" : "one element";
       }},
      {"WorksheetNotesAndCalculators", "Form_Remarks", [](New_MainForm& m, App&) { m.Image_Remarks.raise_click(); }},
      {"WorksheetNotesAndCalculators", "Form_Eq", [](New_MainForm& m, App&) { m.Image_Equation_Writer.raise_click(); }},
      {"WorksheetNotesAndCalculators", "Form_percent", [](New_MainForm& m, App&) { m.Image_dBCalculator.raise_click(); },
       2,
       [](forms::Form& form, int m, const Choose& choose) -> std::string {
         auto& calc = static_cast<quandor::Form_percent&>(form);
         choose(m == 0 ? calc.Option1 : calc.Option8);
         return m == 0 ? "X and Y" : "X alone";
       }},
      {"HelpWindows", "Form_Help", [](New_MainForm& m, App&) { m.Image2.raise_click(); }, 1, nullptr, false},
      {"HelpWindows", "Form_Info", [](New_MainForm&, App& a) { quandor::Show_Help_Topic(a, "ABOUT"); }},
  };
  return visits;
}

using Look = std::function<void(forms::Form&, const std::string& where, const Window_Visit& visit)>;

/// Opens the window of a visit (it opens modally) and calls `look` from inside
/// its loop once for each of its modes, with the mode's label ("" for the
/// first or only one); then unloads it.
inline void visit_window(qtui::QtDesktop& desktop, forms::Application& app, quandor::New_MainForm& main,
                         const Window_Visit& visit, const Choose& choose,
                         const Look& look) {
  ModalScript script(desktop, app);
  bool seen = false;
  script.then([&](forms::Form& form) {
    seen = true;
    for (int m = 0; m < visit.modes; ++m) {
      const std::string label = visit.mode ? visit.mode(form, m, choose) : std::string();
      look(form, visit.name + (label.empty() ? "" : " [" + label + "]"), visit);
    }
    app.unload(form);
  });
  visit.open(main, app);
  EXPECT_TRUE(seen) << visit.name << " did not open";
}

/// Every window of one group, visited in turn.
inline void visit_group(qtui::QtDesktop& desktop, forms::Application& app, quandor::New_MainForm& main,
                        const std::string& group, const Choose& choose, const Look& look) {
  int visited = 0;
  for (const Window_Visit& visit : every_window_over_main()) {
    if (visit.group != group) continue;
    visit_window(desktop, app, main, visit, choose, look);
    ++visited;
  }
  EXPECT_GT(visited, 0) << "no window in group " << group;
}

}  // namespace qtui_test
