// Help topic texts: EDIT ACTIVE LINE to OPTIONS FILE.
// Each text is a run of lines joined by CR LF, as the topic viewer shows it.
#include "core/help_topic_parts.h"

namespace core::help_parts {
namespace {

// These seventeen entries are in title order, and Topic_Table adds them after topics_a_to_d.
// Adjacent literals join into one text, and no text ends in CR LF. Titles match exactly, with case
// and blanks, so renaming one makes its stored Help_Topic show "NOT Found". A text's first line
// need not be its title: EXCEL TEXT FILE FILTER opens with "...SETUP". Its body repeats IMPORTING
// AN EXCEL TEXT FILE's, and MANUAL repeats ON-LINE MANUAL's, as separate literals, so editing one
// leaves the other unchanged. FUNCTION KEYS uses the shared function_keys_text.
constexpr Topic_Entry topics[] = {
    {"EDIT ACTIVE LINE",
     "EDIT ACTIVE LINE\r\n"
     "\r\n"
     "'Edit Active Line' on the Data Entries tab (Edit -> Active Line, F9) copies the Active Line (Type A or Type B and\r\n"
     "its number) from its grid back into the entry boxes, where it can be edited and computed again.\r\n"
     "\r\n"
     "Double clicking a Type A or Type B grid line does the same. With the option 'Click on Type A or B Grid line to make\r\n"
     "it the Active Line' on, the line double clicked becomes the Active Line first."},
    {"EFFECTIVE DEGREES OF FREEDOM",
     "EFFECTIVE DEGREES OF FREEDOM\r\n"
     "\r\n"
     "The coverage factor (k) for a chosen level of confidence depends on the degrees of freedom of the combined standard\r\n"
     "uncertainty. When components with few degrees of freedom contribute significantly, the effective degrees of\r\n"
     "freedom (Veff) are estimated with the Welch-Satterthwaite formula:\r\n"
     "\r\n"
     "    Veff = uc^4 / Summation (ui^4 / vi)\r\n"
     "\r\n"
     "where uc is the combined standard uncertainty, ui the standard uncertainty and vi the degrees of freedom of\r\n"
     "component i. Veff is then used to select k from the Student's t table on the Coverage Factor (k) screen.\r\n"
     "\r\n"
     "A default coverage factor such as k = 2 (95.45 % confidence, 2 sigma) needs no Veff.\r\n"
     "\r\n"
     "See On-Line Manual for more detailed information."},
    {"ENTERING ONLY A STD UNCERTAINTY",
     "ENTERING ONLY A STD UNCERTAINTY\r\n"
     "\r\n"
     "NOTE: To enter only a Std Uncert, enter  ' * ' followed by the Std Uncert for the Uncert Value.\r\n"
     "Example: Enter a Uncert Value of *1.12 for STD Uncert = 1.12"},
    {"EQUATION WRITER",
     "EQUATION WRITER\r\n"
     "\r\n"
     "The Equation Writer documents the model equation of an uncertainty analysis. Click characters, operators,\r\n"
     "symbols and the component names a1..a10 and b1..b10 to build the equation, or type it.\r\n"
     "\r\n"
     "OK copies the entered equation into the Model Equation field of the main screen and to the Windows Clipboard.\r\n"
     "The model equation is saved with the analysis and printed in reports (option 'Include Model  Equation in Reports')."},
    {"EXCEL TEXT FILE FILTER",
     "EXCEL TEXT FILE FILTER SETUP\r\n"
     "\r\n"
     "1) In Excel select File -> Page Setup -> Sheet, check Gridlines and Row and column headings, then Page -> Landscape.\r\n"
     "2) Print the Excel text file (Tab delimited) as an aid for setting the filter.\r\n"
     "3) Set the Type A and Type B 'Start Row', the row number in the file (zero = N/A).\r\n"
     "4) Set the Type A and Type B '# of Rows' (zero = N/A).\r\n"
     "5) Set each column filter to the letter of its Excel column (minus sign = N/A).\r\n"
     "6) Click 'Open using Filter Settings' and select the text file.\r\n"
     "\r\n"
     "The filter settings can be saved and opened again with 'Save' and 'Open' under 'Filter Files'.\r\n"
     "\r\n"
     "NOTES:\r\n"
     "   - Opening copies the data to their grid positions on the main screen; the lines may need to be re-computed\r\n"
     "     (double click a line to copy it to the entry fields).\r\n"
     "   - Global column changes, such as the correlation coefficient, are made through Edit -> Column Changes.\r\n"
     "   - A correlation coefficient entry is needed for every component before the expanded uncertainty can be computed."},
    {"EXPANDED UNCERTAINTY",
     "EXPANDED UNCERTAINTY\r\n"
     "\r\n"
     "Expanded uncertainty: a quantity defining an interval about the result of a measurement that may be expected to\r\n"
     "encompass a large fraction of the distribution of values that could reasonably be attributed to the measurand\r\n"
     "(NCSL RP-12, 04/1995, 4.15.3).\r\n"
     "\r\n"
     "It is the range within which the result of the measurement is expected to lie at the given level of confidence:\r\n"
     "\r\n"
     "    Expanded Uncertainty (U) = Combined Standard Uncertainty (uc) * Coverage Factor (k)\r\n"
     "\r\n"
     "See On-Line Manual for more detailed information."},
    {"FIRST TIME SETUP",
     "FIRST TIME SETUP\r\n"
     "\r\n"
     "1. Set up the System File (File -> System File) so that Quandor finds Write, Word, Excel, the Windows Calculator,\r\n"
     "   the data files, the manual and the tutorial, and click 'Save System File'.\r\n"
     "2. Save the options file: set the options on the Options tab and click 'Save' under 'Options File'.\r\n"
     "3. Create a parent folder for the data files, with subfolders by discipline (such as Microwave, Dimensional,\r\n"
     "   Examples), and enter it as the Data Files path of the System File.\r\n"
     "\r\n"
     "The decimal point is \".\" and not \",\" (enter 6.3245, not 6,3245).\r\n"
     "\r\n"
     "The on-line manual \"QD_Manual.rtf\" and the tutorial \"QD_Tutorial.xls\" are installed in Quandor's application\r\n"
     "directory. They can be opened directly (with Word or Write, and Excel); to open them from within Quandor the\r\n"
     "System File must be set up first."},
    {"FUNCTION KEYS", function_keys_text},
    {"HEADER",
     "HEADER\r\n"
     "\r\n"
     "The header information describes the uncertainty analysis: Name, Parameter, Nominal or Range, Primary Equip.,\r\n"
     "Ancillary Equip. (six lines), Personnel, Date and Expanded Uncert Units. It is entered on the Header Information\r\n"
     "screen (Screens -> Header Information, F7), saved with the analysis and printed at the top of reports.\r\n"
     "\r\n"
     "Part of it (Parameter, Nominal or Range, Primary Equip. and Date) makes up the lines of summary files."},
    {"IMPORTING AN EXCEL TEXT FILE",
     "IMPORTING AN EXCEL TEXT FILE\r\n"
     "\r\n"
     "1) In Excel select File -> Page Setup -> Sheet, check Gridlines and Row and column headings, then Page -> Landscape.\r\n"
     "2) Print the Excel text file (Tab delimited) as an aid for setting the filter.\r\n"
     "3) Set the Type A and Type B 'Start Row', the row number in the file (zero = N/A).\r\n"
     "4) Set the Type A and Type B '# of Rows' (zero = N/A).\r\n"
     "5) Set each column filter to the letter of its Excel column (minus sign = N/A).\r\n"
     "6) Click 'Open using Filter Settings' and select the text file.\r\n"
     "\r\n"
     "The filter settings can be saved and opened again with 'Save' and 'Open' under 'Filter Files'.\r\n"
     "\r\n"
     "NOTES:\r\n"
     "   - Opening copies the data to their grid positions on the main screen; the lines may need to be re-computed\r\n"
     "     (double click a line to copy it to the entry fields).\r\n"
     "   - Global column changes, such as the correlation coefficient, are made through Edit -> Column Changes.\r\n"
     "   - A correlation coefficient entry is needed for every component before the expanded uncertainty can be computed."},
    {"MANUAL",
     "MANUAL\r\n"
     "\r\n"
     "The on-line manual, \"QD_Manual.rtf\", is located in Quandor's application directory.\r\n"
     "\r\n"
     "It is normally opened from within Quandor with Word or Write (Info -> Manual -> Word or Write, or the 'QD Manual'\r\n"
     "picture on the Files_Info_Tools tab); the paths of Word and Write and of the manual are set in the System File.\r\n"
     "\r\n"
     "It can also be opened from the Windows Explorer, or found with Windows Search as \"QD_Manual\"."},
    {"MODEL EQUATION",
     "MODEL EQUATION\r\n"
     "\r\n"
     "The model equation is the mathematical representation of the uncertainty ensemble: it names the individual\r\n"
     "uncertainty components and shows the relationships between them.\r\n"
     "\r\n"
     "It is written with the Equation Writer and shown in the Model Equation field of the Equation_Format tab; it is\r\n"
     "saved with the analysis and, with the option 'Include Model  Equation in Reports', printed in reports."},
    {"NUMERICAL METHODS",
     "NUMERICAL METHODS\r\n"
     "\r\n"
     "The output estimate y depends on the input estimates x1, x2, ..., xn; the sensitivity coefficients describe how y\r\n"
     "varies with changes in the values of x1 ... xn (ANSI/NCSL Z-540-2-1997, 5.1.3).\r\n"
     "\r\n"
     "The numerical methods of the Sensitivity Coefficients screen compute sensitivity coefficients for different\r\n"
     "measurement scenarios by approximating the partial derivatives:\r\n"
     "\r\n"
     "    Repeatability - Short Term Varability (Type A)      SQRT(1/N)\r\n"
     "    Reproducibility - Day to Day Varability (Type A)    SQRT(1/M)\r\n"
     "    Reference Standard (Type B)                         ratio of the nominal values\r\n"
     "    Experimental (Type A or Type B)                     ( X2 - X1 ) / (Y2 - Y1)\r\n"
     "\r\n"
     "See On-Line Manual for more detailed information."},
    {"ON-LINE MANUAL",
     "ON-LINE MANUAL\r\n"
     "\r\n"
     "The on-line manual, \"QD_Manual.rtf\", is located in Quandor's application directory.\r\n"
     "\r\n"
     "It is normally opened from within Quandor with Word or Write (Info -> Manual -> Word or Write, or the 'QD Manual'\r\n"
     "picture on the Files_Info_Tools tab); the paths of Word and Write and of the manual are set in the System File.\r\n"
     "\r\n"
     "It can also be opened from the Windows Explorer, or found with Windows Search as \"QD_Manual\"."},
    {"ON-LINE TUTORIAL",
     "ON-LINE TUTORIAL\r\n"
     "\r\n"
     "The tutorial is an Excel spreadsheet of screen captures of Quandor3.2 with explanations of the entries and commands.\r\n"
     "\r\n"
     "It is reached by Info -> Tutorial or by the 'QD Tutorial' picture on the Files_Info_Tools tab. The paths of the\r\n"
     "tutorial and of Excel must be set in the System File.\r\n"
     "\r\n"
     "The tutorial is installed in Quandor's application directory as \"QD_Tutorial\" (\"QD_Tutorial.xls\"); it can also be\r\n"
     "opened directly in Excel."},
    {"OPTIONS",
     "OPTIONS\r\n"
     "\r\n"
     "Options change the defaults of Quandor's functions and commands:\r\n"
     "\r\n"
     "* Include Model  Equation in Reports\r\n"
     "* Treat StdDev Distribution Divisors as Multipliers\r\n"
     "* Exclude Type A, B Variances from Reports (easier fit on page)\r\n"
     "* Auto Compute Active Line upon exiting Distribution Screen\r\n"
     "* Type B Distribution Screen defaulted to Eff. Degrees of Freedom\r\n"
     "* Skip Correlation and Sensitivity Screens (use defaults)\r\n"
     "* Save Remarks / Scratch Pad upon Exiting Remarks / Scratch Pad Screen\r\n"
     "* Update / Increment Grids position to always display the Active Line\r\n"
     "* Click on Type A or B Grid line to make it the Active Line\r\n"
     "* Auto Increment Active Line after Computing Entries\r\n"
     "* Lock Type A and B Grid Scrolls Together\r\n"
     "* Normalize Type A and Type B results to 1 Sigma (1 Std Deviation)\r\n"
     "\r\n"
     "Options are saved with 'Save' and recalled with 'Open' under 'Options File' on the Options tab; the saved settings\r\n"
     "are the defaults when Quandor starts."},
    {"OPTIONS FILE",
     "OPTIONS FILE\r\n"
     "\r\n"
     "The options file, \"QD3_Options.txt\" in Quandor's application directory, keeps the default options. It is saved with\r\n"
     "'Save' and opened with 'Open' under 'Options File' on the Options tab, and it is read when Quandor starts.\r\n"
     "\r\n"
     "Two process defaults are set as delivered:\r\n"
     "   - The Correlation and Sensitivity screens are by-passed and their defaults (N/A and 1) are used.\r\n"
     "   - The Active Line is computed after OK on the Distribution screen.\r\n"
     "To change a default, change the option on the Options tab and save the options file."},
};

}  // namespace

// Returns a view of the whole array. The array and the literals its entries point to have static
// storage, so this view and the entries Topic_Table copies from it stay valid for the whole
// program.
std::span<const Topic_Entry> topics_e_to_o() { return topics; }

}  // namespace core::help_parts
