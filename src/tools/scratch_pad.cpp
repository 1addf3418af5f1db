/*
 * Puts each copied block in front of the shared scratch pad text, so the newest block comes first.
 */
#include "tools/scratch_pad.h"

#include "forms/application.h"

namespace quandor {

void Copy_To_Scratch_Pad(forms::Application& app, const std::string& block) {
  app.state.Scratch_Pad_Text = block + app.state.Scratch_Pad_Text;
}

}  // namespace quandor
