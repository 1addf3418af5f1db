// The real file dialog on an X desktop: its own question before it replaces a
// file, the program's question about the name it writes, the answer handed
// over by the name on disk (of two names shown alike, the one picked), and
// filter descriptions shown whole.
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <deque>
#include <filesystem>
#include <functional>

#include "dof/form_degree.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"
#include "reports/form_excel.h"
#include "tools/form_worksheet.h"
#include "x_desktop.h"

namespace {

namespace fs = std::filesystem;

// Runs `act` from the event loop once a modal window of the kind W shows; a
// window that never shows fails the test once the patience of a loaded
// machine is spent.
template <class W>
void when_shown(std::function<void(W*)> act) {
  auto* timer = new QTimer;
  auto waited = std::make_shared<QElapsedTimer>();
  waited->start();
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, act, waited] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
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

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
