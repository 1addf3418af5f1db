// The real file dialog on an X desktop: its own question before it replaces a
// file, the program's question about the name it writes, the answer handed
// over by the name on disk (of two names shown alike, the one picked),
// filter descriptions shown whole; and on every road of the program to it,
// a dialog that deletes, renames and moves nothing, whatever keys are pressed.
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>

#include "dof/form_degree.h"
#include "dof/form_meas_stats.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"
#include "reports/form_excel.h"
#include "tools/form_worksheet.h"
#include "x_desktop.h"

namespace {

namespace fs = std::filesystem;

// Runs `act` from the event loop once a modal window (or, with
// activePopupWidget, a menu) of the kind W shows; a window that never shows
// fails the test once the patience of a loaded machine is spent.
template <class W>
void when_shown(std::function<void(W*)> act, QWidget* (*shown)() = &QApplication::activeModalWidget) {
  auto* timer = new QTimer;
  auto waited = std::make_shared<QElapsedTimer>();
  waited->start();
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, act, waited, shown] {
    auto* w = qobject_cast<W*>(shown());
    if (!w || !w->isVisible()) {
      if (waited->elapsed() > x_desktop::kPatienceMs) {
        timer->stop();
        timer->deleteLater();
        ADD_FAILURE() << "no " << W::staticMetaObject.className() << " showed in " << x_desktop::kPatienceMs / 1000
                      << " s";
      }
      return;
    }
    timer->stop();
    timer->deleteLater();
    act(w);
  });
  timer->start();
}

// Types a name into the dialog's name box and presses Enter, as a person does.
void enter_name(QFileDialog* dialog, const std::string& path) {
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(edit, nullptr);
  edit->setText(QString::fromStdString(path));
  QTest::keyClick(edit, Qt::Key_Return);
}

class FileDialogOnX : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    desktop().test_hooks.message_box = [this](const std::string& text, forms::MessageKind kind) {
      asked.push_back(text);
      if (kind == forms::MessageKind::Ok || answers.empty()) return forms::Answer::Ok;
      const forms::Answer a = answers.front();
      answers.pop_front();
      return a;
    };
  }
  fs::path at(const std::string& name) const { return fs::path(dir_.path()) / name; }

  // Opens a window of the program modally and runs the step inside it.
  template <class F>
  void in_window(std::function<void()> open, std::function<void(F&)> step) {
    qtui_test::ModalScript script(desktop(), app());
    script.then([&](forms::Form& form) {
      auto* window_form = dynamic_cast<F*>(&form);
      ASSERT_NE(window_form, nullptr);
      step(*window_form);
      app().unload(form);
    });
    open();
    EXPECT_TRUE(script.finished());
  }
  void in_degree_screen(std::function<void(quandor::Form_Degree&)> step) {
    in_window<quandor::Form_Degree>([&] { main->Image_Eff_Degrees_Click(); }, step);
  }

  std::vector<std::string> asked;
  std::deque<forms::Answer> answers;
};

// "foo" typed while "foo.deg" exists: the dialog has nothing to ask about
// "foo", so the screen asks about the file it writes; No leaves it alone.
TEST_F(FileDialogOnX, TheDegreeScreenAsksAboutTheFileItWrites) {
  dir_.write("foo.deg", "old");
  in_degree_screen([&](quandor::Form_Degree& screen) {
    answers = {forms::Answer::No};
    when_shown<QFileDialog>([&](QFileDialog* d) { enter_name(d, at("foo").string()); });
    click(widget(screen.Command_Save));
    EXPECT_EQ(asked, std::vector<std::string>{"Existing file will be overwritten, continue ?"});
    EXPECT_EQ(qtui_test::file_bytes(at("foo.deg")), "old");
    EXPECT_FALSE(fs::exists(at("foo")));
    EXPECT_EQ(screen.Text_Filename.text(), "");

    asked.clear();
    answers = {forms::Answer::Yes};
    when_shown<QFileDialog>([&](QFileDialog* d) { enter_name(d, at("foo").string()); });
    click(widget(screen.Command_Save));
    EXPECT_EQ(asked, std::vector<std::string>{"Existing file will be overwritten, continue ?"});
    EXPECT_EQ(qtui_test::file_bytes(at("foo.deg")).rfind("Welch-Satterthwaite Method\r\n" + at("foo.deg").string() + "\r\n", 0), 0u);
    EXPECT_EQ(screen.Text_Filename.text(), "foo");
  });
}

