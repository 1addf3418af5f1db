/*
 * Draws a bar chart from the first data row with QPainter, and hosts it in a widget that repaints
 * from the chart's current drawing. The one function paint_chart draws both the on-screen view and
 * a PNG picture that the model can ask for through its render_picture hook. The adapter sets that
 * hook in its constructor and clears it on destruction. paint_chart first shrinks the plot
 * rectangle to make room for the title, legend, labels and value axis. It then rounds the value
 * range to whole axis steps and draws the gridlines, bars, labels and legend.
 */
#include "qtui/adapters/chart_adapter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "qtui/text_convert.h"

namespace qtui {

class ChartView : public QWidget {
 public:
  // Null until the adapter sets it; while null, paintEvent draws nothing.
  const forms::Chart* chart = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!chart) return;
    QPainter painter(this);
    paint_chart(painter, rect(), chart->drawing());
  }
};

namespace {
// Each column is a series of its own, as the legend lists them.
QColor bar_color(int column) { return QColor::fromHsv((column * 67 + 220) % 360, 170, 200); }

// A tidy step for the value axis: 1, 2 or 5 times a power of ten.
double axis_step(double span) {
  // A span that is zero, negative or not finite falls back to a step of 1.
  if (span <= 0 || !std::isfinite(span)) return 1;
  const double raw = span / 5;
  // Example: a span of 37 gives raw 7.4 and power 1. Since 7.4 exceeds 1, 2 and 5 times the power,
  // the step is 10. A span of 12 gives raw 2.4, so the step is 5.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (raw <= m * power) return m * power;
  return 10 * power;
}
}  // namespace

