#pragma once
// The program's real file dialog, opened for an uncertainty file and handed
// to a test's step from inside its own loop once it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <functional>

#include "qtui/qt_desktop.h"

namespace x_desktop {

/// Opens the file dialog, runs `step` on it once it shows, and cancels it if
/// the step left it open. False when no file dialog showed or it was not cancelled.
inline bool cancel_file_dialog_after(qtui::QtDesktop& desktop, const std::function<void(QFileDialog&)>& step) {
  desktop.test_hooks.file_dialog = nullptr;
  bool seen = false;
  QObject context;
  auto* poll = new QTimer(&context);
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, [&, poll] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    poll->stop();
    seen = true;
    step(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  poll->start();
  forms::FileDialogRequest request;
  request.title = "Open";
  request.filter = "Uncertainty Files (*.unc)|*.unc";
  return desktop.file_dialog(request).cancelled && seen;
}

}  // namespace x_desktop
