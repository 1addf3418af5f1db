#include "core/uncert_file.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/field_buffer.h"
#include "core/line_text.h"
#include "core/question_marks.h"

namespace core {

namespace {

// One remark line appended as the readers restore it: followed by an LF unless
// the line already ends with one.
void Append_Remark_Line(std::string& remarks, std::string_view line) {
  remarks += line;
  if (line.empty() || line.back() != '\n') remarks += '\n';
}

std::size_t Remark_Line_Length(std::string_view line) {
  return line.size() + (line.empty() || line.back() != '\n' ? 1 : 0);
}

bool Remarks_Take_More(const std::string& remarks) { return remarks.size() < Uncert_File_Remarks_Bound; }

// Lines 176 to 178 of the older layout are remark lines inside its budget.
bool Is_Remark_Line(bool tagged, std::size_t number) {
  if (tagged) return number > static_cast<std::size_t>(Uncert_File_Budget_Lines);
  return (number >= 176 && number <= 178) || number > static_cast<std::size_t>(Old_Uncert_File_Line_Count);
}

void Write_Remark_Lines(std::string_view remarks, std::vector<std::string>& out) {
  // The remarks cut at every LF; the piece after the last LF (perhaps empty)
  // ends them, as if the remarks were closed by one more LF. Only a copy is
  // cut: the budget must come out of a save as it went in.
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = remarks.find('\n', start);
    pieces.push_back(remarks.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // Lines past the 40th are written as well, for the readers take every line
  // to the end of the file: the empty end after a closing LF is no line there,
  // so remarks read back from such a file are written as the same lines.
  if (pieces.size() > static_cast<std::size_t>(Uncert_File_Remark_Lines) && pieces.back().empty()) pieces.pop_back();
  for (const std::string_view piece : pieces) out.push_back(Single_Line_Text(piece));
  for (std::size_t written = pieces.size(); written < static_cast<std::size_t>(Uncert_File_Remark_Lines); ++written)
    out.emplace_back(" ");
}

// Walks a tagged file from line 2 and records where it stops.
class Tagged_Reader {
 public:
  Tagged_Reader(const std::vector<std::string>& lines, Tagged_Read_Result& result)
      : lines_(lines), result_(result) {}

  std::optional<std::string_view> Next_Line() {
    if (At_End()) {
      Stop(Tagged_Read_Status::Ended_Early, next_ + 1);
      return std::nullopt;
    }
    return std::string_view(lines_[next_++]);
  }

  std::optional<Field_Buffer> Next_Record() {
    const auto line = Next_Line();
    if (!line) return std::nullopt;
    auto fields = Split_Fields(*line);
    if (!fields) Stop(Tagged_Read_Status::Too_Many_Fields, next_);
    return fields;
  }

  bool At_End() const { return next_ >= lines_.size(); }

 private:
  void Stop(Tagged_Read_Status status, std::size_t line_number) {
    result_.status = status;
    result_.stopped_at_line = static_cast<int>(line_number);
  }

  const std::vector<std::string>& lines_;
  Tagged_Read_Result& result_;
  std::size_t next_ = 1;  // index of line 2
};

bool Read_Budget_Lines(Tagged_Reader& reader, Budget_Lines& grid) {
  for (auto& row : grid) {
    auto fields = reader.Next_Record();
    if (!fields) return false;
    row = std::move(*fields);
  }
  return true;
}

// Lines 2 to 46; false where the file stopped the read.
bool Read_Tagged_Budget(Tagged_Reader& reader, Budget_Data& budget) {
  Budget_Header& h = budget.header;
  auto header = reader.Next_Record();
  if (!header) return false;
  h.Header_Name = std::move((*header)[0]);
  h.Header_Parameter = std::move((*header)[1]);
  h.Header_Nominal = std::move((*header)[2]);
  h.Header_Primary_Equip = std::move((*header)[3]);
  h.Header_Personnel = std::move((*header)[4]);
  h.Header_Date = std::move((*header)[5]);
  h.Header_Units = std::move((*header)[6]);

  auto ancillary = reader.Next_Record();
  if (!ancillary) return false;
  for (std::size_t i = 0; i < h.Header_Ancillary.size(); ++i) {
    h.Header_Ancillary[i] = std::move((*ancillary)[i]);
  }

  const auto equation = reader.Next_Line();
  if (!equation) return false;
  budget.equation = std::string(*equation);

  if (!Read_Budget_Lines(reader, budget.type_a)) return false;
  if (!Read_Budget_Lines(reader, budget.type_b)) return false;

  auto sums = reader.Next_Record();
  if (!sums) return false;
  for (std::size_t slot = 0; slot < 9; ++slot) {
    budget.results[slot % 3][slot / 3] = std::move((*sums)[slot]);
  }

  auto expanded = reader.Next_Record();
  if (!expanded) return false;
  for (std::size_t slot = 0; slot < 4; ++slot) {
    budget.results[0][3 + slot] = std::move((*expanded)[slot]);
  }
  return true;
}

// Lines of the older layout by their 1-based number; a line past the end of
// the file reads as an empty text.
class Old_Lines {
 public:
  explicit Old_Lines(const std::vector<std::string>& lines) : lines_(lines) {}

  std::string_view operator()(std::size_t number) const {
    return number <= lines_.size() ? std::string_view(lines_[number - 1]) : std::string_view();
  }

 private:
  const std::vector<std::string>& lines_;
};

// The eight-line block of one budget line, starting at line `first`.
void Read_Old_Budget_Line(const Old_Lines& line, std::size_t first,
                          std::array<std::string, Budget_Column_Count>& row) {
  const std::string_view uncert = line(first + 1);
  row[0] = line(first);
  row[1] = uncert;
  row[2] = "";
  row[3] = uncert.empty() ? "" : "N/A";
  for (std::size_t k = 0; k < 5; ++k) row[4 + k] = line(first + 2 + k);  // SENS .. STD UNCERT
  if (trim_blanks(uncert) == "*") row[1] = "*" + row[8];
  row[9] = line(first + 7);
}

}  // namespace

bool Is_Tagged(std::string_view first_line) { return first_line == Uncert_File_Tag; }

std::vector<std::string> Uncert_File_Lines(const Budget_Data& budget) {
  std::vector<std::string> out;
  out.reserve(Uncert_File_Line_Count);
  out.emplace_back(Uncert_File_Tag);

  const Budget_Header& h = budget.header;
  const std::array<std::string, 7> header{h.Header_Name,          h.Header_Parameter, h.Header_Nominal,
                                          h.Header_Primary_Equip, h.Header_Personnel, h.Header_Date,
                                          h.Header_Units};
  out.push_back(Join_Fields(header));
  out.push_back(Join_Fields(h.Header_Ancillary));
  out.push_back(Single_Line_Text(budget.equation));

  for (const auto& row : budget.type_a) out.push_back(Join_Fields(row));
  for (const auto& row : budget.type_b) out.push_back(Join_Fields(row));

  // Line 45 runs down the Type A, Type B and Combined columns in turn.
  std::array<std::string, 9> sums;
  for (std::size_t slot = 0; slot < sums.size(); ++slot) sums[slot] = budget.results[slot % 3][slot / 3];
  out.push_back(Join_Fields(sums));
  out.push_back(Join_Fields(std::span(budget.results[0]).subspan(3, 4)));

  Write_Remark_Lines(budget.remarks, out);
  return out;
}

bool Uncert_File_Extent::Take(std::string_view line) {
  if (++lines_ == 1) tagged_ = Is_Tagged(line);
  if (Is_Remark_Line(tagged_, lines_)) remarks_ += Remark_Line_Length(line);
  const std::size_t layout = static_cast<std::size_t>(tagged_ ? Uncert_File_Budget_Lines : Old_Uncert_File_Line_Count);
  return lines_ < layout || remarks_ < Uncert_File_Remarks_Bound;
}

Tagged_Read_Result Read_Tagged_Uncert_File(const std::vector<std::string>& lines) {
  Tagged_Read_Result result;
  Tagged_Reader reader(lines, result);
  if (!Read_Tagged_Budget(reader, result.data)) return result;
  while (!reader.At_End() && Remarks_Take_More(result.data.remarks))
    Append_Remark_Line(result.data.remarks, *reader.Next_Line());
  return result;
}

Budget_Data Read_Old_Uncert_File(const std::vector<std::string>& lines) {
  const Old_Lines line(lines);
  Budget_Data budget;
  Budget_Header& h = budget.header;
  h.Header_Name = line(1);
  h.Header_Parameter = line(2);
  h.Header_Nominal = line(3);
  h.Header_Primary_Equip = line(4);
  h.Header_Personnel = line(5);
  h.Header_Date = line(6);
  // Lines 7 to 9 hold nothing the program uses.
  for (std::size_t i = 0; i < h.Header_Ancillary.size(); ++i) h.Header_Ancillary[i] = line(10 + i);

  // Only lines 1 to 10 of each type exist in this layout.
  for (std::size_t n = 0; n < 10; ++n) {
    Read_Old_Budget_Line(line, 16 + 8 * n, budget.type_a[n]);
    Read_Old_Budget_Line(line, 96 + 8 * n, budget.type_b[n]);
  }

  for (std::size_t number = 176; number <= 178; ++number) Append_Remark_Line(budget.remarks, line(number));

  for (std::size_t k = 0; k < 9; ++k) budget.results[k % 3][k / 3] = line(179 + k);
  budget.results[0][3] = line(188);  // k
  budget.results[0][5] = line(189);  // expanded uncertainty comes before ...
  budget.results[0][4] = line(190);  // ... the effective degrees of freedom

  for (std::size_t number = Old_Uncert_File_Line_Count + 1; number <= lines.size() && Remarks_Take_More(budget.remarks);
       ++number) {
    Append_Remark_Line(budget.remarks, line(number));
  }
  return budget;
}

Budget_Data Read_Uncert_File_Lines(const std::vector<std::string>& lines) {
  if (!lines.empty() && Is_Tagged(lines.front())) return Read_Tagged_Uncert_File(lines).data;
  return Read_Old_Uncert_File(lines);
}

bool Question_Mark_Reaches_Budget(const std::vector<std::string>& lines, const std::vector<int>& line_numbers) {
  // The budget read is what a save writes, every text of it.
  const Lines_Reading budget = [](const std::vector<std::string>& read) {
    return Uncert_File_Lines(Read_Uncert_File_Lines(read));
  };
  return Question_Marks_Reach(lines, line_numbers, budget, budget) == Question_Mark_Reach::Saved_Back;
}

}  // namespace core
