/*
 * The title has to be stored in the shared Help_Topic before the viewer loads, because the
 * viewer's load reads it to pick its text.
 */
#include "help/show_help_topic.h"

#include "forms/application.h"
#include "help/form_info.h"

namespace quandor {

void Show_Help_Topic(forms::Application& app, const std::string& title) {
  app.state.Help_Topic = title;
  Form_Info& viewer = app.load<Form_Info>();
  app.show_modal(viewer);
}

}  // namespace quandor
