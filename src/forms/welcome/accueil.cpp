#include "accueil.h"

ui::WindowDef accueilDefinition();

AccueilForm::AccueilForm() : ui::Window(accueilDefinition())
{
    Frame2 = control<ui::Frame>("Frame2");
    Femme2 = control<ui::OptionButton>("Femme2");
    Homme2 = control<ui::OptionButton>("Homme2");
    Frame1 = control<ui::Frame>("Frame1");
    Femme = control<ui::OptionButton>("Femme");
    Homme = control<ui::OptionButton>("Homme");
    Command1 = control<ui::PushButton>("Command1");
    Image1 = control<ui::PictureBox>("Image1");
    Label1 = control<ui::Label>("Label1");

    connect(Command1, &QPushButton::clicked, this, &AccueilForm::Command1_Click);
}

void AccueilForm::Command1_Click()
{
    // Validation and hand-over to the questionnaire.
}
