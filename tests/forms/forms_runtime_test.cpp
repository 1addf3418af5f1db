// The forms runtime's own rules: events raised from code, option groups,
// focus and tab order, hidden tab pages, grids, and the line-file layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <vector>

#include "forms/forms.h"
#include "forms/headless/headless_desktop.h"
#include "forms/user_input.h"

namespace {

class Quiet_Driver : public forms::HeadlessDriver {
 public:
  forms::Answer on_message_box(const std::string&, forms::MessageKind) override { return forms::Answer::Yes; }
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest&) override { return {}; }
  void on_run_modal(forms::Form&) override {}
};

class Sample : public forms::Form {
 public:
  explicit Sample(forms::Application& app)
      : forms::Form(app, "Sample"),
        Tabs(*this, "Tabs", {"One", "Two"}),
        Frame1(*this, "Frame1"),
        Frame2(*this, "Frame2"),
        Text1(*this, "Text1"),
        Text2(*this, "Text2"),
        Check1(*this, "Check1"),
        OptionA(*this, "OptionA"),
        OptionB(*this, "OptionB"),
        OptionC(*this, "OptionC"),
        Combo1(*this, "Combo1"),
        Hidden(*this, "Hidden"),
        Grid1(*this, "Grid1", 4, 3) {
    move(0, 0, 6000, 4000);
    Tabs.move(0, 0, 5000, 3000);
    Text1.place_in(Tabs, 0);
    Text1.move(100, 100, 1000, 300);
    Frame1.place_in(Tabs, 1);
    Frame1.move(100, 500, 2000, 1000);
    Text2.place_in(Frame1);
    Text2.move(100, 200, 1000, 300);
    Frame2.move(3000, 3100, 2000, 800);
    OptionA.place_in(Frame2);
    OptionB.place_in(Frame2);
    Check1.on_click = [this] { ++check_clicks; };
    OptionB.on_click = [this] { ++option_clicks; };
    Combo1.on_click = [this] { ++combo_clicks; };
    Text1.on_change = [this] { ++changes; };
    Hidden.set_visible(false);
    Tabs.set_current_tab(0);
  }
  forms::TabStrip Tabs;
  forms::Frame Frame1, Frame2;
  forms::TextBox Text1, Text2;
  forms::CheckBox Check1;
  forms::OptionButton OptionA, OptionB, OptionC;
  forms::ComboBox Combo1;
  forms::TextBox Hidden;
  forms::Grid Grid1;
  int check_clicks = 0, option_clicks = 0, combo_clicks = 0, changes = 0;
};

class FormsRuntime : public testing::Test {
 protected:
  FormsRuntime() : app(desktop, std::filesystem::temp_directory_path().string()) { desktop.set_driver(&driver); }
  Quiet_Driver driver;
  forms::HeadlessDesktop desktop;
  forms::Application app;
};

TEST_F(FormsRuntime, ValuesSetFromCodeRaiseTheUsersEvents) {
  Sample& f = app.load<Sample>();
  f.Check1.set_value(1);
  f.Check1.set_value(1);  // no change, no Click
  EXPECT_EQ(f.check_clicks, 1);
  f.OptionA.set_value(true);
  f.OptionB.set_value(true);
  EXPECT_FALSE(f.OptionA.value());
  EXPECT_EQ(f.option_clicks, 1);
  // An option in another container is a group of its own.
  f.OptionC.set_value(true);
  EXPECT_TRUE(f.OptionB.value());
  f.Combo1.add_item("N/A");
  f.Combo1.add_item("1");
  f.Combo1.set_list_index(1);
  EXPECT_EQ(f.combo_clicks, 1);
  EXPECT_EQ(f.Combo1.text(), "1");
  f.Text1.set_text("a");
  f.Text1.set_text("a");
  EXPECT_EQ(f.changes, 1);
}

TEST_F(FormsRuntime, HiddenTabPagesAreParkedFarLeft) {
  Sample& f = app.load<Sample>();
  EXPECT_EQ(f.Text1.left(), 100);
  EXPECT_EQ(f.Frame1.left(), 100 - 75000);
  // Controls inside a parked frame keep their own place; the frame carries them.
  EXPECT_EQ(f.Text2.left(), 100);
  f.Tabs.set_current_tab(1);
  EXPECT_EQ(f.Frame1.left(), 100);
  EXPECT_EQ(f.Text1.left(), 100 - 75000);
}

TEST_F(FormsRuntime, FocusAndTabOrderSkipWhatCannotTakeTheFocus) {
  Sample& f = app.load<Sample>();
  EXPECT_FALSE(app.set_focus(f.Text1)) << "a window not yet shown gives no focus";
  app.show(f);
  ASSERT_TRUE(app.set_focus(f.Text1));
  EXPECT_FALSE(app.set_focus(f.Hidden));
  EXPECT_EQ(app.focused(), &f.Text1);
  f.Check1.set_enabled(false);
  // Text2 sits on the hidden page and Check1 is disabled: the next stop is an option.
  app.send_tab();
  EXPECT_EQ(app.focused(), &f.OptionA);
  f.OptionA.set_value(true);
  app.send_tab();  // OptionB is of the same group and not selected
  EXPECT_EQ(app.focused(), &f.OptionC);
}

