#pragma once
// Support for the front end's tests: a QApplication on the offscreen
// platform, a fresh application directory per test, and the program started
// on it with helpers that act through Qt's widgets as a person would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include <QtTest/QTest>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "forms/application.h"
#include "forms/text_box.h"
#include "qtui/adapters/control_adapter.h"
#include "qtui/form_window.h"
#include "qtui/qt_program.h"

namespace qtui_test {

/// The main() of every front-end test program.
inline int run_all_tests(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

/// A file's bytes, empty when it cannot be read.
inline std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class TempAppDir {
 public:
  TempAppDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("quandor-qt-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempAppDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string path() const { return path_.string(); }
  void write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
  }
  /// Both settings files, so the start-up shows no message.
  void write_settings() const {
    std::string system;
    for (int i = 0; i < 20; ++i) system += "Not Entered\r\n";
    system += "      Calibration Lab\r\n      Metrology\r\n";
    write("QD3_System.txt", system);
    std::string options;
    for (int i = 0; i < 12; ++i) options += i == 4 || i == 11 ? " 0 \r\n" : " 1 \r\n";
    write("QD3_Options.txt", options);
  }

 private:
  std::filesystem::path path_;
};

/// The program started in its own application directory; message boxes are
/// answered by `answer` (Yes to questions unless told otherwise).
class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override { start(true); }
  void TearDown() override {
    program_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void start(bool with_settings) {
    if (with_settings) dir_.write_settings();
    program_ = std::make_unique<qtui::QtProgram>(dir_.path());
    desktop().test_hooks.message_box = [this](const std::string&, forms::MessageKind kind) {
      if (kind == forms::MessageKind::Ok) return forms::Answer::Ok;
      return answer_yes ? forms::Answer::Yes : forms::Answer::No;
    };
    program_->start();
    QApplication::processEvents();
  }
  void restart_without_settings() {
    program_.reset();
    std::filesystem::remove(std::filesystem::path(dir_.path()) / "QD3_System.txt");
    std::filesystem::remove(std::filesystem::path(dir_.path()) / "QD3_Options.txt");
    start(false);
  }

  qtui::QtDesktop& desktop() { return program_->desktop(); }
  forms::Application& app() { return program_->app(); }
  qtui::FormWindow* window(const forms::Form& form) { return desktop().window_of(form); }

  template <class W = QWidget>
  W* widget(const forms::Control& control) {
    qtui::FormWindow* w = window(control.form());
    if (!w) return nullptr;
    qtui::ControlAdapter* a = w->adapter_of(control);
    return a ? qobject_cast<W*>(a->widget()) : nullptr;
  }

  /// A left click in the middle of a widget (or at a point of it), through Qt's events.
  static void click(QWidget* target, QPoint at = QPoint(-1, -1)) {
    ASSERT_NE(target, nullptr);
    const QPointF pos = at.x() < 0 ? QPointF(target->width() / 2.0, target->height() / 2.0) : QPointF(at);
    const QPointF global = target->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
  }

  static void double_click(QWidget* target, QPoint at) {
    ASSERT_NE(target, nullptr);
    const QPointF pos(at), global = target->mapToGlobal(pos);
    click(target, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dbl);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
  }

  /// Clicks into a box, takes its whole text and types over it through Qt's keys.
  void type_over(const forms::TextBox& box, const QString& text) {
    auto* edit = widget<QLineEdit>(box);
    ASSERT_NE(edit, nullptr);
    click(edit);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  bool answer_yes = true;
  TempAppDir dir_;
  std::unique_ptr<qtui::QtProgram> program_;
};

/// The program started and its main window opened from the start window's picture.
class MainWindowFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    click(widget(app().find<quandor::Form_Open>()->Image1));
    main = app().find<quandor::New_MainForm>();
    ASSERT_NE(main, nullptr);
    QApplication::processEvents();
  }

  quandor::New_MainForm* main = nullptr;
};

}  // namespace qtui_test
