#include "resultats.h"

#include "app/windows.h"
#include "forms/profiles/cards.h"
#include "forms/profiles/fiche.h"
#include "forms/welcome/accueil.h"

namespace {

// The title once the search is over.
const char* const résultatsTitle = "RESULTATS";

} // namespace

RésultatsForm::RésultatsForm(app::Run& run) : Form(run) {}

// Each tick stops its own timer before starting the next, so every timer ticks once and
// the chain Timer6, Timer1 ... Timer5 cannot run twice.
void RésultatsForm::Timer6_Timer()
{
    Timer6->setEnabled(false);
    Timer1->setEnabled(true);
}

void RésultatsForm::Timer1_Timer()
{
    Timer1->setEnabled(false);
    Timer2->setEnabled(true);
    Label1->setCaption(résultatsTitle);
    Label2->setVisible(true);
}

void RésultatsForm::Timer2_Timer()
{
    Timer2->setEnabled(false);
    Timer3->setEnabled(true);
    Label3->setVisible(true);
}

void RésultatsForm::Timer3_Timer()
{
    Timer3->setEnabled(false);
    Timer4->setEnabled(true);
    Label4->setVisible(true);
}

void RésultatsForm::Timer4_Timer()
{
    Timer4->setEnabled(false);
    Timer5->setEnabled(true);
    Label5->setVisible(true);
}

void RésultatsForm::Timer5_Timer()
{
    Timer5->setEnabled(false);
    Label6->setVisible(true);
    voir->setVisible(true);
}

// Card 1 is written whole before the profile window is shown; its picture follows the
// user's own sex only.
void RésultatsForm::voir_Click()
{
    FicheForm* Fiche = run.create<FicheForm>();
    Fiche->Label1->setCaption(cards::title + QString::number(1));
    Fiche->Label2->setCaption(cards::text(cards::card1));
    Fiche->numero = 1;
    if (run.accueil()->sexe == QLatin1String("h"))
        Fiche->main->setVisible(true);
    else
        Fiche->mainf->setVisible(true);
    run.show(Fiche);
    run.hide(this);
}