// What the user cannot see takes no focus, by Tab or from code: a control on
// a hidden tab page, or one that lies wholly outside the window's inner area
// (below a window made shorter than its design). Partly in view, it takes it.
TEST_F(FormsRuntime, WhatTheUserCannotSeeTakesNoFocus) {
  Sample& f = app.load<Sample>();
  app.show(f);
  EXPECT_FALSE(app.set_focus(f.Text2)) << "Text2 stands on the hidden page";
  // The options' frame (top 3100) lies wholly below a window 3100 twips high inside.
  f.move(0, 0, f.width(), f.frame_height() + 3100);
  EXPECT_FALSE(app.set_focus(f.OptionA));
  ASSERT_TRUE(app.set_focus(f.Check1));
  for (int i = 0; i < 12; ++i) {
    app.send_tab();
    EXPECT_NE(app.focused(), &f.OptionA);
    EXPECT_NE(app.focused(), &f.OptionB);
  }
  f.move(0, 0, f.width(), f.frame_height() + 3101);
  EXPECT_TRUE(app.set_focus(f.OptionA)) << "one twip of the frame in view";
  // Wholly right of a narrowed window, and wholly left of it.
  f.move(0, 0, f.frame_width() + 3000, f.height());
  EXPECT_FALSE(app.set_focus(f.OptionB));
  f.move(0, 0, f.frame_width() + 3001, f.height());
  EXPECT_TRUE(app.set_focus(f.OptionB));
  f.Check1.move(-500, 0, 500, 200);
  EXPECT_FALSE(app.set_focus(f.Check1));
  f.Check1.move(-500, 0, 501, 200);
  EXPECT_TRUE(app.set_focus(f.Check1));
}

// Shift+Tab walks the same tab order back, wrapping round at its start.
TEST_F(FormsRuntime, ShiftTabWalksTheTabOrderBack) {
  Sample& f = app.load<Sample>();
  app.show(f);
  f.Check1.tab_index = 2;
  f.Combo1.tab_index = 1;
  f.Text1.tab_index = 1;  // before Combo1, as it comes first in the window
  for (forms::Control* c : {static_cast<forms::Control*>(&f.Tabs), static_cast<forms::Control*>(&f.OptionA),
                            static_cast<forms::Control*>(&f.OptionB), static_cast<forms::Control*>(&f.OptionC)})
    c->tab_stop = false;
  f.Grid1.tab_index = 3;
  ASSERT_TRUE(app.set_focus(f.Check1));
  std::vector<forms::Control*> walked;
  for (int i = 0; i < 5; ++i) {
    forms::UserInput(app).key(*app.focused(), forms::keys::kBackTab);
    walked.push_back(app.focused());
  }
  // Text2 (hidden page) and Hidden are no stops.
  EXPECT_EQ(walked, (std::vector<forms::Control*>{&f.Combo1, &f.Text1, &f.Grid1, &f.Check1, &f.Combo1}));
  app.send_tab();
  EXPECT_EQ(app.focused(), &f.Check1);
}

TEST_F(FormsRuntime, TypingRespectsTheLimitAndTheKeyPressHandler) {
  Sample& f = app.load<Sample>();
  app.show(f);
  f.Text1.max_length = 3;
  f.Text1.on_key_press = [](int& key) {
    if (key == 'x') key = 0;
  };
  forms::UserInput(app).type(f.Text1, "1x2345");
  EXPECT_EQ(f.Text1.text(), "123");
  forms::UserInput(app).key(f.Text1, forms::keys::kBackspace);
  EXPECT_EQ(f.Text1.text(), "12");
  // Text set from code may be longer than the typing limit.
  f.Text1.set_text("12345");
  EXPECT_EQ(f.Text1.text(), "12345");
}

// A one-line box never holds a line end: a pasted break becomes a blank (CR LF
// once), before the length limit counts; a box of several lines keeps it.
TEST_F(FormsRuntime, APasteIntoAOneLineBoxTakesLineBreaksAsBlanks) {
  Sample& f = app.load<Sample>();
  app.show(f);
  forms::UserInput input(app);
  input.paste(f.Text1, "a\r\nb\nc\rd");
  EXPECT_EQ(f.Text1.text(), "a b c d");
  f.Text1.max_length = 3;
  input.paste(f.Text1, "a\r\nbc");
  EXPECT_EQ(f.Text1.text(), "a b");
  f.Combo1.style = forms::ComboBox::Style::DropDownCombo;
  input.paste(f.Combo1, "x\r\ny");
  EXPECT_EQ(f.Combo1.text(), "x y");
  f.Text2.multi_line = true;
  input.paste(f.Text2, "a\r\nb");
  EXPECT_EQ(f.Text2.text(), "a\r\nb");
}

