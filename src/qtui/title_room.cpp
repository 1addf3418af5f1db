#include "qtui/title_room.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace qtui {

int title_room(const QString& title) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int bar = metrics.height() * 3 / 2;
  // The icon and three buttons, and as much again for the bar's own edges and gaps.
  return metrics.horizontalAdvance(title) + 6 * bar;
}

// Qt sizes a message box from its layout: a spacer as wide as the title needs
// keeps it from being narrower.
void make_room_for_title(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  grid->addItem(new QSpacerItem(title_room(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace qtui
