#pragma once

#include "definition.h"

namespace ui {

class Window;

// The one place where definitions become widgets: the window's own settings, then each
// control in creation order, then the tab order. No handler of the program runs.
void build(Window& target, const WindowDef& definition);

// Once per process, before the first window: the widget style and font substitutes that the
// fixed layouts were drawn for.
void initialise();

} // namespace ui
