// A save and nothing else, for a test to kill at each system call it makes:
//   save_probe UID GID FOLDER NAME WORD COUNT ROAD
// becomes the user UID of group GID (and of the shared group) unless UID is
// 0, saves COUNT lines of WORD as NAME in FOLDER through the line-file
// layer, and exits with the save's error value. ROAD is "unnamed" for the
// file system as it is, "named" as on one without unnamed files, "plain" as
// on one without unnamed files, rename flags or hard links. The save's own calls stand
// between two looks at names no file has, which a trace of it shows.
//   save_probe UID GID FOLDER NAME open
// opens NAME instead, as the program does before it reads a file, and
// writes the copy of an unfinished save it is told of, if any.
// With QUANDOR_PROBE_HOLD_SAVE in its environment (probe_hold.h) the save is
// held once every new byte is handed to the system, before anything is
// synced (in place: before the file is cut to their length), until the test
// lets it go.
#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../probe_hold.h"
#include "../save_lines.h"
#include "core/line_text.h"
#include "disk/line_files.h"
#include "disk/save_copy.h"

int main(int argc, char** argv) {
  if (argc != 8 && argc != 6) return 100;
  const uid_t uid = static_cast<uid_t>(std::atol(argv[1]));
  const gid_t gid = static_cast<gid_t>(std::atol(argv[2]));
  if (uid != 0) {
    const gid_t groups[] = {gid, save_test::kSharedGroup};
    if (::setgroups(2, groups) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) return 101;
  }
  if (argc == 6) {
    if (std::string(argv[5]) != "open") return 100;
    std::printf("%s", disk::unfinished_save_copy(core::join_path(argv[3], argv[4])).value_or("").c_str());
    return 0;
  }
  const std::string road = argv[7];
  disk::SaveSeams seams;
  seams.without_unnamed_files = road != "unnamed";
  seams.without_rename_flags = seams.without_hard_links = road == "plain";
  seams.at_step = [](disk::SaveStep step) {
    if (step == disk::SaveStep::NewBytesWritten) save_test::held_by_the_test();
  };
  disk::LineFiles files(argv[3]);
  files.set_save_seams(seams);
  const std::vector<std::string> lines = save_test::numbered_lines(argv[5], std::atoi(argv[6]));
  ::access(save_test::kSave_Starts, F_OK);
  const disk::OpenResult out = files.open(argv[4], disk::FileMode::Output);
  disk::FileError error = out.error;
  if (out.ok()) {
    for (const std::string& line : lines) files.write_line(out.file_number, line);
    error = files.finish_save(out.file_number);
  }
  ::access(save_test::kSave_Ends, F_OK);
  return static_cast<int>(error);
}
