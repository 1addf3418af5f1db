#pragma once
// The twelve methods of the sensitivity-coefficient screen: which line types
// may use them, what their boxes mean, the checks of OK and the coefficient.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Methods by the index of their option button; there is no index 4.
enum class Sen_Method {
    One = 0,
    Typed_Value = 1,
    Repeatability = 2,
    Reproducibility = 3,
    Reference_Standard = 5,
    Experimental = 6,
    Linear = 7,        // Y = X
    Square = 8,        // Y = X^2
    Natural_Log = 9,   // Y = ln X
    Ratio = 10,        // Y = X / (1 + X)
    Square_Root = 11,  // Y = sqrt X
    Exponential = 12,  // Y = e^X
};

// What the screen shows for a method.
struct Sen_Method_Info {
    int box_count = 0;                         // Text1 .. Text(box_count) are shown
    std::array<std::string_view, 4> captions;  // captions of Text1 .. Text4 ("" unused)
    std::string_view info;                     // text of Label_Compute (CR LF inside)
    bool shows_previous = false;               // "Get Previous Data" shown
    std::string_view refused_for;              // Uncert_Type_Code that may not use it
};

// Every refusal of the screen; Sen_Message gives its text.
enum class Sen_Error {
    None,
    Type_A_Method_For_Type_B,     // method 2 with a Type B line
    Type_A_Days_For_Type_B,       // method 3 with a Type B line
    Type_B_Method_For_Type_A,     // method 5 with a Type A line
    Invalid_Entry,                // a character a box does not take
    Value_Needed,                 // method 1
    Readings_Needed,              // method 2
    Readings_Not_Above_One,
    Days_Needed,                  // method 3
    Days_Not_Above_One,
    Test_Parameter_Needed,        // method 5
    Test_Parameter_Zero,
    Reference_Needed,
    Reference_Zero,
    Y1_Needed,                    // method 6
    Y1_Zero,
    Y2_Needed,
    Y2_Zero,
    X1_Needed,
    X1_Zero,
    X2_Needed,
    X2_Zero,
    Average_Needed,               // methods 7 to 12
    Average_Zero,
    Count_Needed,
    Count_Zero,
    Value_Out_Of_Range,           // a box's number is beyond the double range
    No_Finite_Result,             // the formula has no finite real value (or none at all: 0/0)
    Coefficient_Zero,             // the formula gives 0 for these entries
    Coefficient_Out_Of_Range,     // the coefficient is not 0 but too small for a double to hold
};

// The method of an option index 0..3, 5..12; nullopt for 4 and any other index.
std::optional<Sen_Method> Sen_Method_From_Index(int option_index);

// Boxes, texts and type rule of a method.
const Sen_Method_Info& Sen_Info(Sen_Method method);

// The exact message of a refusal ("" for None).
std::string_view Sen_Message(Sen_Error error);

// The refusal of selecting a method for a line of Uncert_Type_Code "A"/"B", or None.
Sen_Error Sen_Type_Check(Sen_Method method, std::string_view uncert_type_code);

// A box's text after its entry check: outer blanks removed, or nullopt
// (Sen_Error::Invalid_Entry) when a character is not one of ". 0-9 - + E e".
std::optional<std::string> Sen_Entry_Check(std::string_view text);

// Outcome of OK: the text for Text_Sens, or a refusal with the box (1..4) to focus.
struct Sen_Result {
    Sen_Error error = Sen_Error::None;
    std::string text;
    int focus_box = 0;
};

// OK of the screen: the method's checks in order on the texts of Text1 .. Text4,
// then the coefficient's text (method 0 "1", method 1 Text1 as typed).
Sen_Result Sen_Compute(Sen_Method method, const std::array<std::string, 4>& boxes);

// A coefficient's text: its Number_Text up to 8 characters, else "0.00E-00",
// shortened where that is still longer ("-3.33E-1", "1.2E-100"), so it fits the box.
std::string Format_Sensitivity(double value);

}  // namespace core