// "foo.deg" typed: the dialog asks itself, naming the file; No keeps the
// dialog open and the file as it was, and the screen asks nothing more.
TEST_F(FileDialogOnX, TheDialogAsksAboutANameEndingInDeg) {
  dir_.write("foo.deg", "old");
  in_degree_screen([&](quandor::Form_Degree& screen) {
    QString question;
    bool still_open = false;
    when_shown<QFileDialog>([&](QFileDialog* d) {
      when_shown<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        box->button(QMessageBox::No)->click();
      });
      enter_name(d, at("foo.deg").string());
      still_open = d->isVisible();
      d->reject();
    });
    click(widget(screen.Command_Save));
    EXPECT_TRUE(question.contains(QStringLiteral("foo.deg"))) << question.toStdString();
    EXPECT_TRUE(still_open);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(qtui_test::file_bytes(at("foo.deg")), "old");

    when_shown<QFileDialog>([&](QFileDialog* d) {
      when_shown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
      enter_name(d, at("foo.deg").string());
    });
    click(widget(screen.Command_Save));
    EXPECT_TRUE(asked.empty());
    EXPECT_NE(qtui_test::file_bytes(at("foo.deg")), "old");
    EXPECT_EQ(screen.Text_Filename.text(), "foo.deg");
  });
}

// Two worksheets whose names the code page shows alike ("?.wss"): saving as
// the new "本.wss" writes that file and leaves "日.wss"; opening each reads it.
TEST_F(FileDialogOnX, TheAnswerIsTheFilePickedNotOneShownAlike) {
  std::string nichi = "Nichi\r\n";
  for (int line = 2; line <= 62; ++line) nichi += "\r\n";
  dir_.write("\xE6\x97\xA5.wss", nichi);
  in_window<quandor::Form_Worksheet>([&] { main->menu_Workshhet_Click(); }, [&](quandor::Form_Worksheet& sheet) {
    sheet.Text_1.set_text("Hon");
    when_shown<QFileDialog>([&](QFileDialog* d) { enter_name(d, at("\xE6\x9C\xAC.wss").string()); });
    click(widget(sheet.Command_Save));
    EXPECT_EQ(qtui_test::file_bytes(at("\xE6\x97\xA5.wss")), nichi);
    ASSERT_TRUE(fs::exists(at("\xE6\x9C\xAC.wss")));
    EXPECT_EQ(qtui_test::file_bytes(at("\xE6\x9C\xAC.wss")).rfind("Hon\r\n", 0), 0u);
    EXPECT_EQ(sheet.Text_Filename.caption(), "?.wss");

    answers = {forms::Answer::Yes};
    when_shown<QFileDialog>([&](QFileDialog* d) {
      enter_name(d, at("\xE6\x97\xA5.wss").string());
    });
    click(widget(sheet.Command_Open));
    EXPECT_EQ(sheet.Text_1.text(), "Nichi");

    // Save offers the file opened by its own name, and replaces that file.
    QString offered;
    sheet.Text_1.set_text("Nichi again");
    when_shown<QFileDialog>([&](QFileDialog* d) {
      when_shown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
      auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(edit, nullptr);
      offered = edit->text();
      // With no data folder set the dialog starts where the process runs.
      d->setDirectory(QString::fromStdString(dir_.path()));
      edit->setText(offered);
      QTest::keyClick(edit, Qt::Key_Return);
    });
    click(widget(sheet.Command_Save));
    EXPECT_EQ(offered, QString::fromUtf8("\xE6\x97\xA5.wss"));
    EXPECT_EQ(qtui_test::file_bytes(at("\xE6\x97\xA5.wss")).rfind("Nichi again\r\n", 0), 0u);
    EXPECT_EQ(qtui_test::file_bytes(at("\xE6\x9C\xAC.wss")).rfind("Hon\r\n", 0), 0u);
  });
}

// The import's dialog shows its filter as the program names it, whole.
TEST_F(FileDialogOnX, AFilterDescriptionIsShownWhole) {
  in_window<quandor::Form_Excel>([&] { main->Menu_Files_Excel_Click(); }, [&](quandor::Form_Excel& excel) {
    answers = {forms::Answer::Yes};
    QStringList filters;
    QString shown;
    when_shown<QFileDialog>([&](QFileDialog* d) {
      filters = d->nameFilters();
      if (auto* combo = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) shown = combo->currentText();
      d->reject();
    });
    click(widget(excel.Command_Excel));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Excel Text File (Tab delimited) (*.txt)")});
    EXPECT_EQ(shown, QStringLiteral("Excel Text File (Tab delimited) (*.txt)"));
  });
}

