#include "windows.h"

#include "forms/closing/fin.h"
#include "forms/profiles/fiche.h"
#include "forms/questionnaire/taille.h"
#include "forms/results/resultats.h"
#include "forms/welcome/accueil.h"

#include <QCoreApplication>

namespace app {

Registry& Registry::instance()
{
    static Registry registry;
    return registry;
}

void Registry::adopt(ui::Window& w)
{
    // A close request from the window manager ends the program, whichever window gets it,
    // so that no run is ever left without a window on screen.
    w.onCloseRequest = [this] { end(); };
    notify(Operation::Create, w.name());
}

void Registry::show(ui::Window* w)
{
    w->show();
    w->raise();
    w->activateWindow();
    notify(Operation::Show, w->name());
}

void Registry::hide(ui::Window* w)
{
    w->hide();
    notify(Operation::Hide, w->name());
}

void Registry::end()
{
    if (m_ended)
        return;
    m_ended = true;
    notify(Operation::End, {});
    for (auto& w : m_windows) {
        if (w)
            w->hide();
    }
    if (endAction)
        endAction();
    else
        QCoreApplication::exit(0);
}

void Registry::notify(Operation op, const QString& window)
{
    if (observer)
        observer(op, window);
}

void Registry::reset()
{
    for (auto& w : m_windows)
        w.reset();
    m_ended = false;
}

AccueilForm* accueil()
{
    return Registry::instance().get<AccueilForm>();
}

TailleForm* Taille()
{
    return Registry::instance().get<TailleForm>();
}

RésultatsForm* Résultats()
{
    return Registry::instance().get<RésultatsForm>();
}

FicheForm* Fiche()
{
    return Registry::instance().get<FicheForm>();
}

FINForm* FIN()
{
    return Registry::instance().get<FINForm>();
}

} // namespace app
