#pragma once

#include "ui/window.h"

namespace app {
class Run;
}

// The window and its controls as its layout table gives them (fin_definition.cpp).
ui::WindowDef finDefinition();

/*
 * The closing window: a few words from the author and "O.K", which ends the program. Unlike
 * the others it keeps the platform's standard frame.
 */
class FINForm : public ui::Window
{
public:
    explicit FINForm(app::Run& run);

    app::Run& run; // the run it belongs to: the other windows and the hand-overs

    ui::PushButton* Command1 = control<ui::PushButton>("Command1");
    ui::Label* Label4 = control<ui::Label>("Label4");
    ui::Label* Label3 = control<ui::Label>("Label3");
    ui::Label* Label2 = control<ui::Label>("Label2");
    ui::Label* Label1 = control<ui::Label>("Label1");

    void Command1_Click();
};
