#include "disk/save_copy_places.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "core/line_text.h"
#include "core/save_copy_mark.h"
#include "disk/plain_file.h"
#include "disk/save_copy.h"

namespace disk {

namespace {

// The longest part of a file's name kept in a copy's name in the state
// folder: with "~", the sum and a number it stays within the 255 bytes a
// name may have.
constexpr std::size_t kName_Kept = 200;
constexpr int kMost_State_Names = 1000;
constexpr std::string_view kState_Folder_Name = "quandor";

bool absolute(const char* path) { return path && path[0] == '/'; }

// The folder that holds the program's state, as the desktop's conventions
// place it; nullopt without a home folder.
std::optional<std::string> state_home() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); absolute(state)) return std::string(state);
  const char* home = std::getenv("HOME");
  if (!absolute(home)) {
    const passwd* user = ::getpwuid(::geteuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (!absolute(home)) return std::nullopt;
  return core::join_path(home, ".local/state");
}

// The name a copy of the file takes in the state folder, before any number.
std::string state_name(const std::string& real_path) {
  std::string name = core::file_name_of(real_path);
  if (name.size() > kName_Kept) {
    name.resize(kName_Kept);
    // Cut between characters, so that the name shows as the file's does.
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) name.pop_back();
    if (!name.empty() && static_cast<unsigned char>(name.back()) >= 0xC0) name.pop_back();
  }
  return name + "~" + core::Sum_Text(core::Byte_Sum().add(real_path).value());
}

// The number a copy's name in the state folder ends with after its sum: 1
// for none, 0 for anything that is not "-" and a number from 2 on.
int number_of(std::string_view rest) {
  if (rest.empty()) return 1;
  if (rest.size() < 2 || rest.size() > 5 || rest[0] != '-' || rest[1] == '0' ||
      rest.find_first_not_of("0123456789", 1) != std::string_view::npos)
    return 0;
  const int n = std::atoi(std::string(rest.substr(1)).c_str());
  return n >= 2 && n <= kMost_State_Names ? n : 0;
}

// Whether `name` is a copy's name in a state folder, of whatever file: a
// name, "~", sixteen hexadecimal digits and any number.
bool is_state_copy_name(std::string_view name) {
  constexpr std::size_t kSum = 16;
  if (const std::size_t dash = name.rfind('-'); dash != std::string_view::npos && number_of(name.substr(dash)) > 1)
    name = name.substr(0, dash);
  return name.size() > kSum + 1 && name[name.size() - kSum - 1] == '~' &&
         name.substr(name.size() - kSum).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> Save_Copy_Folder() {
  const std::optional<std::string> home = state_home();
  if (!home) return std::nullopt;
  return core::join_path(*home, kState_Folder_Name);
}

std::string beside_copy_path(const std::string& real_path) { return real_path + "~"; }

std::string state_copy_name(const std::string& real_path, int n) {
  return n == 1 ? state_name(real_path) : state_name(real_path) + "-" + std::to_string(n);
}

bool is_state_copy_name_of(const std::string& name, const std::string& real_path) {
  const std::string first = state_name(real_path);
  return name.compare(0, first.size(), first) == 0 && number_of(std::string_view(name).substr(first.size())) > 0;
}

bool is_copy_place(const std::string& path, const struct stat& file) {
  if (!absolute(path.c_str())) return false;
  const std::string name = core::file_name_of(path);
  if (name.size() > 1 && name.back() == '~') {
    struct stat named {};
    if (::lstat(path.substr(0, path.size() - 1).c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
        same_file(named, file))
      return true;
  }
  return core::file_name_of(core::folder_of(path)) == kState_Folder_Name && is_state_copy_name(name);
}

CopyAtPlace::CopyAtPlace(const std::string& path) : name_(core::file_name_of(path)) {
  // Only a name missing from its folder shows that the copy is not there: a
  // folder missing on the way may be on a disk not mounted now.
  const auto reach_of = [](int err, bool in_its_folder) {
    switch (err) {
      case ENOENT: return in_its_folder ? Reach::Gone : Reach::Out_Of_Reach;
      case ELOOP:
      case ENOTDIR:
      case EINVAL:
      case ENAMETOOLONG: return Reach::Not_A_Copy;
      default: return Reach::Out_Of_Reach;
    }
  };
  folder_ = open_folder_without_links(core::folder_of(path));
  if (folder_ < 0) {
    reach_ = reach_of(errno, false);
    return;
  }
  if (::fstatat(folder_, name_.c_str(), &status_, AT_SYMLINK_NOFOLLOW) != 0) {
    reach_ = reach_of(errno, true);
    return;
  }
  // Only a plain file is opened: opening a device may act on it.
  if (!S_ISREG(status_.st_mode)) return;
  fd_ = ::openat(folder_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) {
    reach_ = reach_of(errno, true);
    return;
  }
  struct stat opened {};
  if (::fstat(fd_, &opened) != 0)
    reach_ = Reach::Out_Of_Reach;
  else if (same_file(opened, status_))
    reach_ = Reach::Open;
}

CopyAtPlace::~CopyAtPlace() {
  if (fd_ >= 0) ::close(fd_);
  if (folder_ >= 0) ::close(folder_);
}

bool CopyAtPlace::remove() {
  struct stat named {};
  // In a folder others may write, the copy may have been moved away and its
  // name given to another file.
  if (reach_ != Reach::Open || ::fstatat(folder_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
      !same_file(named, status_) || ::unlinkat(folder_, name_.c_str(), 0) != 0)
    return false;
  // A crash of the system must not bring the copy back.
  sync_open_folder(folder_, fd_);
  return true;
}

bool CopyAtPlace::unmark() {
  if (reach_ != Reach::Open) return false;
  if (::fremovexattr(fd_, Unfinished_Save_Mark) != 0 && errno != ENODATA) return false;
  return ::fsync(fd_) == 0;
}

}  // namespace disk
