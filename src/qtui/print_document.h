#pragma once
// Listings go to the system's default printer as one document of fixed-width lines.
#include <string>
#include <vector>

namespace qtui {

bool default_printer_exists();
/// Prints the lines on the default printer, a new page when one is full;
/// false when the printer could not be opened.
bool print_on_default_printer(const std::vector<std::string>& lines);

}  // namespace qtui
