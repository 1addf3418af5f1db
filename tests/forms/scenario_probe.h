/*
 * Defines two forms and a script for exercising the scenario runner. The Probe window's handlers
 * report what they saw by setting Label1's caption, and the scripts check that caption.
 * Probe_Dialog is opened modally by Probe's Command_Modal, and only its own OK ends that modal
 * loop. start is the entry point that a run calls. kEveryCommand must pass as a whole, and each
 * entry of failing_cases must stop at exactly one line with the message given.
 */
#pragma once
// A small program for tests of the scenario runner: a window with one control
// of each kind the commands act on, a modal dialog, the script that uses every
// command once, and the lines that must fail, each with its failure. Both
// fronts run them: the headless one and the real Qt widgets.
#include <ostream>
#include <string>
#include <vector>

#include "../test_case_names.h"
#include "forms/forms.h"

namespace scenario_probe {

// A modal window that closes by its OK.
class Probe_Dialog : public forms::Form {
 public:
  // Each control gets the name a script uses after the window's name, as in
  // Probe_Dialog.Command_OK.
  explicit Probe_Dialog(forms::Application& app)
      : forms::Form(app, "Probe_Dialog"),
        Command_OK(*this, "Command_OK"),
        Command_Ask(*this, "Command_Ask"),
        Text1(*this, "Text1") {
    move(600, 600, 4000, 2000);
    Command_OK.move(120, 120, 1200, 400);
    Command_Ask.move(1440, 120, 1200, 400);
    Text1.move(120, 700, 1500, 315);
    Command_OK.set_caption("OK");
    // Unloading itself is what lets show_modal in Probe's Command_Modal return, so a script that
    // never clicks OK ends with the dialog still open.
    Command_OK.on_click = [this] { this->app().unload(*this); };
    Command_Ask.on_click = [this] { this->app().message("Inside."); };
  }
  forms::CommandButton Command_OK, Command_Ask;
  forms::TextBox Text1;
};

// A window with one control of each kind the commands act on.
class Probe : public forms::Form {
 public:
  // The two option buttons share the name "Option" with indices 0 and 1, which scripts write as
  // Probe.Option(0). Menu_Go is given &Menu_Top as its parent, which works because Menu_Top is
  // declared, and so constructed, first.
  explicit Probe(forms::Application& app)
      : forms::Form(app, "Probe"),
        Text1(*this, "Text1"),
        Label1(*this, "Label1"),
        Command_Ask(*this, "Command_Ask"),
        Command_Dialog(*this, "Command_Dialog"),
        Command_Modal(*this, "Command_Modal"),
        Command_Files(*this, "Command_Files"),
        Check1(*this, "Check1"),
        Option0(*this, "Option", 0),
        Option1(*this, "Option", 1),
        Combo1(*this, "Combo1"),
        List1(*this, "List1"),
        Grid1(*this, "Grid1", 5, 3),
        Menu_Top(*this, "Menu_Top", "Top"),
        Menu_Go(*this, "Menu_Go", "Go", &Menu_Top) {
    set_caption("Probe window");
    // Places of their own, so that a front on the screen can reach each one.
    move(0, 0, 9000, 5000);
    Text1.move(120, 120, 1500, 315);
    Label1.move(1800, 120, 2000, 255);
    Command_Ask.move(120, 600, 1200, 400);
    Command_Dialog.move(1440, 600, 1200, 400);
    Command_Modal.move(2760, 600, 1200, 400);
    Command_Files.move(4080, 600, 1200, 400);
    Check1.move(120, 1200, 1500, 255);
    Option0.move(120, 1560, 1500, 255);
    Option1.move(1800, 1560, 1500, 255);
    Combo1.move(120, 2000, 1500, 315);
    List1.move(1800, 2000, 1500, 1200);
    Grid1.move(3600, 2000, 4000, 1500);
    // With four characters at most, typing "12x345" drops the x with a beep and keeps "1234". A
    // set of "abcdef" skips the key filter but is still cut to "abcd".
    Text1.max_length = 4;
    // Digits only, as a numeric box takes them; Enter moves on.
    Text1.on_key_press = [this](int& key) {
      // Setting the key to 0 keeps Enter out of the box, and send_tab then moves focus on, which
      // the script checks as focus on Probe.Command_Ask.
      if (key == forms::keys::kEnter) {
        key = 0;
        this->app().send_tab();
      } else if (key != forms::keys::kBackspace && (key < '0' || key > '9')) {
        // Any key that is neither a digit nor Backspace is swallowed and counted as one beep, so
        // "1x2" shows "12" with 1 beep.
        key = 0;
        this->app().beep();
      }
    };
    Command_Ask.on_click = [this] {
      // The answer to the question becomes the label before the message box opens, so a script
      // must answer the ask first and then the msgbox.
      Label1.set_caption(this->app().ask("Go on?") ? "yes" : "no");
      this->app().message("Done.");
    };
    Command_Dialog.on_click = [this] {
      forms::FileDialogRequest request;
      request.filter = "Text (*.txt)|*.txt";
      forms::FileDialogResult r = this->app().desktop().file_dialog(request);
      // For a chosen "data/in.txt" the label reads "in.txt"; a cancelled dialog gives "cancelled"
      // instead.
      Label1.set_caption(r.cancelled ? "cancelled" : r.file.shown_name());
    };
    Command_Modal.on_click = [this] {
      auto& dialog = this->app().load<Probe_Dialog>();
      // show_modal returns only after the dialog is unloaded, so "back" appears only once OK was
      // clicked.
      this->app().show_modal(dialog);
      Label1.set_caption("back");
    };
    // One click touches the clipboard, the printer, a file on disk and a launched program, and the
    // script checks each one afterwards.
    Command_Files.on_click = [this] {
      auto& d = this->app().desktop();
      d.clipboard_set_text("copied");
      d.print_line("first");
      d.print_line("second");
      // Ending the document after the two lines makes the script see one document printed as
      // "first\nsecond".
      d.end_document();
      // Writing in the application directory is what puts out.txt where the script's "expect file"
      // looks for it.
      this->app().files.change_folder(this->app().app_dir());
      auto out = this->app().files.open("out.txt", disk::FileMode::Output);
      // The script expects the file to hold "a°\r\n", so write_line ends the line with CR LF.
      this->app().files.write_line(out.file_number, "a\xB0");
      // The file number comes from the open above, and the save is finished only after the write.
      this->app().files.finish_save(out.file_number);
      // The program, its arguments and the folder to run in; the script expects the launch to read
      // "/bin/sh -c true".
      forms::LaunchRequest launch{"/bin/sh", {"-c", "true"}, this->app().app_dir().disk};
      d.launch(launch);
    };
    // value() is read after the click has changed the box, so the first click shows "check 1".
    Check1.on_click = [this] { Label1.set_caption("check " + std::to_string(Check1.value())); };
    Option1.on_click = [this] { Label1.set_caption("option 1"); };
    // The items keep this order: choosing "-1" gives value 2, and choosing 0 gives the text "N/A".
    for (const char* item : {"N/A", "1", "-1"}) Combo1.add_item(item);
    Combo1.on_click = [this] { Label1.set_caption("combo " + Combo1.text()); };
    // The box is sorted before any item is added, and the script expects the order "a-c", "Alpha",
    // "beta", "gamma", which puts "beta" at index 2.
    List1.set_sorted(true);
    for (const char* item : {"beta", "Alpha", "a-c", "gamma"}) List1.add_item(item);
    // A double click at 3 2 gives "cell 3", so row() reports the first of the two coordinates.
    Grid1.on_dbl_click = [this] { Label1.set_caption("cell " + std::to_string(Grid1.row())); };
    // Cell (1,1) holds "x" from the start; both the full script and the "cell" failing case check
    // it.
    Grid1.set_text(1, 1, "x");
    Menu_Top.set_children({&Menu_Go});
    // The script reaches this item by pressing F2 while the focus is in Text1, which sets the
    // label to "menu".
    Menu_Go.shortcut = forms::keys::kF1 + 1;
    Menu_Go.on_click = [this] { Label1.set_caption("menu"); };
  }
  forms::TextBox Text1;
  forms::Label Label1;
  forms::CommandButton Command_Ask, Command_Dialog, Command_Modal, Command_Files;
  forms::CheckBox Check1;
  forms::OptionButton Option0, Option1;
  forms::ComboBox Combo1;
  forms::ListBox List1;
  forms::Grid Grid1;
  forms::Menu Menu_Top, Menu_Go;
};

// Given to Scenario_Runner::run_text as the program to run; scripts reach it through the "start"
// command.
inline void start(forms::Application& app) { app.show(app.load<Probe>()); }

/// Every command once, each shown to hold.
inline const char* const kEveryCommand = R"(# each command once
appdir "日"
file "data/in.txt" "hello\r\n"
file "../beside.txt" "本é?"
expect file "../beside.txt" "\xE6\x9C\xAC\xE9?"
expect file "../beside.txt" "本é?"
start
expect shown Probe yes
expect text Probe "Probe window"
type Probe.Text1 "12x345"
expect text Probe.Text1 "1234"
expect beeps 1
key Probe.Text1 BACKSPACE
expect text Probe.Text1 "123"
key Probe.Text1 ENTER
expect focus Probe.Command_Ask
set Probe.Text1 "abcdef"
expect text Probe.Text1 "abcd"
each $typed $shown $beeps
set Probe.Text1 ""
type Probe.Text1 $typed
expect text Probe.Text1 $shown
expect beeps $beeps
rows
"12"   "12"  0
"1x2"  "12"  1
end
click Probe.Command_Ask
ask "Go on?" yes
msgbox "Done."
expect text Probe.Label1 "yes"
click Probe.Command_Dialog
dialog "data/in.txt"
expect text Probe.Label1 "in.txt"
click Probe.Command_Dialog
dialog cancel
expect text Probe.Label1 "cancelled"
click Probe.Command_Modal
expect shown Probe_Dialog yes
type Probe_Dialog.Text1 "in the dialog"
click Probe_Dialog.Command_OK
expect shown Probe_Dialog no
expect text Probe.Label1 "back"
click Probe.Check1
expect value Probe.Check1 1
expect text Probe.Label1 "check 1"
click Probe.Option(1)
expect value Probe.Option(1) 1
expect value Probe.Option(0) 0
choose Probe.Combo1 "-1"
expect value Probe.Combo1 2
expect text Probe.Label1 "combo -1"
choose Probe.Combo1 0
expect text Probe.Combo1 "N/A"
expect items Probe.List1 "a-c\nAlpha\nbeta\ngamma"
choose Probe.List1 "beta"
expect value Probe.List1 2
dblclick Probe.Grid1 3 2
expect text Probe.Label1 "cell 3"
select Probe.Grid1 1 1 2 2
expect current Probe.Grid1 1 1
focus Probe.Text1
key Probe.Text1 F2
expect text Probe.Label1 "menu"
click Probe.Menu_Go
click Probe.Command_Files
expect clipboard "copied"
expect printed "first\nsecond"
expect documents 1
expect file "out.txt" "a°\r\n"
expect launched "/bin/sh -c true"
expect cell Probe.Grid1 1 1 "x"
close Probe
expect shown Probe no
)";

