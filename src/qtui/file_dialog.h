#pragma once
// Open and save dialogs from the program's requests: its filter text
// "Text (*.txt)|*.txt|All Files (*.*)|*.*" becomes Qt's list of name filters.
#include <QStringList>

#include "forms/desktop.h"

class QWidget;

namespace qtui {

/// One Qt name filter per description/pattern pair, in order; a pattern list
/// "*.a;*.b" is shown as "(*.a *.b)". An empty filter gives an empty list.
QStringList qt_name_filters(const std::string& filter);

/// Points Qt's own settings where nothing can be read or written: the
/// program keeps no state of Qt's dialogs between runs.
void keep_no_qt_settings();

/// Runs the dialog; it starts in `start_folder` (the request's folder as the
/// file system names it) when that folder exists.
forms::FileDialogResult run_file_dialog(const forms::FileDialogRequest& request, const QString& start_folder,
                                        QWidget* parent);

}  // namespace qtui
