#include "forms/disk_names.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/codepage.h"

namespace forms {

namespace {

bool ascii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool on_disk(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Whether a name on disk, as the program shows it, is the name given with
// "?" for each character the code page lacks; a name that is not UTF-8 is
// matched too, one "?" for each of its bytes that is no ASCII (as a file
// dialog shows such a name).
bool shows_alike(const std::string& shown, const std::string& candidate) {
  if (shown.size() != candidate.size()) return false;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const bool wild = shown[i] == '?' && static_cast<unsigned char>(candidate[i]) >= 0x80;
    if (shown[i] != candidate[i] && !wild) return false;
  }
  return true;
}

// The entry of a folder that shows as the name does, one of the same shown
// name first: a name with "?" in it, as a file dialog hands it over, still
// finds its file.
std::optional<std::string> shown_alike(const std::string& disk_folder, const std::string& shown) {
  if (shown.find('?') == std::string::npos) return std::nullopt;
  std::optional<std::string> found;
  std::error_code ec;
  std::filesystem::directory_iterator it(disk_folder.empty() ? "." : disk_folder, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string as_shown = core::name_from_disk(name);
    if (as_shown == shown) return name;
    if (!found && shows_alike(shown, as_shown)) found = name;
  }
  return found;
}

}  // namespace

std::string DiskNames::from_disk(const std::string& disk_path) { return core::name_from_disk(disk_path); }

void DiskNames::remember(const std::string& shown, const std::string& disk_path) {
  if (core::cp1252_to_utf8(shown) == disk_path) {
    shown_to_disk_.erase(shown);
    return;
  }
  shown_to_disk_[shown] = disk_path;
}

std::string DiskNames::to_disk(const std::string& path) const {
  if (ascii(path) && path.find('?') == std::string::npos && shown_to_disk_.empty()) return path;
  // The longest front part of the path that a list showed, then the rest
  // part by part.
  std::size_t known = 0;
  std::string disk;
  for (std::size_t end = path.size(); end > 0 && !shown_to_disk_.empty();) {
    const auto it = shown_to_disk_.find(path.substr(0, end));
    if (it != shown_to_disk_.end()) {
      known = end;
      disk = it->second;
      break;
    }
    const std::size_t slash = path.rfind('/', end - 1);
    if (slash == std::string::npos || slash == 0) break;
    end = slash;
  }
  std::size_t start = known;
  while (start < path.size()) {
    if (path[start] == '/') {
      disk += '/';
      ++start;
      continue;
    }
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    const std::string utf8 = core::cp1252_to_utf8(part);
    if (on_disk(disk + utf8) || (ascii(part) && part.find('?') == std::string::npos)) {
      disk += utf8;
    } else if (on_disk(disk + part)) {
      disk += part;
    } else {
      disk += shown_alike(disk, part).value_or(utf8);
    }
    start = end;
  }
  return disk;
}

}  // namespace forms
