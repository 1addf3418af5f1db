// Every printout, printed through its window into a PDF file by Qt Print
// Support, stands inside the page's printable width with nothing lost: the
// PDF is read back word by word (pdftotext) and each word's place checked.
// A job that the printing system refuses is reported.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <tuple>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "core/help_topics.h"
#include "help/show_help_topic.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"
#include "qtui/print_document.h"
#include "qtui/program_fonts.h"
#include "qtui/text_convert.h"

namespace {

using quandor::New_MainForm;

struct Word {
  double left, right;
  QString text;
};

struct PdfText {
  double page_width = 0;
  int pages = 0;
  std::vector<Word> words;
  QString joined() const {
    QString all;
    for (const Word& w : words) all += w.text;
    return all;
  }
};

// The words of a PDF file with their places, in points.
PdfText read_pdf(const QString& pdf) {
  PdfText text;
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  if (!reader.waitForFinished(60000) || reader.exitCode() != 0) return text;
  const QString html = QString::fromUtf8(reader.readAllStandardOutput());
  static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
  for (auto it = page.globalMatch(html); it.hasNext(); ++text.pages) text.page_width = it.next().captured(1).toDouble();
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    QString t = m.captured(3);
    static const QRegularExpression numbered(QStringLiteral("&#([0-9]+);"));
    for (auto n = numbered.match(t); n.hasMatch(); n = numbered.match(t))
      t.replace(n.capturedStart(), n.capturedLength(), QChar(n.captured(1).toInt()));
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), t});
  }
  return text;
}

// Every word inside the printable width (with half a point for rounding).
void expect_inside_printable_width(const PdfText& text, double printable_margin, const std::string& what) {
  ASSERT_GT(text.pages, 0) << what;
  ASSERT_FALSE(text.words.empty()) << what;
  for (const Word& w : text.words) {
    EXPECT_GE(w.left, printable_margin - 0.5) << what << ": \"" << w.text.toStdString() << "\"";
    EXPECT_LE(w.right, text.page_width - printable_margin + 0.5) << what << ": \"" << w.text.toStdString() << "\"";
  }
}

QString without_blanks(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

std::string sorted(const QString& s) {
  std::u16string chars(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size()));
  std::sort(chars.begin(), chars.end());
  return QString::fromStdU16String(chars).toStdString();
}

forms::Control& control_named(forms::Form& form, const std::string& name) {
  for (forms::Control* c : form.controls())
    if (c->name() == name) return *c;
  ADD_FAILURE() << form.name() << " has no " << name;
  return *form.controls().front();
}

class PrintoutsTest : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(folder_.isValid());
    desktop().test_hooks.pdf_printable_margin = kPrintableMargin;
  }

  QString next_pdf() {
    const QString path = folder_.filePath(QStringLiteral("printout%1.pdf").arg(++count_));
    desktop().test_hooks.print_to_pdf = path.toStdString();
    return path;
  }

  // Opens a window by its opener and clicks its print button, as the user does.
  PdfText print_from(const std::function<void()>& open, const std::string& button,
                     const std::function<void(forms::Form&)>& before = nullptr) {
    const QString pdf = next_pdf();
    qtui_test::ModalScript script(desktop(), app());
    script.then([&](forms::Form& form) {
      if (before) before(form);
      click(widget(control_named(form, button)));
      if (app().is_loaded(form)) app().unload(form);
    });
    open();
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(QFile::exists(pdf)) << button;
    return read_pdf(pdf);
  }

  static constexpr double kPrintableMargin = 18;
  QTemporaryDir folder_;
  int count_ = 0;
};

TEST_F(PrintoutsTest, BudgetListingKeepsEveryColumnOnThePage) {
  const char* line[] = {"", "Reference standard drift", "0.000125", "mm", "N/A", "1", "Rect", "Infinity", "1.7320508",
                        "7.2168784E-05", "5.2083333E-09"};
  for (int c = 1; c <= 10; ++c) main->Grid_Type_A.set_text(1, c, line[c]);
  const QString pdf = next_pdf();
  click(widget(main->Command_Print));
  const PdfText text = read_pdf(pdf);
  expect_inside_printable_width(text, kPrintableMargin, "budget listing");
  const QString printed = text.joined();
  for (const char* whole : {"Std Variance", "Reference standard drift", "7.2168784E-05", "5.2083333E-09"})
    EXPECT_TRUE(printed.contains(without_blanks(QString::fromLatin1(whole)))) << whole;
}

