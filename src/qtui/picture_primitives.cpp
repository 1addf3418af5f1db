/*
 * These helpers draw the parts of the icons, each taking its position and size in design units of
 * the caller's current transform. Each helper sets the pen and brush it needs before drawing and
 * leaves them changed afterwards, so a caller sets its own state again after calling one. Only
 * pencil saves and restores the painter, because it rotates it; lettering also replaces the font.
 * Shapes drawn later cover earlier ones, and the helpers rely on this for their overlapping parts.
 */
#include "qtui/picture_primitives.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace qtui::art {

namespace {
const QColor kInk(40, 40, 60);
// This is the outline pen shared by the helpers, with round caps and joins; its width defaults to
// 1.2 design units.
QPen ink(double width = 1.2) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }
}  // namespace

void sheet(QPainter& p, double x, double y, double w, double h, QColor paper) {
  // The folded corner's size is 28 % of the width. For w = 26 the fold is 7.28, so the top edge
  // stops at x + 18.72 and the right edge starts at y + 7.28.
  const double fold = w * 0.28;
  QPainterPath path;
  path.moveTo(x, y);
  path.lineTo(x + w - fold, y);
  path.lineTo(x + w, y + fold);
  path.lineTo(x + w, y + h);
  path.lineTo(x, y + h);
  path.closeSubpath();
  p.setPen(ink());
  p.setBrush(paper);
  p.drawPath(path);
  p.setBrush(paper.darker(115));
  // The flap is drawn in a darker shade of the paper over the cut corner.
  p.drawPolygon(QPolygonF({QPointF(x + w - fold, y), QPointF(x + w - fold, y + fold), QPointF(x + w, y + fold)}));
  p.setPen(QPen(QColor(120, 140, 190), 1));
  // Ruled lines are drawn every 4 units, starting 4 below the fold and stopping at least 3 above
  // the bottom edge, inset 4 from each side.
  for (double ly = y + fold + 4; ly < y + h - 3; ly += 4) p.drawLine(QPointF(x + 4, ly), QPointF(x + w - 4, ly));
}

void folder(QPainter& p, double x, double y, double w, double h) {
  p.setPen(ink());
  p.setBrush(QColor(222, 180, 70));
  // The tab takes 40 % of the width. The body, drawn after it from y + 8, covers the tab's lower
  // part and leaves 4 units of it showing.
  p.drawRect(QRectF(x, y + 4, w * 0.4, 6));
  QLinearGradient g(x, y, x, y + h);
  g.setColorAt(0, QColor(250, 214, 110));
  g.setColorAt(1, QColor(214, 160, 50));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(x, y + 8, w, h - 8), 2, 2);
}

void table(QPainter& p, double x, double y, double w, double h, int rows, int cols, int marked_col) {
  p.setPen(ink());
  p.setBrush(Qt::white);
  p.drawRect(QRectF(x, y, w, h));
  // For example, column_changes passes w = 40, h = 36, rows = 5 and cols = 4, giving rh = 7.2 and
  // cw = 10. Its marked column 2 then fills x + 20 to x + 30 below the header row.
  const double rh = h / rows, cw = w / cols;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(192, 192, 192));
  // The grey header row and first column are drawn without a pen, so the grid lines can go on top
  // of them.
  p.drawRect(QRectF(x, y, w, rh));
  p.drawRect(QRectF(x, y, cw, h));
  if (marked_col >= 0) {
    p.setBrush(QColor(10, 36, 106));
    p.drawRect(QRectF(x + cw * marked_col, y + rh, cw, h - rh));
  }
  p.setPen(QPen(QColor(90, 90, 110), 0.8));
  for (int r = 1; r < rows; ++r) p.drawLine(QPointF(x, y + rh * r), QPointF(x + w, y + rh * r));
  for (int c = 1; c < cols; ++c) p.drawLine(QPointF(x + cw * c, y), QPointF(x + cw * c, y + h));
  p.setPen(ink());
  p.setBrush(Qt::NoBrush);
  // The outline is drawn again last, because the fills above covered its inner half.
  p.drawRect(QRectF(x, y, w, h));
}

