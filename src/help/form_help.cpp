/*
 * The help topic list window: it lays out one sorted list, fills it on load with every title in
 * the topic table, and opens the chosen title's viewer on a double-click.
 */
#include "help/form_help.h"

#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "core/help_topics.h"
#include "help/show_help_topic.h"

namespace quandor {

Form_Help::Form_Help(forms::Application& app) : forms::Form(app, "Form_Help"), List1(*this, "List1") {
  set_caption("Help Topics - Double Click a Topic to Display it.");
  min_button = false;
  max_button = false;
  movable = false;
  // The width and height given are the inside of the window; the frame's own width and height are
  // added on top of them.
  move(0, 0, 8520 + frame_width(), 5040 + frame_height());
  List1.move(120, 120, 8175, 4620);
  List1.set_sorted(true);
  List1.set_fore_color({0, 0, 128});
  List1.font_size = 9.75;
  List1.on_dbl_click = [this] { List1_DblClick(); };
}

void Form_Help::Form_Load() {
  Resize_Form(*this);
  Center_Form(*this);
  for (const core::Topic_Entry& topic : core::Topic_Table()) List1.add_item(std::string(topic.title));
  // Index 0 of the sorted list is the alphabetically first title, so a topic is already chosen
  // before any click.
  List1.set_list_index(0);
}

void Form_Help::Form_Resize() { Resize_Form(*this); }

void Form_Help::List1_DblClick() {
  // With no item chosen there is no title to look up, so nothing opens.
  if (List1.list_index() < 0) return;
  app().beep();
  // The list's text is the chosen title; the viewer finds the topic's text by that title.
  Show_Help_Topic(app(), List1.text());
}

void Show_Help_List(forms::Application& app) {
  Form_Help& list = app.load<Form_Help>();
  app.show_modal(list);
}

}  // namespace quandor
