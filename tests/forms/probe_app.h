#pragma once
// The program's windows run headless by writer_probe in an application
// directory of a test's own: the files a command writes or reads, made anew
// for each run, the probe run (under strace or not), and what it printed.
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/uncert_file.h"
#include "../disk/save_test_support.h"
#include "../disk/traced_calls.h"

namespace probe_app {

using namespace save_test;

// A file the command writes, and the message that says it was not saved.
struct Target {
  const char* path;  // in the application directory
  const char* not_saved;
};

enum class Road { Replacing, InPlace, New };

struct Writer_Case {
  const char* tag = "";
  const char* writer = "";  // as writer_probe names it
  std::vector<Target> targets;
  Road road = Road::Replacing;  // of the first target
};

inline void PrintTo(const Writer_Case& c, std::ostream* os) { *os << c.tag; }

inline const char* const kIncomplete = "Summary File is incomplete, Data File could not be read: ";

inline const Target kBudget{"data/t.unc", "Data File could not be saved: t.unc"};
inline const Target kSummary{"data/table.sum", "Summary File could not be saved: table.sum"};
inline const Target kReport{"UNCERT.TXT", "Quandor Report file: UNCERT.TXT, could not be saved in Quandor application directory."};

// What a writer says of a file it saved on a disk that failed the sync of
// the file's new name.
inline std::string saved_with_disk_error(const Target& t) {
  return std::filesystem::path(t.path).filename().string() +
         " was saved, but the disk reported an error: Device I/O error.";
}

// A budget file of the program with a parameter and results of its own.
inline std::string budget_bytes(const std::string& parameter, const std::string& expanded) {
  core::Budget_Data budget;
  budget.header.Header_Parameter = parameter;
  budget.header.Header_Nominal = "25 mm";
  budget.results[0] = {"0.1", "0.2", "0.3", "2.00", "50", expanded, "um"};
  return joined(core::Uncert_File_Lines(budget));
}

inline std::string with_lf(std::string bytes) {
  std::string out;
  for (const char c : bytes)
    if (c != '\r') out += c;
  return out;
}

// The outcome of one run of the probe: whether the command ran to its end,
// and the lines it printed: the messages it showed, and after a reader what
// the windows showed.
struct Probe_Run {
  bool ran = false;
  std::vector<std::string> messages;
};

// What a reader showed: its messages, its windows before and after the
// command, and the budget it holds (as a save would write it).
struct Shown {
  std::vector<std::string> said, before, after;
  std::string budget;
};

inline Shown shown_in(const Probe_Run& run) {
  Shown shown;
  std::vector<std::string>* part = &shown.said;
  std::vector<std::string> budget;
  for (const std::string& line : run.messages) {
    if (line == "--- before") {
      part = &shown.before;
    } else if (line == "--- after") {
      part = &shown.after;
    } else if (line == "--- budget") {
      part = &budget;
    } else {
      part->push_back(line);
    }
  }
  shown.budget = joined(budget);
  return shown;
}

// An application directory of the test's own, and the probe run in it.
class ProbeApp : public SaveFolder {
 protected:
  // The program's state folder (where copies of saves in place may go) is
  // the test's own (SaveFolder's, of root), for the probe and for the opens
  // of the test alike.
  ProbeApp() : app_dir(base / "app") {}
  const Writer_Case& the_case() const { return case_; }
  fs::path data() const { return app_dir / "data"; }
  fs::path path_of(const Target& t) const { return app_dir / t.path; }

  // The old bytes of each file the command writes: in the layout the program
  // writes, with other line ends, where the program reads it as it starts.
  std::string old_bytes(const Target& t) const {
    const std::string path = t.path;
    if (path == "QD3_System.txt") return with_lf(system_file());
    if (path == "QD3_Options.txt") return with_lf(options_file());
    if (path == kBudget.path) return old_budget;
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
    put(app_dir / "QD3_System.txt", system_file());
    put(app_dir / "QD3_Options.txt", options_file());
    // The budget files a summary table sums up.
    put(data() / "a.unc", budget_bytes("Length", "0.35"));
    put(data() / "b.unc", budget_bytes("Mass", "0.5"));
    for (std::size_t i = 0; i < the_case().targets.size(); ++i) {
      const Target& t = the_case().targets[i];
      if (i == 0 && the_case().road == Road::New) continue;
      put(path_of(t), old_bytes(t));
    }
    if (the_case().road == Road::InPlace) fs::create_hard_link(path_of(the_case().targets[0]), data() / "other-name");
  }

