#pragma once

// Drives a run as a user does: mouse clicks on the real buttons, so that option buttons raise
// their Click exactly as they do on screen, and the results window's timers ticking through
// their real connections, one after the other, without waiting for them.

#include "question_texts.h"

#include "app/startup.h"
#include "app/windows.h"
#include "forms/profiles/fiche.h"
#include "forms/questionnaire/taille.h"
#include "forms/results/resultats.h"
#include "forms/welcome/accueil.h"

#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimerEvent>
#include <QtTest>

#include <array>

namespace driver {

// The four couples a run can be made for: the user's own sex, then the sex sought.
struct Couple
{
    const char* name;
    const char* sexe;
    const char* sexerecherché;
};
inline constexpr std::array<Couple, 4> couples{{
    {"man seeking a woman", "h", "f"},
    {"man seeking a man", "h", "h"},
    {"woman seeking a woman", "f", "f"},
    {"woman seeking a man", "f", "h"},
}};

// The questionnaire's titles, question 1 to 7.
inline const QStringList& titles()
{
    static const QStringList list = [] {
        QStringList result;
        for (const texts::Question& q : texts::questions())
            result.append(q.title);
        return result;
    }();
    return list;
}

// The picture boxes of the profile window.
inline const QStringList pictureNames = {"mainf", "main",    "phoques", "gorille", "kitvibro",
                                         "vibro", "poupeem", "Poupeef", "chevre"};

// Points of a run, reached as a user reaches them.
enum Stage {
    Welcome = 0,
    // 1 to 7: the questionnaire at that question
    Searching = 8, // the results window as the last question leaves it, nothing ticked yet
    Revealed = 9,  // the results window with its whole verdict and "Voir les fiches..."
    Card1 = 10,
    Card2 = 11,
    Card3 = 12,
    Closing = 13,
};

// A click on the round indicator, where a user aims (the whole rectangle takes the click,
// which the model's own tests check).
inline void pick(ui::OptionButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

inline void click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Starts the run and answers the welcome window with the two sexes ("h" or "f"), leaving the
// questionnaire on screen at question 1.
inline void welcome(app::Run& run, const QString& sexe, const QString& sexerecherché)
{
    app::start(run);
    AccueilForm* accueil = run.accueil();
    pick(sexe == QLatin1String("h") ? accueil->Homme : accueil->Femme);
    pick(sexerecherché == QLatin1String("h") ? accueil->Homme2 : accueil->Femme2);
    click(accueil->Command1);
}

// Clicks "suite..." until the questionnaire shows question n (the teasing box at question 6
// is answered by whatever message-box back end is installed).
inline void question(app::Run& run, int n)
{
    TailleForm* taille = run.Taille();
    for (int clicks = 0; clicks < 10 && taille->Titre->caption() != titles().at(n - 1); ++clicks)
        click(taille->bouton_suite);
}

// The timer of the results window that runs now, nullptr once the reveal is over.
inline ui::Timer* runningTimer(const RésultatsForm* résultats)
{
    for (ui::Timer* t : résultats->findChildren<ui::Timer*>()) {
        if (t->enabled())
            return t;
    }
    return nullptr;
}

// The timer ticks at once, as the event loop would deliver it: it emits its timeout through
// its real connection.
inline void tick(ui::Timer* timer)
{
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

// The results window's running timer ticks; false when none runs.
inline bool tick(const RésultatsForm* résultats)
{
    ui::Timer* timer = runningTimer(résultats);
    if (timer)
        tick(timer);
    return timer != nullptr;
}

// Takes the run to the stage the way a user does.
inline void reach(app::Run& run, int stage, const QString& sexe, const QString& sexerecherché)
{
    if (stage == Welcome) {
        app::start(run);
        return;
    }
    welcome(run, sexe, sexerecherché);
    question(run, std::min(stage, 7));
    if (stage <= 7)
        return;
    click(run.Taille()->bouton_suite);
    if (stage == Searching)
        return;
    while (tick(run.Résultats())) {
    }
    if (stage == Revealed)
        return;
    click(run.Résultats()->voir);
    for (int card = Card1; card < stage; ++card)
        click(run.Fiche()->suite);
}

// The six captions of a frame, top to bottom.
inline QStringList captions(TailleForm* taille, bool partner)
{
    QStringList result;
    for (int r = 1; r <= TailleForm::rowCount; ++r)
        result.append((partner ? taille->partner(r) : taille->own(r))->caption());
    return result;
}

// The selected row of a frame, 0 when none is.
inline int selectedRow(TailleForm* taille, bool partner)
{
    int selected = 0;
    for (int r = 1; r <= TailleForm::rowCount; ++r) {
        if ((partner ? taille->partner(r) : taille->own(r))->value())
            selected = selected ? -1 : r;
    }
    return selected;
}

} // namespace driver
