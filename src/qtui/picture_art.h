#pragma once
// The program's pictures, drawn by the program itself and named by the
// resource names the windows pass to PictureBox::set_picture ("start_banner",
// "compute_line", "data_files", "help_topics", ...). A picture is stretched over
// the area it is given; an unknown name draws a plain picture frame.
#include <QRectF>
#include <string>

class QPainter;

namespace qtui {

void paint_picture(QPainter& painter, const QRectF& area, const std::string& name);
/// Whether the name has artwork of its own.
bool has_picture(const std::string& name);

}  // namespace qtui
