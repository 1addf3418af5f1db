/*
 * Splits an outside program's command line at blanks into argument words, and joins the first word
 * to the program folder to form the program path.
 */
#include "core/command_line.h"

#include "core/line_text.h"

namespace core {

Command_Parts Split_Command_Line(std::string_view program_folder, std::string_view command) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos < command.size()) {
    // Only the space character separates words; tabs stay inside them.
    const std::size_t start = command.find_first_not_of(' ', pos);
    if (start == std::string_view::npos) break;
    const std::size_t end = command.find(' ', start);
    const std::size_t stop = end == std::string_view::npos ? command.size() : end;
    words.emplace_back(command.substr(start, stop - start));
    pos = stop;
  }
  Command_Parts parts;
  if (words.empty()) return parts;
  parts.program = program_folder.empty() ? words.front() : join_path(program_folder, words.front());
  parts.args.assign(words.begin() + 1, words.end());
  return parts;
}

}  // namespace core
