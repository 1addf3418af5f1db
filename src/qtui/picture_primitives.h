/*
 * Declares the drawing helpers in qtui::art, whose coordinates and sizes are in the caller's
 * design units. Each helper leaves the painter's pen and brush changed. The defaults give sheet
 * off-white paper, leave no column marked in table (-1), and make lettering bold and upright.
 */
#pragma once
// Building blocks of the icons, drawn in a 48 x 48 design square.
#include <QColor>
#include <QString>

class QPainter;

namespace qtui::art {

void sheet(QPainter& p, double x, double y, double w, double h, QColor paper = QColor(255, 255, 250));
void folder(QPainter& p, double x, double y, double w, double h);
void table(QPainter& p, double x, double y, double w, double h, int rows, int cols, int marked_col = -1);
void gear(QPainter& p, double cx, double cy, double r);
void book(QPainter& p, double x, double y, double w, double h, QColor cover);
void calculator(QPainter& p, double x, double y, double w, double h);
void bars(QPainter& p, double x, double y, double w, double h);
void bell(QPainter& p, double x, double y, double w, double h, bool shaded);
void pencil(QPainter& p, double x, double y, double length);
void cross(QPainter& p, double x, double y, double size);
void clipboard(QPainter& p, double x, double y, double w, double h);
void lettering(QPainter& p, double x, double y, double w, double h, const QString& text, QColor color,
               bool bold = true, bool italic = false);
void arrow(QPainter& p, double x1, double y, double x2, QColor color);
void question(QPainter& p, double cx, double cy, double r);

}  // namespace qtui::art