TEST_F(FormsRuntime, GridBlocksTravelAsTabAndCrText) {
  Sample& f = app.load<Sample>();
  forms::Grid& g = f.Grid1;
  g.set_text(1, 1, "a");
  g.set_text(1, 2, "b");
  g.set_text(2, 1, "c");
  g.set_current(1, 1);
  g.set_selection_end(2, 2);
  EXPECT_EQ(g.clip(), "a\tb\rc\t");
  g.set_current(2, 1);
  g.set_selection_end(3, 2);
  g.set_clip("x\ty\rz");
  EXPECT_EQ(g.text(2, 1), "x");
  EXPECT_EQ(g.text(2, 2), "y");
  EXPECT_EQ(g.text(3, 1), "z");
  // Outside the grid nothing is read or written.
  g.set_text(9, 9, "q");
  EXPECT_EQ(g.text(9, 9), "");
  EXPECT_EQ(g.text(-1, 0), "");
}

TEST_F(FormsRuntime, UnloadingAWindowInsideItsOwnEventIsSafe) {
  Sample& f = app.load<Sample>();
  app.show(f);
  bool ran_after = false;
  f.Check1.on_click = [&] {
    app.unload(f);
    ran_after = f.Check1.value() == 1;  // the window object lives until the event returns
  };
  forms::UserInput(app).click(f.Check1);
  EXPECT_TRUE(ran_after);
  EXPECT_EQ(app.find<Sample>(), nullptr);
}

class Other : public forms::Form {
 public:
  explicit Other(forms::Application& app) : forms::Form(app, "Other") {}
};

// A window that stays open behind the ones a test opens and closes, as the
// main window does: the program runs on while it is loaded.
class Host : public forms::Form {
 public:
  explicit Host(forms::Application& app) : forms::Form(app, "Host") {}
};

// The program ends once its last window has been unloaded and the action that
// unloaded it has returned; a window loaded before then keeps it running.
TEST_F(FormsRuntime, TheLastWindowUnloadedEndsTheProgram) {
  EXPECT_FALSE(app.ended());
  Sample& f = app.load<Sample>();
  app.show(f);
  // The close box of a window that opens the next one before it goes.
  f.Check1.on_click = [&] {
    app.show(app.load<Other>());
    app.unload(f);
    EXPECT_FALSE(app.ended()) << "ended while the click still ran";
  };
  forms::UserInput(app).click(f.Check1);
  EXPECT_FALSE(app.ended());
  // A window hidden but loaded keeps it running too.
  Other& other = *app.find<Other>();
  app.hide(other);
  EXPECT_FALSE(app.ended());
  forms::UserInput(app).close(other);
  EXPECT_TRUE(app.ended());
  EXPECT_EQ(app.active_form(), nullptr);
}

// A double click is a click, then the second press raises DblClick; a window
// that the click opened or closed takes the second press instead.
TEST_F(FormsRuntime, ADoubleClickIsAClickThenTheSecondPress) {
  const struct {
    const char* name;
    std::function<void(forms::Application&, Sample&)> on_click;
    const char* events;
  } rows[] = {
      {"nothing opens", [](forms::Application&, Sample&) {}, "Click DblClick "},
      {"a message box", [](forms::Application& a, Sample&) { a.message("Note"); }, "Click "},
      {"a file dialog", [](forms::Application& a, Sample&) { a.desktop().file_dialog({}); }, "Click "},
      {"a modal window", [](forms::Application& a, Sample&) { a.show_modal(a.load<Other>()); }, "Click "},
      {"the window closes", [](forms::Application& a, Sample& f) { a.unload(f); }, "Click "},
  };
  app.show(app.load<Host>());
  for (const auto& r : rows) {
    Sample& f = app.load<Sample>();
    app.show(f);
    std::string events;
    f.Text1.on_click = [&, r] {
      events += "Click ";
      r.on_click(app, f);
    };
    f.Text1.on_dbl_click = [&] { events += "DblClick "; };
    forms::UserInput(app).dbl_click(f.Text1);
    EXPECT_EQ(events, r.events) << r.name;
    if (Other* other = app.find<Other>()) app.unload(*other);
    if (Sample* left = app.find<Sample>()) {
      EXPECT_EQ(app.focused(), &left->Text1) << r.name;
      app.unload(*left);
    }
  }
}

TEST_F(FormsRuntime, ADoubleClickOnACheckBoxIsTwoClicks) {
  Sample& f = app.load<Sample>();
  app.show(f);
  forms::UserInput(app).dbl_click(f.Check1);
  EXPECT_EQ(f.Check1.value(), 0);
  EXPECT_EQ(f.check_clicks, 2);
}

TEST_F(FormsRuntime, ADoubleClickOnAGridCellClicksTheCellFirst) {
  Sample& f = app.load<Sample>();
  app.show(f);
  std::string events;
  f.Grid1.on_click = [&] { events += "Click " + std::to_string(f.Grid1.row()) + "," + std::to_string(f.Grid1.col()) + " "; };
  f.Grid1.on_dbl_click = [&] { events += "DblClick "; };
  forms::UserInput(app).dbl_click_cell(f.Grid1, 2, 1);
  EXPECT_EQ(events, "Click 2,1 DblClick ");
  events.clear();
  f.Grid1.on_click = [&] { app.message("Note"); };
  forms::UserInput(app).dbl_click_cell(f.Grid1, 3, 2);
  EXPECT_EQ(events, "");
}

