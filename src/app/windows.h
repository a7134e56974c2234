#pragma once

#include "ui/window.h"

#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <tuple>

class AccueilForm;
class TailleForm;
class RésultatsForm;
class FicheForm;
class FINForm;

namespace app {

// The five windows of a run, in the order a run creates them. Each form names its own Id.
enum class Id { accueil, Taille, Résultats, Fiche, FIN };
inline constexpr int windowCount = static_cast<int>(Id::FIN) + 1;

enum class Operation { Create, Show, Hide, End };

/*
 * One run of the program: its five windows and the hand-overs between them. Each window
 * exists at most once: created by the handler that hands over to it, shown and hidden but
 * never destroyed while the run lasts, and reached by name from every handler. main() makes
 * one after the application object; each test makes a fresh one.
 */
class Run
{
public:
    Run();
    // Ends the windows in the order of the run, while the application object still exists.
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    template <typename Form>
    Form* create()
    {
        auto& slot = std::get<std::unique_ptr<Form>>(m_windows);
        Q_ASSERT_X(!slot, "app::Run::create", "a window is created once");
        slot = std::make_unique<Form>(*this);
        adopt(*slot);
        return slot.get();
    }

    // The windows by name; nullptr until created.
    AccueilForm* accueil() const { return std::get<std::unique_ptr<AccueilForm>>(m_windows).get(); }
    TailleForm* Taille() const { return std::get<std::unique_ptr<TailleForm>>(m_windows).get(); }
    RésultatsForm* Résultats() const { return std::get<std::unique_ptr<RésultatsForm>>(m_windows).get(); }
    FicheForm* Fiche() const { return std::get<std::unique_ptr<FicheForm>>(m_windows).get(); }
    FINForm* FIN() const { return std::get<std::unique_ptr<FINForm>>(m_windows).get(); }

    // Every window's definition, checked before the first window is made: a fault in any of
    // them stops the program at its start, with a line naming the window and the control.
    static void checkDefinitions();
    // The part of the screen the windows' client areas take together, in pixels, as their
    // definitions place them.
    static QRect clientArea();

    ui::Window* window(Id id) const;
    // Every window in run order, nullptr for those not created yet.
    std::array<ui::Window*, windowCount> windows() const;

    void show(ui::Window* w);
    void hide(ui::Window* w);
    void end();

    // Tests watch the hand-overs and keep the process alive at the end of a run.
    std::function<void(Operation, const QString& window)> observer;
    std::function<void()> endAction;

private:
    void adopt(ui::Window& w);
    void notify(Operation op, const QString& window);

    // In the order of Id, which the constructor checks against each form's own id.
    using Windows = std::tuple<std::unique_ptr<AccueilForm>, std::unique_ptr<TailleForm>,
                               std::unique_ptr<RésultatsForm>, std::unique_ptr<FicheForm>, std::unique_ptr<FINForm>>;
    static_assert(std::tuple_size_v<Windows> == windowCount);
    Windows m_windows;
    bool m_ended = false;
};

} // namespace app
