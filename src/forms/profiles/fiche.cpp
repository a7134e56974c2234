#include "fiche.h"

ui::WindowDef ficheDefinition();

FicheForm::FicheForm() : ui::Window(ficheDefinition())
{
    suite = control<ui::PushButton>("suite");
    mainf = control<ui::PictureBox>("mainf");
    main = control<ui::PictureBox>("main");
    phoques = control<ui::PictureBox>("phoques");
    gorille = control<ui::PictureBox>("gorille");
    kitvibro = control<ui::PictureBox>("kitvibro");
    vibro = control<ui::PictureBox>("vibro");
    poupeem = control<ui::PictureBox>("poupeem");
    Poupeef = control<ui::PictureBox>("Poupeef");
    chevre = control<ui::PictureBox>("chevre");
    Label2 = control<ui::Label>("Label2");
    Label1 = control<ui::Label>("Label1");

    connect(suite, &QPushButton::clicked, this, &FicheForm::suite_Click);
}

void FicheForm::suite_Click()
{
}