class LineFilesTest : public testing::Test {
 protected:
  LineFilesTest() {
    dir = std::filesystem::temp_directory_path() / ("line-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sub");
    files = std::make_unique<disk::LineFiles>(dir.string());
  }
  ~LineFilesTest() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
  std::unique_ptr<disk::LineFiles> files;
};

TEST_F(LineFilesTest, ErrorsKeepMissingFilesAndFoldersApart) {
  EXPECT_EQ(files->open("none.txt", disk::FileMode::Input).error, disk::FileError::FileNotFound);
  EXPECT_EQ(files->open("nofolder/x.txt", disk::FileMode::Input).error, disk::FileError::PathNotFound);
  EXPECT_EQ(files->open("nofolder/x.txt", disk::FileMode::Output).error, disk::FileError::PathNotFound);
  EXPECT_EQ(files->change_folder("nofolder"), disk::FileError::PathNotFound);
  EXPECT_EQ(files->change_drive("Not Entered"), disk::FileError::PathNotFound);
  EXPECT_EQ(files->open("sub", disk::FileMode::Input).error, disk::FileError::IsFolder);
}

TEST_F(LineFilesTest, LinesAreWrittenWithCrLfAndReadPastTheEndIsAnError) {
  auto out = files->open("a.txt", disk::FileMode::Output);
  ASSERT_TRUE(out.ok());
  files->write_line(out.file_number, "one");
  files->write_line(out.file_number, "");
  EXPECT_EQ(files->finish_save(out.file_number), disk::FileError::None);
  std::ifstream written(dir / "a.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "one\r\n\r\n");
  auto in = files->open("a.txt", disk::FileMode::Input);
  EXPECT_EQ(files->read_line(in.file_number).line, "one");
  EXPECT_FALSE(files->eof(in.file_number));
  EXPECT_EQ(files->read_line(in.file_number).line, "");
  EXPECT_TRUE(files->eof(in.file_number));
  EXPECT_EQ(files->read_line(in.file_number).error, disk::FileError::InputPastEnd);
  files->close_all();
  EXPECT_EQ(files->open_count(), 0);
}

TEST_F(LineFilesTest, BareNamesResolveAgainstTheProgramsOwnCurrentFolder) {
  ASSERT_EQ(files->change_folder("sub"), disk::FileError::None);
  auto out = files->open("b.txt", disk::FileMode::Output);
  files->finish_save(out.file_number);
  EXPECT_TRUE(std::filesystem::exists(dir / "sub" / "b.txt"));
  EXPECT_TRUE(files->exists((dir / "sub" / "b.txt").string()));
  EXPECT_EQ(files->remove("b.txt"), disk::FileError::None);
  EXPECT_EQ(files->remove("b.txt"), disk::FileError::FileNotFound);
}

// The program's folder arrives as the file system names it (UTF-8) and is
// held in the code page, and its files are found there.
TEST(ApplicationFolder, AFolderOutsideAsciiIsHeldInTheCodePage) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("caf\xC3\xA9-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "x.txt") << "x";
  {
    Quiet_Driver driver;
    forms::HeadlessDesktop desktop;
    desktop.set_driver(&driver);
    forms::Application app(desktop, dir.string());
    EXPECT_EQ(app.app_dir().shown, std::filesystem::temp_directory_path().string() + "/caf\xE9-" + std::to_string(::getpid()));
    EXPECT_EQ(app.app_dir().disk, dir.string());
    EXPECT_TRUE(app.files.exists("x.txt"));
    EXPECT_EQ(app.files.read_lines("x.txt", 0, 1), std::vector<std::string>{"x"});
  }
  std::filesystem::remove_all(dir);
}

TEST(AppState, MembersAreReachableByName) {
  forms::AppState s;
  s.Remarks_Text = "r";
  s.System.Data_Path = "/data/";
  s.Header_Ancillary[3] = "probe";
  s.Field_Buffer[10] = "last";
  s.Resolution_Index = 7;
  EXPECT_EQ(*s.get("Remarks_Text"), "r");
  EXPECT_EQ(*s.get("Data_Path"), "/data/");
  EXPECT_EQ(*s.get("Header_Ancillary(3)"), "probe");
  EXPECT_EQ(*s.get("Field_Buffer(10)"), "last");
  EXPECT_EQ(*s.get("Resolution_Index"), "7");
  EXPECT_FALSE(s.get("Header_Ancillary(7)"));
  EXPECT_FALSE(s.get("Nothing"));
}

}  // namespace

// ---- the clipboard keys and the edits of boxes and editable combos ----

class EditKeys : public FormsRuntime {
 protected:
  EditKeys() : f(app.load<Sample>()) {
    app.show(f);
    f.Combo1.style = forms::ComboBox::Style::DropDownCombo;
    for (const char* item : {"1", "33", "100"}) f.Combo1.add_item(item);
  }
  void key(forms::Control& c, int code) { forms::UserInput(app).key(c, code); }
  Sample& f;
};