  // Runs the probe as `writer` (that of the case when none is given), under
  // strace with `trace` (without strace when it is empty).
  Probe_Run run(const std::vector<std::string>& trace, const std::string& writer = "") const {
    std::vector<std::string> args = probe_command(trace, writer);
    const std::optional<std::string> text = output_of([&](int out) {
      ::dup2(out, STDOUT_FILENO);
      ::close(out);
      exec(args);
    });
    return printed(text);
  }
  // What the probe printed, when it ran to its end.
  static Probe_Run printed(const std::optional<std::string>& text) {
    Probe_Run result;
    result.ran = text.has_value();
    for (std::size_t at = 0; text && at < text->size();) {
      const std::size_t end = text->find('\n', at);
      result.messages.push_back(text->substr(at, end - at));
      at = end == std::string::npos ? text->size() : end + 1;
    }
    return result;
  }

  // Starts the probe as run does, its output into the file `output`; its
  // process.
  pid_t start(const std::vector<std::string>& trace, const std::string& writer = "",
              const fs::path& output = "/dev/null") const {
    std::vector<std::string> args = probe_command(trace, writer);
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(out, STDOUT_FILENO);
      exec(args);
      _exit(127);
    }
    return pid;
  }
  std::vector<std::string> probe_command(const std::vector<std::string>& trace, const std::string& writer) const {
    std::vector<std::string> args;
    if (!trace.empty()) args = {"strace", "-qq"};
    args.insert(args.end(), trace.begin(), trace.end());
    for (const std::string& arg :
         {std::string(QUANDOR_WRITER_PROBE), app_dir.string(), writer.empty() ? std::string(the_case().writer) : writer,
          (app_dir / the_case().targets[0].path).string()})
      args.push_back(arg);
    return args;
  }
  static void exec(std::vector<std::string>& args) {
    without_leak_check();
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
  }

  // The calls of the command, traced once without a fault (with strace's
  // `flags` besides); the command shows no word of failure, and writes new
  // bytes into every file.
  std::vector<Traced_Call> calls_of_the_command(const std::vector<std::string>& flags = {}) {
    const fs::path log = app_dir.string() + ".trace";
    std::vector<std::string> trace = {"-o", log.string()};
    trace.insert(trace.end(), flags.begin(), flags.end());
    const Probe_Run clean = run(trace);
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
      const auto said = [&run](const std::string& message) {
        return std::find(run.messages.begin(), run.messages.end(), message) != run.messages.end();
      };
      const bool said_not_saved = said(t.not_saved);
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
        EXPECT_FALSE(said(saved_with_disk_error(t))) << "said saved and not saved";
        ++left["not saved, old"];
      } else if (incomplete) {
        // The rows before the budget file that stopped the table, whole.
        const std::size_t row = fresh.find("\t" + *incomplete + "\r\n");
        ASSERT_NE(row, std::string::npos) << "the table names no " << *incomplete;
        EXPECT_EQ(now, fresh.substr(0, fresh.rfind("\r\n", row) + 2)) << "said incomplete";
        ++left["incomplete, rows before " + *incomplete];
      } else if (said(saved_with_disk_error(t))) {
        EXPECT_EQ(now, fresh) << "said saved, the disk reporting an error";
        ++left["saved on a disk that reported an error, new"];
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
      EXPECT_EQ(disk::unfinished_save_copy(path_of(t).string()), std::nullopt) << t.path;
    }
    for (const fs::path& folder : {app_dir, data(), state_folder(Saver::Root)})
      if (fs::exists(folder))
        for (const std::string& name : entries(folder)) {
          EXPECT_FALSE(name.rfind(".qd", 0) == 0 || name.back() == '~') << "left in " << folder << ": " << name;
        }
  }

  // How often each outcome was left, for a test's summary.
  std::string what_was_left() const {
    std::string said;
    for (const auto& [how, times] : left) said += " " + how + " " + std::to_string(times);
    return said;
  }

  Writer_Case case_;
  std::string old_budget = budget_bytes("Old length", "0.7");
  fs::path app_dir;
  std::map<std::string, std::string> new_bytes;
  std::map<std::string, int> left;
};

}  // namespace probe_app
