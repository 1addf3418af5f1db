#pragma once
namespace forms {
class Application;
}

namespace quandor {

/// Reads "QD3_System.txt" from the application directory into the system
/// settings at start-up; a missing file is reported and the defaults set.
void Read_System_File(forms::Application& app);

}  // namespace quandor
