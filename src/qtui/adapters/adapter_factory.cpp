/*
 * Builds the Qt adapter that shows a control of the forms model, choosing the adapter class by the
 * control's kind. Each adapter is given the control, cast to its concrete class, and the window it
 * is shown in. The caller owns the adapter that comes back.
 */
#include "qtui/adapters/adapter_factory.h"

#include "qtui/adapters/chart_adapter.h"
#include "qtui/adapters/check_box_adapter.h"
#include "qtui/adapters/combo_box_adapter.h"
#include "qtui/adapters/command_button_adapter.h"
#include "qtui/adapters/file_list_adapters.h"
#include "qtui/adapters/frame_adapter.h"
#include "qtui/adapters/grid_adapter.h"
#include "qtui/adapters/label_adapter.h"
#include "qtui/adapters/list_box_adapter.h"
#include "qtui/adapters/menu_adapter.h"
#include "qtui/adapters/picture_adapter.h"
#include "qtui/adapters/rich_text_box_adapter.h"
#include "qtui/adapters/shape_adapter.h"
#include "qtui/adapters/tab_strip_adapter.h"
#include "qtui/adapters/text_box_adapter.h"

namespace qtui {

std::unique_ptr<ControlAdapter> make_adapter(forms::Control& c, FormWindow& w) {
  using K = forms::ControlKind;
  // Each static_cast holds only if kind() reports the control's real class; a control that reports
  // the wrong kind would be cast to a class it is not.
  switch (c.kind()) {
    case K::Label: return std::make_unique<LabelAdapter>(static_cast<forms::Label&>(c), w);
    case K::TextBox: return std::make_unique<TextBoxAdapter>(static_cast<forms::TextBox&>(c), w);
    case K::ComboBox: return std::make_unique<ComboBoxAdapter>(static_cast<forms::ComboBox&>(c), w);
    case K::CheckBox: return std::make_unique<CheckBoxAdapter>(static_cast<forms::CheckBox&>(c), w);
    case K::OptionButton: return std::make_unique<OptionButtonAdapter>(static_cast<forms::OptionButton&>(c), w);
    case K::CommandButton: return std::make_unique<CommandButtonAdapter>(static_cast<forms::CommandButton&>(c), w);
    case K::Frame: return std::make_unique<FrameAdapter>(static_cast<forms::Frame&>(c), w);
    // PictureBox and Image share one adapter, and both are cast to PictureBox, so an Image control
    // has to be a PictureBox for that cast to hold.
    case K::PictureBox:
    case K::Image: return std::make_unique<PictureAdapter>(static_cast<forms::PictureBox&>(c), w);
    case K::ListBox: return std::make_unique<ListBoxAdapter>(static_cast<forms::ListBox&>(c), w);
    case K::Grid: return std::make_unique<GridAdapter>(static_cast<forms::Grid&>(c), w);
    case K::TabStrip: return std::make_unique<TabStripAdapter>(static_cast<forms::TabStrip&>(c), w);
    case K::Menu: return std::make_unique<MenuAdapter>(static_cast<forms::Menu&>(c), w);
    // The drive, folder and file lists each get their own adapter.
    case K::DriveListBox: return std::make_unique<DriveListAdapter>(static_cast<forms::DriveListBox&>(c), w);
    case K::DirListBox: return std::make_unique<DirListAdapter>(static_cast<forms::DirListBox&>(c), w);
    case K::FileListBox: return std::make_unique<FileListAdapter>(static_cast<forms::FileListBox&>(c), w);
    case K::RichTextBox: return std::make_unique<RichTextBoxAdapter>(static_cast<forms::RichTextBox&>(c), w);
    case K::Chart: return std::make_unique<ChartAdapter>(static_cast<forms::Chart&>(c), w);
    case K::Shape: return std::make_unique<ShapeAdapter>(static_cast<forms::Shape&>(c), w);
  }
  // Every kind listed above returns from inside the switch. Only a kind value that has no case
  // reaches here, and the caller gets null back.
  return nullptr;
}

}  // namespace qtui
