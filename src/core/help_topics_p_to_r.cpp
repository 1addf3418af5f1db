// Help topic texts: PARTIAL DERIVATIVES to REMARKS.
// Each text is a run of lines joined by CR LF, as the topic viewer shows it.
#include "core/help_topic_parts.h"

namespace core::help_parts {
namespace {

// These ten entries are in title order, and Topic_Table adds them after topics_e_to_o and before
// topics_s. help_title_for_number stores "PARTIAL DERIVATIVES" for the number 47, so that title
// must keep its exact spelling; otherwise label 47 shows "NOT Found" followed directly by the
// title. The text of PREPROCESSING WORKSHEET STEPS starts with an empty line and the heading
// WORKSHEET STEPS rather than its title, and the viewer shows it as written.
constexpr Topic_Entry topics[] = {
    {"PARTIAL DERIVATIVES",
     "PARTIAL DERIVATIVES\r\n"
     "\r\n"
     "Sensitivity coefficients (SC) are the partial derivatives of the propagation of error formula (see the 1966 paper on\r\n"
     "the use of propagation of error formulas, J Research of National Bureau of Standards-C, Vol. 70C, No. 4, p. 263-273).\r\n"
     "\r\n"
     "For a reported value Y computed from the average X Bar of N measurements of X:\r\n"
     "\r\n"
     "    Y = X Bar                   SC = 1/SQRT(N)\r\n"
     "    Y = (X Bar)^2               SC = (2 * X Bar) / SQRT(N)\r\n"
     "    Y = ln X Bar                SC = 1 / (SQRT(N) * X Bar)\r\n"
     "    Y = X Bar / (1 + X Bar)     SC = 1 / [SQRT(N) * (1 + X Bar)^2]\r\n"
     "    Y = SQRT(X Bar)             SC = 1 / [2 * SQRT(N * X Bar)]\r\n"
     "    Y = e^X Bar                 SC = e^X Bar / SQRT(N)\r\n"
     "\r\n"
     "where X Bar is the average value of X and N is the number of measurements used to compute it.\r\n"
     "On the Sensitivity Coefficients screen click the model, enter X (Average Value) and N, then click OK."},
    {"PLOT",
     "PLOT\r\n"
     "\r\n"
     "The plot (Reports -> Plots) shows the computed Type A or Type B uncertainty values or standard uncertainties as\r\n"
     "bars, each as a percentage of the total of its own type ('Type A', 'Type B') or of the combined total of Type A\r\n"
     "and Type B ('Type A to Combined AB', 'Type B to Combined AB').\r\n"
     "\r\n"
     "'Copy' puts the plot on the Windows Clipboard as a picture, to be pasted into other applications."},
    {"PREPROCESSING WORKSHEET",
     "PREPROCESSING WORKSHEET\r\n"
     "\r\n"
     "The Pre-Processing Worksheet derives an uncertainty value from equations and their variables (V1 - V7) in up to\r\n"
     "nine steps; each step is one operation on one or two elements (a variable, the result of an earlier step, or a number).\r\n"
     "\r\n"
     "One element operations:  +/- (sign change), Log 10, ln (natural log), Squared, Square Root, Cubed.\r\n"
     "Two element operations:  + (addition), - (subtraction), x (multiplication), / (division),\r\n"
     "                         Power (raised to a power), Percentage.\r\n"
     "\r\n"
     "Worksheets can be saved, opened, printed and copied to the Scratch Pad.\r\n"
     "\r\n"
     "See On-Line Manual for more detailed information."},
    {"PREPROCESSING WORKSHEET STEPS",
     "\r\n"
     "WORKSHEET STEPS\r\n"
     "\r\n"
     "1 #  Select 'One Element Operations' or 'Two Element Operations'.\r\n"
     "2 #  Select the operation.\r\n"
     "3 #  Enter the variable names and select 'Use Names' (the default is 'Use Designators': V1-V7).\r\n"
     "4 #  Enter the variable values.\r\n"
     "5 #  Click 'Update Variables'.\r\n"
     "6 #  Select or enter the 1st Element.\r\n"
     "7 #  Select or enter the 2nd Element (two element operations only).\r\n"
     "8 #  Click 'Compute'.\r\n"
     "9 #  Repeat steps 6-8 for each further step.\r\n"
     "\r\n"
     "TO RE-COMPUTE STEPS FOR VARIABLE VALUE CHANGES\r\n"
     "\r\n"
     "1 #  Enter the new variable values.\r\n"
     "2 #  Click 'Update Variables'.\r\n"
     "3 #  Click 'Re-Run Calculations'."},
    {"PROBABILITY DISTRIBUTION",
     "PROBABILITY DISTRIBUTION\r\n"
     "\r\n"
     "A function giving the probability that a random variable takes any given value or belongs to a given set of\r\n"
     "values (EAL-R2 04/97, B17).\r\n"
     "\r\n"
     "Measurements that fall near a mean value more often than not are modelled by the normal distribution or, for small\r\n"
     "samples, by Student's distribution; by the Central Limit Theorem the sum of many independent influences tends to\r\n"
     "a normal distribution.\r\n"
     "\r\n"
     "Quandor offers the Normal, Student's t, Rectangular (Uniform), Triangular and U-shaped distributions."},
    {"QUANDOR EXAMPLES",
     "QUANDOR EXAMPLES\r\n"
     "\r\n"
     "The example files are there to demonstrate Quandor and to teach its use; they are not definitive uncertainty\r\n"
     "analyses. Others may choose other uncertainties or other techniques for the same measurement.\r\n"
     "\r\n"
     "The example files are installed in Quandor's application directory; open them with File -> Data Files."},
    {"RECTANGULAR DISTRIBUTION",
     "RECTANGULAR DISTRIBUTION\r\n"
     "\r\n"
     "A rectangular (uniform) distribution has equal probability anywhere within the interval a- to a+, and zero\r\n"
     "probability outside it (ANSI/NCSL Z540-2-1997, 4.3.7).\r\n"
     "\r\n"
     "It fits a value that is equally likely to lie anywhere above or below its nominal value within a +/- tolerance,\r\n"
     "as for a manufacturer's tolerance quoted as limits.\r\n"
     "\r\n"
     "Rectangular distribution divisor = SQRT(3) (1.732)."},
    {"REFERENCES",
     "REFERENCES\r\n"
     "\r\n"
     "Quandor3.2 follows the general recommendations of these publications:\r\n"
     "\r\n"
     "1. ISO 'Guide to the Expression of Uncertainty in Measurement' (1993).\r\n"
     "2. NIST Technical Note 1297, 'Guidelines for Evaluating and Expressing the Uncertainty of NIST Measurement Results' (01/1993).\r\n"
     "3. ANSI/NCSL Z540-2-1996, 'U.S. Guide to the Expression of Uncertainty in Measurement' (1996).\r\n"
     "4. EAL-R2, 'Expression of the Uncertainty of Measurement in Calibration' (04/1997).\r\n"
     "5. NAMAS M 3003, 'The Expression of Uncertainty and Confidence in Measurement' (12/1997).\r\n"
     "6. NCSL Recommended Practice RP-12, 'Determining and Reporting Measurement Uncertainties' (04/1995)."},
    {"RELATIVE STANDARD UNCERTAINTY",
     "RELATIVE STANDARD UNCERTAINTY\r\n"
     "\r\n"
     "The standard uncertainty of a quantity divided by the estimate of that quantity (EAL-R2 04/97, B19).\r\n"
     "\r\n"
     "For the effective degrees of freedom, the relative uncertainty of a standard uncertainty (the uncertainty of the\r\n"
     "standard uncertainty) is used: degrees of freedom = 1/2 * (relative uncertainty)^-2. It is a subjective value,\r\n"
     "based on scientific judgement of the information available.\r\n"
     "\r\n"
     "It is entered as a percentage from 0 (Infinity) to 100, without the % sign: 0.33333 = 33.333% = 1/3 = 1 part in 3.\r\n"
     "\r\n"
     "It is entered for each Type B component, or for all Type B components at once with 'All Type B Rows' and the OK\r\n"
     "button under 'Relative Uncert %' on the Effective Degrees of Freedom screen."},
    {"REMARKS",
     "REMARKS\r\n"
     "\r\n"
     "Remarks document the uncertainty analysis (Screens -> Remarks - Scratch Pad, F8). Type them, or paste them from\r\n"
     "another application or from the Scratch Pad ('Scratch Pad to Remarks').\r\n"
     "\r\n"
     "Pasted objects (pictures, tables) are shown, but only text is saved. Only 40 lines are saved to a budget file;\r\n"
     "the Remarks Line Counter shows the number of lines.\r\n"
     "\r\n"
     "Remarks are saved with 'Save Changes' (or on exit with 'Save Changes on Exit') and printed in the report."},
};

}  // namespace

// This is a view of the static array; Topic_Table reads it once, on its first call, and copies the
// ten entries as views, not as text.
std::span<const Topic_Entry> topics_p_to_r() { return topics; }

}  // namespace core::help_parts
