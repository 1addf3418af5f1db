/*
 * Drops the first character of a value whose first non-blank character is '*'; other values are
 * returned unchanged.
 */
#include "core/budget_line.h"

namespace core {

std::string_view Without_Direct_Mark(std::string_view uncert) {
  const std::size_t first = uncert.find_first_not_of(' ');
  const bool direct = first != std::string_view::npos && uncert[first] == '*';
  return direct ? uncert.substr(1) : uncert;
}

}  // namespace core
