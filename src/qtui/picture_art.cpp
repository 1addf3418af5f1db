/*
 * Draws the program's pictures by name with QPainter. paint_picture is the entry point:
 * "start_banner" goes to paint_banner, and names that is_formula_picture accepts go to
 * paint_formula, each stretched over the whole area. Every other name is drawn as a 48 x 48 icon
 * scaled into a centred square, looked up in the glyphs table with paint_unknown as the fallback.
 * has_picture answers from the same three sources, so a name it rejects still gets paint_unknown's
 * drawing from paint_picture. The icons are built from the art primitives, each of which sets its
 * own pen and brush.
 */
#include "qtui/picture_art.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <map>

#include "qtui/formula_art.h"
#include "qtui/picture_primitives.h"

namespace qtui {

namespace {

using Glyph = std::function<void(QPainter&)>;
using namespace art;

// These colours are shared by several icons, so that the same kind of mark looks alike across the
// set.
const QColor kBlue(20, 60, 160);
const QColor kRed(190, 30, 30);
const QColor kGreen(20, 120, 40);

// Each icon draws itself in a 48 x 48 square.
const std::map<std::string, Glyph>& glyphs() {
  // The table is built once, on the first call, as a function-local static, and both has_picture
  // and paint_picture reuse it. Each lambda draws in the 48 x 48 design square, and later
  // primitives paint over earlier ones.
  static const std::map<std::string, Glyph> icons = {
      {"compute_line", [](QPainter& p) { table(p, 2, 12, 30, 24, 3, 4); lettering(p, 32, 14, 16, 20, "=", kBlue); }},
      {"edit_line", [](QPainter& p) { table(p, 2, 12, 30, 24, 3, 4); pencil(p, 30, 36, 22); }},
      {"expanded", [](QPainter& p) { bell(p, 2, 8, 34, 32, true); lettering(p, 30, 4, 18, 20, "U", kRed); }},
      {"data_files", [](QPainter& p) { folder(p, 4, 8, 40, 32); sheet(p, 14, 4, 18, 22); }},
      {"system_file", [](QPainter& p) { sheet(p, 6, 4, 26, 36); gear(p, 32, 32, 13); }},
      {"manual", [](QPainter& p) { book(p, 8, 4, 32, 40, QColor(30, 80, 160)); lettering(p, 12, 14, 24, 16, "M", Qt::white); }},
      {"tutorial", [](QPainter& p) { book(p, 8, 4, 32, 40, QColor(30, 130, 70)); lettering(p, 12, 14, 24, 16, "T", Qt::white); }},
      {"calculator", [](QPainter& p) { calculator(p, 10, 3, 28, 42); }},
      {"db_calculator", [](QPainter& p) { calculator(p, 2, 6, 24, 38); lettering(p, 24, 8, 24, 14, "%", kBlue); lettering(p, 24, 26, 24, 14, "dB", kRed); }},
      {"worksheet", [](QPainter& p) { sheet(p, 6, 2, 34, 44); lettering(p, 8, 16, 30, 18, "1-9", kBlue); }},
      {"uncert_find", [](QPainter& p) { lettering(p, 0, 12, 18, 20, "u", kBlue, true, true); arrow(p, 17, 24, 33, kGreen); lettering(p, 32, 12, 16, 20, "U", kRed); }},
      {"statistics", [](QPainter& p) { bars(p, 4, 14, 40, 30); lettering(p, 4, 3, 40, 11, QString::fromUtf8("x\u0304  s"), kBlue, true, true); }},
      {"copy", [](QPainter& p) { sheet(p, 4, 4, 24, 30); sheet(p, 18, 14, 24, 30); }},
      {"paste", [](QPainter& p) { clipboard(p, 4, 4, 30, 40); sheet(p, 22, 18, 22, 28); }},
      {"delete", [](QPainter& p) { sheet(p, 6, 4, 28, 38); cross(p, 22, 24, 20); }},
      {"column_changes", [](QPainter& p) { table(p, 4, 6, 40, 36, 5, 4, 2); }},
      {"clear_grids", [](QPainter& p) { table(p, 4, 6, 36, 30, 4, 4); cross(p, 24, 24, 20); }},
      {"clear_entries", [](QPainter& p) {
         // The pen and brush are set here because drawRect uses whatever the painter currently
         // holds, and that may be left over from earlier drawing.
         p.setPen(QPen(QColor(40, 40, 60), 1.2)); p.setBrush(Qt::white);
         p.drawRect(QRectF(2, 14, 44, 12)); lettering(p, 4, 15, 30, 10, "1.23", Qt::black, false);
         cross(p, 26, 26, 18); }},
      {"clear_header", [](QPainter& p) {
         sheet(p, 6, 4, 30, 40); p.setPen(Qt::NoPen); p.setBrush(QColor(30, 80, 160)); p.drawRect(QRectF(9, 7, 18, 6));
         cross(p, 26, 26, 18); }},
      {"clear_equation", [](QPainter& p) { lettering(p, 0, 8, 36, 22, "f(x)", kBlue, true, true); cross(p, 26, 26, 18); }},
      {"clear_all", [](QPainter& p) { sheet(p, 2, 2, 26, 34); table(p, 16, 14, 28, 24, 3, 3); cross(p, 8, 8, 34); }},
      {"equation_writer", [](QPainter& p) { lettering(p, 0, 6, 40, 24, "f(x)", kBlue, true, true); pencil(p, 26, 44, 22); }},
      {"coverage", [](QPainter& p) { bell(p, 2, 14, 44, 30, true); lettering(p, 14, 4, 20, 16, "k", kRed, true, true); }},
      {"eff_degrees", [](QPainter& p) { bell(p, 2, 18, 44, 26, false); lettering(p, 2, 4, 44, 13, QString::fromUtf8("\u03bd eff"), kBlue, true, true); }},
      {"header", [](QPainter& p) {
         sheet(p, 6, 2, 36, 44); p.setPen(Qt::NoPen); p.setBrush(QColor(30, 80, 160)); p.drawRect(QRectF(9, 6, 24, 8)); }},
      {"remarks", [](QPainter& p) {
         p.setPen(QPen(QColor(40, 40, 60), 1.2)); p.setBrush(QColor(255, 250, 200));
         QPainterPath bubble; bubble.addRoundedRect(QRectF(2, 4, 44, 30), 8, 8);
         // The tail is a separate subpath added to the rounded rectangle. simplified() merges the
         // overlapping shapes into one outline, so no seam is drawn where the tail meets the
         // bubble.
         bubble.moveTo(12, 33); bubble.lineTo(8, 44); bubble.lineTo(22, 33);
         p.drawPath(bubble.simplified()); lettering(p, 6, 10, 36, 16, "...", QColor(40, 40, 60)); }},
      {"report", [](QPainter& p) { sheet(p, 4, 2, 30, 40); lettering(p, 24, 24, 24, 22, "U", kRed); }},
      {"summary", [](QPainter& p) { sheet(p, 2, 2, 28, 34); sheet(p, 8, 7, 28, 34); sheet(p, 14, 12, 28, 34); }},
      {"plots", [](QPainter& p) { bars(p, 4, 6, 40, 38); }},
      {"help_topics", [](QPainter& p) { book(p, 2, 8, 30, 38, QColor(140, 30, 40)); question(p, 34, 16, 13); }},
      {"help", [](QPainter& p) { question(p, 24, 24, 20); }},
  };
  return icons;
}

// The start window's picture: a measurement's distribution over a dark blue field.
void paint_banner(QPainter& p, const QRectF& r) {
  QLinearGradient sky(r.topLeft(), r.bottomLeft());
  sky.setColorAt(0, QColor(8, 24, 88));
  sky.setColorAt(1, QColor(30, 80, 150));
  p.fillRect(r, sky);
  p.setPen(QPen(QColor(255, 255, 255, 28), 1));
  // This draws a faint grid of 24 vertical and 12 horizontal lines at fixed fractions of the area,
  // so the grid scales with the banner.
  for (double x = r.left(); x < r.right(); x += r.width() / 24) p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
  for (double y = r.top(); y < r.bottom(); y += r.height() / 12) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  // The baseline sits at 86 % of the height and the peak at 42 %. For example, a banner 300 tall
  // starting at 0 has its baseline at 258 and its peak at 126.
  const double baseline = r.top() + r.height() * 0.86;
  const double top = r.top() + r.height() * 0.42;
  const double left = r.left() + r.width() * 0.08, width = r.width() * 0.84;
  QPainterPath curve, area;
  for (int i = 0; i <= 120; ++i) {
    // t runs from -3.2 to 3.2 over 121 points. exp(-t²/2) is 1 at t = 0, which puts the peak at
    // top, and about 0.006 at the ends, so the curve closely meets the baseline on both sides.
    const double t = -3.2 + 6.4 * i / 120;
    const QPointF pt(left + width * i / 120, baseline - (baseline - top) * std::exp(-t * t / 2));
    if (i == 0) curve.moveTo(pt);
    else curve.lineTo(pt);
  }
  // area is a copy of curve, closed along the baseline so it can be filled, while curve itself is
  // stroked as an open line.
  area = curve;
  area.lineTo(left + width, baseline);
  area.lineTo(left, baseline);
  area.closeSubpath();
  // The band within two standard deviations, the usual coverage of k = 2.
  QPainterPath band;
  // t spans 6.4 units across the width, so an offset of 1.2/6.4 of the width is t = -2 and a width
  // of 4/6.4 reaches t = 2. The rectangle starts 2 above the peak so the band keeps the curve's
  // full height.
  band.addRect(QRectF(left + width * (1.2 / 6.4), top - 2, width * (4.0 / 6.4), baseline - top + 2));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 170, 255, 70));
  p.drawPath(area);
  p.setBrush(QColor(255, 210, 90, 110));
  // Intersecting the band with area fills only the part under the curve inside the band, drawn
  // over the paler fill of the whole area.
  p.drawPath(area.intersected(band));
  p.setPen(QPen(QColor(255, 225, 120), 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);
  p.setPen(QPen(QColor(230, 235, 255), 1.4));
  p.drawLine(QPointF(left, baseline), QPointF(left + width, baseline));
  const double mid = left + width / 2;
  p.setPen(QPen(QColor(230, 235, 255, 170), 1, Qt::DashLine));
  // A dashed line at the mean (t = 0) reaches from the baseline to 6 above the peak.
  p.drawLine(QPointF(mid, top - 6), QPointF(mid, baseline));
}

// This is the fallback for names without artwork: a framed landscape with hills and a sun, drawn
// in the same design units as the icons.
void paint_unknown(QPainter& p) {
  p.setPen(QPen(QColor(40, 40, 60), 1.2));
  p.setBrush(QColor(200, 225, 250));
  p.drawRect(QRectF(4, 8, 40, 32));
  p.setBrush(QColor(90, 150, 80));
  p.drawPolygon(QPolygonF({QPointF(6, 38), QPointF(20, 20), QPointF(30, 32), QPointF(36, 26), QPointF(42, 38)}));
  p.setBrush(QColor(250, 210, 60));
  p.drawEllipse(QPointF(34, 16), 4, 4);
}

}  // namespace

