#pragma once
// Waiting for the window manager to have dealt with a window. What it does
// with a window comes in words of its own, in an order of its own, some of
// them only a moment after it was asked (metacity frames a new window at its
// normal size and maximises it afterwards; icewm minimises a main window's
// dialogs one by one). Once it has answered a question asked after all of
// that, the program knows what it made of the window.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace qtui {

class WmAnswers : public QObject, public QAbstractNativeEventFilter {
 public:
  /// How long the program waits for a window manager that does not answer.
  static constexpr int kPatienceMs = 1000;

  /// Hears the window manager's answers from now on.
  WmAnswers();
  ~WmAnswers() override;
  WmAnswers(const WmAnswers&) = delete;
  WmAnswers& operator=(const WmAnswers&) = delete;

  /// Asks the window manager a question about `window` and runs `then` once
  /// Qt has taken in everything the X server sent before the answer; after
  /// the patience when no answer comes; off X, on the next turn of the event
  /// loop. Nothing runs for a window that has gone meanwhile.
  void after_answer(QWidget& window, std::function<void()> then);

 protected:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  struct Waiting {
    int ticket;
    QPointer<QWidget> window;
    WId id;
    std::uint32_t asked_at;  // the sequence number of the question
    std::function<void()> then;
  };
  void answered(int ticket);

  std::vector<Waiting> waiting_;
  int next_ticket_ = 0;
};

}  // namespace qtui
