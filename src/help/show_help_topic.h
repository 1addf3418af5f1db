#pragma once
#include <string>

namespace forms {
class Application;
}

namespace quandor {

/// Stores the title in Help_Topic and shows the topic viewer modally.
void Show_Help_Topic(forms::Application& app, const std::string& title);

}  // namespace quandor