// The listing is a table: a short description puts its value and every
// later field of its row where a long one's go.
TEST_F(PrintoutsTest, BudgetListingLinesUpItsColumns) {
  const char* rows[][11] = {
      {"", "Temperature difference", "0.0123", "um", "N/A", "1", "Rect", "9", "1.7320508", "0.0071014", "5.0430E-05"},
      {"", "Drift", "0.45", "mm", "N/A", "-1", "Norm", ">100", "2", "0.225", "0.050625"},
  };
  for (int r = 0; r < 2; ++r)
    for (int c = 1; c <= 10; ++c) main->Grid_Type_A.set_text(r + 1, c, rows[r][c]);
  const QString pdf = next_pdf();
  click(widget(main->Command_Print));
  const PdfText text = read_pdf(pdf);
  expect_inside_printable_width(text, kPrintableMargin, "budget listing");
  const auto left_of = [&](const char* word) {
    for (const Word& w : text.words)
      if (w.text == QLatin1String(word)) return w.left;
    ADD_FAILURE() << word << " not printed";
    return -1.0;
  };
  for (int c = 2; c <= 10; ++c) EXPECT_NEAR(left_of(rows[0][c]), left_of(rows[1][c]), 0.5) << "column " << c;
  EXPECT_NEAR(left_of("Name......:"), left_of("Units.....:"), 0.5);
}

TEST_F(PrintoutsTest, EveryHelpTopicStandsInsideTheWidth) {
  for (const core::Topic_Entry& topic : core::Topic_Table()) {
    const std::string title(topic.title);
    const PdfText text = print_from([&] { quandor::Show_Help_Topic(app(), title); }, "Command_Printthis");
    expect_inside_printable_width(text, kPrintableMargin, title);
    // Nothing of the text is lost: the printed words hold every character of it
    // (compared sorted, as the reader may take columns of a page in another order).
    EXPECT_EQ(sorted(text.joined()), sorted(without_blanks(qtui::to_qt(std::string(topic.text))))) << title;
  }
}

TEST_F(PrintoutsTest, DegreesOfFreedomReport) {
  const PdfText text = print_from([&] { main->Image_Eff_Degrees.raise_click(); }, "Command_Print");
  expect_inside_printable_width(text, kPrintableMargin, "degrees-of-freedom report");
  EXPECT_TRUE(text.joined().contains(QStringLiteral("Welch-SatterthwaiteMethod")));
}

TEST_F(PrintoutsTest, SampleStatistics) {
  const PdfText text = print_from([&] { main->Image_Meas_Stats.raise_click(); }, "Command_Print");
  expect_inside_printable_width(text, kPrintableMargin, "sample statistics");
}

TEST_F(PrintoutsTest, Worksheet) {
  const PdfText text = print_from([&] { main->Image5.raise_click(); }, "Command_QuickPrint", [](forms::Form& form) {
    static_cast<forms::TextBox&>(control_named(form, "Text_V1")).set_text("12.5");
  });
  expect_inside_printable_width(text, kPrintableMargin, "worksheet");
  EXPECT_TRUE(text.joined().contains(QStringLiteral("V1:12.5")));
  EXPECT_TRUE(text.joined().contains(QStringLiteral("Step1stElementOperation2ndElementResult")));
}

// A job the printing system does not take is said so; nothing pretends it printed.
TEST_F(PrintoutsTest, RefusedJobIsReported) {
  desktop().test_hooks.printer_queue = "quandor-no-such-printer";
  desktop().message_log.clear();
  click(widget(main->Command_Print));
  ASSERT_EQ(desktop().message_log.size(), 2u);
  EXPECT_EQ(desktop().message_log[0], "Is Windows default printer ready to print?");
  EXPECT_EQ(desktop().message_log[1], "The document could not be printed on the default printer.");
}

// What the user is told when there is nothing to print on: a default printer
// that does not exist is named; "No printer is installed" only when none is.
TEST_F(PrintoutsTest, MissingPrinterIsToldAsItIs) {
  struct Case {
    QStringList installed;
    QString chosen;
    const char* told;
  };
  const Case cases[] = {
      {{}, {}, "No printer is installed: nothing was printed."},
      {{}, QStringLiteral("Office"), "No printer is installed: nothing was printed."},
      {{QStringLiteral("Lab")}, QStringLiteral("Office"), "The default printer Office was not found: nothing was printed."},
      {{QStringLiteral("Lab")}, {}, "No default printer is set: nothing was printed."},
  };
  for (const Case& c : cases) {
    desktop().test_hooks.printers = [&] { return qtui::SystemPrinters{c.installed, c.chosen}; };
    desktop().message_log.clear();
    click(widget(main->Command_Print));
    ASSERT_EQ(desktop().message_log.size(), 2u) << c.told;
    EXPECT_EQ(desktop().message_log[0], "Is Windows default printer ready to print?");
    EXPECT_EQ(desktop().message_log[1], c.told);
  }
}

