/*
 * Steps through the profile cards: each click adds one to numero, which decides what is shown,
 * while the two sexes held by the welcome window choose the variant. After card 3 control passes
 * to the closing window.
 */
#include "fiche.h"
#include "cards.h"

#include "app/windows.h"
#include "forms/closing/fin.h"
#include "forms/welcome/accueil.h"

namespace {

// The push button's caption on the last card.
const char* const finCaption = "fin";

} // namespace

FicheForm::FicheForm(app::Run& run) : Form(run) {}

void FicheForm::suite_Click()
{
    numero = numero + 1;
    main->setVisible(false);
    mainf->setVisible(false);
    if (numero == 3)
        suite->setCaption(finCaption);
    // The window hides itself here, so numero meets 4 once, as Run::create requires: it asserts
    // that the slot is still empty.
    if (numero == 4) {
        run.create<FINForm>();
        run.hide(this);
        run.show(run.FIN());
    }
    // Past card 3 the window is hidden: the caption takes the number 4 unseen and no card matches.
    Label1->setCaption(cards::title + QString::number(numero));

    const cards::Variant* variant;
    // Any sex but "h" takes the woman's cards, any sought sex but "f" the man's. The welcome
    // window must exist.
    if (run.accueil()->sexe == QLatin1String("h")) {
        if (run.accueil()->sexerecherché == QLatin1String("f"))
            variant = &cards::manSeekingWoman;
        else
            variant = &cards::manSeekingMan;
    } else {
        if (run.accueil()->sexerecherché == QLatin1String("f"))
            variant = &cards::womanSeekingWoman;
        else
            variant = &cards::womanSeekingMan;
    }
    if (numero == 2) {
        (this->*variant->card2.picture)->setVisible(true);
        Label2->setCaption(cards::text(variant->card2.lines));
    }
    if (numero == 3) {
        (this->*variant->card2.picture)->setVisible(false);
        (this->*variant->card3.picture)->setVisible(true);
        Label2->setCaption(cards::text(variant->card3.lines));
    }
}
