// Opening a budget file through the data-files screen: both layouts, the
// round trip with the writer, and files that are cut short or damaged.
#include "files_test_fixture.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <tuple>

#include "core/uncert_file.h"
#include "files/budget_transfer.h"

namespace files_test {
namespace {

using Open_Test = Files_Window_Test;

const std::string kDamaged = "Data File is incomplete or damaged: ";
const std::string kErase = "Opening a file will erase all existing entries and calculated results. Open File ?";

std::vector<std::string> Lines_Of(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST_F(Open_Test, SaveClearOpenGivesBackTheWholeBudget) {
  Fill_Distinct_Budget(40);
  Save_As("round.unc");
  // A different budget, active line, tab and entry line in the meantime.
  forms::AppState& s = app->state;
  main->Grid_Type_B.set_text(20, 2, "0.5");
  main->Grid_Results.set_text(1, 7, "other");
  s.Header_Units = "other";
  main->Text_Equation.set_caption("other");
  s.Model_Equation = "writer's copy";
  s.Scratch_Pad_Text = "pad";
  main->Combo_Uncert_Type.set_list_index(1);
  main->Combo_Active_Line.set_list_index(7);
  main->SSTab1.set_current_tab(3);
  main->Text_Sens.set_text("1");
  main->Grid_Type_A.set_top_row(9);
  driver.answers = {forms::Answer::Yes};

  Open("round.unc");
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Opening a file will erase all existing entries and calculated results. Open File ?"});
  EXPECT_FALSE(Screen_Open());
  for (int r = 1; r <= 20; ++r)
    for (int c = 1; c <= 10; ++c) {
      EXPECT_EQ(main->Grid_Type_A.text(r, c), Cell('A', r, c));
      EXPECT_EQ(main->Grid_Type_B.text(r, c), Cell('B', r, c));
    }
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 7; ++c)
      EXPECT_EQ(main->Grid_Results.text(r, c), r == 1 || c <= 3 ? Cell('R', r, c) : "") << r << "," << c;
  EXPECT_EQ(s.Header_Name, "Name");
  EXPECT_EQ(s.Header_Units, "Units");
  EXPECT_EQ(s.Header_Ancillary[6], "Anc 6");
  EXPECT_EQ(main->Text_Equation.caption(), "Y = X1 + X2");
  EXPECT_EQ(s.Model_Equation, "Y = X1 + X2");
  std::string remarks;
  for (int j = 1; j <= 40; ++j) remarks += "remark " + std::to_string(j) + "\n";
  EXPECT_EQ(s.Remarks_Text, remarks);
  EXPECT_EQ(s.Scratch_Pad_Text, "pad");
  EXPECT_EQ(main->Label_Header(17).caption(), "round.unc");
  EXPECT_EQ(main->Combo_Uncert_Type.list_index(), 0);
  EXPECT_EQ(main->Combo_Active_Line.list_index(), 0);
  EXPECT_EQ(main->Combo_Cor.text(), "N/A");
  EXPECT_EQ(main->Text_Sens.text(), "");
  EXPECT_EQ(main->SSTab1.current_tab(), 0);
  EXPECT_EQ(main->Grid_Type_A.top_row(), 1);
  EXPECT_EQ(app->files.current_folder().disk, data);
  EXPECT_EQ(app->files.open_count(), 0);
  // Written back unchanged.
  const std::string saved = Read_File(data + "/round.unc");
  main->Command_Save_File_Click();
  EXPECT_EQ(Read_File(data + "/round.unc"), saved);
}

// The older layout as its line map lays it out: one value a line, ten lines
// of each type in blocks of eight, three remark lines, then the results.
std::vector<std::string> Old_Layout_File() {
  std::vector<std::string> f = {"Name", "Parameter", "Nominal", "Primary", "Personnel", "Date", "x7", "x8", "x9"};
  for (int i = 1; i <= 6; ++i) f.push_back("Anc " + std::to_string(i));
  for (char type : {'A', 'B'})
    for (int n = 1; n <= 10; ++n) {
      const std::string id = std::string(1, type) + std::to_string(n);
      const std::string uncert = id == "A3" ? " * " : id == "B10" ? "" : "0.0" + std::to_string(n);
      for (const std::string& v : std::vector<std::string>{"desc " + id, uncert, "sens " + id, "Rec", "deg " + id, "div " + id,
                                   id == "A3" ? std::string("0.25") : "std " + id, "var " + id})
        f.push_back(v);
    }
  for (const char* v : {"remark 1", "", "remark 3", "uA", "sA", "vA", "uB", "sB", "vB", "uC", "sC", "vC", "2.00",
                        "0.12", ">100"})
    f.push_back(v);
  return f;
}

TEST_F(Open_Test, TheOlderLayoutFillsWhatItHolds) {
  std::vector<std::string> lines = Old_Layout_File();
  ASSERT_EQ(lines.size(), 190u);
  lines.push_back("remark 191");
  Write_File(data + "/old.unc", Cr_Lf(lines));
  app->state.Header_Units = "before";
  main->Grid_Type_A.set_text(15, 1, "before");
  Open("old.unc");
  EXPECT_EQ(Messages(), std::vector<std::string>{kErase});
  const forms::AppState& s = app->state;
  EXPECT_EQ(s.Header_Name, "Name");
  EXPECT_EQ(s.Header_Date, "Date");
  EXPECT_EQ(s.Header_Ancillary[1], "Anc 1");
  EXPECT_EQ(s.Header_Units, "");
  const forms::Grid& a = main->Grid_Type_A;
  const forms::Grid& b = main->Grid_Type_B;
  const std::vector<std::string> a1 = {"desc A1", "0.01", "", "N/A", "sens A1", "Rec",
                                       "deg A1",  "div A1", "std A1", "var A1"};
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(a.text(1, c), a1[static_cast<std::size_t>(c - 1)]);
  EXPECT_EQ(a.text(3, 2), "*0.25");
  EXPECT_EQ(b.text(10, 1), "desc B10");
  EXPECT_EQ(b.text(10, 2), "");
  EXPECT_EQ(b.text(10, 4), "");
  EXPECT_EQ(a.text(15, 1), "");
  EXPECT_EQ(main->Grid_Results.text(3, 3), "vC");
  EXPECT_EQ(main->Grid_Results.text(1, 4), "2.00");
  EXPECT_EQ(main->Grid_Results.text(1, 5), ">100");
  EXPECT_EQ(main->Grid_Results.text(1, 6), "0.12");
  EXPECT_EQ(main->Grid_Results.text(1, 7), "");
  EXPECT_EQ(main->Text_Equation.caption(), "");
  EXPECT_EQ(s.Remarks_Text, "remark 1\n\nremark 3\nremark 191\n");
  EXPECT_EQ(main->Label_Header(17).caption(), "old.unc");
}

// An older file that ends early reads each missing line as an empty text.
TEST_F(Open_Test, AShortOlderFileLeavesWhatIsMissingEmpty) {
  const std::vector<std::string> full = Old_Layout_File();
  for (const std::size_t kept : {0u, 1u, 16u, 17u, 100u, 189u}) {
    SCOPED_TRACE("lines kept: " + std::to_string(kept));
    Write_File(data + "/short.unc", Cr_Lf({full.begin(), full.begin() + static_cast<long>(kept)}));
    quandor::Clear_Budget(*main);  // no values, so no question
    Open("short.unc");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(main->Label_Header(17).caption(), "short.unc");
    EXPECT_EQ(app->state.Header_Name, kept >= 1 ? "Name" : "");
    EXPECT_EQ(main->Grid_Type_A.text(1, 1), kept >= 16 ? "desc A1" : "");
    EXPECT_EQ(main->Grid_Type_A.text(1, 2), kept >= 17 ? "0.01" : "");
    EXPECT_EQ(main->Grid_Type_A.text(1, 4), kept >= 17 ? "N/A" : "");
    EXPECT_EQ(main->Grid_Type_A.text(1, 5), kept >= 18 ? "sens A1" : "");
    EXPECT_EQ(main->Grid_Results.text(1, 6), kept >= 189 ? "0.12" : "");
    EXPECT_EQ(main->Grid_Results.text(1, 5), "");
    EXPECT_EQ(app->state.Remarks_Text, kept >= 178 ? "remark 1\n\nremark 3\n" : "\n\n\n");
  }
}

// A tagged file cut after any line: what was read shows, but a file without
// all of its budget lines (1 to 46) is reported and never becomes the Active
// File, so "Save Active File" cannot overwrite the whole file with it.
TEST_F(Open_Test, ATaggedFileCutAtAnyLine) {
  Fill_Distinct_Budget(40);
  Save_As("whole.unc");
  const std::vector<std::string> whole = Lines_Of(Read_File(data + "/whole.unc"));
  ASSERT_EQ(whole.size(), 86u);
  app->state.Scratch_Pad_Text = "pad";
  for (std::size_t kept = 1; kept <= 86; ++kept) {
    SCOPED_TRACE("lines kept: " + std::to_string(kept));
    const std::string cut = Cr_Lf({whole.begin(), whole.begin() + static_cast<long>(kept)});
    Write_File(data + "/cut.unc", cut);
    Open("cut.unc");
    const bool complete = kept >= 46;
    std::vector<std::string> expected = {
        "Opening a file will erase all existing entries and calculated results. Open File ?"};
    if (!complete) expected.push_back(kDamaged + "cut.unc");
    EXPECT_EQ(Messages(), expected);
    EXPECT_FALSE(Screen_Open());
    EXPECT_EQ(main->Label_Header(17).caption(), complete ? "cut.unc" : "");
    EXPECT_EQ(app->state.Header_Name, kept >= 2 ? "Name" : "");
    EXPECT_EQ(main->Text_Equation.caption(), kept >= 4 ? "Y = X1 + X2" : "");
    EXPECT_EQ(main->Grid_Type_A.text(20, 10), kept >= 24 ? "A20.10" : "");
    EXPECT_EQ(main->Grid_Type_B.text(20, 10), kept >= 44 ? "B20.10" : "");
    EXPECT_EQ(main->Grid_Results.text(3, 3), kept >= 45 ? "R3.3" : "");
    EXPECT_EQ(main->Grid_Results.text(1, 7), kept >= 46 ? "R1.7" : "");
    EXPECT_EQ(app->state.Scratch_Pad_Text, "pad");
    main->Command_Save_File_Click();
    if (!complete) {
      EXPECT_EQ(Messages().size(), 1u);  // no Active File to save to
      EXPECT_EQ(Read_File(data + "/cut.unc"), cut);
    }
    // The whole budget again, for the next cut.
    Write_File(data + "/cut.unc", Cr_Lf(whole));
    driver.answers.clear();
    Open("cut.unc");
    Messages();
  }
  EXPECT_EQ(Read_File(data + "/whole.unc"), Cr_Lf(whole));
}

TEST_F(Open_Test, ALineOfElevenFieldsStopsTheLoadThere) {
  Fill_Distinct_Budget(2);
  Save_As("eleven.unc");
  const std::vector<std::string> whole = Lines_Of(Read_File(data + "/eleven.unc"));
  for (const std::size_t bad : {2u, 3u, 5u, 25u, 45u, 46u}) {
    SCOPED_TRACE("eleven fields in line " + std::to_string(bad));
    std::vector<std::string> lines = whole;
    lines[bad - 1] = "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11";
    Write_File(data + "/bad.unc", Cr_Lf(lines));
    main->Grid_Type_A.set_text(1, 2, "0.1");  // a value, so the question comes
    Open("bad.unc");
    EXPECT_EQ(Messages().back(), kDamaged + "bad.unc");
    EXPECT_EQ(main->Label_Header(17).caption(), "");
    EXPECT_EQ(app->state.Header_Name, bad > 2 ? "Name" : "");
    EXPECT_EQ(main->Grid_Type_A.text(1, 1), bad > 5 ? "A1.1" : "");
    EXPECT_EQ(main->Grid_Results.text(1, 4), "");
    EXPECT_EQ(app->state.Remarks_Text, "");
  }
}

// Bytes no budget file holds: a line of a megabyte, NUL bytes, line ends of
// LF alone, an empty file. Each is read without harm as far as it goes; a
// NUL, no character, is "?", which the Open says.
TEST_F(Open_Test, OddBytesAreReadAsTheyAre) {
  const std::string mega(1 << 20, 'x');
  std::vector<std::string> lines = Lines_Of([&] {
    Save_As("odd.unc");
    return Read_File(data + "/odd.unc");
  }());
  lines[1] = std::string("x\tn\0l", 5);
  lines[3] = mega;
  lines[4] = std::string(1 << 20, '\t') + "end";
  Write_File(data + "/odd.unc", Cr_Lf(lines));
  Open("odd.unc");
  EXPECT_EQ(Messages(), (std::vector<std::string>{kDamaged + "odd.unc",
                                                   "Some characters of odd.unc cannot be shown and became ?: "
                                                   "saving the file writes ? in their place."}));
  EXPECT_EQ(app->state.Header_Name, "x");
  EXPECT_EQ(app->state.Header_Parameter, "n?l");
  EXPECT_EQ(main->Text_Equation.caption(), mega);

  // LF alone ends a line as CR LF does: the tagged layout, cut short.
  Write_File(data + "/lf.unc", "QD_3.0\nName\tP\n\n");
  Open("lf.unc");
  EXPECT_EQ(Messages(), (std::vector<std::string>{kErase, kDamaged + "lf.unc"}));
  EXPECT_EQ(app->state.Header_Name, "Name");
  EXPECT_EQ(app->state.Header_Parameter, "P");

  Write_File(data + "/empty.unc", "");
  Open("empty.unc");
  EXPECT_EQ(Messages(), std::vector<std::string>{kErase});
  EXPECT_EQ(app->state.Header_Name, "");
  EXPECT_EQ(main->Label_Header(17).caption(), "empty.unc");
}

// A line longer than any budget file holds (a disk image or a file of NUL
// bytes opened by mistake) is damage in either layout: what comes before it
// is shown, and the file is no Active File.
TEST_F(Open_Test, ALineTooLongIsDamageInEitherLayout) {
  const std::string too_long(disk::Max_Line_Length + 1, '\0');
  Fill_Distinct_Budget(40);
  std::vector<std::string> lines = Lines_Of([&] {
    Save_As("tagged.unc");
    return Read_File(data + "/tagged.unc");
  }());
  lines[46] = too_long;  // the first remark line
  Write_File(data + "/tagged.unc", Cr_Lf(lines));
  Write_File(data + "/old.unc", "Name\r\nParameter\r\n" + too_long + "\r\nNominal\r\n");
  auto open_damaged = [&](const std::string& name) {
    driver.answers = {forms::Answer::Yes};
    Open(name);
    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty()) << name;
    EXPECT_EQ(messages.back(), kDamaged + name);
    EXPECT_EQ(main->Label_Header(17).caption(), "") << name;
    EXPECT_EQ(app->files.open_count(), 0);
  };
  open_damaged("tagged.unc");
  EXPECT_EQ(main->Grid_Type_A.text(1, 1), Cell('A', 1, 1));
  EXPECT_EQ(main->Grid_Type_B.text(20, 10), Cell('B', 20, 10));
  EXPECT_EQ(app->state.Remarks_Text, "");