TEST_F(EditKeys, TheKeyRuleSeesTheClipboardKeysFirst) {
  std::vector<int> seen;
  f.Text1.on_key_press = [&](int& key) {
    seen.push_back(key);
    if (key == forms::keys::kPaste) key = 0;  // a numeric box refuses it
  };
  desktop.clipboard = "2;abc";
  f.Text1.set_text("12");
  for (int code : {forms::keys::kPaste, forms::keys::kCopy, forms::keys::kCut, forms::keys::kUndo}) key(f.Text1, code);
  EXPECT_EQ(seen, (std::vector<int>{22, 3, 24, 26}));
  EXPECT_EQ(f.Text1.text(), "12");
}

// The desktop's editing keys that type no character (Shift+Insert, the Paste
// key ...) raise no key event: the box pastes, copies, cuts and undoes as its
// menu does, and a box that holds a number judges the paste by its paste
// rule, even where its key rule refuses Ctrl+V.
TEST_F(EditKeys, TheEditingKeysActAsTheMenuAndNoKeyRuleSeesThem) {
  int key_events = 0;
  f.Text1.on_key_press = [&](int& key) {
    ++key_events;
    key = 0;  // refuses every key, Ctrl+V too
  };
  f.Text1.on_key_down = [&](int&, int) { ++key_events; };
  f.Text1.holds_number = true;
  f.Text1.paste_rule.takes = [](const std::string& pasted) {
    return pasted.find_first_not_of("0123456789.") == std::string::npos;
  };
  f.Text1.set_text("1.5");
  forms::UserInput(app).select_text(f.Text1, 3, 0);
  desktop.clipboard = "25";
  key(f.Text1, forms::keys::kPasteKey);
  EXPECT_EQ(f.Text1.text(), "1.525");
  desktop.clipboard = "2;5";
  key(f.Text1, forms::keys::kPasteKey);
  EXPECT_EQ(f.Text1.text(), "1.525");
  EXPECT_EQ(desktop.beeps, 1);
  forms::UserInput(app).select_text(f.Text1, 0, 3);
  key(f.Text1, forms::keys::kCopyKey);
  EXPECT_EQ(desktop.clipboard, "1.5");
  key(f.Text1, forms::keys::kCutKey);
  EXPECT_EQ(f.Text1.text(), "25");
  key(f.Text1, forms::keys::kUndoKey);
  EXPECT_EQ(f.Text1.text(), "1.525");
  EXPECT_EQ(key_events, 0);
  EXPECT_TRUE(desktop.messages.empty());
}

// The clipboard's and the selection's text ends at its first NUL, as the
// desktop's clipboard text does, so no paste brings one into a box and a
// file; a NUL that a box already holds (read from a file) stays.
TEST_F(EditKeys, APasteEndsAtItsFirstNul) {
  f.Text1.set_text("");
  desktop.clipboard = std::string("Ref\0erence", 10);
  key(f.Text1, forms::keys::kPaste);
  EXPECT_EQ(f.Text1.text(), "Ref");
  desktop.selection = std::string("\0x", 2);
  forms::UserInput(app).paste_selection(f.Text1, 0);
  EXPECT_EQ(f.Text1.text(), "Ref");
  f.Text1.set_text(std::string("x\0y", 3));
  forms::UserInput(app).select_text(f.Text1, 3, 0);
  desktop.clipboard = "5";
  forms::UserInput(app).edit(f.Text1, forms::UserInput::Edit::Paste);
  EXPECT_EQ(f.Text1.text(), std::string("x\0y5", 4));
}

TEST_F(EditKeys, PasteGoesInPlaceOfTheSelectionAsFarAsTheLimitLetsIt) {
  f.Text1.max_length = 6;
  f.Text1.set_text("1234");
  forms::UserInput(app).select_text(f.Text1, 1, 1);
  desktop.clipboard = "abcdef";
  key(f.Text1, forms::keys::kPaste);
  EXPECT_EQ(f.Text1.text(), "1abc34");
  EXPECT_EQ(f.Text1.sel_start(), 4);
  EXPECT_EQ(f.changes, 2);
  // A locked box takes no paste.
  f.Text1.locked = true;
  key(f.Text1, forms::keys::kPaste);
  EXPECT_EQ(f.Text1.text(), "1abc34");
}

TEST_F(EditKeys, CopyAndCutPutTheSelectionOnTheClipboard) {
  f.Text1.set_text("abcdef");
  forms::UserInput(app).select_text(f.Text1, 2, 2);
  key(f.Text1, forms::keys::kCopy);
  EXPECT_EQ(desktop.clipboard, "cd");
  EXPECT_EQ(f.Text1.text(), "abcdef");
  forms::UserInput(app).select_text(f.Text1, 0, 1);
  key(f.Text1, forms::keys::kCut);
  EXPECT_EQ(desktop.clipboard, "a");
  EXPECT_EQ(f.Text1.text(), "bcdef");
  // Nothing selected: the clipboard keeps what it had.
  forms::UserInput(app).select_text(f.Text1, 2, 0);
  key(f.Text1, forms::keys::kCut);
  EXPECT_EQ(desktop.clipboard, "a");
  EXPECT_EQ(f.Text1.text(), "bcdef");
}

