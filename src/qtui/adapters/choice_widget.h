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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QAbstractButton* indicator_;
  QLabel* caption_;
};

}  // namespace qtui
