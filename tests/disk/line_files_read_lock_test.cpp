// A file is read only while no save writes it: an open for reading takes
// the lock that a save's lock waits for before it reads a byte, and holds it
// until the file is closed. A save that holds the file is waited for, as a
// save waits, and then the reader is told the file is being saved; a save
// that replaced the file meanwhile leaves its new file to be read. The
// program's own save of a file does not keep it from being read. The other
// side of each wait acts once the waiting thread is seen asleep in its wait,
// never after a time.
#include <fcntl.h>
#include <unistd.h>

#include <thread>

#include "disk/plain_file.h"
#include "save_test_support.h"

namespace {

using namespace save_test;

class AReadDuringASave : public SaveFolder {
 protected:
  AReadDuringASave() { put(file(), "old\r\nbytes\r\n"); }
  fs::path file() const { return root / "sheet.unc"; }
  // The file opened and locked as another program's save holds it.
  int held_as_by_a_save() const {
    const int fd = ::open(file().c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(disk::lock_for_save(fd), disk::FileError::None);
    return fd;
  }
  // The lines of the file as the layer reads them.
  static std::vector<std::string> lines_read(disk::LineFiles& files, disk::FileError* error = nullptr) {
    return files.read_lines("sheet.unc", 0, 100, error).value_or(std::vector<std::string>{"<not read>"});
  }
  // Waits until the thread `tid` of this process waits asleep for a lock.
  static void until_asleep(pid_t tid) {
    EXPECT_TRUE(comes_to_pass([tid] { return asleep("self/task/" + std::to_string(tid)); })) << "it never waited";
  }
};

TEST_F(AReadDuringASave, WaitsForTheSaveAndReadsWhatItWrote) {
  const int save = held_as_by_a_save();
  const pid_t reader = ::gettid();
  std::thread saving([&] {
    until_asleep(reader);
    // In place: the new bytes written, the file cut, the lock let go.
    const std::string bytes = "new\r\n";
    EXPECT_TRUE(disk::write_at(save, bytes, 0));
    EXPECT_EQ(::ftruncate(save, static_cast<off_t>(bytes.size())), 0);
    ::close(save);
  });
  disk::LineFiles files(root.string());
  EXPECT_EQ(lines_read(files), std::vector<std::string>{"new"});
  saving.join();
}

TEST_F(AReadDuringASave, ThatReplacesTheFileLeavesTheNewFileToBeRead) {
  const int save = held_as_by_a_save();
  const pid_t reader = ::gettid();
  std::thread saving([&] {
    until_asleep(reader);
    put(root / "new.tmp", "replaced\r\n");
    EXPECT_EQ(::rename((root / "new.tmp").c_str(), file().c_str()), 0);
    ::close(save);
  });
  disk::LineFiles files(root.string());
  EXPECT_EQ(lines_read(files), std::vector<std::string>{"replaced"});
  saving.join();
}

TEST_F(AReadDuringASave, ThatHoldsTheFileLongerThanAReaderWaitsIsSaidToBeSaving) {
  const int save = held_as_by_a_save();
  disk::LineFiles files(root.string());
  disk::FileError error = disk::FileError::None;
  EXPECT_EQ(files.read_lines("sheet.unc", 0, 100, &error), std::nullopt);
  EXPECT_EQ(error, disk::FileError::BeingSaved);
  EXPECT_EQ(files.open_count(), 0);
  ::close(save);
  EXPECT_EQ(lines_read(files), (std::vector<std::string>{"old", "bytes"}));
}

// A save of another program waits for a reader to close the file, and then
// finishes.
TEST_F(AReadDuringASave, ThatBeginsWhileTheFileIsReadWaitsForTheRead) {
  disk::LineFiles reader(root.string());
  const disk::OpenResult in = reader.open("sheet.unc", disk::FileMode::Input);
  ASSERT_TRUE(in.ok());
  const pid_t saving = ::gettid();
  std::thread reading([&] {
    until_asleep(saving);
    EXPECT_EQ(reader.read_line(in.file_number).line, "old");
    EXPECT_EQ(reader.read_line(in.file_number).line, "bytes");
    reader.close(in.file_number);
  });
  disk::LineFiles saver(root.string());
  EXPECT_EQ(save(saver, "sheet.unc", {"new"}), disk::FileError::None);
  reading.join();
  EXPECT_EQ(bytes_of(file()), "new\r\n");
}

// The program's own save holds the file's lock until it finishes, and has
// written nothing of it before: the file is read at once, as it is.
TEST_F(AReadDuringASave, OfTheProgramItselfLeavesTheOldBytesToBeRead) {
  for (const bool in_place : {false, true}) {
    SCOPED_TRACE(in_place ? "in place" : "replacing");
    put(file(), "old\r\nbytes\r\n");
    if (in_place) fs::create_hard_link(file(), root / "other.unc");
    disk::LineFiles files(root.string());
    const disk::OpenResult out = files.open("sheet.unc", disk::FileMode::Output);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(files.write_line(out.file_number, "new"), disk::FileError::None);
    EXPECT_EQ(lines_read(files), (std::vector<std::string>{"old", "bytes"}));
    EXPECT_EQ(files.finish_save(out.file_number), disk::FileError::None);
    EXPECT_EQ(bytes_of(file()), "new\r\n");
    fs::remove(root / "other.unc");
  }
}

}  // namespace
