// The data-files screen on Qt: opened from the main window's "Data" picture
// on the system file's data folder, it saves the budget under the name typed
// into its box; the drive, folder and file lists show what is on the disk,
// a double-click in the folder list opens a folder and one in the file list
// takes the name.
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "files/form_files.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"

namespace {

namespace fs = std::filesystem;

QImage look(const QListWidgetItem* item) { return item->icon().pixmap(16, 16).toImage(); }

// Where the drawing of a row begins: its first pixel off the list's background.
int drawn_left(QListWidget& view, int row) {
  const QImage image = view.viewport()->grab().toImage();
  const QRect rect = view.visualItemRect(view.item(row));
  const QRgb background = view.viewport()->palette().color(QPalette::Base).rgb();
  for (int x = rect.left(); x <= rect.right(); ++x)
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      if (image.pixel(x, y) != background) return x;
  return -1;
}

QStringList texts(const QListWidget& view) {
  QStringList out;
  for (int i = 0; i < view.count(); ++i) out << view.item(i)->text();
  return out;
}

class DataFilesTest : public qtui_test::ProgramFixture {
 protected:
  void SetUp() override {
    dir_.write_settings();
    data = fs::path(dir_.path()) / "data";
    fs::create_directories(data / "sub");
    std::ofstream(data / "existing.unc") << "old";
    std::ofstream(data / "notes.txt") << "not a budget";
    std::ofstream(data / "sub" / "inner.unc") << "x";
    // The system file's data folder (its seventh and eighth lines: drive and folder).
    std::string system;
    for (int i = 0; i < 20; ++i) system += (i == 6 ? std::string("/") : i == 7 ? data.string() : "Not Entered") + "\r\n";
    system += "      Calibration Lab\r\n      Metrology\r\n";
    dir_.write("QD3_System.txt", system);
    start(false);
    click(widget(app().find<quandor::Form_Open>()->Image1));
    main = app().find<quandor::New_MainForm>();
    ASSERT_NE(main, nullptr);
    QApplication::processEvents();
  }

  /// One computed Type A line, typed with the entry sequence switched off.
  void enter_a_line() {
    click(widget(main->Check_Sequence));
    type_over(main->Text_Description, QStringLiteral("Gauge block"));
    type_over(main->Text_Uncert, QStringLiteral("0.5"));
    type_over(main->Text_Units, QStringLiteral("mm"));
    type_over(main->Text_Dist, QStringLiteral("Norm"));
    type_over(main->Text_Deg, QStringLiteral("9"));
    type_over(main->Text_Div, QStringLiteral("1"));
    QTest::keyClick(window(*main), Qt::Key_F1);
    ASSERT_EQ(main->Grid_Type_A.text(1, 1), "Gauge block");
  }

  /// The "Data" picture on the Files_Info_Tools page.
  void open_data_files() {
    auto* bar = widget(main->SSTab1)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    click(bar, bar->tabRect(1).center());
    ASSERT_EQ(main->SSTab1.current_tab(), 1);
    click(widget(main->Image_Files));
  }

  static void double_click_item(QListWidget* view, int row) {
    ASSERT_NE(view, nullptr);
    ASSERT_LT(row, view->count());
    double_click(view->viewport(), view->visualItemRect(view->item(row)).center());
  }

