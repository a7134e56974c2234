#pragma once

#include "app/variables.h"
#include "ui/window.h"

namespace app {
class Run;
}

// The window and its controls as its layout table gives them (accueil_definition.cpp).
ui::WindowDef accueilDefinition();

/*
 * The welcome window: the user's own sex and the sex sought. Its two answers, written once
 * at the hand-over to the questionnaire, steer everything the later windows show.
 */
class AccueilForm : public ui::Window
{
public:
    explicit AccueilForm(app::Run& run);

    app::Run& run; // the run it belongs to: the other windows and the hand-overs

    ui::Frame* Frame2 = control<ui::Frame>("Frame2");
    ui::OptionButton* Femme2 = control<ui::OptionButton>("Femme2");
    ui::OptionButton* Homme2 = control<ui::OptionButton>("Homme2");
    ui::Frame* Frame1 = control<ui::Frame>("Frame1");
    ui::OptionButton* Femme = control<ui::OptionButton>("Femme");
    ui::OptionButton* Homme = control<ui::OptionButton>("Homme");
    ui::PushButton* Command1 = control<ui::PushButton>("Command1");
    ui::PictureBox* Image1 = control<ui::PictureBox>("Image1");
    ui::Label* Label1 = control<ui::Label>("Label1");

    QString sexe;             // "h" the user is a man, "f" a woman
    QString sexerecherché;    // "h" a man is sought, "f" a woman
    app::Integer Réponse = 0; // button code of the last message box

    void Command1_Click();
};
