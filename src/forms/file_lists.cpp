#include "forms/file_lists.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/codepage.h"
#include "core/line_text.h"
#include "core/list_sort.h"
#include "forms/application.h"

namespace fs = std::filesystem;

namespace forms {

namespace {

// A full path without "." and ".." parts and without a trailing "/"; empty
// for a relative path, which names no folder here.
std::string normal_path(const std::string& path) {
  if (path.empty() || path.front() != '/') return {};
  std::string out = fs::path(path).lexically_normal().string();
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

const disk::DiskNames& names_of(const Control& list) { return list.form().app().files.names; }

// A folder given by its full path, with its name on disk: normalised, and
// looked up as typed when the program has no name on disk for it; empty
// (no folder) for a relative path.
disk::FilePath normal_folder(const disk::DiskNames& names, const disk::FilePath& folder) {
  disk::FilePath out;
  out.shown = normal_path(folder.shown);
  if (out.shown.empty()) return out;
  out.disk = folder.known() ? normal_path(folder.disk) : names.to_disk(out.shown);
  return out;
}

bool is_folder(const disk::FilePath& folder) {
  std::error_code ec;
  return folder.known() && fs::is_directory(folder.disk, ec);
}

bool hidden(const std::string& name) { return !name.empty() && name.front() == '.'; }

// A backup copy, which the desktop's file lists leave out as they leave out
// hidden files: the copy of a file kept during a save is one.
bool backup(const std::string& name) { return !name.empty() && name.back() == '~'; }

// An entry of a folder: its name as the list shows it and as the disk holds it.
struct Entry {
  std::string shown, disk;
};

// The entries of a folder that pass the test, sorted by their shown names;
// an unreadable folder lists nothing.
template <class Keep>
std::vector<Entry> entry_names(const disk::FilePath& folder, Keep keep) {
  std::vector<Entry> entries;
  std::error_code ec;
  fs::directory_iterator it(folder.disk, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kind_ec;
    if (!hidden(name) && keep(*it, core::name_from_disk(name), kind_ec))
      entries.push_back({core::name_from_disk(name), name});
  }
  // Names shown alike keep one order, that of their names on disk.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (core::sorted_list_less(a.shown, b.shown)) return true;
    if (core::sorted_list_less(b.shown, a.shown)) return false;
    return a.disk < b.disk;
  });
  return entries;
}

disk::FilePath in_folder(const disk::FilePath& folder, const std::string& shown, const std::string& disk) {
  disk::FilePath f;
  f.shown = core::join_path(folder.shown, shown);
  f.disk = core::join_path(folder.disk, disk);
  return f;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "*" any run of characters, "?" any one; iterative, so no name can make it slow.
bool glob_match(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool file_pattern_match(const std::string& pattern, const std::string& name) {
  std::size_t start = 0;
  while (start <= pattern.size()) {
    std::size_t end = pattern.find(';', start);
    if (end == std::string::npos) end = pattern.size();
    std::string_view one(pattern.data() + start, end - start);
    while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
    while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
    if (one == "*.*" || (!one.empty() && glob_match(one, name))) return true;
    start = end + 1;
  }
  return false;
}

// ---- FileSystemList ----

std::string FileSystemList::list(int index) const {
  return index >= 0 && index < list_count() ? items_[static_cast<std::size_t>(index)] : std::string();
}

int FileSystemList::find(const std::string& text) const {
  auto it = std::find(items_.begin(), items_.end(), text);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void FileSystemList::set_list_index(int index) {
  if (index < -1 || index >= list_count()) return;
  list_index_ = index;
  notify(Change::ListIndex);
  raise_click();
}

void FileSystemList::set_items(std::vector<std::string> items, int list_index) {
  items_ = std::move(items);
  list_index_ = list_index >= -1 && list_index < list_count() ? list_index : -1;
  notify(Change::Items);
}

// ---- DriveListBox ----

DriveListBox::DriveListBox(Form& form, std::string name, int index) : FileSystemList(form, std::move(name), index) {
  set_items({drive_}, 0);
}

disk::FileError DriveListBox::set_drive(const disk::FilePath& drive) {
  if (!is_folder(normal_folder(names_of(*this), drive))) return disk::FileError::PathNotFound;
  // Every folder lies on the one drive, so the drive shown stays what it was.
  return disk::FileError::None;
}

void DriveListBox::set_list_index(int index) {
  if (index < 0 || index >= list_count()) return;
  set_drive(list(index));
  FileSystemList::set_list_index(index);
}

// ---- DirListBox ----

DirListBox::DirListBox(Form& form, std::string name, int index) : FileSystemList(form, std::move(name), index) {}

disk::FileError DirListBox::set_path(const disk::FilePath& path) {
  const disk::FilePath folder = normal_folder(names_of(*this), path);
  if (!is_folder(folder)) return disk::FileError::PathNotFound;
  const bool changed = folder.disk != path_.disk;
  path_ = folder;
  read_entries(-1);
  notify(Change::Text);
  if (changed && on_change) on_change();
  return disk::FileError::None;
}

disk::FileError DirListBox::open_selected() {
  if (list_index() < 0) return disk::FileError::None;
  return set_path(entry(list_index()));
}

void DirListBox::refresh() {
  if (!path_.empty()) read_entries(list_index());
}

void DirListBox::read_entries(int list_index) {
  // The parents pair off part by part: a shown path has the parts of its path on disk.
  parents_.clear();
  fs::path shown = path_.shown, disk = path_.disk;
  for (;; shown = shown.parent_path(), disk = disk.parent_path()) {
    disk::FilePath parent;
    parent.shown = shown.string();
    parent.disk = disk.string();
    parents_.push_back(parent);
    if (shown == shown.parent_path() || disk == disk.parent_path()) break;
  }
  std::reverse(parents_.begin(), parents_.end());
  subfolders_.clear();
  std::vector<std::string> items;
  for (const disk::FilePath& parent : parents_) {
    const std::string name = parent.shown_name();
    items.push_back(name.empty() ? parent.shown : name);
  }
  for (const Entry& entry : entry_names(path_, [](const fs::directory_entry& e, const std::string&,
                                                  std::error_code& ec) { return e.is_directory(ec); })) {
    subfolders_.push_back(in_folder(path_, entry.shown, entry.disk));
    items.push_back(entry.shown);
  }
  const int count = static_cast<int>(items.size());
  set_items(std::move(items), list_index >= 0 && list_index < count ? list_index : path_index());
}

disk::FilePath DirListBox::entry(int index) const {
  if (index < 0) return {};
  const auto i = static_cast<std::size_t>(index);
  if (i < parents_.size()) return parents_[i];
  return i - parents_.size() < subfolders_.size() ? subfolders_[i - parents_.size()] : disk::FilePath();
}

int DirListBox::entry_depth(int index) const {
  if (index < 0 || index >= list_count()) return 0;
  return std::min(index, path_index() + 1);
}

bool DirListBox::entry_is_open(int index) const { return index >= 0 && index <= path_index(); }

// ---- FileListBox ----

FileListBox::FileListBox(Form& form, std::string name, int index) : FileSystemList(form, std::move(name), index) {}

disk::FileError FileListBox::set_path(const disk::FilePath& path) {
  const disk::FilePath folder = normal_folder(names_of(*this), path);
  if (!is_folder(folder)) return disk::FileError::PathNotFound;
  path_ = folder;
  set_items({}, -1);
  disk_names_.clear();
  refresh();
  notify(Change::Text);
  return disk::FileError::None;
}

void FileListBox::set_pattern(std::string pattern) {
  pattern_ = std::move(pattern);
  refresh();
  notify(Change::Text);
}

void FileListBox::refresh() {
  if (path_.empty()) return;
  // The chosen file is found again by its name on disk: another file shown
  // alike is another file.
  const std::string chosen = list_index() >= 0 ? disk_names_[static_cast<std::size_t>(list_index())] : std::string();
  const std::vector<Entry> entries =
      entry_names(path_, [this](const fs::directory_entry& e, const std::string& shown, std::error_code& ec) {
        return e.is_regular_file(ec) && !backup(shown) && file_pattern_match(pattern_, shown);
      });
  std::vector<std::string> names;
  disk_names_.clear();
  int index = -1;
  for (const Entry& entry : entries) {
    if (!chosen.empty() && entry.disk == chosen) index = static_cast<int>(names.size());
    names.push_back(entry.shown);
    disk_names_.push_back(entry.disk);
  }
  set_items(std::move(names), index);
}

disk::FilePath FileListBox::file(int index) const {
  if (index < 0 || index >= static_cast<int>(disk_names_.size())) return {};
  return in_folder(path_, list(index), disk_names_[static_cast<std::size_t>(index)]);
}

}  // namespace forms
