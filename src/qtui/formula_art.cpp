/*
 * Draws a fixed set of formulas, chosen by resource name, as serif text and lines on a QPainter.
 * Each formula is a function that hands its pieces in order to a FormulaWriter, which moves its
 * pen right by each piece's advance. paint_formula runs a formula twice: first with a null painter
 * only to measure its width, then, with the font size shrunk if that width exceeds the room, with
 * the real painter. The table of formulas is built on first use and read by both public functions.
 */
#include "qtui/formula_art.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <map>

namespace qtui {

namespace {

// Writes a formula from left to right along a baseline. A first run only
// measures, so a formula too wide for its picture can be drawn smaller.
class FormulaWriter {
 public:
  // A null painter makes a measuring writer: each step only advances x. `size` is the font's pixel
  // size at scale 1.
  FormulaWriter(QPainter* painter, double x, double baseline, double size)
      : painter_(painter), x_(x), baseline_(baseline), size_(size) {}

  double x() const { return x_; }

  /// `raise` lifts a superscript off the baseline, in font sizes.
  void text(const QString& s, bool italic = false, double scale = 1.0, double raise = 0.0) {
    const QFont f = font(italic, scale);
    // Turned into pixels: with size 20, a raise of 0.42 lifts the text 8.4 px above the baseline.
    raise *= size_;
    if (painter_) {
      painter_->setFont(f);
      painter_->drawText(QPointF(x_, baseline_ - raise), s);
    }
    // The advance is the same whether or not anything was drawn, so a measuring run of text pieces
    // tracks the drawing run.
    x_ += QFontMetricsF(f).horizontalAdvance(s);
  }
  void space(double ems = 0.25) { x_ += size_ * ems; }

  /// X-bar: an italic X with a bar over it.
  void mean(double scale = 1.0, double raise = 0.0) {
    const QFont f = font(true, scale);
    const QFontMetricsF m(f);
    const double left = x_;
    text(QStringLiteral("X"), true, scale, raise);
    // `raise` is still in font sizes here, so it is multiplied by size_ again; the bar sits 0.12
    // of the scaled size above the letter's cap height.
    const double bar = baseline_ - raise * size_ - m.capHeight() - size_ * scale * 0.12;
    if (painter_) {
      painter_->setPen(QPen(Qt::black, std::max(1.0, size_ * scale * 0.06)));
      // The italic letter leans right: so does the middle of its bar.
      painter_->drawLine(QPointF(left + m.horizontalAdvance(QStringLiteral("X")) * 0.15, bar), QPointF(x_, bar));
    }
  }
  /// The square root of X-bar: a radical sign whose top runs above the bar.
  void root_of_mean() {
    const QFontMetricsF m(font(true, 1.0));
    // The radical's top is 0.34 of the size above the cap height, clear of the bar drawn at 0.12
    // above it.
    const double top = baseline_ - m.capHeight() - size_ * 0.34;
    const double left = x_;
    const double width = size_ * 0.55;
    // Room for the sign is skipped before X-bar is written; the sign is drawn afterwards, once x_
    // tells where the bar ends.
    x_ += width + size_ * 0.05;
    mean();
    if (!painter_) return;
    painter_->setPen(QPen(Qt::black, std::max(1.0, size_ * 0.07), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_->drawPolyline(QPolygonF({QPointF(left, baseline_ - m.capHeight() * 0.45),
                                      QPointF(left + width * 0.3, baseline_ - m.capHeight() * 0.6),
                                      QPointF(left + width * 0.6, baseline_ + size_ * 0.08), QPointF(left + width, top),
                                      QPointF(x_ + size_ * 0.05, top)}));
    x_ += size_ * 0.1;
  }

 private:
  QFont font(bool italic, double scale) const {
    QFont f(QStringLiteral("Serif"));
    f.setStyleHint(QFont::Serif);
    // At least 1 px, so a very small picture still gets a usable font.
    f.setPixelSize(std::max(1, static_cast<int>(size_ * scale)));
    f.setItalic(italic);
    return f;
  }

  QPainter* painter_;
  double x_;
  double baseline_;
  double size_;
};

using Formula = std::function<void(FormulaWriter&)>;

void equals(FormulaWriter& w) {
  w.text(QStringLiteral("Y"), true);
  w.space();
  w.text(QStringLiteral("="));
  w.space();
}

const std::map<std::string, Formula>& formulas() {
  static const std::map<std::string, Formula> all = {
      {"sen_formula_7", [](FormulaWriter& w) { equals(w); w.mean(); }},
      {"sen_formula_8", [](FormulaWriter& w) {
         equals(w);
         w.text(QStringLiteral("("));
         w.mean();
         w.text(QStringLiteral(")"));
         // A superscript 2 at 0.62 of the size, lifted 0.42 of the size.
         w.text(QStringLiteral("2"), false, 0.62, 0.42);
       }},
      {"sen_formula_9", [](FormulaWriter& w) { equals(w); w.text(QStringLiteral("ln")); w.space(); w.mean(); }},
      {"sen_formula_10", [](FormulaWriter& w) {
         equals(w);
         w.mean();
         w.space(0.2);
         w.text(QStringLiteral("/"));
         w.space(0.2);
         w.text(QStringLiteral("(1"));
         w.space(0.15);
         w.text(QStringLiteral("+"));
         w.space(0.15);
         w.mean();
         w.text(QStringLiteral(")"));
       }},
      {"sen_formula_11", [](FormulaWriter& w) { equals(w); w.root_of_mean(); }},
      {"sen_formula_12", [](FormulaWriter& w) {
         equals(w);
         w.text(QStringLiteral("e"), true);
         w.space(0.05);
         w.mean(0.68, 0.42);
       }},
  };
  return all;
}

}  // namespace

bool is_formula_picture(const std::string& name) { return formulas().count(name) > 0; }

void paint_formula(QPainter& painter, const QRectF& area, const std::string& name) {
  auto it = formulas().find(name);
  if (it == formulas().end()) return;
  painter.fillRect(area, Qt::white);
  // The option button of the method stands at the picture's left edge.
  const double left = area.left() + std::min(area.height() * 0.9, area.width() * 0.2);
  double size = area.height() * 0.58;
  FormulaWriter measure(nullptr, left, 0, size);
  it->second(measure);
  const double room = area.right() - left - area.height() * 0.2;
  // Only shrinks, roughly in proportion: with 100 px of room and 125 measured, the size becomes
  // 0.8 of itself. No room at all leaves the size as it is.
  if (measure.x() - left > room && room > 0) size *= room / (measure.x() - left);
  painter.setPen(Qt::black);
  // Baseline at the middle plus 0.36 of the size, which centres the capital letters in height.
  FormulaWriter writer(&painter, left, area.top() + area.height() * 0.5 + size * 0.36, size);
  it->second(writer);
}

}  // namespace qtui
