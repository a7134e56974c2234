#include "taille.h"

#include "app/msgbox.h"
#include "app/windows.h"
#include "forms/results/resultats.h"
#include "forms/welcome/accueil.h"

namespace {

// The question after which the search starts, and whose rows 5 and 6 answer back; the age
// question comes just before it.
constexpr int lastQuestion = questions::count;

// What the questionnaire says in its message boxes, and what the results window is told.
const char* const coquetteriePrompt =
    "Allons Madame, pas de coquetterie !\rCe questionnaire est confidentiel, vous pouvez indiquer votre âge réel...";
const char* const photoPrompt = "Une petite photo serait la bienvenue...";
const char* const photoTitle = "Je veux voir !";
const char* const prétentieuxPrompt = "N'êtes vous pas un peu prétentieux ?";
const char* const humTitle = "HUM ! HUM !";
const char* const rarePrompt = "Ce genre de mec est plutôt rare et demande une certaine habitude...";
const char* const rareTitle = "ATTENTION !";
const char* const bellePhotoPrompt = "Merci de bien vouloir envoyer une belle photo !";
const char* const bellePhotoTitle = "C'est vrai?";
const char* const bienPrétentieuxPrompt = " Ca me paraît bien prétentieux non ?";
const char* const incrédulePrompt = "Merci de bien vouloir envoyer une photo, Je suis du genre incrédule";
const char* const incréduleTitle = "PHOTO EXIGEE !";
const char* const exigeante = "Peut-être êtes-vous trop exigeante?";
const char* const exigeant = "Peut-être êtes-vous trop exigeant?";

// The question table gives a caption for each row of the window.
static_assert(std::tuple_size_v<decltype(questions::Question::rows)> == TailleForm::rows.size());

} // namespace

TailleForm::TailleForm(app::Run& run) : Form(run)
{
    // Grown to a man's heading of the last question, the own heading reaches under the empty
    // lower edge of the title: it lies above the title there, so that none of its letters is cut.
    Label2->raise();
}

ui::OptionButton* TailleForm::own(int row) const
{
    return (this->*rows.at(row - 1))(0);
}

ui::OptionButton* TailleForm::partner(int row) const
{
    return (this->*rows.at(row - 1))(row);
}

void TailleForm::startQuestionnaire()
{
    const questions::Question& question1 = questions::question(1);
    writeHeadings(question1);
    // Shown before its options are written: the window's own selections are cleared only
    // once it is on screen.
    run.show(this);
    // Each button takes its caption and then loses its selection before the next is written:
    // the partner frame row by row, then the own frame.
    for (int r = 1; r <= rowCount; ++r) {
        partner(r)->setCaption(question1.row(r).of(run.accueil()->sexerecherché));
        partner(r)->setValue(false);
    }
    for (int r = 1; r <= rowCount; ++r) {
        own(r)->setCaption(question1.row(r).of(run.accueil()->sexe));
        own(r)->setValue(false);
    }
}

void TailleForm::applyQuestion(int n)
{
    const questions::Question& question = questions::question(n);
    writeHeadings(question);
    writeRows(question);
}

void TailleForm::writeHeadings(const questions::Question& question)
{
    Titre->setCaption(question.title);
    if (!question.launch.isEmpty())
        bouton_suite->setCaption(question.launch);
    Label1->setCaption(question.partnerHeading.of(run.accueil()->sexerecherché));
    Label2->setCaption(question.ownHeading.of(run.accueil()->sexe));
}

void TailleForm::writeRows(const questions::Question& question)
{
    for (int r = 1; r <= rowCount; ++r)
        partner(r)->setCaption(question.row(r).of(run.accueil()->sexerecherché));
    for (int r = 1; r <= rowCount; ++r)
        own(r)->setCaption(question.row(r).of(run.accueil()->sexe));
}

void TailleForm::bouton_suite_Click()
{
    // The title on screen is the question; it is read once, before this click changes it.
    const QString titre = Titre->caption();
    const QString& sexe = run.accueil()->sexe;

    if (titre == questions::question(1).title) {
        applyQuestion(2);
    } else if (titre == questions::question(2).title) {
        applyQuestion(3);
    } else if (titre == questions::question(3).title) {
        applyQuestion(4);
    } else if (titre == questions::question(4).title) {
        applyQuestion(5);
    } else if (titre == questions::question(5).title) {
        applyQuestion(6);
        coquetterie = app::vbTrue;
    } else if (titre == questions::question(6).title) {
        if (sexe == QLatin1String("f") && coquetterie == app::vbTrue) {
            coquetterie = app::vbFalse;
            RéponseTaille = app::MsgBox(this, coquetteriePrompt, app::vbOKOnly, QString());
        } else {
            applyQuestion(lastQuestion);
        }
    } else if (titre == questions::question(lastQuestion).title) {
        auto* Résultats = run.create<RésultatsForm>();
        if (sexe == QLatin1String("f"))
            Résultats->Label3->setCaption(exigeante);
        else
            Résultats->Label3->setCaption(exigeant);
        run.show(Résultats);
        run.hide(this);
    }
}

void TailleForm::Trèsgrand_Click(qint16 Index)
{
    if (Titre->caption() != questions::question(lastQuestion).title)
        return;
    if (Index != 0)
        return;
    if (run.accueil()->sexe == QLatin1String("f")) {
        RéponseTaille = app::MsgBox(this, photoPrompt, app::vbOKOnly + app::vbInformation, photoTitle);
        return;
    }
    RéponseTaille = app::MsgBox(this, prétentieuxPrompt, app::vbYesNo + app::vbQuestion, humTitle);
    if (RéponseTaille == app::vbYes)
        grand(0)->setValue(true);
}

void TailleForm::immense_Click(qint16 Index)
{
    const QString& sexe = run.accueil()->sexe;
    const QString& sexerecherché = run.accueil()->sexerecherché;

    if (Titre->caption() != questions::question(lastQuestion).title)
        return;
    if (Index == 6 && sexerecherché == QLatin1String("h")) {
        RéponseTaille = app::MsgBox(this, rarePrompt, app::vbOKOnly + app::vbExclamation, rareTitle);
        return;
    }
    if (sexe == QLatin1String("f")) {
        RéponseTaille = app::MsgBox(this, bellePhotoPrompt, app::vbOKOnly + app::vbInformation, bellePhotoTitle);
        return;
    }
    if (sexe == QLatin1String("h") && Index == 0) {
        RéponseTaille = app::MsgBox(this, bienPrétentieuxPrompt, app::vbYesNo + app::vbQuestion, humTitle);
        if (RéponseTaille == app::vbYes)
            grand(0)->setValue(true);
        else if (RéponseTaille == app::vbNo)
            RéponseTaille = app::MsgBox(this, incrédulePrompt, app::vbOKOnly + app::vbExclamation, incréduleTitle);
    }
}