// One script that must fail, paired with the start of the only failure line it must produce.
struct Failing_Case {
  const char* what;
  const char* script;
  const char* failure;  // the start of the one failure line
};

// Lets googletest print a case readably when a parameterised test fails.
inline void PrintTo(const Failing_Case& c, std::ostream* os) {
  *os << c.what << ": " << test_names::quoted(c.script) << " fails with " << test_names::quoted(c.failure);
}

inline std::vector<Failing_Case> failing_cases() {
  return {
        Failing_Case{"text", "start\n\ntype Probe.Text1 \"12\"\nexpect text Probe.Text1 \"13\"\n",
                     "probe:4: the text of Probe.Text1 is \"12\", not \"13\""},
        Failing_Case{"unexpected box", "start\nclick Probe.Command_Ask\nexpect text Probe.Label1 \"yes\"\n",
                     "probe:3: unexpected question \"Go on?\""},
        Failing_Case{"wrong box text", "start\nclick Probe.Command_Ask\nask \"Go?\" yes\n",
                     "probe:3: the question is \"Go on?\""},
        Failing_Case{"box never shown", "start\nmsgbox \"Done.\"\n", "probe:2: no message box is open"},
        Failing_Case{"dialog never shown", "start\ndialog cancel\n", "probe:2: no file dialog is open"},
        Failing_Case{"modal left open", "start\nclick Probe.Command_Modal\n",
                     "probe: the script ended while Probe_Dialog is still open"},
        Failing_Case{"box at the end", "start\nclick Probe.Command_Ask\n", "probe: end of script: unexpected question"},
        Failing_Case{"unknown command", "start\nwiggle Probe.Text1\n", "probe:2: unknown command wiggle"},
        Failing_Case{"unknown control", "start\nclick Probe.Nothing\n", "probe:2: window Probe has no control Nothing"},
        Failing_Case{"unknown window", "start\nclick Other.Text1\n", "probe:2: window Other is not loaded"},
        Failing_Case{"not started", "click Probe.Text1\n", "probe:1: the program has not been started"},
        Failing_Case{"value", "start\nexpect value Probe.Check1 1\n", "probe:2: the value of Probe.Check1 is 0, not 1"},
        Failing_Case{"cell", "start\nexpect cell Probe.Grid1 1 1 \"y\"\n", "probe:2: cell (1,1) of Probe.Grid1 is \"x\""},
        Failing_Case{"focus", "start\nfocus Probe.Check1\nexpect focus Probe.Text1\n",
                     "probe:3: the focus is on Probe.Check1"},
        Failing_Case{"shown", "start\nexpect shown Probe no\n", "probe:2: Probe is shown"},
        Failing_Case{"beeps", "start\nexpect beeps 1\n", "probe:2: 0 beep(s) since the last check, not 1"},
        Failing_Case{"clipboard", "start\nexpect clipboard \"x\"\n", "probe:2: the clipboard is \"\", not \"x\""},
        Failing_Case{"printed", "start\nexpect printed \"x\"\n", "probe:2: the printout is \"\", not \"x\""},
        Failing_Case{"file", "start\nexpect file \"none.txt\" \"\"\n", "probe:2: there is no file none.txt"},
        // A character the code page lacks is its UTF-8 in a file, never the "?" it shows as.
        Failing_Case{"file not shown", "file \"q.txt\" \"?\"\nexpect file \"q.txt\" \"\u672C\"\n",
                     "probe:2: the file q.txt is \"?\", not \"\\xE6\\x9C\\xAC\""},
        Failing_Case{"appdir late", "start\nappdir \"x\"\n", "probe:2: the application directory is set before start"},
        Failing_Case{"launched", "start\nexpect launched \"x\"\n", "probe:2: no program was started"},
        Failing_Case{"state", "start\nexpect state Remarks_Text \"x\"\n", "probe:2: Remarks_Text is \"\", not \"x\""},
        Failing_Case{"unknown state", "start\nexpect state Nothing \"x\"\n", "probe:2: no state member Nothing"},
        Failing_Case{"missing item", "start\nchoose Probe.Combo1 \"5\"\n", "probe:2: Probe.Combo1 has no item \"5\""},
        Failing_Case{"bad string", "start\ntype Probe.Text1 \"12\n", "probe: line 2: unterminated string"},
        Failing_Case{"bad key", "start\nkey Probe.Text1 F13\n", "probe:2: unknown key F13"},
        // A table's failure names the row.
        Failing_Case{"table row", "start\neach $t\nexpect text Probe.Text1 $t\nrows\n\"\"\n\"9\"\nend\n",
                     "probe:6: the text of Probe.Text1 is \"\", not \"9\""},
        Failing_Case{"table without end", "each $t\nstart\nrows\n\"x\"\n", "probe: line 1: each without end"},
        Failing_Case{"table row too short", "each $a $b\nstart\nrows\n\"x\"\nend\n",
                     "probe: line 4: a row has 2 word(s), one for each placeholder"},
        Failing_Case{"table placeholder unknown", "each $a\nexpect beeps $b\nrows\n0\nend\n",
                     "probe: line 2: unknown placeholder $b"}};
}

}  // namespace scenario_probe