bool has_picture(const std::string& name) {
  return name == "start_banner" || is_formula_picture(name) || glyphs().count(name) > 0;
}

void paint_picture(QPainter& painter, const QRectF& area, const std::string& name) {
  // An area narrower or shorter than one unit draws nothing. This also keeps side above zero for
  // the scale below.
  if (area.width() < 1 || area.height() < 1) return;
  // The painter is saved here and restored on both exits, so the clip, transform, render hint, pen
  // and brush set while drawing do not leak into the caller's painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(area);
  if (name == "start_banner" || is_formula_picture(name)) {
    if (name == "start_banner") paint_banner(painter, area);
    else paint_formula(painter, area, name);
    painter.restore();
    return;
  }
  // Icons keep their proportions in the middle of a wide or tall area.
  const double side = std::min(area.width(), area.height());
  // For example, a 200 x 100 area gives side = 100. The icon's origin moves to 50 left and 50
  // above the centre, and the scale of 100/48 ≈ 2.08 maps the 48-unit square onto that 100 x 100
  // square, leaving 50 empty on each side.
  painter.translate(area.center().x() - side / 2, area.center().y() - side / 2);
  painter.scale(side / 48.0, side / 48.0);
  auto it = glyphs().find(name);
  if (it != glyphs().end()) it->second(painter);
  else paint_unknown(painter);
  painter.restore();
}

}  // namespace qtui
