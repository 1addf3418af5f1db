#pragma once
namespace forms {
class Application;
}

namespace quandor {

/// Starts the program: the start window loads and shows without modality.
void Start_Program(forms::Application& app);

}  // namespace quandor