// ---- the dialogs open and name files, and nothing more ----

// Every road of the program to a file dialog: how the main window opens the
// window that holds it, the button there, and a file of the dialog's filter.
struct Dialog_Road {
  const char* name;
  void (quandor::New_MainForm::*open_window)();
  forms::CommandButton& (*button)(forms::Form&);
  const char* file;
};
void PrintTo(const Dialog_Road& road, std::ostream* out) { *out << road.name; }

template <class F, forms::CommandButton F::*B>
forms::CommandButton& button_of(forms::Form& form) {
  return dynamic_cast<F&>(form).*B;
}

using quandor::Form_Degree;
using quandor::Form_Excel;
using quandor::Form_Meas_Stats;
using quandor::Form_Worksheet;
using quandor::New_MainForm;
const Dialog_Road kRoads[] = {
    {"worksheet_save", &New_MainForm::menu_Workshhet_Click, &button_of<Form_Worksheet, &Form_Worksheet::Command_Save>,
     "kept.wss"},
    {"worksheet_open", &New_MainForm::menu_Workshhet_Click, &button_of<Form_Worksheet, &Form_Worksheet::Command_Open>,
     "kept.wss"},
    {"sample_statistics_save", &New_MainForm::Image_Meas_Stats_Click,
     &button_of<Form_Meas_Stats, &Form_Meas_Stats::Command_Save>, "kept.txt"},
    {"sample_statistics_open", &New_MainForm::Image_Meas_Stats_Click,
     &button_of<Form_Meas_Stats, &Form_Meas_Stats::Command_Open>, "kept.txt"},
    {"degrees_of_freedom_save", &New_MainForm::Image_Eff_Degrees_Click,
     &button_of<Form_Degree, &Form_Degree::Command_Save>, "kept.deg"},
    {"degrees_of_freedom_open", &New_MainForm::Image_Eff_Degrees_Click,
     &button_of<Form_Degree, &Form_Degree::Command_Open>, "kept.deg"},
    {"import_filter_save", &New_MainForm::Menu_Files_Excel_Click,
     &button_of<Form_Excel, &Form_Excel::Command_Filter_Save>, "kept.flt"},
    {"import_filter_open", &New_MainForm::Menu_Files_Excel_Click,
     &button_of<Form_Excel, &Form_Excel::Command_Filter_Open>, "kept.flt"},
    {"import", &New_MainForm::Menu_Files_Excel_Click, &button_of<Form_Excel, &Form_Excel::Command_Excel>, "kept.txt"},
};

// Answers each question of the toolkit's own that shows while it lives, as
// a person who says yes to everything: "y" (Yes) typed on the X keyboard
// once the question has the focus, Enter where it has no Yes.
class Yes_To_Every_Question {
 public:
  explicit Yes_To_Every_Question(x_desktop::XServer& x) : x_(x) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    timer_.start();
  }
  const QStringList& asked() const { return asked_; }

 private:
  void answer() {
    const QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || answering_) return;
    answering_ = true;
    asked_ << box->text();
    if (asked_.size() > 10) {
      ADD_FAILURE() << "the questions do not end";
      box->reject();
    } else {
      EXPECT_TRUE(x_.active(*box));
      EXPECT_TRUE(x_.key(box->button(QMessageBox::Yes) ? QStringLiteral("y") : QStringLiteral("Return")));
      // The letter presses the button a moment later, as it shows the press.
      EXPECT_TRUE(x_desktop::eventually([&] { return !box || !box->isVisible(); }, "the question was answered"));
    }
    answering_ = false;
  }

  x_desktop::XServer& x_;
  QTimer timer_;
  QStringList asked_;
  bool answering_ = false;
};

