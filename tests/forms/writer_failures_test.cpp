// Every writer of the program, run through its window, given one failure at
// each system call its save command makes: an EIO there, and ENOSPC at each
// call that writes. Whatever the failure, each file the command writes holds
// its old bytes or its new ones, whole; the writer's "could not be saved"
// comes only with the old bytes, and no word of failure only with the new. A
// summary table that a budget file stopped keeps the rows before it, put in
// place whole, and says so. The program run is writer_probe, under strace.
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "core/uncert_file.h"
#include "save_lines.h"
#include "save_test_support.h"
#include "traced_calls.h"

namespace {

using namespace save_test;

// A file the command writes, and the message that says it was not saved.
struct Target {
  const char* path;  // in the application directory
  const char* not_saved;
};

enum class Road { Replacing, InPlace, New };

struct Writer_Case {
  const char* tag;
  const char* writer;  // as writer_probe names it
  std::vector<Target> targets;
  Road road = Road::Replacing;  // of the first target
  // The old file is in the layout the program writes, but for its line ends:
  // it is read as the program starts.
  bool read_at_start = false;
};

void PrintTo(const Writer_Case& c, std::ostream* os) { *os << c.tag; }

const char* const kIncomplete = "Summary File is incomplete, Data File could not be read: ";

const Target kBudget{"data/t.unc", "Data File could not be saved: t.unc"};
const Target kSummary{"data/table.sum", "Summary File could not be saved: table.sum"};
const Target kReport{"UNCERT.TXT", "Quandor Report file: UNCERT.TXT, could not be saved in Quandor application directory."};

const Writer_Case kWriters[] = {
    {"BudgetSave", "budget", {kBudget}},
    {"BudgetSaveInPlace", "budget", {kBudget}, Road::InPlace},
    {"BudgetSaveAsNewFile", "budget", {kBudget}, Road::New},
    {"SaveActiveFile", "active", {kBudget}},
    {"SummaryTable", "summary", {kSummary}},
    {"SystemFile",
     "system",
     {{"QD3_System.txt", "Quandor System file: QD3_System.txt, could not be saved in Quandor application directory."}},
     Road::Replacing,
     true},
    {"OptionsFile",
     "options",
     {{"QD3_Options.txt",
       "Quandor Options file: QD3_Options.txt, could not be saved in Quandor application directory."}},
     Road::Replacing,
     true},
    {"DegreesFile", "deg", {{"data/t.deg", "Effective Degrees of Freedom File could not be saved: t.deg"}}},
    {"Worksheet", "worksheet", {{"data/t.wss", "WorkSheet File could not be saved: t.wss"}}},
    {"ReadingList", "readings", {{"data/t.txt", "Measurement Statistic File could not be saved: t.txt"}}},
    {"FilterFile", "filter", {{"data/t.flt", "Filter File could not be saved: t.flt"}}},
    {"TextReport", "report", {kReport}},
    {"SpreadsheetText",
     "spreadsheet",
     {kReport, {"QD.Txt", "Quandor Report file: QD.Txt, could not be saved in Quandor application directory."}}},
};

// A budget file of the program with a parameter and results of its own.
std::string budget_bytes(const std::string& parameter, const std::string& expanded) {
  core::Budget_Data budget;
  budget.header.Header_Parameter = parameter;
  budget.header.Header_Nominal = "25 mm";
  budget.results[0] = {"0.1", "0.2", "0.3", "2.00", "50", expanded, "um"};
  return joined(core::Uncert_File_Lines(budget));
}

std::string with_lf(std::string bytes) {
  std::string out;
  for (const char c : bytes)
    if (c != '\r') out += c;
  return out;
}

bool writes(const std::string& call) {
  static const std::set<std::string> kWriting = {"write",  "pwrite64", "writev",          "pwritev", "pwritev2",
                                                 "fsync",  "fdatasync", "ftruncate",      "fallocate",
                                                 "copy_file_range", "linkat", "rename", "renameat2", "openat"};
  return kWriting.contains(call);
}

// The outcome of one run of the probe: whether the command ran to its end,
// and the messages it showed.
struct Probe_Run {
  bool ran = false;
  std::vector<std::string> messages;
};

class AWriter : public testing::TestWithParam<Writer_Case> {
 protected:
  AWriter() {
    static int made = 0;
    const fs::path base =
        fs::temp_directory_path() / ("writer-failures-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    app_dir = base / "app";
    // The program's state folder (where copies of saves in place may go) is
    // the test's own, for the probe and for the opens of the test alike.
    state_home = base / "state";
    fs::create_directories(state_home);
    if (const char* was = std::getenv("XDG_STATE_HOME")) state_home_was = was;
    ::setenv("XDG_STATE_HOME", state_home.c_str(), 1);
  }
  ~AWriter() override {
    if (state_home_was)
      ::setenv("XDG_STATE_HOME", state_home_was->c_str(), 1);
    else
      ::unsetenv("XDG_STATE_HOME");
    std::error_code ec;
    fs::remove_all(app_dir.parent_path(), ec);
  }
  const Writer_Case& the_case() const { return GetParam(); }
  fs::path data() const { return app_dir / "data"; }
  fs::path path_of(const Target& t) const { return app_dir / t.path; }

  // The old bytes of each file the command writes: in the layout the program
  // writes, with other line ends, where the program reads it as it starts.
  std::string old_bytes(const Target& t) const {
    const std::string path = t.path;
    if (path == "QD3_System.txt") return with_lf(system_file());
    if (path == "QD3_Options.txt") return with_lf(options_file());
    if (path == kBudget.path) return budget_bytes("Old length", "0.7");
    return std::string("old bytes of ") + t.path + "\r\n";
  }
  std::string system_file() const {
    std::vector<std::string> lines(22, "/");
    lines[7] = data().string();  // the data folder
    lines[18] = lines[19] = "N/A";
    return joined(lines);
  }
  static std::string options_file() { return joined(std::vector<std::string>(12, " 1 ")); }

  // A fresh application directory with the old files.
  void set_up() {
    std::error_code ec;
    fs::remove_all(app_dir, ec);
    fs::create_directories(data());
    put_file(app_dir / "QD3_System.txt", system_file());
    put_file(app_dir / "QD3_Options.txt", options_file());
    // The budget files a summary table sums up.
    put_file(data() / "a.unc", budget_bytes("Length", "0.35"));
    put_file(data() / "b.unc", budget_bytes("Mass", "0.5"));
    for (std::size_t i = 0; i < the_case().targets.size(); ++i) {
      const Target& t = the_case().targets[i];
      if (i == 0 && the_case().road == Road::New) continue;
      put_file(path_of(t), old_bytes(t));
    }
    if (the_case().road == Road::InPlace) fs::create_hard_link(path_of(the_case().targets[0]), data() / "other-name");
  }
  static void put_file(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // Runs the probe, under strace with `trace`.
  Probe_Run run(const std::vector<std::string>& trace) const {
    std::vector<std::string> args = {"strace", "-qq"};
    args.insert(args.end(), trace.begin(), trace.end());
    for (const std::string& arg : {std::string(QUANDOR_WRITER_PROBE), app_dir.string(), std::string(the_case().writer),
                                   (app_dir / the_case().targets[0].path).string()})
      args.push_back(arg);
    // The leak check stops the program as a tracer would, which a traced
    // program cannot be.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asan_options = std::string(asan ? asan : "") + ":detect_leaks=0";
    const std::optional<std::string> text = output_of([&](int out) {
      ::dup2(out, STDOUT_FILENO);
      ::close(out);
      ::setenv("ASAN_OPTIONS", asan_options.c_str(), 1);
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      ::execvp(argv[0], argv.data());
    });
    Probe_Run result;
    result.ran = text.has_value();
    for (std::size_t at = 0; text && at < text->size();) {
      const std::size_t end = text->find('\n', at);
      result.messages.push_back(text->substr(at, end - at));
      at = end == std::string::npos ? text->size() : end + 1;
    }
    return result;
  }

  // The calls of the command, traced once without a fault; the command
  // shows no word of failure, and writes new bytes into every file.
  std::vector<Traced_Call> calls_of_the_command() {
    const fs::path log = app_dir.string() + ".trace";
    const Probe_Run clean = run({"-o", log.string()});
    EXPECT_TRUE(clean.ran) << "the probe failed";
    for (const Target& t : the_case().targets) {
      new_bytes[t.path] = fs::exists(path_of(t)) ? bytes_of(path_of(t)) : "<not there>";
      EXPECT_NE(new_bytes[t.path], old_bytes(t)) << t.path << " was not written";
      for (const std::string& message : clean.messages) EXPECT_NE(message, t.not_saved);
    }
    bool marked = false;
    const std::vector<Traced_Call> calls = calls_between_marks(log.string(), marked);
    fs::remove(log);
    EXPECT_TRUE(marked) << "the trace shows no command";
    return calls;
  }

  // What a run left in each file, against what it said.
  void check_what_the_failure_left(const Probe_Run& run) {
    for (const Target& t : the_case().targets) {
      SCOPED_TRACE(t.path);
      const bool there = fs::exists(path_of(t));
      const bool new_file = &t == &the_case().targets[0] && the_case().road == Road::New;
      const std::string now = there ? bytes_of(path_of(t)) : "<not there>";
      const std::string old = new_file ? "<not there>" : old_bytes(t);
      const std::string& fresh = new_bytes[t.path];
      const bool said_not_saved = std::find(run.messages.begin(), run.messages.end(), t.not_saved) != run.messages.end();
      std::optional<std::string> incomplete;
      for (const std::string& message : run.messages)
        if (message.rfind(kIncomplete, 0) == 0) incomplete = message.substr(std::string(kIncomplete).size());
      if (!run.ran) {
        // A failure the program could not meet (the memory refused) ends it
        // as a kill would: the file is old or new all the same.
        EXPECT_TRUE(now == old || now == fresh) << "ended part way, the file is neither old nor new:\n" << now;
        ++left["ended part way"];
      } else if (said_not_saved) {
        EXPECT_EQ(now, old) << "said not saved";
        ++left["not saved, old"];
      } else if (incomplete) {
        // The rows before the budget file that stopped the table, whole.
        const std::size_t row = fresh.find("\t" + *incomplete + "\r\n");
        ASSERT_NE(row, std::string::npos) << "the table names no " << *incomplete;
        EXPECT_EQ(now, fresh.substr(0, fresh.rfind("\r\n", row) + 2)) << "said incomplete";
        ++left["incomplete, rows before " + *incomplete];
      } else {
        EXPECT_EQ(now, fresh) << "no word of failure; said:\n" << testing::PrintToString(run.messages);
        ++left[now == fresh ? "saved, new" : "silent"];
      }
      if (the_case().road == Road::InPlace && &t == &the_case().targets[0]) {
        EXPECT_EQ(bytes_of(data() / "other-name"), now) << "the other name shows other bytes";
      }
    }
    // The next open of each file tells of no save that did not finish, and
    // clears what a save left: nothing of it stays beside the files.
    for (const Target& t : the_case().targets) {
      EXPECT_EQ(forms::unfinished_save_copy(path_of(t).string()), std::nullopt) << t.path;
    }
    for (const fs::path& folder : {app_dir, data(), state_home / "quandor"})
      if (fs::exists(folder))
        for (const std::string& name : entries(folder)) {
          EXPECT_FALSE(name.rfind(".qd", 0) == 0 || name.back() == '~') << "left in " << folder << ": " << name;
        }
  }

  fs::path app_dir;
  fs::path state_home;
  std::optional<std::string> state_home_was;
  std::map<std::string, std::string> new_bytes;
  std::map<std::string, int> left;
};

TEST_P(AWriter, LeavesEachFileOldOrNewWholeAndSaysWhichAtAFailureOfAnyCall) {
  if (QUANDOR_SANITIZED) GTEST_SKIP() << "failed at each call in the build without sanitizers";
  if (!tool_output({"strace", "-V"})) GTEST_FAIL() << "strace is needed";
  const auto started = std::chrono::steady_clock::now();
  set_up();
  const std::vector<Traced_Call> calls = calls_of_the_command();
  ASSERT_FALSE(calls.empty());
  int failures = 0;
  for (const Traced_Call& call : calls) {
    for (const char* error : {"EIO", "ENOSPC"}) {
      if (std::string(error) == "ENOSPC" && !writes(call.name)) continue;
      SCOPED_TRACE(std::string(error) + " at " + call.line);
      set_up();
      const Probe_Run failed = run({"-o", "/dev/null", "-e", "trace=" + call.name, "-e",
                              "inject=" + call.name + ":error=" + error + ":when=" + std::to_string(call.nth)});
      ++failures;
      check_what_the_failure_left(failed);
      if (HasFatalFailure()) return;
    }
  }
  const auto seconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count() / 1000.0;
  std::string summary = std::to_string(calls.size()) + " calls, " + std::to_string(failures) + " failures in " +
                        std::to_string(seconds) + " s; the files left";
  for (const auto& [how, times] : left) summary += " " + how + " " + std::to_string(times);
  std::cout << summary << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryCall, AWriter, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Writer_Case>& info) { return std::string(info.param.tag); });

// The data-files screen checks its folder once more after it opened the file
// to write: a folder that cannot be looked at then ends the save, which
// leaves the old bytes and says so.
using AFolderCheckAfterTheOpen = AWriter;

TEST_P(AFolderCheckAfterTheOpen, ThatFailsKeepsTheOldBytes) {
  if (QUANDOR_SANITIZED) GTEST_SKIP() << "failed at a call in the build without sanitizers";
  if (!tool_output({"strace", "-V"})) GTEST_FAIL() << "strace is needed";
  set_up();
  const std::vector<Traced_Call> calls = calls_of_the_command();
  const std::string target = fs::path(the_case().targets[0].path).filename().string();
  const auto opened = std::find_if(calls.begin(), calls.end(), [&](const Traced_Call& call) {
    return call.line.find(target + "\", O_RDWR") != std::string::npos;
  });
  ASSERT_NE(opened, calls.end()) << "the file is never opened to be written";
  const auto look = std::find_if(opened, calls.end(), [](const Traced_Call& call) {
    return (call.name == "newfstatat" || call.name == "statx") && call.line.find(", \"/\", ") != std::string::npos;
  });
  ASSERT_NE(look, calls.end()) << "no look at the drive after the open";
  set_up();
  const Probe_Run failed = run({"-o", "/dev/null", "-e", "trace=" + look->name, "-e",
                                "inject=" + look->name + ":error=EIO:when=" + std::to_string(look->nth)});
  ASSERT_TRUE(failed.ran);
  EXPECT_EQ(failed.messages,
            (std::vector<std::string>{"Existing file will be overwritten, continue ?", the_case().targets[0].not_saved}));
  EXPECT_EQ(bytes_of(path_of(the_case().targets[0])), old_bytes(the_case().targets[0]));
  check_what_the_failure_left(failed);
}

INSTANTIATE_TEST_SUITE_P(OfTheDataFilesScreen, AFolderCheckAfterTheOpen, testing::Values(kWriters[0], kWriters[4]),
                         [](const testing::TestParamInfo<Writer_Case>& info) { return std::string(info.param.tag); });

}  // namespace
