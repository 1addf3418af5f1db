#pragma once
// What the save tests and the program they kill share: the lines saved, the
// shared group, and the names that mark where a save begins and ends in a
// trace of its system calls.
#include <sys/types.h>

#include <string>
#include <vector>

namespace save_test {

// The group the ordinary user shares with others.
constexpr gid_t kSharedGroup = 3001;

inline constexpr const char* kSave_Starts = "/.quandor-save-starts";
inline constexpr const char* kSave_Ends = "/.quandor-save-ends";

// Lines of a budget, numbered, so that a file mixed of two saves shows it.
inline std::vector<std::string> numbered_lines(const std::string& word, int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(word + " line " + std::to_string(i) + std::string(40, '.'));
  return lines;
}

// The bytes the line-file layer writes for the lines.
inline std::string joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace save_test
