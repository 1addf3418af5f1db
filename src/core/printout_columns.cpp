/*
 * Splits each line that holds a TAB into fields and gathers consecutive such lines into a block. A
 * line without a TAB first sets the pending block, then is copied as it is. Setting pads every
 * field but a line's last to its column's width plus the gap.
 */
#include "core/printout_columns.h"

#include <algorithm>
#include <cstddef>

namespace core {

namespace {

std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

// A block's lines set at the stops of its widest fields.
void set_block(std::vector<std::vector<std::string>>& block, std::vector<std::string>& out) {
  std::vector<std::size_t> widths;
  for (const auto& fields : block)
    for (std::size_t n = 0; n + 1 < fields.size(); ++n) {
      // Only fields followed by another count toward a width: "ab\tx" and "a\tlong\ty" give widths
      // 2 and 4, and "x" adds nothing, being last.
      if (widths.size() <= n) widths.resize(n + 1, 0);
      widths[n] = std::max(widths[n], fields[n].size());
    }
  for (const auto& fields : block) {
    std::string line;
    for (std::size_t n = 0; n < fields.size(); ++n) {
      line += fields[n];
      if (n + 1 < fields.size()) line.append(widths[n] + Printout_Column_Gap - fields[n].size(), ' ');
    }
    // Trailing blanks come from an empty last field; on an all-blank line npos + 1 wraps to 0 and
    // empties it.
    line.erase(line.find_last_not_of(' ') + 1);
    out.push_back(std::move(line));
  }
  block.clear();
}

}  // namespace

std::vector<std::string> Printout_Columns(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  std::vector<std::vector<std::string>> block;
  for (const std::string& line : lines) {
    if (line.find('\t') != std::string::npos) {
      block.push_back(fields_of(line));
      continue;
    }
    // Runs before each TAB-less line and once after the loop, so no block is left unset; an empty
    // block adds nothing.
    set_block(block, out);
    out.push_back(line);
  }
  set_block(block, out);
  return out;
}

}  // namespace core
