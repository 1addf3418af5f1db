#pragma once
// The clipboard held by another program, as a spreadsheet holds a copied
// cell: the test program started once more with kOwnClipboard TEXT owns the
// clipboard until the test ends it (or for a minute at most), so the program
// under test fetches the text from the X server as from any other program.
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <string>

#include "x_desktop.h"

namespace x_desktop {

inline constexpr const char* kOwnClipboard = "--own-clipboard";

/// Starts `owner` as the other program holding `text` on the clipboard and
/// waits until the program sees it there; the owner ends with `owner`.
[[nodiscard]] inline ::testing::AssertionResult hold_clipboard_elsewhere(QProcess& owner, const QString& text) {
  owner.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kOwnClipboard), text});
  return eventually(
      [&] {
        QClipboard* clipboard = QGuiApplication::clipboard();
        return !clipboard->ownsClipboard() && clipboard->text() == text;
      },
      "another program holds the clipboard");
}

/// For main(): with kOwnClipboard TEXT this run is the other program, and
/// its exit code comes back; otherwise -1, and the tests run.
inline int serve_clipboard_if_asked(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != kOwnClipboard) return -1;
  QApplication application(argc, argv);
  QGuiApplication::clipboard()->setText(QString::fromUtf8(argv[2]));
  QTimer::singleShot(60000, &application, &QCoreApplication::quit);
  return application.exec();
}

}  // namespace x_desktop
