#pragma once
// The Qt desktop of a scenario run: windows, widgets, message boxes and the
// clipboard are Qt's own, while the world outside the program is the
// script's, as on the headless desktop: today's date, a printer that prints
// into the log, other programs that are recorded rather than started (one
// the script makes end at once ends on the event loop, as a real one does),
// and pauses that let the events run without waiting.
#include <QObject>

#include "forms/headless/desktop_log.h"
#include "qtui/qt_desktop.h"

namespace qtui {

class ScenarioDesktop : public QtDesktop {
 public:
  forms::DesktopLog log;

  /// Set once a script has failed: the program is being taken down, and a
  /// message box that opens meanwhile is answered at once, unseen.
  bool abandoned = false;

  void beep() override { ++log.beeps; }
  void set_pointer(forms::Pointer p) override;
  void pause(double seconds) override;
  std::string short_date() override { return log.date; }

  forms::DefaultPrinter default_printer() override { return log.printer; }
  void print_line(const std::string& line) override { log.printed.push_back(line); }
  void end_document() override { ++log.documents; }

  forms::LaunchResult launch(const forms::LaunchRequest& request) override;
  bool activate_window(const std::string& title) override { return log.record_activation(title); }
  void send_keys(const std::string& keys, bool) override { log.sent_keys.push_back(keys); }

 protected:
  forms::Answer show_message_box(const std::string& text, forms::MessageKind kind) override;

 private:
  QObject context_;  // owns the ends posted to the event loop
};

}  // namespace qtui
