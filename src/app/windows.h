#pragma once

#include "ui/window.h"

#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <tuple>

// The five windows of a run, in the order a run creates them: the name every handler reaches
// the window by, and its form. A window is added here, and its form names its own Id.
#define TENDRELIA_WINDOWS(WINDOW)                                                                                      \
    WINDOW(accueil, AccueilForm)                                                                                       \
    WINDOW(Taille, TailleForm)                                                                                         \
    WINDOW(Résultats, RésultatsForm)                                                                                   \
    WINDOW(Fiche, FicheForm)                                                                                           \
    WINDOW(FIN, FINForm)

#define TENDRELIA_DECLARE_FORM(name, Form) class Form;
TENDRELIA_WINDOWS(TENDRELIA_DECLARE_FORM)
#undef TENDRELIA_DECLARE_FORM

namespace app {

#define TENDRELIA_ID(name, Form) name,
enum class Id { TENDRELIA_WINDOWS(TENDRELIA_ID) };
#undef TENDRELIA_ID
#define TENDRELIA_ONE(name, Form) +1
inline constexpr int windowCount = 0 TENDRELIA_WINDOWS(TENDRELIA_ONE);
#undef TENDRELIA_ONE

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
    // clang-format off
#define TENDRELIA_ACCESSOR(name, Form) Form* name() const { return std::get<std::unique_ptr<Form>>(m_windows).get(); }
    TENDRELIA_WINDOWS(TENDRELIA_ACCESSOR)
#undef TENDRELIA_ACCESSOR
    // clang-format on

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

    // In the order of Id; the constructor checks each form's own id against its place.
#define TENDRELIA_SLOT(name, Form) std::tuple<std::unique_ptr<Form>>(),
    using Windows = decltype(std::tuple_cat(TENDRELIA_WINDOWS(TENDRELIA_SLOT) std::tuple<>()));
#undef TENDRELIA_SLOT
    static_assert(std::tuple_size_v<Windows> == windowCount);
    Windows m_windows;
    bool m_ended = false;
};

} // namespace app
