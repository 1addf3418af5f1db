/*
 * Translates names between how the program shows them (code page text) and how the file system
 * holds them. DiskNames remembers shown paths with their disk paths. walk resolves a shown path by
 * taking the longest remembered prefix, then matching each later part in its folder with
 * find_typed, which counts the entries that show as that part. to_disk, ambiguous_part and
 * typed_in build on these, and a part that several entries match counts as ambiguous.
 */
#include "forms/disk_names.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/codepage.h"
#include "core/line_text.h"

namespace forms {

namespace {

// A name of plain ASCII without "?" shows as itself and as nothing else.
bool plain(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '?'; });
}

bool on_disk(const std::string& path) {
  // lstat does not follow links, so a link whose target is gone still counts as present.
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

std::string in_folder(const std::string& disk_folder, const std::string& name) {
  // An empty folder leaves the name relative; a folder already ending in '/' gets no second slash.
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

void DiskNames::remember(const std::string& shown, const std::string& disk_path) {
  // A name whose UTF-8 form equals its disk path needs no entry, and any older entry for it is
  // erased.
  if (core::cp1252_to_utf8(shown) == disk_path) {
    shown_to_disk_.erase(shown);
    return;
  }
  shown_to_disk_[shown] = disk_path;
}

DiskNames::Typed DiskNames::find_typed(const std::string& disk_folder, const std::string& part) {
  // A plain part is its own disk name; matches is 1 when it exists, else 0.
  if (plain(part)) return {part, on_disk(in_folder(disk_folder, part)) ? 1 : 0};
  const std::string utf8 = core::cp1252_to_utf8(part);
  Typed found{utf8, 0};
  auto take = [&](const std::string& name) {
    if (++found.matches == 1) found.disk_name = name;
  };
  if (part.find('?') == std::string::npos) {
    // Without "?" only two names show as the part: its UTF-8 form, and its
    // own bytes when they are no UTF-8 (such a name passes byte for byte).
    if (on_disk(in_folder(disk_folder, utf8))) take(utf8);
    if (!core::is_valid_utf8(part) && on_disk(in_folder(disk_folder, part))) take(part);
  } else {
    // A "?" stands for itself or for any character the code page lacks.
    std::error_code ec;
    std::filesystem::directory_iterator it(disk_folder.empty() ? "." : disk_folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // Every entry is converted the way disk names are shown and compared with the part, so
      // several entries can match one part.
      if (core::name_from_disk(name) == part) take(name);
    }
  }
  // With no match or with several, the UTF-8 form is returned, and matches lets the caller tell
  // these cases apart.
  if (found.matches != 1) found.disk_name = utf8;
  return found;
}

DiskNames::Walk DiskNames::walk(const std::string& path) const {
  if (plain(path)) return {path, std::nullopt};
  // The longest front part of the path that names a folder the program was given.
  std::size_t known = 0;
  Walk w;
  // The prefix shrinks at each slash from the end: "/a/b/c" tries "/a/b/c", then "/a/b", then
  // "/a". A slash at position 0 stops the search, so "/" alone is never looked up.
  for (std::size_t end = path.size(); end > 0 && !shown_to_disk_.empty();) {
    const auto it = shown_to_disk_.find(path.substr(0, end));
    if (it != shown_to_disk_.end()) {
      known = end;
      w.disk = it->second;
      break;
    }
    const std::size_t slash = path.rfind('/', end - 1);
    if (slash == std::string::npos || slash == 0) break;
    end = slash;
  }
  std::size_t start = known;
  while (start < path.size()) {
    // Slashes are copied one at a time, including the one after a remembered prefix, so doubled
    // slashes are kept.
    if (path[start] == '/') {
      w.disk += '/';
      ++start;
      continue;
    }
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    const Typed typed = find_typed(w.disk, part);
    // Only the first ambiguous part is recorded; later parts are still resolved.
    if (typed.matches > 1 && !w.ambiguous) w.ambiguous = part;
    w.disk += typed.disk_name;
    start = end;
  }
  return w;
}

std::string DiskNames::to_disk(const std::string& path) const { return walk(path).disk; }

std::optional<std::string> DiskNames::ambiguous_part(const std::string& path) const { return walk(path).ambiguous; }

std::optional<FilePath> DiskNames::typed_in(const FilePath& folder, const std::string& name) const {
  FilePath file;
  file.shown = core::join_path(folder.shown, name);
  // An absolute name ignores the folder, and any ambiguous part makes the result empty.
  if (!name.empty() && name.front() == '/') {
    const Walk w = walk(name);
    if (w.ambiguous) return std::nullopt;
    file.disk = w.disk;
    return file;
  }
  file.disk = folder.known() ? folder.disk : to_disk(folder.shown);
  std::size_t start = 0;
  while (start < name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    // Empty segments from doubled slashes are skipped.
    if (end > start) {
      const Typed typed = find_typed(file.disk, name.substr(start, end - start));
      if (typed.matches > 1) return std::nullopt;
      file.disk = in_folder(file.disk, typed.disk_name);
    }
    start = end + 1;
  }
  // An empty name or one ending in '/' names a folder, so the disk path gets a trailing slash
  // unless it already has one or is empty.
  if (name.empty() || name.back() == '/') file.disk = in_folder(file.disk, "");
  return file;
}

}  // namespace forms
