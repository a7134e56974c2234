#pragma once

#include "app/variables.h"
#include "ui/window.h"

namespace app {
class Run;
}

// The window and its controls as its layout table gives them (fiche_definition.cpp).
ui::WindowDef ficheDefinition();

/*
 * The three joke profile cards, one after the other: a numbered title, a few lines of text
 * and one of nine pictures, chosen by the two sexes of the welcome window.
 */
class FicheForm : public ui::Window
{
public:
    explicit FicheForm(app::Run& run);

    app::Run& run; // the run it belongs to: the other windows and the hand-overs

    ui::PushButton* suite = control<ui::PushButton>("suite");
    ui::PictureBox* mainf = control<ui::PictureBox>("mainf");
    ui::PictureBox* main = control<ui::PictureBox>("main");
    ui::PictureBox* phoques = control<ui::PictureBox>("phoques");
    ui::PictureBox* gorille = control<ui::PictureBox>("gorille");
    ui::PictureBox* kitvibro = control<ui::PictureBox>("kitvibro");
    ui::PictureBox* vibro = control<ui::PictureBox>("vibro");
    ui::PictureBox* poupeem = control<ui::PictureBox>("poupeem");
    ui::PictureBox* Poupeef = control<ui::PictureBox>("Poupeef");
    ui::PictureBox* chevre = control<ui::PictureBox>("chevre");
    ui::Label* Label2 = control<ui::Label>("Label2");
    ui::Label* Label1 = control<ui::Label>("Label1");

    app::Integer numero = 0; // the card on show, 1 to 3; 4 once the cards are over

    void suite_Click();
};
