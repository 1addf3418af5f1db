#include "forms/file_attributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

namespace forms {

namespace {

// A list or value read into a buffer sized by a first call; grown again
// when it grew between the two calls.
template <class Read>
std::optional<std::string> read_sized(Read read) {
  for (;;) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const ssize_t got = read(bytes.data(), bytes.size());
    if (got >= 0) {
      bytes.resize(static_cast<std::size_t>(got));
      return bytes;
    }
    if (errno != ERANGE) return std::nullopt;
  }
}

}  // namespace

std::optional<std::map<std::string, std::string>> extended_attributes(int fd) {
  std::map<std::string, std::string> attributes;
  const auto names = read_sized([&](char* to, std::size_t size) { return ::flistxattr(fd, to, size); });
  if (!names) {
    if (errno == ENOTSUP) return attributes;
    return std::nullopt;
  }
  for (std::size_t at = 0; at < names->size();) {
    const std::string name = names->c_str() + at;
    at += name.size() + 1;
    const auto value =
        read_sized([&](char* to, std::size_t size) { return ::fgetxattr(fd, name.c_str(), to, size); });
    if (!value) return std::nullopt;
    attributes.emplace(name, *value);
  }
  return attributes;
}

bool give_what_it_is(int from, int to) {
  struct stat was;
  if (::fstat(from, &was) != 0) return false;
  // The owner first: giving a file away may clear its set-id bits.
  if (::fchown(to, was.st_uid, was.st_gid) != 0) return false;
  const auto wanted = extended_attributes(from);
  const auto had = extended_attributes(to);
  if (!wanted || !had) return false;
  // A new file may have come with an access-control list of its folder's.
  for (const auto& [name, value] : *had)
    if (!wanted->contains(name) && ::fremovexattr(to, name.c_str()) != 0) return false;
  for (const auto& [name, value] : *wanted)
    if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  // The mode last: with an access-control list its group bits are the
  // list's mask, which setting the list has just set.
  if (::fchmod(to, was.st_mode & 07777) != 0) return false;
  struct stat is;
  return ::fstat(to, &is) == 0 && is.st_uid == was.st_uid && is.st_gid == was.st_gid &&
         (is.st_mode & 07777) == (was.st_mode & 07777) && extended_attributes(to) == wanted;
}

}  // namespace forms
