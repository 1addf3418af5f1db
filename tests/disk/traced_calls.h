#pragma once
// The system calls a program made between the two looks that mark where its
// save begins and ends (save_lines.h), read from a trace that strace wrote:
// each call with the count strace gives it for a fault it injects.
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "save_lines.h"

namespace save_test {

struct Traced_Call {
  std::string name;
  // Which call of that name it is since the program started.
  int nth;
  std::string line;
};

// The calls between the marks of the trace `log`; `marked` tells whether
// the trace shows the first mark at all.
inline std::vector<Traced_Call> calls_between_marks(const std::string& log, bool& marked) {
  std::ifstream in(log);
  std::map<std::string, int> made;
  std::vector<Traced_Call> calls;
  marked = false;
  for (std::string line; std::getline(in, line);) {
    const std::size_t paren = line.find('(');
    if (paren == std::string::npos || line.rfind("---", 0) == 0 || line.rfind("+++", 0) == 0) continue;
    if (line.find(kSave_Ends) != std::string::npos) break;
    const std::string name = line.substr(0, paren);
    const int nth = ++made[name];
    if (marked) calls.push_back({name, nth, line});
    if (line.find(kSave_Starts) != std::string::npos) marked = true;
  }
  return calls;
}

// For a program about to be traced, in the child before it starts: the leak
// check of a sanitized build stops the program as a tracer would, which a
// traced program cannot be.
inline void without_leak_check() {
  const char* asan = std::getenv("ASAN_OPTIONS");
  ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
}

}  // namespace save_test
