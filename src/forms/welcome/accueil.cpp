#include "accueil.h"

#include "app/msgbox.h"
#include "app/windows.h"
#include "forms/questionnaire/questions.h"
#include "forms/questionnaire/taille.h"

ui::WindowDef accueilDefinition();

namespace {

// The two refusals; the titles differ in the case of their i.
const char* const sexeManquantPrompt =
    "    Veuillez sélectionner votre sexe !\r (Je ne vous ai pas dis de vous tripoter !)";
const char* const sexeManquantTitle = "Fiche Incomplète";
const char* const rechercheManquantePrompt =
    "Je ne peux deviner ce que vous recherchez !\r(chacun fait ce qu'il veut avec son c...)";
const char* const rechercheManquanteTitle = "Fiche incomplète";

} // namespace

AccueilForm::AccueilForm(app::Run& run) : ui::Window(accueilDefinition()), run(run)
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
    if (!Homme->value() && !Femme->value()) {
        Réponse = app::MsgBox(sexeManquantPrompt, 0, sexeManquantTitle);
        return;
    }
    if (!Homme2->value() && !Femme2->value()) {
        Réponse = app::MsgBox(rechercheManquantePrompt, 0, rechercheManquanteTitle);
        return;
    }
    if (Homme->value())
        sexe = QStringLiteral("h");
    else
        sexe = QStringLiteral("f");
    if (Homme2->value())
        sexerecherché = QStringLiteral("h");
    else
        sexerecherché = QStringLiteral("f");

    run.hide(this);
    auto* Taille = run.create<TailleForm>();
    const questions::Question& question1 = questions::question(1);
    Taille->Titre->setCaption(question1.title);
    Taille->Label1->setCaption(question1.partnerHeading.of(sexerecherché));
    Taille->Label2->setCaption(question1.ownHeading.of(sexe));
    // Shown before its options are written: the window's own selections are cleared only
    // once it is on screen.
    run.show(Taille);
    Taille->nabot(1)->setCaption(question1.row(1).of(sexerecherché));
    Taille->nabot(1)->setValue(false);
    Taille->petit(2)->setCaption(question1.row(2).of(sexerecherché));
    Taille->petit(2)->setValue(false);
    Taille->moyen(3)->setCaption(question1.row(3).of(sexerecherché));
    Taille->moyen(3)->setValue(false);
    Taille->grand(4)->setCaption(question1.row(4).of(sexerecherché));
    Taille->grand(4)->setValue(false);
    Taille->Trèsgrand(5)->setCaption(question1.row(5).of(sexerecherché));
    Taille->Trèsgrand(5)->setValue(false);
    Taille->immense(6)->setCaption(question1.row(6).of(sexerecherché));
    Taille->immense(6)->setValue(false);
    Taille->nabot(0)->setCaption(question1.row(1).of(sexe));
    Taille->nabot(0)->setValue(false);
    Taille->petit(0)->setCaption(question1.row(2).of(sexe));
    Taille->petit(0)->setValue(false);
    Taille->moyen(0)->setCaption(question1.row(3).of(sexe));
    Taille->moyen(0)->setValue(false);
    Taille->grand(0)->setCaption(question1.row(4).of(sexe));
    Taille->grand(0)->setValue(false);
    Taille->Trèsgrand(0)->setCaption(question1.row(5).of(sexe));
    Taille->Trèsgrand(0)->setValue(false);
    Taille->immense(0)->setCaption(question1.row(6).of(sexe));
    Taille->immense(0)->setValue(false);
}
