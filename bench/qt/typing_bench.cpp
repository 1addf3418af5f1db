// One key typed into a box of many lines that holds a long text (1 MB in
// 65 000 lines), through the real Qt widget: the key goes the whole road a
// user's key goes (the widget, the adapter, the key rule, the model's edit,
// the widget shown again). The cost of a key must follow what it changed,
// not the length of the text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <filesystem>
#include <memory>
#include <string>

#include "forms/application.h"
#include "forms/forms.h"
#include "qtui/adapters/control_adapter.h"
#include "qtui/form_window.h"
#include "qtui/qt_desktop.h"

namespace {

constexpr int kLines = 65000;

// 65 000 lines of 14 characters and a CR LF: close to 1 MB.
std::string long_text() {
  std::string text;
  text.reserve(kLines * 16);
  for (int i = 0; i < kLines; ++i) {
    std::string line = "line " + std::to_string(100000 + i) + "   ";
    line.resize(14, ' ');
    text += line + "\r\n";
  }
  return text;
}

class Long_Text_Form : public forms::Form {
 public:
  explicit Long_Text_Form(forms::Application& app)
      : forms::Form(app, "Long_Text_Form"), Text_Rich(*this, "Text_Rich"), Text_Lines(*this, "Text_Lines") {
    move(0, 0, 9000, 6000);
    Text_Rich.move(0, 0, 4400, 5000);
    Text_Lines.move(4500, 0, 4400, 5000);
    Text_Lines.multi_line = true;
  }
  forms::RichTextBox Text_Rich;
  forms::TextBox Text_Lines;
};

// The program's desktop with the form shown, the long text in both boxes.
struct Shown_Form {
  Shown_Form() : app(desktop, std::filesystem::temp_directory_path().string()) {
    form = &app.load<Long_Text_Form>();
    app.show(*form);
    const std::string text = long_text();
    form->Text_Rich.set_text(text);
    form->Text_Lines.set_text(text);
    QApplication::processEvents();
  }
  ~Shown_Form() { desktop.release_windows(); }

  QPlainTextEdit* widget(forms::TextBox& box) {
    return qobject_cast<QPlainTextEdit*>(desktop.window_of(*form)->adapter_of(box)->widget());
  }

  qtui::QtDesktop desktop;
  forms::Application app;
  Long_Text_Form* form = nullptr;
};

Shown_Form& shown() {
  static Shown_Form* form = new Shown_Form;  // lives as long as the QApplication of main
  return *form;
}

void press(QWidget* widget, Qt::Key key, const QString& text) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &event);
}

// The caret in the middle of a line in the middle of the text.
QPlainTextEdit* caret_in_the_middle(forms::TextBox& box) {
  QPlainTextEdit* edit = shown().widget(box);
  edit->setFocus();
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(edit->document()->characterCount() / 2 + 7);
  edit->setTextCursor(cursor);
  QApplication::processEvents();
  return edit;
}

// The keys type a character (or a line break) and take it back by turns,
// each shown before the next comes.
void type_in_the_middle(benchmark::State& state, forms::TextBox& box, Qt::Key key, const QString& text) {
  QPlainTextEdit* edit = caret_in_the_middle(box);
  const std::size_t size = box.text().size();
  bool typed = false;
  for (auto _ : state) {
    if (typed) press(edit, Qt::Key_Backspace, QStringLiteral("\b"));
    else press(edit, key, text);
    typed = !typed;
    QApplication::processEvents();
  }
  if (typed) press(edit, Qt::Key_Backspace, QStringLiteral("\b"));
  if (box.text().size() != size) state.SkipWithError("the text did not come back to its length");
}

void BM_KeyInLongRichTextBox(benchmark::State& state) {
  type_in_the_middle(state, shown().form->Text_Rich, Qt::Key_X, QStringLiteral("x"));
}
void BM_KeyInLongManyLineTextBox(benchmark::State& state) {
  type_in_the_middle(state, shown().form->Text_Lines, Qt::Key_X, QStringLiteral("x"));
}
void BM_EnterInLongRichTextBox(benchmark::State& state) {
  type_in_the_middle(state, shown().form->Text_Rich, Qt::Key_Return, QStringLiteral("\r"));
}

// Delete is the widget's own edit, which the model then takes.
void BM_DeleteInLongRichTextBox(benchmark::State& state) {
  forms::TextBox& box = shown().form->Text_Rich;
  QPlainTextEdit* edit = caret_in_the_middle(box);
  const std::size_t size = box.text().size();
  for (auto _ : state) {
    state.PauseTiming();
    press(edit, Qt::Key_X, QStringLiteral("x"));
    press(edit, Qt::Key_Left, QString());
    QApplication::processEvents();
    state.ResumeTiming();
    press(edit, Qt::Key_Delete, QString());
    QApplication::processEvents();
  }
  if (box.text().size() != size) state.SkipWithError("the text did not come back to its length");
}

BENCHMARK(BM_KeyInLongRichTextBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyInLongManyLineTextBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterInLongRichTextBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteInLongRichTextBox)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