  open_damaged("old.unc");
  EXPECT_EQ(app->state.Header_Name, "Name");
  EXPECT_EQ(app->state.Header_Parameter, "Parameter");
  EXPECT_EQ(app->state.Header_Nominal, "");
  EXPECT_EQ(main->Grid_Type_A.text(1, 1), "");
}

// Remark lines are read to the end of the file, however many, up to a bound
// that a huge file reaches: the remarks stop there, what follows (here a line
// too long, which would be damage) is never read, and the user is told. A
// file that ends with the line that reaches the bound is read whole.
TEST_F(Open_Test, RemarksAreReadToTheEndOrTheBound) {
  Fill_Distinct_Budget(0);
  std::vector<std::string> tagged = Lines_Of([&] {
    Save_As("tagged.unc");
    return Read_File(data + "/tagged.unc");
  }());
  tagged.resize(46);
  std::vector<std::string> old = Old_Layout_File();
  const std::string own_old = "remark 1\n\nremark 3\n";
  const std::string line(1000, 'x');
  for (const auto& [name, file, own] : {std::tuple{"tagged.unc", tagged, std::string()},
                                        std::tuple{"old.unc", old, own_old}}) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines = file;
    for (int j = 1; j <= 60; ++j) lines.push_back("remark line " + std::to_string(j));
    Write_File(data + "/" + name, Cr_Lf(lines));
    Open(name);
    Messages();
    std::string remarks = own;
    for (int j = 1; j <= 60; ++j) remarks += "remark line " + std::to_string(j) + "\n";
    EXPECT_EQ(app->state.Remarks_Text, remarks);

    const std::size_t taken = (core::Uncert_File_Remarks_Bound - own.size() + line.size()) / (line.size() + 1);
    lines = file;
    lines.insert(lines.end(), taken, line);
    lines.push_back(std::string(disk::Max_Line_Length + 1, 'y'));
    Write_File(data + "/" + name, Cr_Lf(lines));
    Open(name);
    const std::size_t lines_read = std::count(own.begin(), own.end(), '\n') + taken;
    EXPECT_EQ(Messages(), (std::vector<std::string>{kErase, "The remarks of " + std::string(name) +
                                                                " are too long: the first " +
                                                                std::to_string(lines_read) +
                                                                " remark lines were read, and saving the file "
                                                                "keeps only these."}));
    EXPECT_EQ(main->Label_Header(17).caption(), name);
    EXPECT_EQ(app->state.Remarks_Text.size(), own.size() + taken * (line.size() + 1));
    EXPECT_EQ(app->state.Remarks_Text.substr(app->state.Remarks_Text.size() - 2), "x\n");

    lines.pop_back();
    Write_File(data + "/" + name, Cr_Lf(lines));
    Open(name);
    EXPECT_EQ(Messages(), std::vector<std::string>{kErase});
    EXPECT_EQ(app->state.Remarks_Text.size(), own.size() + taken * (line.size() + 1));
  }
}

