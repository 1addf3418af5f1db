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

DiskNames& names_of(const Control& list) { return list.form().app().files.names; }

// Whether a folder named by the program is there.
bool is_folder(const DiskNames& names, const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(names.to_disk(path), ec);
}

bool hidden(const std::string& name) { return !name.empty() && name.front() == '.'; }

// An entry of a folder: its name as the list shows it and as the disk holds it.
struct Entry {
  std::string shown, disk;
};

// The entries of a folder (named by the program) that pass the test, sorted
// by their shown names; an unreadable folder lists nothing. Each shown name
// is remembered as meaning its entry, so that it opens what the list shows.
template <class Keep>
std::vector<Entry> entry_names(DiskNames& names, const std::string& folder, Keep keep) {
  std::vector<Entry> entries;
  const std::string disk_folder = names.to_disk(folder);
  std::error_code ec;
  fs::directory_iterator it(disk_folder, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kind_ec;
    if (!hidden(name) && keep(*it, core::name_from_disk(name), kind_ec))
      entries.push_back({core::name_from_disk(name), name});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return core::sorted_list_less(a.shown, b.shown); });
  // In reverse, so that of two names shown alike the first listed is meant.
  for (auto e = entries.rbegin(); e != entries.rend(); ++e)
    names.remember(core::join_path(folder, e->shown), core::join_path(disk_folder, e->disk));
  return entries;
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

FileError DriveListBox::set_drive(const std::string& drive) {
  if (!is_folder(names_of(*this), normal_path(drive))) return FileError::PathNotFound;
  // Every folder lies on the one drive, so the drive shown stays what it was.
  return FileError::None;
}

void DriveListBox::set_list_index(int index) {
  if (index < 0 || index >= list_count()) return;
  set_drive(list(index));
  FileSystemList::set_list_index(index);
}

// ---- DirListBox ----

DirListBox::DirListBox(Form& form, std::string name, int index) : FileSystemList(form, std::move(name), index) {}

FileError DirListBox::set_path(const std::string& path) {
  const std::string folder = normal_path(path);
  if (!is_folder(names_of(*this), folder)) return FileError::PathNotFound;
  const bool changed = folder != path_;
  path_ = folder;
  read_entries(-1);
  notify(Change::Text);
  if (changed && on_change) on_change();
  return FileError::None;
}

FileError DirListBox::open_selected() {
  if (list_index() < 0) return FileError::None;
  return set_path(entry_path(list_index()));
}

void DirListBox::refresh() {
  if (!path_.empty()) read_entries(list_index());
}

void DirListBox::read_entries(int list_index) {
  parents_.clear();
  for (fs::path p = path_;; p = p.parent_path()) {
    parents_.push_back(p.string());
    if (p == p.parent_path()) break;
  }
  std::reverse(parents_.begin(), parents_.end());
  subfolders_.clear();
  std::vector<std::string> shown;
  for (const std::string& parent : parents_) {
    const std::string name = fs::path(parent).filename().string();
    shown.push_back(name.empty() ? parent : name);
  }
  for (const Entry& entry : entry_names(names_of(*this), path_,
                                        [](const fs::directory_entry& e, const std::string&, std::error_code& ec) {
                                          return e.is_directory(ec);
                                        })) {
    subfolders_.push_back(core::join_path(path_, entry.shown));
    shown.push_back(entry.shown);
  }
  const int count = static_cast<int>(shown.size());
  set_items(std::move(shown), list_index >= 0 && list_index < count ? list_index : path_index());
}

std::string DirListBox::entry_path(int index) const {
  if (index < 0) return {};
  const auto i = static_cast<std::size_t>(index);
  if (i < parents_.size()) return parents_[i];
  return i - parents_.size() < subfolders_.size() ? subfolders_[i - parents_.size()] : std::string();
}

int DirListBox::entry_depth(int index) const {
  if (index < 0 || index >= list_count()) return 0;
  return std::min(index, path_index() + 1);
}

bool DirListBox::entry_is_open(int index) const { return index >= 0 && index <= path_index(); }

// ---- FileListBox ----

FileListBox::FileListBox(Form& form, std::string name, int index) : FileSystemList(form, std::move(name), index) {}

FileError FileListBox::set_path(const std::string& path) {
  const std::string folder = normal_path(path);
  if (!is_folder(names_of(*this), folder)) return FileError::PathNotFound;
  path_ = folder;
  set_items({}, -1);
  refresh();
  notify(Change::Text);
  return FileError::None;
}

void FileListBox::set_pattern(std::string pattern) {
  pattern_ = std::move(pattern);
  refresh();
  notify(Change::Text);
}

void FileListBox::refresh() {
  if (path_.empty()) return;
  const std::string chosen = file_name();
  const std::vector<Entry> entries = entry_names(
      names_of(*this), path_, [this](const fs::directory_entry& e, const std::string& shown, std::error_code& ec) {
        return e.is_regular_file(ec) && file_pattern_match(pattern_, shown);
      });
  std::vector<std::string> names;
  disk_names_.clear();
  for (const Entry& entry : entries) {
    names.push_back(entry.shown);
    disk_names_.push_back(entry.disk);
  }
  const auto at = chosen.empty() ? names.end() : std::find(names.begin(), names.end(), chosen);
  const int index = at == names.end() ? -1 : static_cast<int>(at - names.begin());
  set_items(std::move(names), index);
}

void FileListBox::set_list_index(int index) {
  // The chosen item is the file meant by its shown name from now on, also
  // when another file of the folder is shown alike.
  if (index >= 0 && index < static_cast<int>(disk_names_.size()))
    names_of(*this).remember(core::join_path(path_, list(index)),
                             core::join_path(names_of(*this).to_disk(path_), disk_names_[static_cast<std::size_t>(index)]));
  FileSystemList::set_list_index(index);
}

}  // namespace forms
