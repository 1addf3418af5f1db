#include "qtui/file_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>

#include "qtui/text_convert.h"

namespace qtui {

QStringList qt_name_filters(const std::string& filter) {
  const QStringList parts = to_qt(filter).split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    QString patterns = parts[i + 1].trimmed();
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt reads the patterns from the last parentheses: a description that
    // ends in them is shown whole as it is, any other is shown whole with
    // them behind it ("Excel Text File (Tab delimited) (*.txt)").
    const QString shown = QStringLiteral("(") + patterns + QStringLiteral(")");
    if (description.isEmpty()) {
      out << shown;
    } else {
      QString own = description;
      own.replace(QLatin1Char(';'), QLatin1Char(' '));
      out << (own.endsWith(shown) ? description.left(description.size() - shown.size()) + shown
                                  : description + QLatin1Char(' ') + shown);
    }
  }
  if (out.isEmpty() && parts.size() == 1 && !parts[0].trimmed().isEmpty()) out << parts[0].trimmed();
  return out;
}

// Qt's file dialog reads its history, last folder, side bar and view from
// Qt's own settings in the user's home (~/.config/QtProject.conf) as it opens,
// and writes them there as it closes. The program keeps nothing between runs
// but its own files: Qt's settings are looked for among the program's
// built-in resources, which can be read but never written, so the dialog
// starts afresh at every run and writes nothing anywhere.
void keep_no_qt_settings() {
  const QString nowhere = QStringLiteral(":/no-settings");
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
      QSettings::setPath(format, scope, nowhere);
}

forms::FileDialogResult run_file_dialog(const forms::FileDialogRequest& request, const QString& start_folder,
                                        QWidget* parent) {
  keep_no_qt_settings();
  QFileDialog dialog(parent, to_qt(request.title));
  // The dialogs open and name files, nothing more. Qt's own dialog, never a
  // platform's (which has its own Delete and Rename), and read-only: its
  // list neither deletes nor renames (Delete, F2, the right-click menu) nor
  // takes a drop that would move a file, and it makes no folder either.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (request.save && !request.overwrite_prompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = qt_name_filters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = request.filter_index >= 1 && request.filter_index <= filters.size() ? request.filter_index : 1;
    dialog.selectNameFilter(filters[index - 1]);
  }
  if (!start_folder.isEmpty() && QDir(start_folder).exists()) dialog.setDirectory(start_folder);
  if (!request.file_name_on_disk.empty())
    dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(request.file_name_on_disk)));
  else if (!request.file_name.empty())
    dialog.selectFile(to_qt(request.file_name));
  dialog.setWindowModality(Qt::ApplicationModal);

  forms::FileDialogResult result;
  result.filter_index = request.filter_index;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
  result.cancelled = false;
  // The name as the file system holds it, never through the code page: of
  // two names shown alike, the one chosen.
  result.file = disk::FilePath::on_disk(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
  const int chosen = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
  if (chosen >= 0) result.filter_index = chosen + 1;
  return result;
}

}  // namespace qtui
