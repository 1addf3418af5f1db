// Every writer of the program, run through its window, given one failure at
// each system call its save command makes: an EIO there, and ENOSPC at each
// call that writes. Whatever the failure, each file the command writes holds
// its old bytes or its new ones, whole; the writer's "could not be saved"
// comes only with the old bytes, and no word of failure, or the word that the
// file was saved on a disk that reported an error, only with the new. A
// summary table that a budget file stopped keeps the rows before it, put in
// place whole, and says so. So it is too where a folder's sync and the whole
// file system's sync that stands in for it fail together, as on a failing
// disk: a file whose new bytes have its name is said to be saved, and that
// the disk reported an error. A look that cannot tell whether the file is
// there never lets it be replaced unasked. The program run is writer_probe,
// under strace.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <set>

#include "probe_app.h"

namespace {

using namespace probe_app;

const Writer_Case kWriters[] = {
    {"BudgetSave", "budget", {kBudget}},
    {"BudgetSaveInPlace", "budget", {kBudget}, Road::InPlace},
    {"BudgetSaveAsNewFile", "budget", {kBudget}, Road::New},
    {"SaveActiveFile", "active", {kBudget}},
    {"SummaryTable", "summary", {kSummary}},
    {"SystemFile",
     "system",
     {{"QD3_System.txt", "Quandor System file: QD3_System.txt, could not be saved in Quandor application directory."}},
},
    {"OptionsFile",
     "options",
     {{"QD3_Options.txt",
       "Quandor Options file: QD3_Options.txt, could not be saved in Quandor application directory."}},
},
    {"DegreesFile", "deg", {{"data/t.deg", "Effective Degrees of Freedom File could not be saved: t.deg"}}},
    {"Worksheet", "worksheet", {{"data/t.wss", "WorkSheet File could not be saved: t.wss"}}},
    {"ReadingList", "readings", {{"data/t.txt", "Measurement Statistic File could not be saved: t.txt"}}},
    {"FilterFile", "filter", {{"data/t.flt", "Filter File could not be saved: t.flt"}}},
    {"TextReport", "report", {kReport}},
    {"SpreadsheetText",
     "spreadsheet",
     {kReport, {"QD.Txt", "Quandor Report file: QD.Txt, could not be saved in Quandor application directory."}}},
};

std::string tag_of(const testing::TestParamInfo<Writer_Case>& info) { return info.param.tag; }

bool writes(const std::string& call) {
  static const std::set<std::string> kWriting = {"write",  "pwrite64", "writev",          "pwritev", "pwritev2",
                                                 "fsync",  "fdatasync", "ftruncate",      "fallocate",
                                                 "copy_file_range", "linkat", "rename", "renameat2", "openat"};
  return kWriting.contains(call);
}
class AWriter : public ProbeApp, public testing::WithParamInterface<Writer_Case> {
 protected:
  AWriter() { case_ = GetParam(); }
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
  std::cout << calls.size() << " calls, " << failures << " failures in " << seconds << " s; the files left"
            << what_was_left() << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryCall, AWriter, testing::ValuesIn(kWriters), tag_of);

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
                         tag_of);

// Each sync of a folder the command makes fails, and with it every sync of
// the whole file system, which stands in for a folder's sync that fails. Once
// the new bytes have the file's name nothing can put the old ones back: the
// writer says the file was saved, and that the disk reported an error. In
// place, the old bytes go back and the file is said not to be saved.
using AFolderSyncAndTheFileSystemSync = AWriter;

