// Starting outside programs for real: a program file that is there but will
// not run is told with the system's reason.
#include "forms/program_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ProgramStart : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quandor-start-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A program file holding `content`, runnable or not.
  std::string program(const std::string& name, const std::string& content, bool runnable) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    fs::permissions(path, runnable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    return path;
  }
  forms::LaunchResult start(const std::string& program_path) {
    return forms::start_program({program_path, {"QD.Txt"}, dir_});
  }

  std::string dir_;
};

TEST_F(ProgramStart, AProgramThatWillNotRunIsToldWithTheSystemsReason) {
  const struct {
    const char* what;
    const char* content;
    bool runnable;
    const char* reason;
  } rows[] = {
      {"a script without its run bit", "#!/bin/sh\nexit 0\n", false, "Permission denied"},
      {"a script whose interpreter is missing", "#!/no/such/interpreter -x\nexit 0\n", true,
       "bad interpreter /no/such/interpreter: No such file or directory"},
      {"a file that holds no program", "just text\n", true, "Exec format error"},
  };
  int n = 0;
  for (const auto& row : rows) {
    const forms::LaunchResult result = start(program("p" + std::to_string(++n), row.content, row.runnable));
    EXPECT_EQ(result.status, forms::LaunchStatus::Failed) << row.what;
    EXPECT_EQ(result.reason, row.reason) << row.what;
  }
}

TEST_F(ProgramStart, MissingFilesAreToldApartAndARunnableProgramStarts) {
  EXPECT_EQ(forms::start_program({"/bin/true", {}, dir_ + "/none"}).status, forms::LaunchStatus::FolderNotFound);
  EXPECT_EQ(start(dir_ + "/none").status, forms::LaunchStatus::ProgramNotFound);
  EXPECT_EQ(start(dir_).status, forms::LaunchStatus::ProgramNotFound);
  const forms::LaunchResult started = forms::start_program({"/bin/true", {"QD.Txt"}, dir_});
  EXPECT_EQ(started.status, forms::LaunchStatus::Started);
  EXPECT_EQ(started.reason, "");
}

}  // namespace