TEST_F(EditKeys, UndoTakesBackTheLastEditAndASecondUndoRedoesIt) {
  f.Text1.set_text("12");
  forms::UserInput(app).type(f.Text1, "345");  // one run of typing is one edit
  EXPECT_EQ(f.Text1.text(), "12345");
  key(f.Text1, forms::keys::kUndo);
  EXPECT_EQ(f.Text1.text(), "12");
  key(f.Text1, forms::keys::kUndo);
  EXPECT_EQ(f.Text1.text(), "12345");
  key(f.Text1, forms::keys::kBackspace);
  key(f.Text1, forms::keys::kUndo);
  EXPECT_EQ(f.Text1.text(), "12345");
  // A text the program sets leaves nothing to undo.
  f.Text1.set_text("x");
  key(f.Text1, forms::keys::kUndo);
  EXPECT_EQ(f.Text1.text(), "x");
}

TEST_F(EditKeys, AnUndoIsLostWhenTheChangeHandlerSetsTheText) {
  f.Text1.on_change = [this] {
    if (f.Text1.text() == " 5 ") f.Text1.set_text("5");
  };
  f.Text1.set_text("12");
  forms::UserInput(app).paste(f.Text1, " 5 ");
  EXPECT_EQ(f.Text1.text(), "5");
  key(f.Text1, forms::keys::kUndo);
  EXPECT_EQ(f.Text1.text(), "5");
}

TEST_F(EditKeys, AnEditableComboTypesOverItsSelection) {
  f.Combo1.set_list_index(1);
  EXPECT_EQ(f.Combo1.selected_text(), "33");  // the chosen item stands selected
  forms::UserInput(app).focus(f.Combo1);
  key(f.Combo1, '5');
  EXPECT_EQ(f.Combo1.text(), "5");
  EXPECT_EQ(f.Combo1.list_index(), -1);
  key(f.Combo1, '0');
  EXPECT_EQ(f.Combo1.text(), "50");
  forms::UserInput(app).select_text(f.Combo1, 0, 1);
  key(f.Combo1, forms::keys::kBackspace);
  EXPECT_EQ(f.Combo1.text(), "0");
  desktop.clipboard = "10";
  key(f.Combo1, forms::keys::kPaste);
  EXPECT_EQ(f.Combo1.text(), "100");
  EXPECT_EQ(f.Combo1.list_index(), 2);
}

TEST_F(EditKeys, ClickingIntoAComboPutsTheCaretAfterItsText) {
  f.Combo1.set_list_index(1);
  forms::UserInput(app).type(f.Combo1, "5");
  EXPECT_EQ(f.Combo1.text(), "335");
}

TEST_F(EditKeys, TabbingIntoAComboSelectsItsText) {
  f.Combo1.set_text("42");
  f.Combo1.tab_index = 1;
  f.Check1.tab_index = 0;
  forms::UserInput(app).focus(f.Check1);
  for (int i = 0; i < 8 && app.focused() != &f.Combo1; ++i) app.send_tab();
  ASSERT_EQ(app.focused(), &f.Combo1);
  EXPECT_EQ(f.Combo1.selected_text(), "42");
}

TEST_F(EditKeys, TheRightClickMenuEditsTextBoxesToo) {
  using Edit = forms::UserInput::Edit;
  f.Text1.max_length = 4;
  f.Text1.set_text("12");
  desktop.clipboard = "abc";
  forms::UserInput(app).edit(f.Text1, Edit::Paste);
  EXPECT_EQ(f.Text1.text(), "12ab");
  forms::UserInput(app).select_text(f.Text1, 0, 2);
  forms::UserInput(app).edit(f.Text1, Edit::Delete);
  EXPECT_EQ(f.Text1.text(), "ab");
  EXPECT_EQ(desktop.clipboard, "abc");
}

// ---- Ctrl and Alt keys ----

TEST_F(EditKeys, EveryCtrlLetterReachesTheKeyRuleAsItsControlCharacter) {
  std::vector<int> seen;
  f.Text1.on_key_press = [&](int& key) { seen.push_back(key); };
  f.Text1.set_text("abc");
  for (char letter : {'A', 'B', 'K', 'Q', 'Y'}) key(f.Text1, forms::keys::ctrl(letter));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 11, 17, 25}));
  // Ctrl+A selected the whole text; the others typed nothing.
  EXPECT_EQ(f.Text1.text(), "abc");
  EXPECT_EQ(f.Text1.selected_text(), "abc");
  key(f.Text1, 'x');
  EXPECT_EQ(f.Text1.text(), "x");
}

TEST_F(EditKeys, ACtrlLetterTheRuleRefusesDoesNothing) {
  f.Text1.on_key_press = [&](int& key) {
    if (key < 32 && key != forms::keys::kBackspace) key = 0;
  };
  f.Text1.set_text("abc");
  forms::UserInput(app).select_text(f.Text1, 1, 0);
  key(f.Text1, forms::keys::ctrl('A'));
  EXPECT_EQ(f.Text1.sel_length(), 0);
  // Ctrl+H is Backspace's character, which the rule lets through.
  key(f.Text1, forms::keys::ctrl('H'));
  EXPECT_EQ(f.Text1.text(), "bc");
}