void gear(QPainter& p, double cx, double cy, double r) {
  QPainterPath path;
  const int teeth = 8;
  // Sixteen equal steps of π/8 go around the circle, alternating between full radius for tooth
  // tops and 0.78 r for gaps. Each step draws its chord, and the lineTo at the start of the next
  // step draws a radial flank, giving 8 teeth.
  for (int i = 0; i < teeth * 2; ++i) {
    const double a0 = M_PI * i / teeth, a1 = M_PI * (i + 1) / teeth;
    const double rr = i % 2 == 0 ? r : r * 0.78;
    const QPointF p0(cx + rr * qCos(a0), cy + rr * qSin(a0)), p1(cx + rr * qCos(a1), cy + rr * qSin(a1));
    if (i == 0) path.moveTo(p0);
    else path.lineTo(p0);
    path.lineTo(p1);
  }
  path.closeSubpath();
  // QPainterPath's default odd-even fill rule makes this inner circle a hole through the gear.
  path.addEllipse(QPointF(cx, cy), r * 0.32, r * 0.32);
  p.setPen(ink());
  p.setBrush(QColor(150, 160, 175));
  p.drawPath(path);
}

void book(QPainter& p, double x, double y, double w, double h, QColor cover) {
  p.setPen(ink());
  p.setBrush(QColor(250, 250, 240));
  // The pages are a rectangle offset 3 units behind the cover, showing along its right and bottom
  // edges.
  p.drawRect(QRectF(x + 3, y + 3, w - 3, h - 3));
  p.setBrush(cover);
  p.drawRect(QRectF(x, y, w - 3, h - 3));
  p.setPen(QPen(cover.lighter(160), 1.5));
  p.drawLine(QPointF(x + 4, y + 2), QPointF(x + 4, y + h - 5));
}

void calculator(QPainter& p, double x, double y, double w, double h) {
  p.setPen(ink());
  p.setBrush(QColor(70, 75, 90));
  p.drawRoundedRect(QRectF(x, y, w, h), 3, 3);
  p.setBrush(QColor(180, 210, 170));
  p.drawRect(QRectF(x + 3, y + 3, w - 6, h * 0.22));
  // The display covers the top 22 % of the height, and the keys fill a 4 x 4 grid starting at 30
  // %. For h = 42, kh = (29.4 - 6) / 4 = 5.85, so the keys end at y + 12.6 + 23.4 = y + 36.
  const double kw = (w - 6) / 4, kh = (h * 0.7 - 6) / 4;
  p.setPen(Qt::NoPen);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      p.setBrush(c == 3 ? QColor(230, 140, 60) : QColor(220, 220, 225));
      // The rightmost column is orange, and each key is inset 0.8 on every side so gaps show
      // between the keys.
      p.drawRect(QRectF(x + 3 + c * kw + 0.8, y + h * 0.3 + r * kh + 0.8, kw - 1.6, kh - 1.6));
    }
}

void bars(QPainter& p, double x, double y, double w, double h) {
  p.setPen(ink());
  p.drawLine(QPointF(x, y), QPointF(x, y + h));
  p.drawLine(QPointF(x, y + h), QPointF(x + w, y + h));
  const double heights[] = {0.45, 0.8, 0.6, 0.95};
  const QColor colors[] = {QColor(60, 110, 200), QColor(200, 70, 60), QColor(70, 160, 80), QColor(230, 170, 40)};
  // Bar i starts at (i + 0.5) slot widths and is 0.8 of a slot wide. The four bars in w/5 slots
  // leave half a slot before the first bar and 0.7 after the last.
  const double bw = w / 5;
  for (int i = 0; i < 4; ++i) {
    p.setBrush(colors[i]);
    p.drawRect(QRectF(x + bw * (i + 0.5), y + h * (1 - heights[i]), bw * 0.8, h * heights[i]));
  }
}

