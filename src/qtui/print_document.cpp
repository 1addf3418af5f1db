/*
 * Lays out a printout's lines in a monospaced font, draws them on a printer's pages and finds
 * which print queue is the default. lay_out_printout sets TABs as columns with
 * core::Printout_Columns, shrinks the font until the widest line fits or the smallest size is
 * reached, then wraps what still overflows. render_printout measures the area inside the margin,
 * takes that layout and draws it page by page. print_to_pdf and lay_out_on_a4 share one A4 setup,
 * so the layout lay_out_on_a4 reports is the one print_to_pdf draws. print_on_printer renders into
 * a PDF in a temporary folder and submits it to CUPS, whose answer decides the outcome.
 */
#include "qtui/print_document.h"

#include <cups/cups.h>

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "core/printout_columns.h"
#include "qtui/program_fonts.h"
#include "qtui/qt_program.h"
#include "qtui/text_convert.h"

namespace qtui {

namespace {
// Font sizes in points: the layout starts at the largest and steps down toward the smallest.
constexpr double kLargest = 10;
constexpr double kSmallest = 7;
// Turned into the printer's device pixels in printout_area, e.g. 400 pixels at 1200 dots per inch.
constexpr double kMarginInches = 1.0 / 3;

// The face is asked to be fixed-pitch, so one letter's advance, in the printer's device pixels,
// stands for every character's.
double char_width(double points, const QPrinter& printer) {
  return QFontMetricsF(printout_font(points), &printer).horizontalAdvance(QLatin1Char('M'));
}

// Where an over-long line breaks: after the last blank of its second half, else at the width.
int break_at(const QString& line, int columns) {
  // Precondition: the line is longer than `columns`, so every index read exists. With 80 columns
  // it looks at positions 80 down to 41; a blank at index 59 gives a cut of 60, and that blank
  // ends the first part.
  for (int i = columns; i > columns / 2; --i)
    if (line[i - 1] == QLatin1Char(' ')) return i;
  return columns;
}
}  // namespace

PrintoutLayout lay_out_printout(const std::vector<std::string>& lines, const QPrinter& printer, double width) {
  PrintoutLayout layout;
  std::vector<QString> expanded;
  // Starts at 1 so that the shrink loop still compares one character's width when every line is
  // empty.
  int widest = 1;
  for (const std::string& line : core::Printout_Columns(lines)) {
    expanded.push_back(to_qt(line));
    widest = std::max(widest, static_cast<int>(expanded.back().size()));
  }
  layout.points = kLargest;
  while (layout.points > kSmallest && char_width(layout.points, printer) * widest > width) layout.points -= 0.25;
  // Taken from the size finally chosen and floored so a full line never passes the width; at least
  // 1 so every wrap takes at least one character.
  layout.columns = std::max(1, static_cast<int>(std::floor(width / char_width(layout.points, printer))));
  for (QString line : expanded) {
    // break_at returns more than half the columns, so each pass shortens the line and the loop
    // ends.
    while (line.size() > layout.columns) {
      const int cut = break_at(line, layout.columns);
      layout.lines.push_back(line.left(cut));
      line = line.mid(cut);
    }
    // The remainder, or an empty input line, is kept as its own printed line.
    layout.lines.push_back(line);
  }
  return layout;
}

namespace {

// Where the lines stand: a margin inside the printer's printable area.
QRect printout_area(const QPrinter& printer) {
  // Moved to the origin because a painter on a QPrinter draws with the printable area's corner at
  // (0,0), then inset by the margin on every side.
  const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
  const int margin = static_cast<int>(std::lround(printer.resolution() * kMarginInches));
  return printable.translated(-printable.topLeft()).adjusted(margin, margin, -margin, -margin);
}

void set_up_a4_pdf(QPrinter& printer, double printable_margin) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(printable_margin, printable_margin, printable_margin, printable_margin),
                                    QPageLayout::Point));
}

}  // namespace

bool render_printout(const std::vector<std::string>& lines, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect area = printout_area(printer);
  // The layout gets the width inside the margin, so its columns are what fits there.
  const PrintoutLayout layout = lay_out_printout(lines, printer, area.width());
  painter.setFont(printout_font(layout.points));
  const QFontMetricsF metrics(painter.font(), &printer);
  const double line_height = metrics.lineSpacing();
  double y = area.top();
  for (const QString& line : layout.lines) {
    // A line that would cross the bottom starts a new page, but never on an empty page: the first
    // line on each page is drawn even if taller than the area, so the loop always moves on.
    if (y + line_height > area.bottom() && y > area.top()) {
      printer.newPage();
      y = area.top();
    }
    // drawText takes the baseline, so the line's top is moved down by the ascent.
    painter.drawText(QPointF(area.left(), y + metrics.ascent()), line);
    y += line_height;
  }
  return painter.end();
}

