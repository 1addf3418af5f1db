#pragma once
// The fonts the windows were designed with, taken from one Debian package
// (fonts-liberation) whatever else the machine has, and sized in pixels at
// the design's 96 dots per inch so that the screen's logical DPI changes
// nothing: what a test measures is what a user sees.
#include <QFont>
#include <string>

namespace qtui {

/// Loads the program's font files; call once a QApplication exists. False
/// when a file is missing (the system's sans-serif and monospace then serve).
bool install_program_fonts();

/// The face for a design font: "MS Sans Serif" a narrow sans-serif whose
/// letters are no wider than the design's, "Arial" the face of Arial's
/// widths, "Courier New" the monospace face of Courier's widths.
QFont program_font(const std::string& design_name, double points, bool bold = false, bool underline = false);

/// The monospaced face of the printouts, at a size in points.
QFont printout_font(double points);

/// Pixels of a font size in points at 96 dots per inch.
int design_pixels(double points);

}  // namespace qtui
