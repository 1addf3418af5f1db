#pragma once
// What a window's controls do to each other on the screen, measured through
// the real widgets on the pixels they draw: a caption (a label's text, a
// button's, a check box's or option button's, a frame's or a tab's) or an
// icon that another control, painted after it, covers; a caption or icon
// that does not fit the part of its box that shows (cut off by the box or by
// the container it stands in); and a control that crosses the border line of
// a frame.
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "every_window.h"
#include "forms/control.h"
#include "forms/form.h"
#include "forms/simple_controls.h"
#include "qtui/adapters/caption_button.h"
#include "qtui/adapters/choice_widget.h"
#include "qtui/adapters/control_adapter.h"
#include "qtui/adapters/frame_view.h"
#include "qtui/form_window.h"
#include "qtui/formula_art.h"
#include "qtui/picture_art.h"

namespace qtui_test {

class LayoutCheck {
 public:
  /// Looks at the shown controls of a window; `faults()` then lists what it found.
  explicit LayoutCheck(qtui::FormWindow& window) : window_(window) {
    collect(window.canvas());
    for (const Shown& s : shown_) check_whole(s);
    for (const Shown& s : shown_) check_uncovered(s);
    for (const Shown& s : shown_)
      if (s.control->kind() == forms::ControlKind::Frame) check_border(s);
  }

  const std::vector<std::string>& faults() const { return faults_; }

 private:
  // One ink: where a control paints something the user must see whole.
  struct Ink {
    std::string what;  // "caption", "icon", "tab 2 caption" ...
    QRect rect;        // in the window's coordinates
  };
  struct Shown {
    forms::Control* control = nullptr;
    QWidget* widget = nullptr;
    int order = 0;        // painted after every control of a lower order
    QRect rect;           // the widget, in the window's coordinates
    QRect visible;        // the part of it its containers let show
    QRect cover;          // what it paints over whatever lies below it
    std::vector<Ink> inks;
  };

  static std::string name_of(const forms::Control& c) {
    return c.name() + (c.index() >= 0 ? "(" + std::to_string(c.index()) + ")" : "");
  }

  QRect in_window(const QWidget& w, const QRect& r) const {
    return QRect(w.mapTo(&window_, r.topLeft()), r.size());
  }

  // The widgets in the order Qt paints them: a parent before its children,
  // siblings from the bottom of the stack up.
  void collect(QWidget* parent) {
    for (QObject* child : parent->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (!w || !w->isVisible()) continue;
      if (forms::Control* c = control_of(*w); c && !parked(*c)) add(*c, *w);
      collect(w);
    }
  }

  forms::Control* control_of(QWidget& w) {
    if (by_widget_.empty())
      for (forms::Control* c : window_.form().controls())
        if (qtui::ControlAdapter* a = window_.adapter_of(*c); a && a->widget()) by_widget_[a->widget()] = c;
    auto it = by_widget_.find(&w);
    return it == by_widget_.end() ? nullptr : it->second;
  }

  void add(forms::Control& c, QWidget& w) {
    Shown s;
    s.control = &c;
    s.widget = &w;
    s.order = static_cast<int>(shown_.size());
    s.rect = in_window(w, w.rect());
    s.visible = s.rect;
    for (QWidget* up = w.parentWidget(); up && up != &window_; up = up->parentWidget())
      s.visible &= in_window(*up, up->rect());
    // A control outside its window's client area is not shown at all.
    if (s.visible.isEmpty()) return;
    s.cover = s.rect;
    add_inks(s);
    shown_.push_back(std::move(s));
  }