// A character the code page lacks is said once, with a beep, when the budget
// is loaded already; a file without one (its own "?" included) says nothing.
TEST_F(Open_Test, LostCharactersAreSaidAfterTheLoad) {
  Fill_Distinct_Budget(1);
  std::vector<std::string> lines = Lines_Of([&] {
    Save_As("ohm.unc");
    return Read_File(data + "/ohm.unc");
  }());
  lines[4] = "Ohm \xCE\xA9\t0.1\t\xC2\xB5\xCE\xA9";
  lines[46] = "is it? yes";
  Write_File(data + "/ohm.unc", Cr_Lf(lines));
  std::vector<std::string> seen;
  driver.when_shown = [&](const std::string&) { seen.push_back(main->Grid_Type_A.text(1, 3)); };
  const int beeps = desktop.beeps;
  Open("ohm.unc");
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Opening a file will erase all existing entries and calculated results. Open File ?",
                            "Some characters of ohm.unc cannot be shown and became ?: saving the file writes ? in their "
                            "place."}));
  EXPECT_EQ(seen, (std::vector<std::string>{"A1.3", "\xB5?"}));
  EXPECT_EQ(desktop.beeps - beeps, 2);  // the data-files screen beeps as it opens
  EXPECT_EQ(main->Grid_Type_A.text(1, 1), "Ohm ?");
  EXPECT_FALSE(Screen_Open());

  lines[4] = "Ohm\t0.1\t\xC2\xB5V";
  Write_File(data + "/ohm.unc", Cr_Lf(lines));
  const int beeps_before_plain = desktop.beeps;
  Open("ohm.unc");
  EXPECT_EQ(desktop.beeps - beeps_before_plain, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Opening a file will erase all existing entries and calculated results. Open File ?"});
  EXPECT_EQ(main->Grid_Type_A.text(1, 3), "\xB5V");
  EXPECT_EQ(app->state.Remarks_Text.substr(0, 11), "is it? yes\n");
}