TEST_P(AFolderSyncAndTheFileSystemSync, ThatFailTogetherAreToldAsWhatTheyAre) {
  if (QUANDOR_SANITIZED) GTEST_SKIP() << "failed at each call in the build without sanitizers";
  if (!tool_output({"strace", "-V"})) GTEST_FAIL() << "strace is needed";
  set_up();
  // With -y a trace names the file or folder of each descriptor.
  const std::vector<Traced_Call> calls = calls_of_the_command({"-y"});
  std::vector<Traced_Call> folder_syncs;
  for (const Traced_Call& call : calls)
    for (const fs::path& folder : {app_dir, data()})
      if (call.name == "fsync" && call.line.find("<" + folder.string() + ">)") != std::string::npos)
        folder_syncs.push_back(call);
  ASSERT_FALSE(folder_syncs.empty()) << "the command syncs no folder";
  const Target& first = the_case().targets[0];
  int told_saved = 0, told_not_saved = 0;
  for (const Traced_Call& sync : folder_syncs) {
    SCOPED_TRACE("EIO at " + sync.line + " and at every syncfs");
    set_up();
    const Probe_Run failed = run({"-o", "/dev/null", "-e", "trace=fsync,syncfs", "-e",
                                  "inject=fsync:error=EIO:when=" + std::to_string(sync.nth), "-e",
                                  "inject=syncfs:error=EIO"});
    ASSERT_TRUE(failed.ran);
    check_what_the_failure_left(failed);
    if (HasFatalFailure()) return;
    const auto said = [&failed](const std::string& message) {
      return std::find(failed.messages.begin(), failed.messages.end(), message) != failed.messages.end();
    };
    told_saved += said(saved_with_disk_error(first));
    told_not_saved += said(first.not_saved);
  }
  // Each road meets its sync: replacing and new, that of the new name; in
  // place, that of the written file's folder, and puts the old bytes back.
  if (the_case().road == Road::InPlace) {
    EXPECT_EQ(told_saved, 0);
    EXPECT_GT(told_not_saved, 0);
  } else {
    EXPECT_GT(told_saved, 0) << "no failing sync after the new name";
  }
  std::cout << folder_syncs.size() << " folder syncs failed with the file system's; the files left" << what_was_left()
            << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, AFolderSyncAndTheFileSystemSync, testing::ValuesIn(kWriters), tag_of);

// The look that tells whether the file is there (a stat of its name) fails:
// the file is not replaced unless the user was asked and said yes.
using ALookAtTheName = AWriter;

TEST_P(ALookAtTheName, ThatFailsNeverLetsTheFileBeReplacedUnasked) {
  if (QUANDOR_SANITIZED) GTEST_SKIP() << "failed at a call in the build without sanitizers";
  if (!tool_output({"strace", "-V"})) GTEST_FAIL() << "strace is needed";
  set_up();
  const Target& target = the_case().targets[0];
  const std::string name = "/" + fs::path(target.path).filename().string() + "\"";
  std::vector<Traced_Call> looks;
  for (const Traced_Call& call : calls_of_the_command())
    if ((call.name == "newfstatat" || call.name == "statx" || call.name == "stat") &&
        call.line.find(name) != std::string::npos)
      looks.push_back(call);
  ASSERT_FALSE(looks.empty()) << "the command never looks at the name";
  const std::string question = "Existing file will be overwritten, continue ?";
  int asked_after_a_failed_look = 0;
  for (const Traced_Call& look : looks) {
    SCOPED_TRACE("EIO at " + look.line);
    set_up();
    const Probe_Run failed = run({"-o", "/dev/null", "-e", "trace=" + look.name, "-e",
                                  "inject=" + look.name + ":error=EIO:when=" + std::to_string(look.nth)});
    ASSERT_TRUE(failed.ran);
    check_what_the_failure_left(failed);
    const bool asked = std::find(failed.messages.begin(), failed.messages.end(), question) != failed.messages.end();
    if (bytes_of(path_of(target)) != old_bytes(target)) {
      EXPECT_TRUE(asked) << "replaced unasked; said:\n" << testing::PrintToString(failed.messages);
    }
    asked_after_a_failed_look += asked;
  }
  EXPECT_GT(asked_after_a_failed_look, 0);
  std::cout << looks.size() << " looks at the name failed, " << asked_after_a_failed_look
            << " asked the question; the files left" << what_was_left() << "\n";
}

INSTANTIATE_TEST_SUITE_P(OfTheDataFilesScreen, ALookAtTheName,
                         testing::Values(kWriters[0], kWriters[1], kWriters[4]), tag_of);

}  // namespace
