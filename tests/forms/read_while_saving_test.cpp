// Two programs at one file: an open of a file while another program's save
// of it writes it, and every reader of a file the program saves while a
// save holds the file. A reader waits for the save as a save waits, and
// reads the bytes the save finished with; held longer, it says that the file
// is being saved by another program and changes nothing. No reader ever
// reads a file while a save writes it. The program run is writer_probe.
#include <sys/wait.h>

#include <iterator>
#include <memory>

#include "../disk/probe_hold.h"
#include "disk/plain_file.h"
#include "probe_app.h"

namespace {

using namespace probe_app;

// How long the save is held after it wrote its bytes and before it cuts the
// file to their length: until the reader is seen waiting for it, or until
// the reader has given up waiting.
struct Hold_Case {
  const char* tag;
  bool until_the_reader_gives_up;
};

void PrintTo(const Hold_Case& c, std::ostream* os) { *os << c.tag; }

// Whether the trace `log` of a reader shows it met a save's lock: its try
// to hold the file against saves found the file held.
bool met_the_lock(const fs::path& log) {
  const std::string trace = bytes_of(log);
  for (std::size_t at = trace.find("F_OFD_SETLK"); at != std::string::npos; at = trace.find("F_OFD_SETLK", at + 1)) {
    const std::size_t end = trace.find('\n', at);
    const std::string line = trace.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (line.find("F_RDLCK") != std::string::npos && line.find("EAGAIN") != std::string::npos) return true;
  }
  return false;
}

// Two programs: the first saves a budget in place (the file has a second
// name) over a far longer one, and is held once its new bytes are written
// over the start of the old ones, before it cuts the file; meanwhile the
// second opens the file on its data-files screen. The open waits for the
// save and reads the new bytes whole, or, held longer than a reader waits,
// says that the file is being saved and changes nothing; it never reads the
// new bytes with the old tail. The save is held on a pipe until the test has
// seen what it waits for, never for a time.
class AnOpenWhileASaveInPlaceWrites : public ProbeApp, public testing::WithParamInterface<Hold_Case> {
 protected:
  AnOpenWhileASaveInPlaceWrites() {
    case_ = {"SaveInPlace", "budget", {kBudget}, Road::InPlace};
    core::Budget_Data budget;
    budget.header.Header_Parameter = "Old length";
    for (int i = 0; i < 5000; ++i) budget.remarks += "old remark " + std::to_string(i) + std::string(50, 'x') + "\n";
    old_budget = joined(core::Uncert_File_Lines(budget));
  }
};

TEST_P(AnOpenWhileASaveInPlaceWrites, WaitsForItOrSaysSoAndNeverReadsAMix) {
  if (QUANDOR_SANITIZED) GTEST_SKIP() << "traced by strace in the build without sanitizers";
  if (!tool_output({"strace", "-V"})) GTEST_FAIL() << "strace is needed";
  set_up();
  calls_of_the_command();
  const std::string fresh = new_bytes[kBudget.path];
  set_up();
  const fs::path file = path_of(kBudget);
  Probe_Hold hold;
  ::setenv(kProbe_Hold, hold.setting().c_str(), 1);
  const pid_t saver = start({});
  ::unsetenv(kProbe_Hold);
  hold.started();
  ASSERT_TRUE(hold.reached()) << "the save never wrote its bytes";
  ASSERT_EQ(bytes_of(file).compare(0, fresh.size(), fresh), 0) << "the save did not write its bytes";
  EXPECT_GT(bytes_of(file).size(), fresh.size()) << "the file was never the new bytes with the old tail";
  // The reader, traced for its tries to hold the file.
  const fs::path log = base / "reader.trace", said = base / "reader.out";
  const pid_t reader = start({"-o", log.string(), "-e", "trace=fcntl"}, "open", said);
  int reader_status = 0;
  if (GetParam().until_the_reader_gives_up) {
    ::waitpid(reader, &reader_status, 0);
  } else {
    EXPECT_TRUE(comes_to_pass([&] { return met_the_lock(log); })) << "the reader never met the save";
  }
  hold.let_go();
  int status = 0;
  ::waitpid(saver, &status, 0);
  if (!GetParam().until_the_reader_gives_up) ::waitpid(reader, &reader_status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed: " << status;
  ASSERT_TRUE(WIFEXITED(reader_status) && WEXITSTATUS(reader_status) == 0) << "the reader failed: " << reader_status;
  EXPECT_TRUE(met_the_lock(log)) << "the reader never met the save";

  const Shown shown = shown_in(printed(bytes_of(said)));
  if (GetParam().until_the_reader_gives_up) {
    EXPECT_EQ(shown.said, std::vector<std::string>{
                              "t.unc is being saved by another program: try again once that save has finished."});
    EXPECT_EQ(shown.after, shown.before) << "the windows changed";
  } else {
    EXPECT_EQ(shown.said, std::vector<std::string>{
                              "Opening a file will erase all existing entries and calculated results. Open File ?"});
    EXPECT_EQ(shown.budget, fresh) << "the open read other bytes than the save's";
  }
  EXPECT_EQ(bytes_of(file), fresh);
  EXPECT_EQ(bytes_of(data() / "other-name"), fresh);
}

INSTANTIATE_TEST_SUITE_P(Held, AnOpenWhileASaveInPlaceWrites,
                         testing::Values(Hold_Case{"UntilTheReaderWaits", false},
                                         Hold_Case{"UntilTheReaderGivesUp", true}),
                         [](const testing::TestParamInfo<Hold_Case>& info) { return std::string(info.param.tag); });

}  // namespace

namespace {

using namespace probe_app;

const std::string kBeingSaved = " is being saved by another program: try again once that save has finished.";

// A reader of a file the program saves, run while another program's save
// holds that file for longer than a reader waits.
struct Reader_Case {
  const char* tag;
  const char* reader;  // as writer_probe names it
  Target file;         // the file the command is given (the file dialog's answer)
  const char* held;    // the file the save holds
  std::vector<std::string> said;
  // The reader shows its windows: they must be as they were.
  bool shows_windows = true;
};

Target file_named(const char* path) { return {path, ""}; }

const Reader_Case kReaders[] = {
    {"BudgetOpen", "open", kBudget, kBudget.path, {"t.unc" + kBeingSaved}},
    {"Import",
     "import",
     file_named("data/t.txt"),
     "data/t.txt",
     {"Opening an Excel Text File will erase all existing entries and calculated results. Open File?",
      "t.txt" + kBeingSaved}},
    {"WorksheetOpen",
     "worksheet-open",
     file_named("data/t.wss"),
     "data/t.wss",
     {"Opening a file will erase all existing entries and calculated results. Open File ?", "t.wss" + kBeingSaved}},
    {"DegreesOpen", "deg-open", file_named("data/t.deg"), "data/t.deg", {"t.deg" + kBeingSaved}},
    {"ReadingListOpen", "readings-open", file_named("data/t.txt"), "data/t.txt", {"t.txt" + kBeingSaved}},
    {"FilterOpen", "filter-open", file_named("data/t.flt"), "data/t.flt", {"t.flt" + kBeingSaved}},
    {"OptionsOpen", "options-open", file_named("QD3_Options.txt"), "QD3_Options.txt", {"QD3_Options.txt" + kBeingSaved}},
    {"SystemLoad",
     "system-load",
     file_named("QD3_System.txt"),
     "QD3_System.txt",
     {"Per currently displayed drive and path, is QD3_System.txt present for loading?", "QD3_System.txt" + kBeingSaved}},
    {"StartReadingTheSystemFile",
     "start",
     file_named("QD3_System.txt"),
     "QD3_System.txt",
     {"QD3_System.txt" + kBeingSaved},
     false},
    {"StartReadingTheOptionsFile",
     "start",
     file_named("QD3_Options.txt"),
     "QD3_Options.txt",
     {"QD3_Options.txt" + kBeingSaved},
     false},
    // The summary table's writer reads every listed budget file: the table
    // is not saved, the old one stays.
    {"SummaryTableOfABudgetBeingSaved",
     "summary",
     kSummary,
     "data/a.unc",
     {"Existing file will be overwritten, continue ?", "a.unc" + kBeingSaved},
     false},
};

class EveryReader : public ProbeApp {
 protected:
  void take(const Reader_Case& reader) {
    case_ = {reader.tag, reader.reader, {reader.file}};
    app_dir = base / reader.tag;
  }
};

// All readers run at once, each in an application directory of its own, so
// that their waits overlap. Each is held with its windows ready until the
// save has taken its file, and the save holds it until every reader has
// ended.
TEST_F(EveryReader, OfAFileASaveHoldsSaysItIsBeingSavedAndChangesNothing) {
  std::vector<pid_t> readers;
  std::vector<std::unique_ptr<Probe_Hold>> holds;
  for (const Reader_Case& reader : kReaders) {
    take(reader);
    set_up();
    holds.push_back(std::make_unique<Probe_Hold>());
    ::setenv(kProbe_Hold_Command, holds.back()->setting().c_str(), 1);
    readers.push_back(start({}, reader.reader, (base / reader.tag).string() + ".out"));
    holds.back()->started();
  }
  ::unsetenv(kProbe_Hold_Command);
  std::vector<int> saves;
  for (std::size_t i = 0; i < std::size(kReaders); ++i) {
    const Reader_Case& reader = kReaders[i];
    take(reader);
    ASSERT_TRUE(holds[i]->reached()) << reader.tag << " never ready";
    // As another program's save holds the file while it writes it.
    const int save = ::open((app_dir / reader.held).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(save, 0) << reader.held;
    ASSERT_EQ(disk::lock_for_save(save), disk::FileError::None);
    saves.push_back(save);
  }
  for (const auto& hold : holds) hold->let_go();
  for (const pid_t pid : readers) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  for (const int save : saves) ::close(save);
  for (const Reader_Case& reader : kReaders) {
    SCOPED_TRACE(reader.tag);
    take(reader);
    const Shown shown = shown_in(printed(bytes_of((base / reader.tag).string() + ".out")));
    EXPECT_EQ(shown.said, reader.said);
    if (reader.shows_windows) {
      EXPECT_FALSE(shown.before.empty());
      EXPECT_EQ(shown.after, shown.before) << "the windows changed";
    }
    EXPECT_EQ(bytes_of(path_of(reader.file)), old_bytes(reader.file));
  }
}

}  // namespace
