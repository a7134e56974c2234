#pragma once

#include "definition.h"

namespace ui {

class Window;

// What is wrong with a definition, in one line that names the window and the control; empty
// when nothing is. A container or a heading must be a frame listed before the control, and a
// row's member must hold its kind, an array for an element and a pointer otherwise.
QString problem(const WindowDef& definition);

// The one place where definitions become widgets: the window's own settings, then each
// control in creation order, then the tab order. No handler of the program runs. A definition
// with a problem stops the program with it.
void build(Window& target, const WindowDef& definition);

// Once per process, before the first window: the widget style and font substitutes that the
// fixed layouts were drawn for.
void initialise();

} // namespace ui
