#include "core/line_evaluation.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "core/format_mask.h"
#include "core/number_text.h"
#include "core/scaled_arithmetic.h"

namespace core {

namespace {

bool is_stddev(const std::string& units) {
  static const char kStdDev[] = "STDDEV";
  if (units.size() != sizeof(kStdDev) - 1) return false;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char c = units[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (c != kStdDev[i]) return false;
  }
  return true;
}

Line_Evaluation refused(Line_Check check, Line_Field field = Line_Field::Description) {
  Line_Evaluation e;
  e.check = check;
  e.field = field;
  return e;
}

}  // namespace

Line_Evaluation Evaluate_Line(const Line_Entries& line, bool stddev_multiplies, int resolution_index) {
  const std::pair<const std::string*, Line_Field> required[] = {
      {&line.description, Line_Field::Description}, {&line.uncert, Line_Field::Uncert},
      {&line.sens, Line_Field::Sens},                {&line.dist, Line_Field::Dist},
      {&line.deg, Line_Field::Deg},                  {&line.div, Line_Field::Div}};
  for (const auto& [text, field] : required)
    if (text->empty()) return refused(Line_Check::Required, field);

  // A typed number no double holds would read as infinity or 0 and give the
  // line a standard uncertainty of 0 or nothing: it is refused as it stands.
  const auto beyond = [](std::string_view text, Line_Field field) -> std::optional<Line_Evaluation> {
    if (!Leading_Number_Beyond_Range(text)) return std::nullopt;
    return refused(Line_Check::Entry_Out_Of_Range, field);
  };
  const bool direct = line.uncert[0] == '*';
  const std::string_view value = direct ? std::string_view(line.uncert).substr(1) : std::string_view(line.uncert);
  if (direct && line.uncert.size() < 2) return refused(Line_Check::Star_Alone);
  if (auto r = beyond(value, Line_Field::Uncert)) return *r;
  if (direct && Leading_Number(value) == 0) return refused(Line_Check::Direct_Zero);
  if (auto r = beyond(line.sens, Line_Field::Sens)) return *r;
  if (Leading_Number(line.sens) == 0) return refused(Line_Check::Sens_Zero);
  if (auto r = beyond(line.div, Line_Field::Div)) return *r;
  if (Leading_Number(line.div) == 0) return refused(Line_Check::Div_Zero);
  if (auto r = beyond(line.deg, Line_Field::Deg)) return *r;
  if (Leading_Number(line.deg) == 0 && line.deg[0] != '>') return refused(Line_Check::Deg_Zero);

  Line_Evaluation e;
  if (direct) {
    // A direct value is already a standard uncertainty: it is never rounded.
    const double s = Leading_Number(value);
    const double variance = s * s;
    if (Computed_Beyond_Range(variance, true)) return refused(Line_Check::Out_Of_Range);
    e.std_uncert = Number_Text(s);
    e.variance = Format_Resolution(variance, resolution_index);
    return e;
  }
  const double u = Leading_Number(line.uncert);
  const double c = Leading_Number(line.sens);
  const double d = Leading_Number(line.div);
  // (u x c) x d, or (u x c) x (1 / d), no step leaving the range that the
  // whole stays in. The sensitivity and the divisor are not 0 here, so only
  // a value of 0 gives a standard uncertainty of 0: any other is a number too
  // small to hold, never a 0 to show.
  Scaled_Number scaled(u);
  scaled *= c;
  scaled *= stddev_multiplies && is_stddev(line.units) ? Scaled_Number(d) : Scaled_Number::Reciprocal(d);
  const double s = scaled.value();
  if (Computed_Beyond_Range(s, u != 0)) return refused(Line_Check::Out_Of_Range);
  e.std_uncert = Format_Resolution(s, resolution_index);
  // The variance is the square of the value as shown, so later sums see what
  // the user sees. A shown value without digits (a lone point) cannot be
  // squared, and the variance then shows the same text.
  const auto shown = Whole_Number(e.std_uncert);
  if (!shown) {
    e.variance = e.std_uncert;
    return e;
  }
  const double variance = *shown * *shown;
  if (Computed_Beyond_Range(variance, *shown != 0)) return refused(Line_Check::Out_Of_Range);
  e.variance = Format_Resolution(variance, resolution_index);
  return e;
}

double Uncert_Value_From_Std(double s, double c, double divisor, bool divisor_multiplies) {
  Scaled_Number value(s);
  value /= c;
  value *= divisor_multiplies ? Scaled_Number::Reciprocal(divisor) : Scaled_Number(divisor);
  return value.value();
}

int Top_Row_For_Active_Line(int line_number) { return line_number <= 8 ? 1 : line_number - 1; }

}  // namespace core