void paint_chart(QPainter& painter, const QRect& area, const forms::Chart::Drawing& chart) {
  painter.fillRect(area, Qt::white);
  const QFontMetrics fm = painter.fontMetrics();
  QRect plot = area.adjusted(8, 8, -8, -8);
  if (!chart.title.empty()) {
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(QRect(plot.left(), plot.top(), plot.width(), fm.height() + 4), Qt::AlignCenter,
                     to_qt(chart.title));
    // Drops the bold for what follows. fm was taken before the bold, so every height below uses
    // the plain font.
    painter.setFont(QFont(bold.family(), bold.pointSize()));
    plot.setTop(plot.top() + fm.height() + 10);
  }
  const int columns = chart.column_count();
  const bool legend = chart.legend && !chart.labels.empty();
  // The legend's room is the width of six M's plus 24 pixels.
  if (legend) plot.setRight(plot.right() - fm.horizontalAdvance(QStringLiteral("MMMMMM")) - 24);
  plot.setBottom(plot.bottom() - fm.height() - 6);
  // The left margin leaves room for value labels as wide as "-0000.0".
  plot.setLeft(plot.left() + fm.horizontalAdvance(QStringLiteral("-0000.0")) + 6);
  // When the area is too small or there are no columns, only the background and any title are
  // drawn.
  if (plot.width() < 10 || plot.height() < 10 || columns == 0) return;

  const forms::Chart::Row& bars = chart.rows.front();
  // Both ends start at zero, so the range always contains zero and every bar grows from the zero
  // line.
  double top = 0, bottom = 0;
  for (const auto& v : bars)
    if (v && std::isfinite(*v)) {
      top = std::max(top, *v);
      bottom = std::min(bottom, *v);
    }
  // When all values are zero or missing, the range becomes 0 to 1.
  if (top == bottom) top = bottom + 1;
  const double step = axis_step(top - bottom);
  // Example: values from 3 to 37 give step 10, so the axis runs from 0 to 40.
  top = std::ceil(top / step) * step;
  bottom = std::floor(bottom / step) * step;
  auto y_of = [&](double v) {
    return plot.bottom() - static_cast<int>(std::lround((v - bottom) / (top - bottom) * plot.height()));
  };

  painter.setPen(QColor(200, 200, 200));
  // Runs to top plus half a step so that rounding drift in v cannot skip the top gridline.
  for (double v = bottom; v <= top + step / 2; v += step) {
    const int y = y_of(v);
    painter.drawLine(plot.left(), y, plot.right(), y);
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left(), y - fm.height() / 2, plot.left() - area.left() - 4, fm.height()),
                     Qt::AlignRight | Qt::AlignVCenter, to_qt(core::Number_Text(std::abs(v) < step / 1e6 ? 0 : v)));
    painter.setPen(QColor(200, 200, 200));
  }
  painter.setPen(Qt::black);
  painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
  painter.drawLine(plot.left(), y_of(0), plot.right(), y_of(0));

  // The column width is fractional. x0 and x1 are truncated from it, so columns meet without gaps
  // piling up.
  const double width = static_cast<double>(plot.width()) / columns;
  for (int i = 0; i < columns; ++i) {
    const int x0 = plot.left() + static_cast<int>(width * i);
    const int x1 = plot.left() + static_cast<int>(width * (i + 1));
    // A column past the end of the row gets no bar, but it still gets its label.
    const auto& v = i < static_cast<int>(bars.size()) ? bars[static_cast<std::size_t>(i)] : std::nullopt;
    if (v && std::isfinite(*v)) {
      const int y = y_of(*v), zero = y_of(0);
      // The bar is inset by a sixth of the column on each side. It spans from the value to the
      // zero line, so negative bars hang below.
      painter.fillRect(QRect(QPoint(x0 + (x1 - x0) / 6, std::min(y, zero)), QPoint(x1 - (x1 - x0) / 6, std::max(y, zero))),
                       bar_color(i));
    }
    // label_of counts from 1, so column i has label i + 1.
    const std::string label = chart.label_of(i + 1);
    if (!label.empty())
      painter.drawText(QRect(x0, plot.bottom() + 3, x1 - x0, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                       to_qt(label));
  }

  if (legend) {
    const int x = plot.right() + 16;
    for (int i = 1; i <= static_cast<int>(chart.labels.size()); ++i) {
      const int y = plot.top() + (i - 1) * (fm.height() + 4);
      // Stops at the first entry that would run past the bottom of the area.
      if (y + fm.height() > area.bottom()) break;
      // The swatch uses the same colour as the bar of that column.
      painter.fillRect(QRect(x, y + 2, 10, 10), bar_color(i - 1));
      painter.drawText(QPoint(x + 14, y + fm.ascent()), to_qt(chart.label_of(i)));
    }
  }
}

ChartAdapter::ChartAdapter(forms::Chart& chart, FormWindow& window)
    : ControlAdapter(chart, window), chart_(chart), view_(new ChartView) {
  view_->chart = &chart;
  view_->setFocusPolicy(Qt::NoFocus);
  init(view_);
  // The hook captures this; the destructor clears it.
  chart_.render_picture = [this] { return picture_png(); };
}

ChartAdapter::~ChartAdapter() {
  // Once detached (as control_destroyed does), the chart may be gone, so it is not touched.
  if (!detached()) chart_.render_picture = nullptr;
}

// The view always paints what the chart shows, which stands still while drawing is suspended.
void ChartAdapter::sync(forms::Change what) {
  if (what == forms::Change::Other || what == forms::Change::Cells || what == forms::Change::Text ||
      what == forms::Change::Items || what == forms::Change::Layout)
    view_->update();
}

std::string ChartAdapter::picture_png() const {
  // At least 200 by 150, so a hidden or tiny view still gives a readable picture.
  const QSize size(std::max(view_->width(), 200), std::max(view_->height(), 150));
  QImage image(size, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    painter.setFont(view_->font());
    paint_chart(painter, QRect(QPoint(0, 0), size), chart_.drawing());
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // Copies using the explicit size, since PNG data holds zero bytes.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace qtui
