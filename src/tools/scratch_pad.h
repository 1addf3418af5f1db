#pragma once
#include <string>

namespace forms {
class Application;
}

namespace quandor {

/// Puts a block (ending with a LF) in front of the scratch pad: newest first.
void Copy_To_Scratch_Pad(forms::Application& app, const std::string& block);

}  // namespace quandor