namespace {
// The queue of a "Default" line of an lpoptions file (the last one counts),
// without its instance; empty when the file names none.
QString default_in_lpoptions(const QString& path) {
  QFile file(path);
  // A missing or unreadable file counts as naming no queue.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QString queue;
  while (!file.atEnd()) {
    const QString line = QString::fromLocal8Bit(file.readLine()).trimmed();
    // E.g. "Default office/duplex" gives "office"; a later "Default" line replaces an earlier one,
    // and other keywords are passed over.
    const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.size() >= 2 && words[0].compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
      queue = words[1].section(QLatin1Char('/'), 0, 0);
  }
  return queue;
}
}  // namespace

QString chosen_default_printer() {
  const QString lpdest = qEnvironmentVariable("LPDEST");
  // The instance after a slash is dropped: "laser/draft" gives "laser".
  if (!lpdest.isEmpty()) return lpdest.section(QLatin1Char('/'), 0, 0);
  const QString printer = qEnvironmentVariable("PRINTER");
  if (!printer.isEmpty() && printer != QLatin1String("lp")) return printer.section(QLatin1Char('/'), 0, 0);
  const QString home = qEnvironmentVariable("HOME");
  if (!home.isEmpty())
    if (QString queue = default_in_lpoptions(home + QStringLiteral("/.cups/lpoptions")); !queue.isEmpty()) return queue;
  const QString server_root = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
  if (QString queue = default_in_lpoptions(server_root + QStringLiteral("/lpoptions")); !queue.isEmpty()) return queue;
  // Null from CUPS means no default is known, which becomes an empty name.
  const char* server_default = cupsGetDefault2(CUPS_HTTP_DEFAULT);
  return server_default ? QString::fromLocal8Bit(server_default) : QString();
}

SystemPrinters system_printers() {
  SystemPrinters printers;
  printers.installed = QPrinterInfo::availablePrinterNames();
  printers.chosen_default = QPrinterInfo::defaultPrinterName();
  // Qt's own answer comes first; only when it has none is the chain of environment and lpoptions
  // files consulted, which may name a queue that is not installed.
  if (printers.chosen_default.isEmpty()) printers.chosen_default = chosen_default_printer();
  return printers;
}

forms::DefaultPrinter judge_default_printer(const SystemPrinters& printers) {
  const std::string name = from_qt(printers.chosen_default);
  // Checked first: with nothing installed this state wins even when a default was named.
  if (printers.installed.isEmpty()) return {forms::PrinterState::NoneInstalled, name};
  if (printers.chosen_default.isEmpty()) return {forms::PrinterState::NoDefault, ""};
  if (!printers.installed.contains(printers.chosen_default)) return {forms::PrinterState::DefaultMissing, name};
  return {forms::PrinterState::Ready, name};
}

bool print_to_pdf(const std::vector<std::string>& lines, const QString& path, double printable_margin) {
  QPrinter printer(QPrinter::HighResolution);
  set_up_a4_pdf(printer, printable_margin);
  printer.setOutputFileName(path);
  return render_printout(lines, printer);
}

// A printer with no output file, used only to measure, set up exactly as print_to_pdf sets up its
// own.
PrintoutLayout lay_out_on_a4(const std::vector<std::string>& lines, double printable_margin) {
  QPrinter printer(QPrinter::HighResolution);
  set_up_a4_pdf(printer, printable_margin);
  return lay_out_printout(lines, printer, printout_area(printer).width());
}

// The page is laid out for the printer's own paper and printable area; the
// job goes to the printing system as a PDF file, so that its refusal is known.
PrintOutcome print_on_printer(const std::vector<std::string>& lines, const QString& destination) {
  // With a destination given, that name is the queue even when Qt knows nothing of it and `info`
  // is null.
  const QPrinterInfo info = destination.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(destination);
  const QString queue = destination.isEmpty() ? info.printerName() : destination;
  if (queue.isEmpty()) return PrintOutcome::NoPrinter;
  QTemporaryDir folder;
  if (!folder.isValid()) return PrintOutcome::Refused;
  const QString file = folder.filePath(QStringLiteral("printout.pdf"));
  // The page used when Qt has no details of the queue.
  QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12), QPageLayout::Point);
  if (!info.isNull()) {
    // A printer on the real queue only to read its paper and printable area; the drawing itself
    // goes to the PDF.
    QPrinter native(info, QPrinter::HighResolution);
    page = native.pageLayout();
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setPageLayout(page);
  printer.setDocName(QString::fromUtf8(kProgramName));
  if (!render_printout(lines, printer)) return PrintOutcome::Refused;
  // cupsPrintFile returns the new job's number, or 0 when the job is refused.
  const int job =
      cupsPrintFile(queue.toLocal8Bit().constData(), file.toLocal8Bit().constData(), kProgramName, 0, nullptr);
  return job > 0 ? PrintOutcome::Printed : PrintOutcome::Refused;
}

}  // namespace qtui
