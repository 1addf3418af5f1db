// Help topic texts: TRIANGULAR DISTRIBUTION to WELCH-SATTERTHWAITE METHOD.
// Each text is a run of lines joined by CR LF, as the topic viewer shows it.
#include "core/help_topic_parts.h"

namespace core::help_parts {
namespace {

// Each entry pairs a topic key with its text, and every text's lines are joined by CR LF with none
// ending in one. The keys stand in the order sorted_list_less gives them. It ignores the hyphen,
// so U-SHAPED DISTRIBUTION sorts as USHAPED and follows USER DEFINED APPLICATION. A blank sorts
// below any letter, so TYPE B - EFFECTIVE DEGREES OF FREEDOM precedes TYPE B UNCERTAINTY. The
// degrees-of-freedom formula quoted in one text gives 1/2 x (25/100)^-2 = 8 at 25 %, and 1/2 x 400
// = 200 at 5 %, which that text says is shown as >100.
constexpr Topic_Entry topics[] = {
    {"TRIANGULAR DISTRIBUTION",
     "TRIANGULAR DISTRIBUTION\r\n"
     "\r\n"
     "Like the rectangular distribution, the triangular distribution has limits a- to a+, but values near the expected\r\n"
     "or nominal value are more likely than values near the limits: the probability falls off linearly to zero at the\r\n"
     "limits.\r\n"
     "\r\n"
     "Triangular distribution divisor = SQRT(6) (2.4495)."},
    {"TUTORIAL",
     "TUTORIAL\r\n"
     "\r\n"
     "The tutorial is an Excel spreadsheet of screen captures of Quandor3.2 with explanations of the entries and commands.\r\n"
     "\r\n"
     "It is reached by Info -> Tutorial or by the 'QD Tutorial' picture on the Files_Info_Tools tab. The paths of the\r\n"
     "tutorial and of Excel must be set in the System File.\r\n"
     "\r\n"
     "The tutorial is installed in Quandor's application directory as \"QD_Tutorial\" (\"QD_Tutorial.xls\"); it can also be\r\n"
     "opened directly in Excel."},
    {"TYPE A UNCERTAINTY",
     "TYPE A UNCERTAINTY\r\n"
     "Type A evaluation method: the method of evaluation of uncertainty of measurement by the statistical analysis of\r\n"
     "series of observations (EAL-R2 04/97, B23).\r\n"
     "\r\n"
     "Examples: how repeatable a measurement is (the standard deviation of repeated readings), and how stable it is\r\n"
     "over time (drift).\r\n"
     "\r\n"
     "Type A components are entered as lines A1 to A20."},
    {"TYPE B - EFFECTIVE DEGREES OF FREEDOM",
     "TYPE B - EFFECTIVE DEGREES OF FREEDOM\r\n"
     "\r\n"
     "The effective degrees of freedom of a Type B component follow from one of six distributions (Normal @ 1, 2 or 3\r\n"
     "Sigma, Rectangular (Uniform), Triangular, U Shape) and a relative uncertainty percentage (1% to 100%):\r\n"
     "\r\n"
     "    Degrees of Freedom = 1/2 * (Relative Uncert % / 100)^-2        (shown as >100 above 100)\r\n"
     "\r\n"
     "The option 'Type B Distribution Screen defaulted to Eff. Degrees of Freedom' (Options tab) makes this screen the\r\n"
     "default distribution screen for Type B components.\r\n"
     "\r\n"
     "With the screen's option 'Include selected Relative Uncert. % w/ selected Distribution.' checked, the percentage\r\n"
     "is shown in the distribution field, for example:\r\n"
     "    N@33   Normal 1 Sigma at 33 %    (divisor 1)\r\n"
     "    N@25   Normal 2 Sigma at 25 %    (divisor 2)\r\n"
     "    U@20   U Shape at 20 %           (divisor 1.414)"},
    {"TYPE B UNCERTAINTY",
     "\r\n"
     "TYPE B UNCERTAINTY\r\n"
     "Type B evaluation method: the method of evaluation of uncertainty of measurement by means other than the\r\n"
     "statistical analysis of series of observations (EAL-R2 04/97, B24).\r\n"
     "\r\n"
     "Type B uncertainties are those that are impractical to evaluate statistically; typical are published equipment\r\n"
     "specifications, given without the details of their derivation.\r\n"
     "\r\n"
     "Type B components are entered as lines B1 to B20."},
    {"UNCERTAINTY - DEGREES OF FREEDOM",
     "UNCERTAINTY - DEGREES OF FREEDOM\r\n"
     "\r\n"
     "The Welch-Satterthwaite formula takes the degrees of freedom of each component as N-1, N being the number of\r\n"
     "readings. Select the 'Deg. Freedom Format' on the Effective Degrees of Freedom screen accordingly:\r\n"
     "\r\n"
     "    N-1 (Sample)       the degrees of freedom entered are already N-1.\r\n"
     "    N (Population)     the degrees of freedom entered are N; Quandor subtracts 1.\r\n"
     "\r\n"
     "Example: a standard deviation computed from 10 readings entered with 9 degrees of freedom is already N-1."},
    {"UNCERTAINTY UNITS",
     "UNCERTAINTY UNITS\r\n"
     "\r\n"
     "The units of each component are typed into the Uncert Units entry field or chosen on the units entry screen (click\r\n"
     "'Uncert Units'). The units of the expanded uncertainty are entered on the Header Information screen\r\n"
     "('Expanded Uncert Units').\r\n"
     "\r\n"
     "The unit StdDev marks a standard deviation, whose distribution divisor is then used as a multiplier; this is switched\r\n"
     "off with the option 'Treat StdDev Distribution Divisors as Multipliers'."},
    {"USER DEFINED APPLICATION",
     "USER DEFINED APPLICATION\r\n"
     "\r\n"
     "Two user defined applications can be started from within Quandor: from the Tools menu (User Application Program #1\r\n"
     "and #2), from the Remarks / Scratch Pad screen ('User Apps' # 1 and # 2), or with F2 and F3.\r\n"
     "\r\n"
     "Their drive, path and file name are set in the System File. The file name is that of the application's executable\r\n"
     "file, with its extension (for example Vornex3.exe).\r\n"
     "\r\n"
     "An application that is not wanted is set to N/A in the System File."},
    {"U-SHAPED DISTRIBUTION",
     "U-SHAPED DISTRIBUTION\r\n"
     "\r\n"
     "This distribution reflects cyclic (periodic) influences such as temperature \r\n"
     "variation. U-shaped distribution divisor = SQRT(2)."},
    {"VARIANCE",
     "VARIANCE\r\n"
     "\r\n"
     "The expectation of the square of the deviation of a random variable about its expectation (EAL-R2 04/97, B26).\r\n"
     "\r\n"
     "The variance of a component is the square of its standard uncertainty; the variances of uncorrelated components\r\n"
     "add up to the combined variance (VARIANCE row of the results grid)."},
    {"WELCH-SATTERTHWAITE METHOD",
     "WELCH-SATTERTHWAITE METHOD\r\n"
     "\r\n"
     "STEPS FOR COMPUTING EFFECTIVE DEGREES OF FREEDOM\r\n"
     "(from Effective Degrees of Freedom Screen)\r\n"
     "\r\n"
     "#1  Select the uncertainty to compute under 'Uncert to Compute': Type A, Type B or Combined.\r\n"
     "#2  Select the 'Deg. Freedom Format': N-1 (Sample) or N (Population).\r\n"
     "#3  Type B: select where to copy the relative uncertainty under 'Copy Rel. Uncert % to': All Type B Rows or Highlighted Rows.\r\n"
     "#4  Type B: enter the 'Relative Uncert %' without the % sign (enter 25 for 25%).\r\n"
     "#5  Type B: highlight the rows on the Welch-Satterthwaite grid, unless All Type B Rows was selected.\r\n"
     "#6  Click OK (under 'Relative Uncert %').\r\n"
     "#7  Click the 'Compute Effective Deg' button.\r\n"
     "\r\n"
     "    Veff = uc^4 / Summation (ui^4 / vi)"},
};

}  // namespace

// The span views the whole static array, all 11 entries in their listed order, without copying
// them. It stays valid for the life of the program because the array has static storage.
std::span<const Topic_Entry> topics_t_to_w() { return topics; }

}  // namespace core::help_parts
