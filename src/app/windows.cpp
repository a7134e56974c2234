#include "windows.h"

#include "forms/closing/fin.h"
#include "forms/profiles/fiche.h"
#include "forms/questionnaire/taille.h"
#include "forms/results/resultats.h"
#include "forms/welcome/accueil.h"
#include "ui/units.h"

#include <QCoreApplication>

#include <utility>

#ifdef Q_OS_WASM
#include "pageaccess.h"
#include "webpage.h"

#include <emscripten.h>
#endif

namespace app {

namespace {

template <typename Windows, std::size_t... slot>
constexpr bool inOrderOfId(std::index_sequence<slot...>)
{
    return ((std::tuple_element_t<slot, Windows>::element_type::id == static_cast<Id>(slot)) && ...);
}

} // namespace

Run::Run()
{
    static_assert(inOrderOfId<Windows>(std::make_index_sequence<windowCount>()),
                  "Run's windows are listed in the order of Id");
}

void Run::checkDefinitions()
{
    []<typename... Form>(const std::tuple<std::unique_ptr<Form>...>*) {
        (static_cast<void>(Form::definition()), ...);
    }(static_cast<const Windows*>(nullptr));
}

QRect Run::clientArea()
{
    return []<typename... Form>(const std::tuple<std::unique_ptr<Form>...>*) {
        return (ui::pixels(Form::definition().client) | ...);
    }(static_cast<const Windows*>(nullptr));
}

Run::~Run()
{
    std::apply([](auto&... w) { (w.reset(), ...); }, m_windows);
}

ui::Window* Run::window(Id id) const
{
    return windows().at(static_cast<std::size_t>(id));
}

std::array<ui::Window*, windowCount> Run::windows() const
{
    return std::apply([](const auto&... w) { return std::array<ui::Window*, windowCount>{w.get()...}; }, m_windows);
}

void Run::adopt(ui::Window& w)
{
    // A close request from the window manager ends the program, whichever window gets it,
    // so that no run is ever left without a window on screen.
    w.onCloseRequest = [this] { end(); };
#ifdef Q_OS_WASM
    // The page centres the windows' places.
    web::adopt(w);
#endif
    notify(Operation::Create, w.name());
}

void Run::show(ui::Window* w)
{
#ifdef Q_OS_WASM
    // The web platform fills the page with an ordinary window and frames a normal one.
    w->showNormal();
#else
    w->show();
#endif
    w->raise();
    w->activateWindow();
#ifdef Q_OS_WASM
    page::windowShown(w);
#endif
    notify(Operation::Show, w->name());
}

void Run::hide(ui::Window* w)
{
    w->hide();
#ifdef Q_OS_WASM
    page::windowHidden(w);
#endif
    notify(Operation::Hide, w->name());
}

void Run::end()
{
    if (m_ended)
        return;
    m_ended = true;
    notify(Operation::End, {});
    for (ui::Window* w : windows()) {
        if (w)
            w->hide();
    }
    if (endAction) {
        endAction();
        return;
    }
#ifdef Q_OS_WASM
    // The page takes over from the program's last window.
    EM_ASM(globalThis.dispatchEvent(new Event('tendrelia-ended')));
#endif
    QCoreApplication::exit(0);
}

void Run::notify(Operation op, const QString& window)
{
    if (observer)
        observer(op, window);
}

} // namespace app
