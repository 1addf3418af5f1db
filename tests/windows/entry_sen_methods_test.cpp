// The sensitivity screen's OK for each method: the coefficient it writes into
// the entry line, or its refusal with the box that gets the focus; and which
// methods each type of line may not choose.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "entry_test_support.h"
#include "../test_case_names.h"

namespace {

using entry_test::Quoted;

// The sequence unticked: the screen's OK writes and only moves the focus on.
std::string Open_Sen_Screen(const char* line_type) {
  // Builds on the full start script, so every case starts from the same settings. The line type is
  // chosen before the header click because the later steps act on Form_Sen, and Sen_Type's
  // refusals depend on the type already set.
  std::string script = entry_test::Start_Script();
  script += "click New_MainForm.Check_Sequence\n";
  script += "choose New_MainForm.Combo_Uncert_Type " + Quoted(line_type) + "\n";
  script += "click New_MainForm.Label_Header(7)\n";
  return script;
}

// One case of Sen_Ok. A non-empty message selects the refusal branch of the test; written is
// checked only when message is empty, and focus_box only when it is not, where 1 to 4 names Text1
// to Text4.
struct Ok_Row {
  const char* line_type;
  int method;
  std::array<const char*, 4> boxes;  // pasted into Text1 .. Text4 where not empty
  const char* written;               // Text_Sens after OK, or "" when refused
  const char* message;               // the refusal, or "" when accepted
  int focus_box;                     // box focused by a refusal
};

// Shared by every row whose inputs give no finite coefficient, so all such rows expect the same
// text verbatim.
constexpr const char* kNoFinite = "No finite Sensitivity Coefficient for these entries.";

// Each row's name comes from ok_row_text through case_name, so no two rows may have the same line
// type, method and boxes. For example, {"Type B", 5, {"-1", "3"}} gives "Type B method 5 -1 3";
// the '-' makes the text not whole, so the name is "Type_B_method_5_1_3__12", with 12 being its
// index.
const Ok_Row kRows[] = {
    {"Type A", 0, {"", "", "", ""}, "1", "", 0},
    {"Type A", 1, {"2.5e-3", "", "", ""}, "2.5e-3", "", 0},
    {"Type A", 1, {"", "", "", ""}, "", "Value needed for Sensitivity Coefficient.", 1},
    {"Type A", 2, {"4", "", "", ""}, "0.5", "", 0},
    {"Type A", 2, {"10", "", "", ""}, "3.16E-01", "", 0},
    {"Type A", 2, {"", "", "", ""}, "", "Value needed for number of measurements (N) made on the test item.", 1},
    {"Type A", 2, {"1", "", "", ""}, "", "Number of measurements (N) made on the test item must be > 1.", 1},
    {"Type A", 2, {"0.5", "", "", ""}, "", "Number of measurements (N) made on the test item must be > 1.", 1},
    {"Type A", 3, {"4", "", "", ""}, "0.5", "", 0},
    {"Type A",
     3,
     {"", "", "", ""},
     "",
     "Value needed for number of Days (M) measurements were made on the test item.",
     1},
    {"Type A", 3, {"1", "", "", ""}, "", "Number of Days (M) measurements were made on the test item must be > 1.", 1},
    {"Type B", 5, {"1", "3", "", ""}, "3.33E-01", "", 0},
    // Nine characters would not fit the entry line's box: the exponent loses its zero.
    {"Type B", 5, {"-1", "3", "", ""}, "-3.33E-1", "", 0},
    {"Type B", 5, {"", "", "", ""}, "", "Value needed for test parameter.", 1},
    {"Type B", 5, {"0", "", "", ""}, "", "Test parameter value cannot equal zero.", 1},
    {"Type B", 5, {"3", "", "", ""}, "", "Value needed for Reference Standard.", 2},
    {"Type B", 5, {"3", "0", "", ""}, "", "Reference Standard cannot equal zero.", 2},
    {"Type B", 5, {"1e300", "1e-300", "", ""}, "", kNoFinite, 1},
    {"Type B", 5, {"1e-300", "1e300", "", ""}, "", "Computed value out of range - check Sensitivity Coefficient entries.", 1},
    {"Type A", 6, {"1", "3", "2", "3"}, "0.5", "", 0},
    {"Type B", 6, {"2", "4", "1", "3"}, "1", "", 0},
    // No change in Y has no ratio, with a change in X or without one (0/0).
    {"Type A", 6, {"5", "5", "1", "2"}, "", kNoFinite, 1},
    {"Type B", 6, {"5", "5", "7", "7"}, "", kNoFinite, 1},
    {"Type A", 6, {"", "", "", ""}, "", "Value needed for Y1.", 1},
    {"Type A", 6, {"0", "1", "1", "1"}, "", "Y1 value cannot equal zero.", 1},
    {"Type A", 6, {"1", "", "1", "1"}, "", "Value needed for Y2.", 2},
    {"Type A", 6, {"1", "0", "1", "1"}, "", "Y2 value cannot equal zero.", 2},
    {"Type A", 6, {"1", "2", "", "1"}, "", "Value needed for X1.", 3},
    {"Type A", 6, {"1", "2", "0", "1"}, "", "X1 value cannot equal zero.", 3},
    {"Type A", 6, {"1", "2", "1", ""}, "", "Value needed for X2", 4},
    {"Type A", 6, {"1", "2", "1", "0"}, "", "X2 value cannot equal zero.", 4},
    {"Type A", 7, {"1", "9", "", ""}, "3.33E-01", "", 0},
    {"Type B", 8, {"5", "2", "", ""}, "7.07E00", "", 0},
    {"Type A", 9, {"2", "4", "", ""}, "0.25", "", 0},
    {"Type A", 10, {"1", "4", "", ""}, "0.125", "", 0},
    {"Type A", 11, {"4", "4", "", ""}, "0.125", "", 0},
    {"Type A", 12, {"1", "4", "", ""}, "1.36E00", "", 0},
    {"Type A", 7, {"", "", "", ""}, "", "Value needed for X (Average Value).", 1},
    {"Type A", 8, {"0", "4", "", ""}, "", "X (Average Value) cannot equal zero.", 1},
    {"Type A", 9, {"2", "", "", ""}, "", "Value for N (# Measurements) needed.", 2},
    {"Type A", 12, {"2", "0", "", ""}, "", "N (# Measurements) value cannot equal zero.", 2},
    // Inputs without a finite real coefficient.
    {"Type A", 7, {"1", "-4", "", ""}, "", kNoFinite, 1},
    {"Type A", 10, {"-1", "4", "", ""}, "", kNoFinite, 1},
    {"Type A", 11, {"-4", "4", "", ""}, "", kNoFinite, 1},
    {"Type A", 11, {"4", "-4", "", ""}, "", kNoFinite, 1},
    {"Type A", 11, {"-4", "-4", "", ""}, "", kNoFinite, 1},
    {"Type A", 12, {"1000", "4", "", ""}, "", kNoFinite, 1},
};

// gtest prints a parameter with this in a failure report. The first character of message decides
// the form: "" means accepted.
void PrintTo(const Ok_Row& row, std::ostream* out) {
  *out << row.line_type << " method " << row.method << " " << test_names::quoted_list(row.boxes);
  if (*row.message)
    *out << ": refused with " << test_names::quoted(row.message) << ", the focus on Text" << row.focus_box;
  else
    *out << ": writes " << test_names::quoted(row.written);
}

// "Type_A_method_2_4": the line type, the method and the boxes up to the last
// one filled in (an empty one between them keeps its place).
std::string ok_row_text(const Ok_Row& row) {
  std::string text = std::string(row.line_type) + " method " + std::to_string(row.method);
  // Trailing empty boxes are dropped but inner ones are kept. {"1", "", "1", "1"} gives "... 6 1
  // 1 1"; the double blank makes case_name add the index.
  std::size_t used = row.boxes.size();
  while (used > 0 && !*row.boxes[used - 1]) --used;
  for (std::size_t i = 0; i < used; ++i) text += std::string(" ") + row.boxes[i];
  return text;
}

class Sen_Ok : public testing::TestWithParam<Ok_Row> {};

// Method 0 gets no click, since the script relies on the screen opening with it chosen. Empty
// boxes are not set at all, and box i of the array goes to Text(i + 1).
TEST_P(Sen_Ok, WritesTheCoefficientOrRefuses) {
  const Ok_Row& row = GetParam();
  std::string script = Open_Sen_Screen(row.line_type);
  const std::string method = std::to_string(row.method);
  if (row.method != 0) script += "click Form_Sen.Option_Sen(" + method + ")\n";
  for (int i = 0; i < 4; ++i)
    if (*row.boxes[static_cast<std::size_t>(i)])
      script +=
          "set Form_Sen.Text" + std::to_string(i + 1) + " " + Quoted(row.boxes[static_cast<std::size_t>(i)]) + "\n";
  // Command_Exit is the screen's OK here: it either writes the coefficient or raises the refusal.
  script += "click Form_Sen.Command_Exit\n";
  // Refused: the msgbox step expects and answers the box with exactly this text, and one beep must
  // go with it. Text_Sens must still read "1" both before and after Cancel, and Last_Value_1 stays
  // empty, so a refused entry is neither written nor kept.
  if (*row.message) {
    script += "msgbox " + Quoted(row.message) + "\n";
    script += "expect beeps 1\n";
    script += "expect focus Form_Sen.Text" + std::to_string(row.focus_box) + "\n";
    script += "expect text New_MainForm.Text_Sens \"1\"\n";
    script += "expect state Last_Value_1 \"\"\n";
    script += "click Form_Sen.Command_Cancel\n";
    script += "expect text New_MainForm.Text_Sens \"1\"\n";
  } else {
    // Accepted: the screen closes and Text_Sens holds the written text exactly as formatted. The
    // focus moves on to Text_Dist because the sequence was unticked in Open_Sen_Screen.
    script += "expect shown Form_Sen no\n";
    script += "expect text New_MainForm.Text_Sens " + Quoted(row.written) + "\n";
    script += "expect focus New_MainForm.Text_Dist\n";
    // Methods 2 to 12 keep their entries for "Get Previous Data".
    script += std::string("expect state Last_Value_1 ") + Quoted(row.method >= 2 ? row.boxes[0] : "") + "\n";
  }
  // The label names the method and the first box, so a failing step is reported with the case it
  // belongs to.
  entry_test::Expect_Script_Holds(script, "method " + method + " " + row.boxes[0]);
}

INSTANTIATE_TEST_SUITE_P(Methods, Sen_Ok, testing::ValuesIn(kRows), test_names::named_by(ok_row_text));

// One case of Sen_Type: whether choosing a method for a line type is refused, and with what
// message.
struct Type_Row {
  const char* line_type;
  int method;
  const char* refusal;  // "" when the method may be chosen
};

// The refusals differ in wording between methods 2 and 3, and each is expected verbatim. The other
// rows check that methods that are not the other type's are accepted for both types.
const Type_Row kTypeRows[] = {
    {"Type B", 2, "Can not compute a Type A sensitivity coefficient for a Type B uncertainty."},
    {"Type B", 3, "Can not compute Type A sensitivity coefficient for Type B uncertainty."},
    {"Type A", 5, "Can not compute Type B sensitivity coefficient for Type A uncertainty."},
    {"Type A", 2, ""},
    {"Type A", 3, ""},
    {"Type B", 5, ""},
    {"Type A", 1, ""},
    {"Type B", 1, ""},
    {"Type A", 6, ""},
    {"Type B", 6, ""},
    {"Type A", 7, ""},
    {"Type B", 9, ""},
    {"Type B", 12, ""},
};

void PrintTo(const Type_Row& row, std::ostream* out) {
  *out << row.line_type << " method " << row.method;
  if (*row.refusal) *out << ": refused with " << test_names::quoted(row.refusal);
}

class Sen_Type : public testing::TestWithParam<Type_Row> {};

// Only the click on the option is tested here; no box is filled and OK is never pressed.
TEST_P(Sen_Type, OnlyTheOtherTypesNumericalMethodsAreRefused) {
  const Type_Row& row = GetParam();
  const std::string option = "Form_Sen.Option_Sen(" + std::to_string(row.method) + ")";
  std::string script = Open_Sen_Screen(row.line_type);
  script += "click " + option + "\n";
  if (*row.refusal) {
    // Refused: back on method 0 with no box shown.
    script += "msgbox " + Quoted(row.refusal) + "\n";
    script += "expect beeps 1\n";
    // After a refusal the clicked option must read 0 and method 0 must read 1 again. Text1 is
    // hidden, and the label shows method 0's text.
    script += "expect value " + option + " 0\n";
    script += "expect value Form_Sen.Option_Sen(0) 1\n";
    script += "expect visible Form_Sen.Text1 no\n";
    script += "expect text Form_Sen.Label_Compute \"Use a sensitivity coefficient value equal to one.\"\n";
  } else {
    // Accepted: no beep, the option stays chosen and Text1 is shown and focused for entry.
    script += "expect beeps 0\n";
    script += "expect value " + option + " 1\n";
    script += "expect value Form_Sen.Option_Sen(0) 0\n";
    script += "expect visible Form_Sen.Text1 yes\n";
    script += "expect focus Form_Sen.Text1\n";
  }
  // Cancel closes the screen in both branches, so each case leaves the main window as
  // Open_Sen_Screen found it.
  script += "click Form_Sen.Command_Cancel\n";
  entry_test::Expect_Script_Holds(script, std::string(row.line_type) + " method " + std::to_string(row.method));
}

// These names, such as "Type_B_method_2", are whole and get no index, so each pair of line type
// and method may appear only once in kTypeRows.
INSTANTIATE_TEST_SUITE_P(Types, Sen_Type, testing::ValuesIn(kTypeRows), test_names::named_by([](const Type_Row& row) {
                           return std::string(row.line_type) + " method " + std::to_string(row.method);
                         }));

}  // namespace
