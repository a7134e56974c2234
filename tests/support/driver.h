#pragma once

// Drives a run as a user does: mouse clicks on the real buttons, so that option buttons raise
// their Click exactly as they do on screen, and the results window's timers ticking through
// their real connections, one after the other, without waiting for them.

#include "layouts.h"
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
#include <functional>
#include <iterator>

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
inline const QStringList pictureNames = [] {
    QStringList names;
    for (const layouts::Control& c : layouts::fiche.controls) {
        if (c.kind == ui::Kind::PictureBox)
            names.append(c.label());
    }
    return names;
}();

// Points of a run, reached as a user reaches them, in the order of a run.
enum Stage {
    Welcome,
    Questionnaire, // the questionnaire at one of its questions
    Searching,     // the results window as the last question leaves it, nothing ticked yet
    Revealed,      // the results window with its whole verdict and "Voir les fiches..."
    Card1,
    Card2,
    Card3,
    Closing,
};

// A stage, and for the questionnaire the question on show (0: the last one).
struct Point
{
    Stage stage;
    int question = 0;
};

inline Point atQuestion(int n)
{
    return {Questionnaire, n};
}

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

// Ticks the results window's timers one after the other to the end of the reveal, `after` each
// tick. Each timer ticks once: should one still run once the chain has had as many ticks as it
// has timers, the test fails here and names it, rather than tick for ever.
inline void tickThrough(const RésultatsForm* résultats, const std::function<void()>& after = {})
{
    for (std::size_t k = 0; k < std::size(layouts::reveal) && tick(résultats); ++k) {
        if (after)
            after();
    }
    if (const ui::Timer* still = runningTimer(résultats)) {
        const QString message = QStringLiteral("%1 still runs after the whole reveal").arg(still->objectName());
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
}

// Takes the run to the stage the way a user does.
inline void reach(app::Run& run, Point point, const QString& sexe, const QString& sexerecherché)
{
    const Stage stage = point.stage;
    if (stage == Welcome) {
        app::start(run);
        return;
    }
    welcome(run, sexe, sexerecherché);
    question(run, stage == Questionnaire && point.question ? point.question : texts::questionCount());
    if (stage == Questionnaire)
        return;
    click(run.Taille()->bouton_suite);
    if (stage == Searching)
        return;
    tickThrough(run.Résultats());
    if (stage == Revealed || QTest::currentTestFailed())
        return;
    click(run.Résultats()->voir);
    for (int card = Card1; card < stage; ++card)
        click(run.Fiche()->suite);
}

inline void reach(app::Run& run, Stage stage, const QString& sexe, const QString& sexerecherché)
{
    reach(run, Point{stage}, sexe, sexerecherché);
}

// The six captions of a frame, top to bottom.
inline QStringList captions(TailleForm* taille, bool partner)
{
    QStringList result;
    for (int r = 1; r <= texts::rowCount(); ++r)
        result.append((partner ? taille->partner(r) : taille->own(r))->caption());
    return result;
}

// The selected row of a frame, 0 when none is.
inline int selectedRow(TailleForm* taille, bool partner)
{
    int selected = 0;
    for (int r = 1; r <= texts::rowCount(); ++r) {
        if ((partner ? taille->partner(r) : taille->own(r))->value())
            selected = selected ? -1 : r;
    }
    return selected;
}

} // namespace driver

Q_DECLARE_METATYPE(driver::Point)
