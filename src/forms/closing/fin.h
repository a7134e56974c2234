#pragma once

#include "app/form.h"

// The window's controls, in creation order; its definition gives each one its row.
struct FINControls
{
    ui::PushButton* Command1;
    ui::Label* Label4;
    ui::Label* Label3;
    ui::Label* Label2;
    ui::Label* Label1;
};

// The window and its controls as its layout table gives them (fin_definition.cpp).
ui::WindowDef finDefinition();

/*
 * The closing window: a few words from the author and "O.K", which ends the program. Unlike
 * the others it keeps the platform's standard frame.
 */
class FINForm : public app::Form<FINControls, finDefinition, app::Id::FIN>
{
public:
    explicit FINForm(app::Run& run);

    void Command1_Click();
};