// A listed file that cannot be opened changes nothing: not the remarks, the
// equation or the Active File, and the screen stays open.
TEST_F(Open_Test, AListedFileThatCannotBeOpenedChangesNothing) {
  Save_As("there.unc");
  app->state.Remarks_Text = "remarks";
  app->state.Model_Equation = "equation";
  for (const std::string name : {" there.unc", "gone.unc"}) {
    SCOPED_TRACE(name);
    Write_File(data + "/gone.unc", "QD_3.0\r\n");
    quandor::Form_files& screen = Screen();
    ASSERT_GE(screen.File1.find("gone.unc"), 0);
    fs::remove(data + "/gone.unc");
    screen.Text_Filename.set_text(name);
    screen.Command_Open_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"File not Found."});
    EXPECT_TRUE(Screen_Open());
    EXPECT_EQ(app->state.Remarks_Text, "remarks");
    EXPECT_EQ(app->state.Model_Equation, "equation");
    EXPECT_EQ(main->Label_Header(17).caption(), " there.unc");
    app->unload(screen);
  }
}

// The question comes whenever anything of the budget on screen would be
// lost, and No keeps it all; a budget of nothing but blank remarks (as a file
// without remarks reads back) is replaced without one.
TEST_F(Open_Test, TheEraseQuestionComesForAnythingOfTheBudget) {
  Save_As("plain.unc");
  const std::function<void()> fills[] = {
      [&] { main->Grid_Type_B.set_text(20, 2, "0.2"); },
      [&] { main->Grid_Type_A.set_text(1, 1, "description only"); },
      [&] { main->Grid_Results.set_text(1, 4, "2"); },
      [&] { app->state.Remarks_Text = "remarks\n"; },
      [&] { main->Text_Equation.set_caption("Y = X"); },
      [&] { app->state.Header_Ancillary[6] = "Thermometer"; },
  };
  for (std::size_t i = 0; i < std::size(fills); ++i) {
    SCOPED_TRACE("fill " + std::to_string(i));
    fills[i]();
    const core::Budget_Data before = quandor::Budget_On_Screen(*main);
    const std::string active_file = main->Label_Header(17).caption();
    driver.answers = {forms::Answer::No};
    Open("plain.unc");
    EXPECT_EQ(Messages(), std::vector<std::string>{kErase});
    EXPECT_TRUE(Screen_Open());
    EXPECT_EQ(quandor::Budget_On_Screen(*main), before);
    EXPECT_EQ(main->Label_Header(17).caption(), active_file);
    app->unload(*app->find<quandor::Form_files>());
    Open("plain.unc");
    EXPECT_EQ(Messages(), std::vector<std::string>{kErase});
    EXPECT_TRUE(core::Budget_Is_Blank(quandor::Budget_On_Screen(*main)));
  }
  ASSERT_NE(app->state.Remarks_Text, "");
  Open("plain.unc");
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace files_test