TEST_F(EditKeys, AnAltCombinationRaisesNoEvent) {
  int key_presses = 0;
  f.Text1.on_key_press = [&](int&) { ++key_presses; };
  f.Text1.set_text("12");
  key(f.Text1, forms::keys::alt('x'));
  key(f.Text1, forms::keys::alt('f'));
  EXPECT_EQ(key_presses, 0);
  EXPECT_EQ(f.Text1.text(), "12");
  EXPECT_EQ(app.focused(), &f.Text1);
}

// ---- the middle click: the X selection pasted where the mouse is ----

TEST_F(EditKeys, AMiddleClickPastesTheSelectionAtItsPositionAsCtrlVDoes) {
  f.Text1.max_length = 8;
  f.Text1.set_text("1234");
  desktop.selection = "ab\r\ncdef";
  forms::UserInput(app).paste_selection(f.Text1, 1);
  // The line break becomes one blank, then as much goes in as the limit lets.
  EXPECT_EQ(f.Text1.text(), "1ab c234");
  EXPECT_EQ(f.Text1.sel_start(), 5);
  EXPECT_EQ(app.focused(), &f.Text1);
}

TEST_F(EditKeys, AMiddleClickAsksTheKeyRuleWithoutPressingAKey) {
  int key_presses = 0;
  f.Text1.on_key_press = [&](int& key) {
    ++key_presses;
    key = 0;
  };
  f.Text1.set_text("1.5");
  desktop.selection = "2";
  // A rule with no answer refuses; one that refuses Ctrl+V refuses the paste.
  forms::UserInput(app).paste_selection(f.Text1, 0);
  EXPECT_EQ(f.Text1.text(), "1.5");
  f.Text1.key_rule_passes = [](int key) { return key != forms::keys::kPaste; };
  forms::UserInput(app).paste_selection(f.Text1, 0);
  EXPECT_EQ(f.Text1.text(), "1.5");
  EXPECT_EQ(key_presses, 0);
  EXPECT_EQ(f.changes, 1);
  f.Text1.key_rule_passes = [](int) { return true; };
  forms::UserInput(app).paste_selection(f.Text1, 0);
  EXPECT_EQ(f.Text1.text(), "21.5");
  EXPECT_EQ(key_presses, 0);
  // A box that holds a number judges the pasted text instead, though its
  // rule refuses Ctrl+V, and beeps when it refuses it.
  f.Text1.key_rule_passes = nullptr;
  f.Text1.holds_number = true;
  f.Text1.paste_rule.takes = [](const std::string& pasted) { return pasted != "x"; };
  desktop.beeps = 0;
  desktop.selection = "x";
  forms::UserInput(app).paste_selection(f.Text1, 0);
  EXPECT_EQ(f.Text1.text(), "21.5");
  EXPECT_EQ(desktop.beeps, 1);
  desktop.selection = "3";
  forms::UserInput(app).paste_selection(f.Text1, 0);
  EXPECT_EQ(f.Text1.text(), "321.5");
  EXPECT_EQ(desktop.beeps, 1);
  EXPECT_EQ(key_presses, 0);
}

// A box that holds a number takes a paste whole or not at all, by every road
// a paste comes: a number cut short reads as another number ("2.5820E-04"
// cut to nine characters is 10 000 times larger), and one that brings a
// character the box's rule refuses (a word, a line break as the blank it
// becomes) reads as another number too. The refusal beeps and keeps the text
// and the selection; a number that fits goes in as any paste does.
TEST_F(EditKeys, ANumberIsPastedWholeOrNotAtAll) {
  using Edit = forms::UserInput::Edit;
  struct Road {
    const char* name;
    std::function<void(const std::string&)> paste;
    const char* fitted;  // "1.5e3" with ".5" selected, after "2.58" pasted
  };
  const std::vector<Road> roads = {
      {"Ctrl+V",
       [&](const std::string& t) {
         desktop.clipboard = t;
         key(f.Text1, forms::keys::kPaste);
       },
       "12.58e3"},
      {"the menu's Paste",
       [&](const std::string& t) {
         desktop.clipboard = t;
         forms::UserInput(app).edit(f.Text1, Edit::Paste);
       },
       "12.58e3"},
      {"a middle click before the text",
       [&](const std::string& t) {
         desktop.selection = t;
         forms::UserInput(app).paste_selection(f.Text1, 0);
       },
       "2.581.5e3"},
      {"a paste of the whole text", [&](const std::string& t) { forms::UserInput(app).paste(f.Text1, t); }, "2.58"},
  };
  f.Text1.holds_number = true;
  f.Text1.paste_rule.takes = [](const std::string& pasted) {
    return pasted.find_first_not_of("0123456789.Ee-") == std::string::npos;
  };
  f.Text1.max_length = 9;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    f.Text1.set_text("1.5e3");
    forms::UserInput(app).select_text(f.Text1, 1, 2);
    desktop.beeps = 0;
    // Ten characters, too many for any road; then what fits but the rule refuses.
    for (const char* refused : {"2.5820E-04", "2;5", "2.5\r\n8"}) {
      road.paste(refused);
      EXPECT_EQ(f.Text1.text(), "1.5e3") << refused;
      EXPECT_EQ(f.Text1.sel_start(), 1);
      EXPECT_EQ(f.Text1.sel_length(), 2);
    }
    EXPECT_EQ(desktop.beeps, 3);
    road.paste("2.58");
    EXPECT_EQ(f.Text1.text(), road.fitted);
    EXPECT_EQ(desktop.beeps, 3);
  }
  // A box that holds a number and gives no answer takes no paste.
  f.Text1.paste_rule.takes = nullptr;
  f.Text1.set_text("");
  forms::UserInput(app).paste(f.Text1, "2.58");
  EXPECT_EQ(f.Text1.text(), "");
  // A box of text still takes what fits.
  f.Text1.holds_number = false;
  f.Text1.set_text("");
  forms::UserInput(app).paste(f.Text1, "2.5820E-04");
  EXPECT_EQ(f.Text1.text(), "2.5820E-0");
}

