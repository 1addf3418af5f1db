#pragma once
// Everything a window of the program needs from the forms runtime, and the
// file layer beneath it.
#include "disk/line_files.h"
#include "forms/application.h"
#include "forms/chart.h"
#include "forms/control.h"
#include "forms/desktop.h"
#include "forms/file_lists.h"
#include "forms/form.h"
#include "forms/grid.h"
#include "forms/list_controls.h"
#include "forms/menu.h"
#include "forms/rich_text_box.h"
#include "forms/simple_controls.h"
#include "forms/tab_strip.h"
#include "forms/text_box.h"
