#include "disk/disk_names.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/codepage.h"
#include "core/line_text.h"

namespace disk {

namespace {

// A name of plain ASCII without "?" shows as itself and as nothing else.
bool plain(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '?'; });
}

bool on_disk(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

std::string joined(const std::string& disk_folder, const std::string& name) {
  if (disk_folder.empty()) return name;
  return disk_folder.back() == '/' ? disk_folder + name : disk_folder + "/" + name;
}

}  // namespace

FilePath FilePath::on_disk(std::string disk_path) {
  FilePath f;
  f.shown = core::name_from_disk(disk_path);
  f.disk = std::move(disk_path);
  return f;
}

std::string FilePath::shown_name() const { return core::file_name_of(shown); }
std::string FilePath::disk_name() const { return core::file_name_of(disk); }

std::string DiskNames::from_disk(const std::string& disk_path) { return core::name_from_disk(disk_path); }

FilePath kept_unless_edited(const FilePath& kept, const std::string& text) {
  return kept.shown == text ? kept : FilePath(text);
}

DiskNames::Typed DiskNames::find_typed(const std::string& disk_folder, const std::string& part) {
  if (plain(part)) return {part, on_disk(joined(disk_folder, part)) ? 1 : 0};
  const std::string utf8 = core::cp1252_to_utf8(part);
  Typed found{utf8, 0};
  auto take = [&](const std::string& name) {
    if (++found.matches == 1) found.disk_name = name;
  };
  if (part.find('?') == std::string::npos) {
    // Without "?" only two names show as the part: its UTF-8 form, and its
    // own bytes when they are no UTF-8 (such a name passes byte for byte).
    if (on_disk(joined(disk_folder, utf8))) take(utf8);
    if (!core::is_valid_utf8(part) && on_disk(joined(disk_folder, part))) take(part);
  } else {
    // A "?" stands for itself or for any character the code page lacks.
    std::error_code ec;
    std::filesystem::directory_iterator it(disk_folder.empty() ? "." : disk_folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (core::name_from_disk(name) == part) take(name);
    }
  }
  if (found.matches != 1) found.disk_name = utf8;
  return found;
}

// Every slash of the name is kept; a full path starts from the root, any
// other name from the folder.
DiskNames::Walk DiskNames::walk(const std::string& disk_folder, const std::string& name) {
  const bool full = !name.empty() && name.front() == '/';
  Walk w{full ? std::string() : disk_folder, std::nullopt};
  bool slash_needed = !w.disk.empty() && w.disk.back() != '/';
  std::size_t start = 0;
  while (start < name.size()) {
    if (name[start] == '/') {
      w.disk += '/';
      slash_needed = false;
      ++start;
      continue;
    }
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (slash_needed) w.disk += '/';
    const Typed typed = plain(part) ? Typed{part, 1} : find_typed(w.disk, part);
    if (typed.matches > 1 && !w.ambiguous) w.ambiguous = part;
    w.disk += typed.disk_name;
    slash_needed = true;
    start = end;
  }
  return w;
}

std::string DiskNames::to_disk(const std::string& path) const { return walk("", path).disk; }

std::optional<std::string> DiskNames::ambiguous_part(const std::string& path) const { return walk("", path).ambiguous; }

std::string DiskNames::in_folder(const std::string& disk_folder, const std::string& name) const {
  return walk(disk_folder, name).disk;
}

std::optional<FilePath> DiskNames::typed_in(const FilePath& folder, const std::string& name) const {
  const Walk w = walk(folder.known() ? folder.disk : to_disk(folder.shown), name);
  if (w.ambiguous) return std::nullopt;
  FilePath file;
  file.shown = core::join_path(folder.shown, name);
  file.disk = name.empty() ? joined(w.disk, "") : w.disk;
  return file;
}

}  // namespace disk
