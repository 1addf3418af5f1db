/*
 * Loads the start window and shows it without modality to begin the program.
 */
#include "app/program.h"

#include "app/form_open.h"
#include "forms/application.h"

namespace quandor {

void Start_Program(forms::Application& app) {
  Form_Open& start = app.load<Form_Open>();
  app.show(start);
}

}  // namespace quandor
