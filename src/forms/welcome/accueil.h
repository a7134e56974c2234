#pragma once

#include "app/form.h"
#include "app/variables.h"

// The window's controls, in creation order; its definition gives each one its row.
struct AccueilControls
{
    ui::Frame* Frame2;
    ui::OptionButton* Femme2;
    ui::OptionButton* Homme2;
    ui::Frame* Frame1;
    ui::OptionButton* Femme;
    ui::OptionButton* Homme;
    ui::PushButton* Command1;
    ui::PictureBox* Image1;
    ui::Label* Label1;
};

// The window and its controls as its layout table gives them (accueil_definition.cpp).
ui::WindowDef accueilDefinition();

/*
 * The welcome window: the user's own sex and the sex sought. Its two answers, written once
 * at the hand-over to the questionnaire, steer everything the later windows show.
 */
class AccueilForm : public app::Form<AccueilControls, accueilDefinition, app::Id::accueil>
{
public:
    explicit AccueilForm(app::Run& run);

    QString sexe;             // "h" the user is a man, "f" a woman
    QString sexerecherché;    // "h" a man is sought, "f" a woman
    app::Integer Réponse = 0; // button code of the last message box

    void Command1_Click();
};
