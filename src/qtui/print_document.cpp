#include "qtui/print_document.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "qtui/text_convert.h"

namespace qtui {

bool default_printer_exists() { return !QPrinterInfo::defaultPrinter().isNull(); }

bool print_on_default_printer(const std::vector<std::string>& lines) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return false;
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Quandor"));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The listings are laid out in columns of characters.
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(10);
  painter.setFont(font);
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const int line_height = painter.fontMetrics().lineSpacing();
  int y = 0;
  for (const std::string& line : lines) {
    if (y + line_height > page.height()) {
      printer.newPage();
      y = 0;
    }
    painter.drawText(0, y + painter.fontMetrics().ascent(), to_qt(line));
    y += line_height;
  }
  return painter.end();
}

}  // namespace qtui
