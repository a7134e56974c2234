#pragma once

#include "ui/window.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class AccueilForm;
class TailleForm;
class RésultatsForm;
class FicheForm;
class FINForm;

/*
 * The five windows of a run. Each exists at most once: created by the handler that hands
 * over to it, shown and hidden but never destroyed, and reached by name from every handler.
 */
namespace app {

enum class Operation { Create, Show, Hide, End };

class Registry
{
public:
    static Registry& instance();

    template <typename Form>
    Form* create()
    {
        auto& slot = m_windows.at(Form::slot);
        Q_ASSERT_X(!slot, "app::create", "a window is created once");
        auto* form = new Form;
        slot.reset(form);
        adopt(*form);
        return form;
    }

    template <typename Form>
    Form* get() const
    {
        return static_cast<Form*>(m_windows.at(Form::slot).get());
    }

    ui::Window* window(int slot) const { return m_windows.at(slot).get(); }

    void show(ui::Window* w);
    void hide(ui::Window* w);
    void end();
    bool ended() const { return m_ended; }

    // Tests watch the hand-overs and keep the process alive at the end of a run.
    std::function<void(Operation, const QString& window)> observer;
    std::function<void()> endAction;

    // Forgets every window: a fresh run, for tests.
    void reset();

    static constexpr int count = 5;

private:
    void adopt(ui::Window& w);
    void notify(Operation op, const QString& window);

    std::array<std::unique_ptr<ui::Window>, count> m_windows;
    bool m_ended = false;
};

template <typename Form>
Form* create()
{
    return Registry::instance().create<Form>();
}

inline void show(ui::Window* w)
{
    Registry::instance().show(w);
}

inline void hide(ui::Window* w)
{
    Registry::instance().hide(w);
}

inline void end()
{
    Registry::instance().end();
}

// The windows by name; nullptr until created.
AccueilForm* accueil();
TailleForm* Taille();
RésultatsForm* Résultats();
FicheForm* Fiche();
FINForm* FIN();

} // namespace app
