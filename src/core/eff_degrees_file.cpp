#include "core/eff_degrees_file.h"

#include <algorithm>

namespace core {

namespace {
// Both directions walk the same order, so the layout is written down once.
template <class Data, class Visit>
void walk(Data& d, Visit visit) {
  visit(d.path);
  visit(d.choice_code);
  visit(d.format_code);
  visit(d.rel_option_code);
  visit(d.percent);
  visit(d.computed);
  for (auto& row : d.rel)
    for (auto& cell : row) visit(cell);
  for (auto& row : d.type_a)
    for (auto& cell : row) visit(cell);
  for (auto& row : d.type_b)
    for (auto& cell : row) visit(cell);
  visit(d.combined);
}

const char* const kFirst_Line = "Welch-Satterthwaite Method";

// The code the screen takes, or none when it knows no such code.
template <std::size_t N>
std::string Taken_Code(const std::string& code, const std::array<std::string_view, N>& known) {
  return std::ranges::find(known, code) != known.end() ? code : "";
}

// What the screen takes of a file's lines, as the lines a save would then
// write; with `path`, the stored path too, which only the box shows.
std::vector<std::string> Taken_Lines(const std::vector<std::string>& lines, bool path) {
  std::optional<Eff_Degrees_Data> data = Read_Eff_Degrees_Lines(lines);
  if (!data) return {};
  if (!path) data->path.clear();
  data->choice_code = Taken_Code(data->choice_code, Eff_Degrees_Choice_Codes);
  data->format_code = Taken_Code(data->format_code, Eff_Degrees_Format_Codes);
  data->rel_option_code = Taken_Code(data->rel_option_code, Eff_Degrees_Rel_Codes);
  return Eff_Degrees_Lines(*data);
}
}  // namespace

std::vector<std::string> Eff_Degrees_Lines(const Eff_Degrees_Data& data) {
  std::vector<std::string> lines{kFirst_Line};
  lines.reserve(kEff_Degrees_Lines);
  walk(data, [&](const std::string& value) { lines.push_back(value); });
  return lines;
}

std::optional<Eff_Degrees_Data> Read_Eff_Degrees_Lines(const std::vector<std::string>& lines) {
  if (lines.size() < static_cast<std::size_t>(kEff_Degrees_Lines)) return std::nullopt;
  Eff_Degrees_Data data;
  std::size_t next = 1;  // the first line is a title and is not looked at
  walk(data, [&](std::string& value) { value = lines[next++]; });
  return data;
}

Question_Mark_Reach Eff_Degrees_Question_Marks(const std::vector<std::string>& lines, const std::vector<int>& marked) {
  return Question_Marks_Reach(
      lines, marked, [](const std::vector<std::string>& read) { return Taken_Lines(read, true); },
      [](const std::vector<std::string>& read) { return Taken_Lines(read, false); });
}

}  // namespace core
