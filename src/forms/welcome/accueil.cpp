/*
 * Checks that both questions are answered, records the answers as "h" or "f" and hands over to the
 * questionnaire. A missing answer ends the click early, with the window still open and both
 * strings untouched. RésultatsForm::voir_Click later compares sexe with "h", so the stored letters
 * must stay as they are.
 */
#include "accueil.h"

#include "app/msgbox.h"
#include "app/windows.h"
#include "forms/questionnaire/taille.h"

namespace {

// The two refusals; the titles differ in the case of their i.
const char* const sexeManquantPrompt =
    "    Veuillez sélectionner votre sexe !\r (Je ne vous ai pas dis de vous tripoter !)";
const char* const sexeManquantTitle = "Fiche Incomplète";
const char* const rechercheManquantePrompt =
    "Je ne peux deviner ce que vous recherchez !\r(chacun fait ce qu'il veut avec son c...)";
const char* const rechercheManquanteTitle = "Fiche incomplète";

} // namespace

AccueilForm::AccueilForm(app::Run& run) : Form(run) {}

void AccueilForm::Command1_Click()
{
    if (!Homme->value() && !Femme->value()) {
        Réponse = app::MsgBox(this, sexeManquantPrompt, app::vbOKOnly, sexeManquantTitle);
        return;
    }
    if (!Homme2->value() && !Femme2->value()) {
        Réponse = app::MsgBox(this, rechercheManquantePrompt, app::vbOKOnly, rechercheManquanteTitle);
        return;
    }
    // The checks above guarantee a choice in both groups, so a false Homme here means Femme.
    if (Homme->value())
        sexe = QStringLiteral("h");
    else
        sexe = QStringLiteral("f");
    if (Homme2->value())
        sexerecherché = QStringLiteral("h");
    else
        sexerecherché = QStringLiteral("f");

    run.hide(this);
    run.create<TailleForm>()->startQuestionnaire();
}
