#pragma once

#include "app/form.h"
#include "app/variables.h"

// The window's controls, in creation order; its definition gives each one its row.
struct FicheControls
{
    ui::PushButton* suite;
    ui::PictureBox* mainf;
    ui::PictureBox* main;
    ui::PictureBox* phoques;
    ui::PictureBox* gorille;
    ui::PictureBox* kitvibro;
    ui::PictureBox* vibro;
    ui::PictureBox* poupeem;
    ui::PictureBox* Poupeef;
    ui::PictureBox* chevre;
    ui::Label* Label2;
    ui::Label* Label1;
};

// The window and its controls as its layout table gives them (fiche_definition.cpp).
ui::WindowDef ficheDefinition();

/*
 * The three joke profile cards, one after the other: a numbered title, a few lines of text
 * and one of nine pictures, chosen by the two sexes of the welcome window.
 */
class FicheForm : public app::Form<FicheControls, ficheDefinition, app::Id::Fiche>
{
public:
    explicit FicheForm(app::Run& run);

    app::Integer numero = 0; // the card on show, 1 to 3; 4 once the cards are over

    void suite_Click();
};
