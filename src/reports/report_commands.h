#pragma once
// The main window's reports of the open budget: the text report "UNCERT.TXT"
// handed to the chosen word processor, the TAB-delimited budget text "QD.Txt"
// opened in the spreadsheet program, and the printed listing.
namespace quandor {

class New_MainForm;

/// The picture "Expanded Uncertainty": trims the remarks, writes "UNCERT.TXT"
/// in the application directory and hands it on by Report_Writer. A report
/// file that cannot be written is reported and nothing is started, so no
/// program shows an older report as if it were this one.
void Write_Uncert_Report(New_MainForm& main);

/// The spreadsheet branch of the report: writes "QD.Txt", starts the
/// spreadsheet program on it and sends it the layout keystrokes. A file that
/// cannot be written is reported and nothing is started or sent.
void Export_Spread_Sheet(New_MainForm& main);

/// "Quick Print": after the printer question, the budget listing as one document.
void Budget_Quick_Print(New_MainForm& main);

}  // namespace quandor