TEST(DefaultPrinter, ReadyOnlyWhenTheChosenOneIsInstalled) {
  const qtui::SystemPrinters both{{QStringLiteral("Lab"), QStringLiteral("Office")}, QStringLiteral("Office")};
  EXPECT_EQ(qtui::judge_default_printer(both).state, forms::PrinterState::Ready);
  EXPECT_EQ(qtui::judge_default_printer(both).name, "Office");
  // Queue names are matched exactly, as CUPS matches them.
  const qtui::SystemPrinters other_case{{QStringLiteral("office")}, QStringLiteral("Office")};
  EXPECT_EQ(qtui::judge_default_printer(other_case).state, forms::PrinterState::DefaultMissing);
}

// Sets environment variables for one test and puts them back after it.
class EnvironmentScope {
 public:
  void set(const char* name, const QByteArray& value) {
    saved_.emplace_back(name, qEnvironmentVariableIsSet(name), qgetenv(name));
    value.isNull() ? qunsetenv(name) : qputenv(name, value);
  }
  ~EnvironmentScope() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      const auto& [name, was_set, value] = *it;
      was_set ? qputenv(name, value) : qunsetenv(name);
    }
  }

 private:
  std::vector<std::tuple<const char*, bool, QByteArray>> saved_;
};

// The default a user chose is found where CUPS looks for it, in its order,
// even when no such printer exists.
TEST(DefaultPrinter, ChosenDefaultIsFoundWhereCupsLooks) {
  QTemporaryDir home, server_root;
  ASSERT_TRUE(home.isValid() && server_root.isValid());
  QDir(home.path()).mkpath(QStringLiteral(".cups"));
  auto write = [](const QString& path, const char* text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  EnvironmentScope env;
  env.set("HOME", home.path().toLocal8Bit());
  env.set("CUPS_SERVERROOT", server_root.path().toLocal8Bit());
  env.set("LPDEST", QByteArray());
  env.set("PRINTER", QByteArray());

  write(server_root.filePath(QStringLiteral("lpoptions")), "Dest Lab\nDefault Lab-2 sides=one-sided\n");
  EXPECT_EQ(qtui::chosen_default_printer(), QStringLiteral("Lab-2"));
  // The user's own file comes first; of its Default lines the last counts; an instance is no printer.
  write(home.filePath(QStringLiteral(".cups/lpoptions")),
        "# mine\nDefault Office\n  default   Office-3/draft  copies=2\nDest Office-3/draft\n");
  EXPECT_EQ(qtui::chosen_default_printer(), QStringLiteral("Office-3"));
  // PRINTER comes before the files, but "lp" there means no choice.
  env.set("PRINTER", "lp");
  EXPECT_EQ(qtui::chosen_default_printer(), QStringLiteral("Office-3"));
  env.set("PRINTER", "Hall");
  EXPECT_EQ(qtui::chosen_default_printer(), QStringLiteral("Hall"));
  // LPDEST comes before everything.
  env.set("LPDEST", "Basement/duplex");
  EXPECT_EQ(qtui::chosen_default_printer(), QStringLiteral("Basement"));
}

// How lines are fitted: the font comes down only as far as the widest line
// needs, never below 7 points; longer lines continue.
TEST(PrintoutLayout, FontSizeAndContinuedLines) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const double width = printer.resolution() * 7.0;  // seven inches
  const double m = QFontMetricsF(qtui::printout_font(10), &printer).horizontalAdvance(QLatin1Char('M'));
  const int at_ten = static_cast<int>(width / m);

  const qtui::PrintoutLayout short_lines = qtui::lay_out_printout({"QUANDOR 3.2", ""}, printer, width);
  EXPECT_EQ(short_lines.points, 10);
  EXPECT_EQ(short_lines.lines.size(), 2u);

  const std::string heading(static_cast<std::size_t>(at_ten + 10), 'x');
  const qtui::PrintoutLayout smaller = qtui::lay_out_printout({heading}, printer, width);
  EXPECT_LT(smaller.points, 10);
  EXPECT_GE(smaller.points, 7);
  EXPECT_EQ(smaller.lines.size(), 1u);
  EXPECT_GE(smaller.columns, at_ten + 10);

  std::string paragraph;
  for (int i = 0; i < 60; ++i) paragraph += "word ";
  const qtui::PrintoutLayout wrapped = qtui::lay_out_printout({paragraph}, printer, width);
  EXPECT_EQ(wrapped.points, 7);
  ASSERT_GT(wrapped.lines.size(), 1u);
  QString again;
  for (const QString& l : wrapped.lines) {
    EXPECT_LE(l.size(), wrapped.columns);
    again += l;
  }
  EXPECT_EQ(again, QString::fromLatin1(paragraph.c_str()));
  EXPECT_TRUE(wrapped.lines.front().endsWith(QLatin1Char(' ')));  // broken at a blank, not inside a word
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
