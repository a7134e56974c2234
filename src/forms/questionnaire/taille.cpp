#include "taille.h"

ui::WindowDef tailleDefinition();

TailleForm::TailleForm() : ui::Window(tailleDefinition())
{
    Frame2 = control<ui::Frame>("Frame2");
    Frame1 = control<ui::Frame>("Frame1");
    nabot = array<ui::OptionButton>("nabot");
    petit = array<ui::OptionButton>("petit");
    moyen = array<ui::OptionButton>("moyen");
    grand = array<ui::OptionButton>("grand");
    Trèsgrand = array<ui::OptionButton>("Trèsgrand");
    immense = array<ui::OptionButton>("immense");
    bouton_suite = control<ui::PushButton>("bouton_suite");
    Titre = control<ui::Label>("Titre");
    Label2 = control<ui::Label>("Label2");
    Label1 = control<ui::Label>("Label1");

    connect(bouton_suite, &QPushButton::clicked, this, &TailleForm::bouton_suite_Click);
    onClick(Trèsgrand, this, &TailleForm::Trèsgrand_Click);
    onClick(immense, this, &TailleForm::immense_Click);
}

void TailleForm::bouton_suite_Click()
{
}

void TailleForm::Trèsgrand_Click(qint16 Index)
{
    Q_UNUSED(Index);
}

void TailleForm::immense_Click(qint16 Index)
{
    Q_UNUSED(Index);
}
