#pragma once
// A check box or option button whose caption wraps within its width, as the
// desktop's do: an indicator and a word-wrapped caption side by side. The
// indicator takes no mouse or focus of its own; the adapter handles both.
#include <QWidget>

class QAbstractButton;
class QLabel;

namespace qtui {

class ChoiceWidget : public QWidget {
 public:
  explicit ChoiceWidget(bool radio);
  void set_text(const QString& text);
  void set_checked(bool checked);
  bool checked() const;
  QLabel* caption() const { return caption_; }
  /// A choice without a caption of its own that stands on a picture reads
  /// the picture as its caption (a formula beside its option button): the
  /// picture then shows the choice's focus round itself, button and all.
  void set_picture_caption(bool on) { picture_caption_ = on; }
  bool picture_caption() const { return picture_caption_; }
  /// Where the caption's text stands, in the widget's own coordinates.
  QRect text_rect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void show_focus_change();

  QAbstractButton* indicator_;
  QLabel* caption_;
  bool picture_caption_ = false;
};

/// Whether a choice standing on `picture` with the picture for its caption has the focus.
bool picture_caption_has_focus(const QWidget& picture);

}  // namespace qtui