  fs::path data;
  quandor::New_MainForm* main = nullptr;
};

TEST_F(DataFilesTest, SavesTheBudgetIntoTheListedFolderAndListsIt) {
  enter_a_line();
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto* screen = dynamic_cast<quandor::Form_files*>(&form);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(window(*screen)->windowModality(), Qt::ApplicationModal);
    // One drive, chosen.
    auto* drives = widget<QComboBox>(screen->Drive1);
    ASSERT_NE(drives, nullptr);
    EXPECT_EQ(drives->count(), 1);
    EXPECT_EQ(drives->currentText(), QStringLiteral("/"));
    // The folder list: "/" down to the data folder, which is chosen, then its subfolder.
    auto* folders = widget<QListWidget>(screen->Dir1);
    ASSERT_NE(folders, nullptr);
    EXPECT_EQ(screen->Dir1.path(), data.string());
    ASSERT_EQ(folders->count(), screen->Dir1.list_count());
    for (int i = 0; i < folders->count(); ++i) EXPECT_EQ(folders->item(i)->text().toStdString(), screen->Dir1.list(i));
    EXPECT_EQ(folders->item(0)->text(), QStringLiteral("/"));
    const int at = screen->Dir1.path_index();
    EXPECT_EQ(folders->currentRow(), at);
    EXPECT_EQ(folders->item(at)->text(), QStringLiteral("data"));
    ASSERT_EQ(folders->count(), at + 2);
    EXPECT_EQ(folders->item(at + 1)->text(), QStringLiteral("sub"));
    // Each folder stands one step further in than its parent; the subfolders one step in from the open folder.
    EXPECT_GE(drawn_left(*folders, 0), 0);
    EXPECT_LT(drawn_left(*folders, 0), drawn_left(*folders, 1));
    EXPECT_LT(drawn_left(*folders, at - 1), drawn_left(*folders, at));
    EXPECT_LT(drawn_left(*folders, at), drawn_left(*folders, at + 1));
    // Open folders and a closed one are marked apart.
    EXPECT_FALSE(look(folders->item(at)).isNull());
    EXPECT_EQ(look(folders->item(0)), look(folders->item(at)));
    EXPECT_NE(look(folders->item(at)), look(folders->item(at + 1)));
    // The file list shows the budget files only, none chosen.
    auto* files = widget<QListWidget>(screen->File1);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(texts(*files), QStringList{QStringLiteral("existing.unc")});
    EXPECT_EQ(files->currentRow(), -1);

    EXPECT_EQ(widget<QLineEdit>(screen->Text_Filename)->text(), QStringLiteral(".unc"));
    type_over(screen->Text_Filename, QStringLiteral("budget.unc"));
    EXPECT_EQ(screen->Text_Filename.text(), "budget.unc");
    click(widget(screen->Command_Save));
  });
  open_data_files();
  ASSERT_TRUE(script.finished());
  EXPECT_EQ(app().find<quandor::Form_files>(), nullptr);
  const std::string saved = qtui_test::file_bytes(data / "budget.unc");
  EXPECT_EQ(saved.rfind("QD_3.0\r\n", 0), 0u);
  EXPECT_NE(saved.find("\r\nGauge block\t0.5\tmm\t"), std::string::npos);
  EXPECT_EQ(main->Label_Header(17).caption(), " budget.unc");
  EXPECT_TRUE(desktop().message_log.empty());

  script.then([&](forms::Form& form) {
    auto* screen = dynamic_cast<quandor::Form_files*>(&form);
    ASSERT_NE(screen, nullptr);
    auto* folders = widget<QListWidget>(screen->Dir1);
    auto* files = widget<QListWidget>(screen->File1);
    ASSERT_NE(folders, nullptr);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(texts(*files), (QStringList{QStringLiteral("budget.unc"), QStringLiteral("existing.unc")}));
    EXPECT_EQ(widget<QLineEdit>(screen->Text_Filename)->text(), QStringLiteral("budget.unc"));

    // A double-click opens the subfolder: the lists follow.
    const int at = screen->Dir1.path_index();
    double_click_item(folders, at + 1);
    EXPECT_EQ(screen->Dir1.path(), (data / "sub").string());
    EXPECT_EQ(folders->count(), at + 2);
    EXPECT_EQ(folders->currentRow(), at + 1);
    EXPECT_EQ(folders->currentItem()->text(), QStringLiteral("sub"));
    EXPECT_EQ(look(folders->item(at + 1)), look(folders->item(at)));
    EXPECT_EQ(texts(*files), QStringList{QStringLiteral("inner.unc")});
    // And back up to the data folder.
    double_click_item(folders, at);
    EXPECT_EQ(screen->Dir1.path(), data.string());
    ASSERT_EQ(texts(*files), (QStringList{QStringLiteral("budget.unc"), QStringLiteral("existing.unc")}));

    // A double-click on a file takes its name; saving over it asks first.
    double_click_item(files, 1);
    EXPECT_EQ(screen->File1.list_index(), 1);
    EXPECT_EQ(files->currentRow(), 1);
    EXPECT_EQ(widget<QLineEdit>(screen->Text_Filename)->text(), QStringLiteral("existing.unc"));
    click(widget(screen->Command_Save));
  });
  open_data_files();
  ASSERT_TRUE(script.finished());
  EXPECT_EQ(desktop().message_log, std::vector<std::string>{"Existing file will be overwritten, continue ?"});
  EXPECT_EQ(qtui_test::file_bytes(data / "existing.unc"), saved);
  EXPECT_EQ(main->Label_Header(17).caption(), " existing.unc");
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
