#pragma once
// Printouts: the lines a window prints, laid out in the monospaced font on
// the pages of a printer and handed to the printing system as one job.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "forms/desktop.h"

class QPrinter;

namespace qtui {

/// How the lines of a printout stand on its pages.
struct PrintoutLayout {
  double points = 10;           // the font size every line is printed in
  int columns = 0;              // characters a printed line holds
  std::vector<QString> lines;   // TABs set as columns (core::Printout_Columns), over-long lines continued on the next
};

/// Fits the lines into a width (in the printer's device pixels): the font
/// comes down from 10 points, to no less than 7, until the widest line fits;
/// a line still too wide continues on the next line, broken at a blank
/// where one stands in its second half.
PrintoutLayout lay_out_printout(const std::vector<std::string>& lines, const QPrinter& printer, double width);

/// Draws the printout on the printer's pages, inside a margin of a third of
/// an inch within the printable area; false when the printer cannot paint.
bool render_printout(const std::vector<std::string>& lines, QPrinter& printer);

enum class PrintOutcome { Printed, NoPrinter, Refused };

/// What the printing system knows of its printers.
struct SystemPrinters {
  QStringList installed;
  QString chosen_default;  // the queue chosen as the default, installed or not; empty when none is
};

/// The printers CUPS knows, and the default the user chose for it.
SystemPrinters system_printers();
/// The queue CUPS takes as the default, whether or not it exists: LPDEST,
/// then PRINTER (but "lp"), then the last "Default" line of the user's
/// lpoptions, then the system's, then the server's own default.
QString chosen_default_printer();
/// What can be told of the default printer: a chosen default that is not
/// installed is named; with no printer at all there is nothing else to say.
forms::DefaultPrinter judge_default_printer(const SystemPrinters& printers);

/// Prints the lines as one job on a printer of the printing system (the
/// default printer when `destination` is empty).
PrintOutcome print_on_printer(const std::vector<std::string>& lines, const QString& destination = QString());
/// Renders the lines into a PDF file on an A4 page of the given printable margin, in points.
bool print_to_pdf(const std::vector<std::string>& lines, const QString& path, double printable_margin);
/// How print_to_pdf lays the lines out on its pages.
PrintoutLayout lay_out_on_a4(const std::vector<std::string>& lines, double printable_margin);

}  // namespace qtui