void bell(QPainter& p, double x, double y, double w, double h, bool shaded) {
  QPainterPath curve;
  // t runs from -3 to 3 over 41 points. At the ends exp(-4.5) ≈ 0.011, which leaves the curve just
  // above the baseline.
  for (int i = 0; i <= 40; ++i) {
    const double t = -3 + 6.0 * i / 40;
    const QPointF pt(x + w * i / 40, y + h - h * qExp(-t * t / 2));
    if (i == 0) curve.moveTo(pt);
    else curve.lineTo(pt);
  }
  if (shaded) {
    QPainterPath area = curve;
    area.lineTo(x + w, y + h);
    area.lineTo(x, y + h);
    area.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 230, 140));
    p.drawPath(area);
  }
  // The curve is stroked after the shading so it stays on top.
  p.setPen(QPen(QColor(20, 60, 160), 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);
  p.setPen(ink());
  p.drawLine(QPointF(x, y + h), QPointF(x + w, y + h));
}

void pencil(QPainter& p, double x, double y, double length) {
  p.save();
  // The painter is rotated 45° counter-clockwise about (x, y), so the body runs up and to the
  // right. The tip, at negative x, points down and to the left, and (x, y) is where it meets the
  // body. The save and restore keep the rotation from affecting later drawing.
  p.translate(x, y);
  p.rotate(-45);
  p.setPen(ink());
  p.setBrush(QColor(240, 200, 60));
  p.drawRect(QRectF(0, -3, length * 0.8, 6));
  p.setBrush(QColor(240, 160, 160));
  p.drawRect(QRectF(length * 0.8, -3, length * 0.12, 6));
  p.setBrush(QColor(235, 210, 170));
  p.drawPolygon(QPolygonF({QPointF(0, -3), QPointF(0, 3), QPointF(-length * 0.18, 0)}));
  p.restore();
}

void cross(QPainter& p, double x, double y, double size) {
  // The stroke width grows with size, at 22 % of it.
  p.setPen(QPen(QColor(200, 30, 30), size * 0.22, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x, y), QPointF(x + size, y + size));
  p.drawLine(QPointF(x + size, y), QPointF(x, y + size));
}

void clipboard(QPainter& p, double x, double y, double w, double h) {
  p.setPen(ink());
  p.setBrush(QColor(170, 120, 70));
  p.drawRoundedRect(QRectF(x, y + 2, w, h - 2), 2, 2);
  p.setBrush(QColor(250, 250, 245));
  p.drawRect(QRectF(x + 3, y + 6, w - 6, h - 9));
  p.setBrush(QColor(160, 160, 170));
  p.drawRoundedRect(QRectF(x + w * 0.3, y, w * 0.4, 6), 1.5, 1.5);
}

void lettering(QPainter& p, double x, double y, double w, double h, const QString& text, QColor color, bool bold,
               bool italic) {
  QFont font(QStringLiteral("Serif"));
  // The pixel size is h truncated to an integer. The text box starts 0.2 h above y and is 1.4 h
  // tall, leaving room above and below the glyphs, and the text is centred in it.
  font.setPixelSize(static_cast<int>(h));
  font.setBold(bold);
  font.setItalic(italic);
  p.setFont(font);
  p.setPen(color);
  p.drawText(QRectF(x, y - h * 0.2, w, h * 1.4), Qt::AlignCenter, text);
}

void arrow(QPainter& p, double x1, double y, double x2, QColor color) {
  p.setPen(QPen(color, 2.4, Qt::SolidLine, Qt::RoundCap));
  // The shaft stops 3 short of x2 so that its round cap stays inside the head, which is 6 long and
  // 9 high. The arrow points right when x2 > x1.
  p.drawLine(QPointF(x1, y), QPointF(x2 - 3, y));
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(QPolygonF({QPointF(x2, y), QPointF(x2 - 6, y - 4.5), QPointF(x2 - 6, y + 4.5)}));
}

void question(QPainter& p, double cx, double cy, double r) {
  QRadialGradient g(cx - r / 3, cy - r / 3, r * 1.5);
  g.setColorAt(0, QColor(255, 250, 170));
  g.setColorAt(1, QColor(230, 180, 30));
  p.setPen(ink());
  p.setBrush(g);
  p.drawEllipse(QPointF(cx, cy), r, r);
  // The text box's top is y - 0.2 h = cy - 0.75 r - 0.3 r = cy - 1.05 r and its height is 2.1 r,
  // so the "?" is centred on cy.
  lettering(p, cx - r, cy - r * 0.75, 2 * r, r * 1.5, QStringLiteral("?"), QColor(20, 40, 140));
}

}  // namespace qtui::art