class DialogKeepsFiles : public FileDialogOnX, public testing::WithParamInterface<Dialog_Road> {
 protected:
  // In the dialog, on a folder of the road's own holding the folder "sub"
  // and a file: Delete on the folder, F2 and Delete on the file, each
  // question answered yes; the file's right-click menu; the file dragged onto
  // the folder. Then the dialog is cancelled.
  void try_to_change_files(QFileDialog* d, const fs::path& folder) {
    const fs::path file = folder / GetParam().file;
    d->setDirectory(QString::fromStdString(folder.string()));
    // The list as the dialog shows it: with details (its start) or without.
    QAbstractItemView* list = nullptr;
    for (const char* name : {"treeView", "listView"})
      if (auto* view = d->findChild<QAbstractItemView*>(QString::fromLatin1(name)); view && view->isVisible())
        list = view;
    ASSERT_NE(list, nullptr) << "the program's own dialog, with its list";
    auto* model = qobject_cast<QFileSystemModel*>(list->model());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(x_desktop::eventually([&] { return model->rowCount(list->rootIndex()) == 2; },
                                      "the dialog lists the folder and the file"));
    // Kept by the model through a rename or a deletion (then invalid).
    const QPersistentModelIndex sub = model->index(QString::fromStdString((folder / "sub").string()));
    const QPersistentModelIndex kept = model->index(QString::fromStdString(file.string()));
    ASSERT_TRUE(sub.isValid() && kept.isValid());
    ASSERT_TRUE(x.active(*d));
    list->setFocus();
    ASSERT_TRUE(x_desktop::eventually([&] { return list->hasFocus(); }, "the dialog's list has the focus"));

    list->setCurrentIndex(sub);
    ASSERT_TRUE(x.key(QStringLiteral("Delete")));
    ASSERT_TRUE(kept.isValid());
    list->setCurrentIndex(kept);
    ASSERT_TRUE(x.key(QStringLiteral("F2")));
    QLineEdit* name_box = list->viewport()->findChild<QLineEdit*>();
    if (name_box && name_box->isVisible()) {
      ADD_FAILURE() << "F2 opened a box for a new name";
      ASSERT_TRUE(x.type(QStringLiteral("renamed")));
      ASSERT_TRUE(x.key(QStringLiteral("Return")));
    }
    ASSERT_TRUE(kept.isValid());
    list->setCurrentIndex(kept);
    ASSERT_TRUE(x.key(QStringLiteral("Delete")));
    ASSERT_TRUE(kept.isValid());

    // The right-click menu offers neither Rename nor Delete nor New Folder.
    QStringList offered;
    when_shown<QMenu>(
        [&](QMenu* menu) {
          for (QAction* action : menu->actions())
            if (action->isEnabled()) offered << action->objectName();
          menu->close();
        },
        &QApplication::activePopupWidget);
    const QPoint on_file = list->viewport()->mapToGlobal(list->visualRect(kept).center());
    ASSERT_TRUE(x.input({QStringLiteral("mousemove"), QString::number(on_file.x()), QString::number(on_file.y())}));
    ASSERT_TRUE(x.click(3));
    ASSERT_TRUE(x_desktop::eventually([&] { return !offered.isEmpty(); }, "the file's right-click menu showed"));
    for (const char* changes : {"qt_rename_action", "qt_delete_action", "qt_new_folder_action"})
      EXPECT_FALSE(offered.contains(QString::fromLatin1(changes))) << changes;

    // A drop on the folder would move the file into it.
    if (sub.isValid() && kept.isValid()) {
      EXPECT_FALSE(model->flags(sub) & Qt::ItemIsDropEnabled);
      std::unique_ptr<QMimeData> dragged(model->mimeData({kept}));
      EXPECT_FALSE(model->dropMimeData(dragged.get(), Qt::MoveAction, -1, -1, sub));
    }
    d->reject();
  }

  x_desktop::XServer x;
};

TEST_P(DialogKeepsFiles, NeitherDeletesNorRenamesNorMoves) {
  const fs::path folder = at(GetParam().name);
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "sub" / "inside.txt") << "inside";
  std::ofstream(folder / GetParam().file) << "kept";
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    answers = {forms::Answer::Yes};  // the program's own question before the dialog, where it asks one
    Yes_To_Every_Question yes(x);
    bool shown = false;
    when_shown<QFileDialog>([&](QFileDialog* d) {
      shown = true;
      try_to_change_files(d, folder);
      if (d->isVisible()) d->reject();
    });
    click(widget(GetParam().button(form)));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(yes.asked().isEmpty()) << "asked: " << yes.asked().join(QStringLiteral(" | ")).toStdString();
    app().unload(form);
  });
  (main->*GetParam().open_window)();
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(qtui_test::file_bytes(folder / "sub" / "inside.txt"), "inside");
  EXPECT_EQ(qtui_test::file_bytes(folder / GetParam().file), "kept");
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path().filename().string());
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{GetParam().file, "sub"}));
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, DialogKeepsFiles, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<Dialog_Road>& info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
