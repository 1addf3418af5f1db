#pragma once
// The model equations of the sensitivity screen's partial-derivative methods,
// drawn black on white by resource name: "sen_formula_7" Y = X-bar up to
// "sen_formula_12" Y = e to the power X-bar (X-bar, the average of X, is an X
// under a bar).
#include <QRectF>
#include <string>

class QPainter;

namespace qtui {

/// Whether the name is one of the formula pictures.
bool is_formula_picture(const std::string& name);
/// Draws the formula over the area, left of it kept free for the option
/// button that the screen puts inside the picture.
void paint_formula(QPainter& painter, const QRectF& area, const std::string& name);

}  // namespace qtui
