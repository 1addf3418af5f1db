/*
 * Loads the program's font files into Qt's font database and builds fonts from the names the
 * windows were designed with. face_of picks one of three faces from the name, base_font gives each
 * face a family list with a system fallback, and program_font sizes it in pixels at 96 dots per
 * inch. printout_font sizes the monospace face in points for printers.
 */
#include "qtui/program_fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace qtui {

namespace {

const char* const kFontFolder = "/usr/share/fonts/truetype/liberation/";
const char* const kFontFiles[] = {
    "LiberationSansNarrow-Regular.ttf", "LiberationSansNarrow-Bold.ttf", "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.ttf",          "LiberationMono-Regular.ttf",    "LiberationMono-Bold.ttf",
};

enum class Face { Narrow, Sans, Mono };

// "Courier" is tested before "Arial"; any other name, such as "MS Sans Serif", gets the narrow
// face.
Face face_of(const std::string& design_name) {
  if (design_name.find("Courier") != std::string::npos) return Face::Mono;
  if (design_name.find("Arial") != std::string::npos) return Face::Sans;
  return Face::Narrow;
}

QFont base_font(Face face) {
  switch (face) {
    case Face::Mono: {
      QFont font(QStringLiteral("Liberation Mono"));
      // The system's fixed-width family serves when Liberation Mono is not installed.
      font.setFamilies({QStringLiteral("Liberation Mono"), QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
      font.setStyleHint(QFont::Monospace);
      font.setFixedPitch(true);
      return font;
    }
    case Face::Sans:
      return QFont(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
    case Face::Narrow:
      break;
  }
  return QFont(QStringList{QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Sans Serif")});
}

}  // namespace

bool install_program_fonts() {
  bool all = true;
  for (const char* file : kFontFiles)
    if (QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFolder) + QString::fromLatin1(file)) < 0) all = false;
  return all;
}

// E.g. 8.25 points gives 11 pixels; never less than 1.
int design_pixels(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

QFont program_font(const std::string& design_name, double points, bool bold, bool underline) {
  QFont font = base_font(face_of(design_name));
  // A size of zero or less is taken as 8.25 points.
  font.setPixelSize(design_pixels(points > 0 ? points : 8.25));
  font.setBold(bold);
  font.setUnderline(underline);
  // Whole-pixel advances would make a caption's width depend on the screen's
  // hinting settings; the outlines' own widths are the same everywhere.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

QFont printout_font(double points) {
  QFont font = base_font(Face::Mono);
  font.setPointSizeF(points);
  // Unhinted, so the advances used to fit the printout's width are the outlines' own.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace qtui
