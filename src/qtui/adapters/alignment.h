#pragma once
#include <Qt>

#include "forms/control.h"

namespace qtui {

/// The horizontal alignment Qt uses for the model's alignment.
Qt::Alignment qt_alignment(forms::Alignment a);

}  // namespace qtui