// A box whose Change trims its text judges a paste as that Change leaves it,
// by every road of a paste into the empty box: "   2.5   " is nine
// characters, too many for eight, and holds blanks the rule refuses, yet
// trimmed it is "2.5".
TEST_F(EditKeys, ABoxThatTrimsJudgesAPasteTrimmed) {
  using Edit = forms::UserInput::Edit;
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> roads = {
      {"Ctrl+V over the whole text",
       [&](const std::string& t) {
         desktop.clipboard = t;
         f.Text1.select_all();
         key(f.Text1, forms::keys::kPaste);
       }},
      {"the menu's Paste over the whole text",
       [&](const std::string& t) {
         desktop.clipboard = t;
         f.Text1.select_all();
         forms::UserInput(app).edit(f.Text1, Edit::Paste);
       }},
      {"a middle click",
       [&](const std::string& t) {
         desktop.selection = t;
         forms::UserInput(app).paste_selection(f.Text1, 0);
       }},
      {"a paste of the whole text", [&](const std::string& t) { forms::UserInput(app).paste(f.Text1, t); }},
  };
  f.Text1.holds_number = true;
  f.Text1.paste_rule.takes = [](const std::string& pasted) {
    return pasted.find_first_not_of("0123456789.") == std::string::npos;
  };
  f.Text1.max_length = 8;
  for (const auto& [name, paste] : roads) {
    SCOPED_TRACE(name);
    for (const bool trims : {false, true}) {
      f.Text1.paste_rule.trims_blanks = trims;
      f.Text1.set_text("");
      desktop.beeps = 0;
      paste("   2.5   ");
      EXPECT_EQ(f.Text1.text(), trims ? "2.5" : "");
      EXPECT_EQ(desktop.beeps, trims ? 0 : 1);
    }
  }
}

// A whole text comes as a paste from Qt's own edits too (the Delete key):
// what it brings beyond the old text is judged, so a character the program
// itself put in the box does not make every later edit refused.
TEST_F(EditKeys, AWholeTextIsJudgedByWhatItBrings) {
  f.Text1.holds_number = true;
  f.Text1.paste_rule.takes = [](const std::string& pasted) {
    return pasted.find_first_not_of("0123456789") == std::string::npos;
  };
  f.Text1.set_text(">100");
  forms::UserInput(app).paste(f.Text1, ">10");
  EXPECT_EQ(f.Text1.text(), ">10");
  forms::UserInput(app).paste(f.Text1, ">150");
  EXPECT_EQ(f.Text1.text(), ">150");
  EXPECT_EQ(desktop.beeps, 0);
  forms::UserInput(app).paste(f.Text1, ">1x50");
  EXPECT_EQ(f.Text1.text(), ">150");
  EXPECT_EQ(desktop.beeps, 1);
}

TEST_F(EditKeys, NothingToPasteChangesNothing) {
  f.Text1.set_text("abc");
  forms::UserInput(app).select_text(f.Text1, 0, 2);
  desktop.selection.clear();
  forms::UserInput(app).paste_selection(f.Text1, 1);
  desktop.clipboard.clear();
  key(f.Text1, forms::keys::kPaste);
  forms::UserInput(app).edit(f.Text1, forms::UserInput::Edit::Paste);
  EXPECT_EQ(f.Text1.text(), "abc");
  EXPECT_EQ(f.Text1.selected_text(), "ab") << "an empty paste takes nothing away either";
}

TEST_F(EditKeys, AMiddleClickInAComboOrALockedBox) {
  desktop.selection = "33";
  f.Combo1.set_text("1");
  forms::UserInput(app).paste_selection(f.Combo1, 1);
  EXPECT_EQ(f.Combo1.text(), "133");
  f.Text1.set_text("kept");
  f.Text1.locked = true;
  forms::UserInput(app).paste_selection(f.Text1, 0);
  EXPECT_EQ(f.Text1.text(), "kept");
  // A list that cannot be edited takes no paste.
  f.Combo1.style = forms::ComboBox::Style::DropDownList;
  forms::UserInput(app).paste_selection(f.Combo1, 0);
  EXPECT_EQ(f.Combo1.text(), "133");
}