  // The pixels a drawing marks, found by drawing it on a clear image of the
  // widget's size: the smallest rectangle round them (empty when none).
  static QRect ink_of(const QSize& size, const std::function<void(QPainter&)>& draw) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      draw(painter);
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(line[x]) < 64) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
  }

  // The ink of a text drawn in `room` with `flags`, as the widget draws it.
  static QRect text_rect(const QWidget& w, const QFont& font, const QRect& room, int flags, const QString& text) {
    if (text.trimmed().isEmpty()) return {};
    // Room round the widget for a text that runs out of it.
    const QPoint margin(200, 200);
    QRect ink = ink_of(w.size() + QSize(400, 400), [&](QPainter& p) {
      p.setFont(font);
      p.setPen(Qt::black);
      p.drawText(room.translated(margin), flags, text);
    });
    return ink.isEmpty() ? ink : ink.translated(-margin);
  }

  void add_inks(Shown& s) {
    QWidget& w = *s.widget;
    switch (s.control->kind()) {
      case forms::ControlKind::Label:
        if (auto* label = qobject_cast<QLabel*>(&w)) {
          QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
          const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
          const QRect text = text_rect(w, label->font(), room, flags, label->text());
          if (!text.isEmpty()) s.inks.push_back({"caption", in_window(w, text)});
          // A label without a face of its own paints only its text.
          if (!label->autoFillBackground() && label->frameStyle() == QFrame::NoFrame)
            s.cover = text.isEmpty() ? QRect() : in_window(w, text);
        }
        break;
      case forms::ControlKind::CommandButton:
        if (auto* button = dynamic_cast<qtui::CaptionButton*>(&w)) {
          const QRect text = text_rect(w, button->font(), button->caption_rect(), qtui::CaptionButton::kCaptionFlags,
                                       button->text());
          if (!text.isEmpty()) s.inks.push_back({"caption", in_window(w, text)});
        }
        break;
      case forms::ControlKind::CheckBox:
      case forms::ControlKind::OptionButton:
        if (auto* choice = dynamic_cast<qtui::ChoiceWidget*>(&w)) {
          QLabel& caption = *choice->caption();
          const int flags = static_cast<int>(caption.alignment()) | Qt::TextWordWrap;
          const QRect text = text_rect(caption, caption.font(), caption.contentsRect(), flags, caption.text());
          if (!text.isEmpty()) s.inks.push_back({"caption", in_window(caption, text)});
        }
        break;
      case forms::ControlKind::Frame:
        if (auto* frame = dynamic_cast<qtui::FrameView*>(&w); frame && !frame->caption().isEmpty()) {
          // Set as FrameView sets it, into the top line from 8 pixels in.
          const QFontMetrics metrics(frame->font());
          const QRect room(8, 0, metrics.horizontalAdvance(frame->caption()) + 2, metrics.height());
          const QRect text =
              text_rect(w, frame->font(), room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, frame->caption());
          if (!text.isEmpty()) s.inks.push_back({"caption", in_window(w, text)});
        }
        break;
      case forms::ControlKind::TabStrip:
        if (auto* bar = w.findChild<QTabBar*>()) {
          for (int i = 0; i < bar->count(); ++i) {
            const QRect text = text_rect(*bar, bar->font(), bar->tabRect(i), Qt::AlignCenter, bar->tabText(i));
            if (!text.isEmpty()) s.inks.push_back({"tab " + std::to_string(i) + " caption", in_window(*bar, text)});
          }
        }
        break;
      case forms::ControlKind::PictureBox:
      case forms::ControlKind::Image: {
        const auto& picture = static_cast<forms::PictureBox&>(*s.control);
        const std::string& name = picture.picture();
        // An icon keeps its proportions in the middle of its box; a banner or a
        // formula is the background of what stands on it.
        if (name.empty() || name == "start_banner" || qtui::is_formula_picture(name)) break;
        const int edge = picture.border ? 1 : 0;
        const QRect area = w.rect().adjusted(edge, edge, -edge, -edge);
        const QRect icon = ink_of(w.size(), [&](QPainter& p) { qtui::paint_picture(p, QRectF(area), name); });
        if (icon.isEmpty()) break;
        s.inks.push_back({"icon", in_window(w, icon)});
        if (s.control->kind() == forms::ControlKind::Image) s.cover = in_window(w, icon);
        break;
      }
      default:
        break;
    }
  }

  void fault(const std::string& text) { faults_.push_back(text); }

  static std::string rect_text(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at (" + std::to_string(r.x()) + "," +
           std::to_string(r.y()) + ")";
  }

  // Every ink shows within the part of its control that its containers let show.
  void check_whole(const Shown& s) {
    for (const Ink& ink : s.inks)
      if (!s.visible.contains(ink.rect))
        fault(name_of(*s.control) + " " + ink.what + " " + rect_text(ink.rect) + " is cut off by its container (" +
              rect_text(s.visible) + " shows)");
  }

  static bool inside(const QWidget& outer, const QWidget& w) { return outer.isAncestorOf(&w); }

  // No control painted later lies over an ink.
  void check_uncovered(const Shown& s) {
    for (const Ink& ink : s.inks) {
      for (const Shown& above : shown_) {
        if (above.order <= s.order || inside(*above.widget, *s.widget)) continue;
        const QRect over = above.cover & above.visible & ink.rect;
        if (over.isEmpty()) continue;
        fault(name_of(*above.control) + " covers " + rect_text(over) + " of the " + ink.what + " of " +
              name_of(*s.control));
      }
    }
  }

  // The frame's etched line: two pixels wide, round its edge below the
  // middle of its caption (see FrameView). A control painted over it hides
  // it; one painted under it is hidden by the frame, which check_uncovered
  // finds where that matters. Frames that meet share their edge line.
  void check_border(const Shown& frame) {
    auto* view = dynamic_cast<qtui::FrameView*>(frame.widget);
    if (!view) return;
    const int top = view->caption().isEmpty() ? 0 : QFontMetrics(view->font()).height() / 2;
    const QRect outer = in_window(*view, QRect(0, top, view->width(), view->height() - top));
    const QRect inner = outer.adjusted(2, 2, -2, -2);
    // The line as it shows: less what frames painted later lay over it.
    QRegion line = QRegion(outer & frame.visible).subtracted(QRegion(inner));
    for (const Shown& other : shown_)
      if (other.order > frame.order && other.control->kind() == forms::ControlKind::Frame)
        line -= QRegion(other.cover & other.visible);
    for (const Shown& other : shown_) {
      if (other.order <= frame.order || other.control->kind() == forms::ControlKind::Frame) continue;
      const QRect part = other.cover & other.visible;
      if (part.isEmpty() || !line.intersects(part)) continue;
      fault(name_of(*other.control) + " " + rect_text(part) + " crosses the border of " + name_of(*frame.control) +
            " (inside " + rect_text(inner) + ")");
    }
  }

  qtui::FormWindow& window_;
  std::map<QWidget*, forms::Control*> by_widget_;
  std::vector<Shown> shown_;
  std::vector<std::string> faults_;
};

}  // namespace qtui_test
