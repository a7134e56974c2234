#pragma once

#include "ui/window.h"

/*
 * The closing window: a few words from the author and "O.K", which ends the program. Unlike
 * the others it keeps the platform's standard frame.
 */
class FINForm : public ui::Window
{
public:
    static constexpr int slot = 4;

    FINForm();

    ui::PushButton* Command1;
    ui::Label* Label4;
    ui::Label* Label3;
    ui::Label* Label2;
    ui::Label* Label1;

    void Command1_Click();
};
