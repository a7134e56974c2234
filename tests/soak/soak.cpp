/*
 * Random-input soak: many short sessions, each the whole program from its start, driven by
 * random user actions (clicks anywhere on the active window, the keys a user presses, close
 * requests, message-box answers, the results window's timer ticks), with the run's
 * invariants checked after every action.
 *
 *   tst_soak                       sessions 1 to 2000
 *   tst_soak --sessions 500 --first 3001
 *   tst_soak --session 1234        replays session 1234, step by step
 *   TENDRELIA_SOAK_SESSION=1234 tst_soak
 *
 * A session number fully determines its session: the program runs without its own event
 * loop (no real timer ever fires) and every choice comes from a generator started from the
 * session number.
 */

#include "driver.h"
#include "layouts.h"
#include "scripted_msgbox.h"

#include "app/msgbox.h"
#include "app/startup.h"
#include "app/windows.h"
#include "forms/profiles/fiche.h"
#include "forms/questionnaire/taille.h"
#include "forms/welcome/accueil.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TENDRELIA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TENDRELIA_ASAN 1
#endif
#endif
#ifdef TENDRELIA_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using app::windowCount;
static_assert(std::size(layouts::windows) == windowCount);

// The name of the window a run creates at `slot`, as the layout tables give the order of a run.
const char* runOrder(int slot)
{
    return layouts::windows[slot]->name;
}

// A small generator of our own, so that a session number gives the same session with any
// compiler and standard library (splitmix64).
class Dice
{
public:
    explicit Dice(quint64 start) : m_state(start) {}

    quint64 next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<quint64>(n)); }
    bool percent(int p) { return below(100) < p; }
    // A point of the rectangle. Its two coordinates are drawn in this order, whatever order
    // a compiler evaluates function arguments in.
    QPoint within(const QRect& r)
    {
        const int x = r.left() + below(r.width());
        const int y = r.top() + below(r.height());
        return {x, y};
    }

private:
    quint64 m_state;
};

QString describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    const QWidget* top = w->window();
    if (w == top)
        return top->objectName();
    return top->objectName() + QLatin1Char('.') + w->objectName();
}

// What a crash handler can print without allocating: the session so far.
std::string g_crashHead;
std::string g_crashText;
volatile std::sig_atomic_t g_crashing = 0;

void printCrashText()
{
    if (g_crashing)
        return;
    g_crashing = 1;
    [[maybe_unused]] auto r1 = write(STDERR_FILENO, g_crashHead.data(), g_crashHead.size());
    [[maybe_unused]] auto r2 = write(STDERR_FILENO, g_crashText.data(), g_crashText.size());
}

void prepareCrashText(quint32 session)
{
    const std::string number = std::to_string(session);
    g_crashHead = "\nsoak: session " + number + " CRASHED; replay with: tst_soak --session " + number + "\n";
    g_crashText.clear();
}

extern "C" void onFatalSignal(int signal)
{
    printCrashText();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

QtMessageHandler g_qtHandler = nullptr;
QStringList* g_warnings = nullptr;

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // QTest reports an event that no widget took, as a click on a label is, and the offscreen
    // platform what it cannot do (raise a window): neither is a fault of the program.
    const bool unaccepted = message.contains(QLatin1String("not accepted by receiving widget")) ||
                            message.startsWith(QLatin1String("This plugin does not support"));
    if (type != QtDebugMsg && type != QtInfoMsg && !unaccepted && g_warnings)
        g_warnings->append(message);
    if (type == QtFatalMsg)
        printCrashText();
    if (!unaccepted && g_qtHandler)
        g_qtHandler(type, context, message);
}

struct Totals
{
    int sessions = 0;
    qint64 steps = 0;
    int failures = 0;
    std::array<int, windowCount> reached = {};
    int endedByProgram = 0;
    int endedByClose = 0;
    int outOfSteps = 0;
    int boxes = 0;
};

class Session : public app::MsgBoxBackend
{
public:
    Session(quint32 number, int maxSteps, bool verbose) : m_number(number), m_maxSteps(maxSteps), m_verbose(verbose) {}

    // Plays the session; false when an invariant broke.
    bool play();

    QStringList log; // every step and its outcome
    QStringList failures;
    int steps = 0;
    int boxes = 0;     // message boxes answered
    int furthest = -1; // slot of the last window created
    enum class Ending { Program, Close, OutOfSteps, Failure } ending = Ending::OutOfSteps;

    app::Integer ask(QWidget* owner, const QString& prompt, int style, const QString& title) override;

private:
    enum class Kind { Click, Key, Close, Tick };

    ui::Window* window(int slot) const { return m_run->windows().at(slot); }
    ui::Window* window(app::Id id) const { return m_run->window(id); }
    ui::Window* activeWindow() const;
    std::vector<QWidget*> clickable(ui::Window* w) const;
    std::vector<QObject*> activeTimers() const;

    void step();
    void click(ui::Window* w);
    void clickAt(ui::Window* w, QPoint p, const QString& what);
    void key(ui::Window* w);
    void close();
    void tick();
    void settle();

    QString state() const;
    void observe(app::Operation op, const QString& name);
    void check(const QString& when);
    void fail(const QString& why);
    void note(const QString& line);

    std::unique_ptr<app::Run> m_run;
    Dice m_dice{0};
    quint32 m_number;
    int m_maxSteps;
    bool m_verbose;

    // What the current step acts on: the program may end only from the closing window or
    // through a close request.
    Kind m_kind = Kind::Click;
    const ui::Window* m_target = nullptr;

    bool m_ended = false;
    int m_created = 0;
    int m_lastShown = -1;
    std::array<QPointer<ui::Window>, windowCount> m_windows = {};
    QString m_sexe;
    QString m_sexerecherché;
    QStringList m_warnings;
    QString m_box;        // the title of the message box being answered, while it is
    QStringList m_ticked; // the results window's timers that have ticked
    int m_question = 0;   // the furthest question the questionnaire has shown, 1 to 7
};

bool Session::play()
{
    m_dice = Dice(m_number);
    note(QStringLiteral("session %1").arg(m_number));
    m_run = std::make_unique<app::Run>();
    m_run->observer = [this](app::Operation op, const QString& name) { observe(op, name); };
    m_run->endAction = [this] { m_ended = true; };
    app::setMsgBoxBackend(this);
    g_warnings = &m_warnings;

    m_target = nullptr;
    app::start(*m_run);
    settle();
    check(QStringLiteral("at start"));
    while (failures.isEmpty() && !m_ended && steps < m_maxSteps) {
        ++steps;
        step();
        settle();
        note(QStringLiteral("     %1").arg(state()));
        check(QStringLiteral("after step %1").arg(steps));
    }
    if (!failures.isEmpty())
        ending = Ending::Failure;
    else if (m_ended)
        ending = m_kind == Kind::Close ? Ending::Close : Ending::Program;

    g_warnings = nullptr;
    app::setMsgBoxBackend(nullptr);
    m_run.reset();
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    // Releasing the run's windows releases everything the program showed: a top-level widget
    // left over (a window or a message box) is one the program lost.
    const QWidgetList left = QApplication::topLevelWidgets();
    if (!left.isEmpty() && failures.isEmpty()) {
        QStringList names;
        for (const QWidget* w : left)
            names.append(QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName());
        fail(QStringLiteral("top-level widgets left after the run: %1").arg(names.join(", ")));
        ending = Ending::Failure;
    }
    return failures.isEmpty();
}

// Lets the window system catch up (activation, focus) without running the program's timers:
// a tick happens only when a step says so.
void Session::settle()
{
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

ui::Window* Session::activeWindow() const
{
    QWidget* active = QApplication::activeWindow();
    for (int slot = 0; slot < windowCount; ++slot) {
        if (window(slot) && window(slot) == active)
            return window(slot);
    }
    for (int slot = 0; slot < windowCount; ++slot) {
        if (window(slot) && window(slot)->isVisible())
            return window(slot);
    }
    return nullptr;
}

std::vector<QWidget*> Session::clickable(ui::Window* w) const
{
    std::vector<QWidget*> result;
    for (const ui::Window::Entry& e : w->entries()) {
        auto* widget = qobject_cast<QWidget*>(e.object);
        if (widget && widget->isVisible())
            result.push_back(widget);
    }
    return result;
}

std::vector<QObject*> Session::activeTimers() const
{
    std::vector<QObject*> result;
    if (ui::Window* w = window(app::Id::Résultats)) {
        for (const ui::Window::Entry& e : w->entries()) {
            if (auto* t = qobject_cast<ui::Timer*>(e.object); t && t->enabled())
                result.push_back(t);
        }
    }
    return result;
}

void Session::step()
{
    ui::Window* w = activeWindow();
    const bool ticking = !activeTimers().empty();
    // Weights out of 1000: mostly clicks and keys; the timer ticks often enough for the
    // reveal to finish, and close requests are rare, so that many sessions get to the end.
    const int tickWeight = ticking ? 250 : 0;
    const int closeWeight = 2;
    const int clickWeight = w ? 560 : 0;
    const int keyWeight = w ? 340 : 0;
    int roll = m_dice.below(tickWeight + closeWeight + clickWeight + keyWeight);
    if ((roll -= tickWeight) < 0)
        tick();
    else if ((roll -= closeWeight) < 0)
        close();
    else if ((roll -= clickWeight) < 0)
        click(w);
    else
        key(w);
}

void Session::click(ui::Window* w)
{
    m_kind = Kind::Click;
    const std::vector<QWidget*> controls = clickable(w);
    if (controls.empty()) {
        clickAt(w, m_dice.within(w->rect().adjusted(1, 1, -1, -1)), QStringLiteral("click on %1").arg(w->objectName()));
        return;
    }
    QWidget* control = controls[m_dice.below(static_cast<int>(controls.size()))];
    // Anywhere in the control's rectangle: a radio button takes the click on all of it.
    const QRect area(QPoint(0, 0), control->size());
    const QPoint local = m_dice.within(area);
    const QPoint p = control->mapTo(w, local);
    const bool twice = qobject_cast<QPushButton*>(control) && m_dice.percent(30);
    clickAt(w, p, QStringLiteral("click on %1").arg(describe(control)));
    if (!twice || m_ended)
        return;
    // The second click of a hurried user lands on whatever is now at the same place on
    // screen: the same button, or the window that replaced it.
    settle();
    const QPoint global = w->mapToGlobal(p);
    for (int slot = 0; slot < windowCount; ++slot) {
        ui::Window* other = window(slot);
        if (other && other->isVisible() && other->geometry().contains(global)) {
            clickAt(other, other->mapFromGlobal(global), QStringLiteral("and again"));
            return;
        }
    }
    note(QStringLiteral("%1. and again, beside every window").arg(steps));
}

void Session::clickAt(ui::Window* w, QPoint p, const QString& what)
{
    QWidget* hit = w->childAt(p);
    if (!hit)
        hit = w;
    // QTest takes the point (0, 0) for "the middle": one pixel further in.
    if (hit->mapFrom(w, p).isNull())
        p += QPoint(1, 1);
    const QPoint local = hit->mapFrom(w, p);
    note(QStringLiteral("%1. %2 at (%3, %4): hits %5").arg(steps).arg(what).arg(p.x()).arg(p.y()).arg(describe(hit)));
    m_target = w;
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, local);
}

void Session::key(ui::Window* w)
{
    m_kind = Kind::Key;
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const Key keys[] = {
        {Qt::Key_Return, Qt::NoModifier, "Enter"},     {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},      {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"}, {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},      {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    };
    const Key& k = keys[m_dice.below(std::size(keys))];
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != w)
        focus = w->focusWidget();
    if (!focus || focus->window() != w)
        focus = w;
    note(QStringLiteral("%1. key %2 on %3").arg(steps).arg(QLatin1String(k.name), describe(focus)));
    m_target = w;
    QTest::keyClick(focus, k.key, k.modifiers);
}

void Session::close()
{
    m_kind = Kind::Close;
    std::vector<ui::Window*> existing;
    for (int slot = 0; slot < windowCount; ++slot) {
        if (window(slot))
            existing.push_back(window(slot));
    }
    ui::Window* w = existing[m_dice.below(static_cast<int>(existing.size()))];
    note(QStringLiteral("%1. close request on %2%3")
             .arg(steps)
             .arg(w->objectName(), w->isVisible() ? QString() : QStringLiteral(" (hidden)")));
    m_target = w;
    w->close();
}

void Session::tick()
{
    m_kind = Kind::Tick;
    const std::vector<QObject*> timers = activeTimers();
    QObject* timer = timers[m_dice.below(static_cast<int>(timers.size()))];
    note(QStringLiteral("%1. tick of Résultats.%2").arg(steps).arg(timer->objectName()));
    // The reveal is a chain: each timer stops itself before starting the next, so none
    // runs twice.
    if (m_ticked.contains(timer->objectName()))
        fail(QStringLiteral("%1 ticks a second time").arg(timer->objectName()));
    m_ticked.append(timer->objectName());
    m_target = window(app::Id::Résultats);
    driver::tick(static_cast<ui::Timer*>(timer));
}

app::Integer Session::ask(QWidget* owner, const QString& prompt, int style, const QString& title)
{
    ++boxes;
    m_box = title.isEmpty() ? QStringLiteral("(untitled)") : title;
    check(QStringLiteral("when the box \"%1\" opens").arg(title));
    m_box.clear();
    // One of the program's boxes, by title and style; each opens from the window it belongs to.
    const auto known = [&](const ExpectedBox& b) { return title == QString::fromUtf8(b.title) && style == b.style; };
    if (std::none_of(std::begin(programBoxes), std::end(programBoxes), known))
        fail(QStringLiteral("a message box the program does not have: \"%1\", style %2").arg(title).arg(style));
    const ui::Window* from =
        title.startsWith(QLatin1String("Fiche")) ? window(app::Id::accueil) : window(app::Id::Taille);
    if (!from || m_target != from || !from->isVisible())
        fail(QStringLiteral("the box \"%1\" opens from %2")
                 .arg(title, m_target ? m_target->objectName() : QStringLiteral("no window")));
    if (owner != from)
        fail(QStringLiteral("the box \"%1\" belongs to %2").arg(title, describe(owner)));
    app::Integer code = app::vbOK;
    if (app::decodeStyle(style).yesNo)
        code = m_dice.percent(50) ? app::vbYes : app::vbNo;
    note(QStringLiteral("  box \"%1\" (style %2, \"%3\"): %4")
             .arg(title)
             .arg(style)
             .arg(QString(prompt).replace(QChar(13), QLatin1String(" / ")))
             .arg(code == app::vbYes  ? "Oui"
                  : code == app::vbNo ? "Non"
                                      : "OK"));
    return code;
}

// The outcome of a step as a user would see it: the window on screen, the focus and the
// options selected there.
QString Session::state() const
{
    if (m_ended)
        return QStringLiteral("(ended)");
    ui::Window* w = activeWindow();
    if (!w)
        return QStringLiteral("(no window)");
    QStringList selected;
    for (const ui::Window::Entry& e : w->entries()) {
        if (auto* option = qobject_cast<ui::OptionButton*>(e.object); option && option->value())
            selected.append(option->objectName());
    }
    return QStringLiteral("%1%2, focus %3, selected: %4")
        .arg(w->objectName(), QApplication::activeWindow() == w ? QString() : QStringLiteral(" (inactive)"),
             w->focusWidget() ? w->focusWidget()->objectName() : QStringLiteral("none"),
             selected.isEmpty() ? QStringLiteral("none") : selected.join(QLatin1String(", ")));
}

void Session::observe(app::Operation op, const QString& name)
{
    int slot = -1;
    for (int i = 0; i < windowCount; ++i) {
        if (name == QString::fromUtf8(runOrder(i)))
            slot = i;
    }
    switch (op) {
    case app::Operation::Create:
        note(QStringLiteral("  create %1").arg(name));
        if (m_created >= windowCount || slot != m_created)
            fail(QStringLiteral("%1 created where the run expects %2")
                     .arg(name, m_created < windowCount ? QString::fromUtf8(runOrder(m_created)) : "none"));
        if (slot >= 0) {
            m_windows[slot] = window(slot);
            furthest = std::max(furthest, slot);
        }
        ++m_created;
        break;
    case app::Operation::Show:
        note(QStringLiteral("  show %1").arg(name));
        if (slot <= m_lastShown)
            fail(QStringLiteral("%1 shown again after %2").arg(name, QString::fromUtf8(runOrder(m_lastShown))));
        m_lastShown = std::max(m_lastShown, slot);
        break;
    case app::Operation::Hide:
        note(QStringLiteral("  hide %1").arg(name));
        break;
    case app::Operation::End:
        note(QStringLiteral("  end"));
        if (m_kind != Kind::Close && m_target != window(app::Id::FIN))
            fail(QStringLiteral("the program ended from %1").arg(m_target ? m_target->objectName() : "no window"));
        break;
    }
}

void Session::check(const QString& when)
{
    auto failNow = [&](const QString& why) { fail(why + QLatin1String(", ") + when); };

    // Every window stays the one that was created: none is destroyed or made anew.
    for (int slot = 0; slot < windowCount; ++slot) {
        if (m_windows[slot] != window(slot) || (window(slot) && !m_windows[slot]))
            failNow(QStringLiteral("%1 is no longer the window that was created").arg(runOrder(slot)));
    }

    QStringList visible;
    for (int slot = 0; slot < windowCount; ++slot) {
        if (window(slot) && window(slot)->isVisible())
            visible.append(window(slot)->objectName());
    }
    if (m_ended && !visible.isEmpty())
        failNow(QStringLiteral("the program ended but %1 is still visible").arg(visible.join(", ")));
    if (!m_ended && visible.size() != 1)
        failNow(QStringLiteral("%1 windows visible (%2)").arg(visible.size()).arg(visible.join(", ")));
    // The window on screen is the one the keyboard reaches (not while a box is open).
    if (!m_ended && visible.size() == 1 && m_box.isEmpty() && QApplication::activeWindow() != activeWindow())
        failNow(QStringLiteral("%1 is on screen but not active").arg(visible.first()));

    if (auto* a = m_run->accueil()) {
        const QStringList codes{QString(), QStringLiteral("h"), QStringLiteral("f")};
        if (!codes.contains(a->sexe) || !codes.contains(a->sexerecherché))
            failNow(QStringLiteral("sexe \"%1\", sexerecherché \"%2\"").arg(a->sexe, a->sexerecherché));
        if (a->sexe.isEmpty() != a->sexerecherché.isEmpty())
            failNow(QStringLiteral("only one of sexe and sexerecherché written"));
        if (!m_sexe.isEmpty() && (a->sexe != m_sexe || a->sexerecherché != m_sexerecherché))
            failNow(QStringLiteral("sexe, sexerecherché changed from \"%1\", \"%2\" to \"%3\", \"%4\"")
                        .arg(m_sexe, m_sexerecherché, a->sexe, a->sexerecherché));
        if (m_sexe.isEmpty() && !a->sexe.isEmpty()) {
            m_sexe = a->sexe;
            m_sexerecherché = a->sexerecherché;
        }
    }

    for (int slot = 0; slot < windowCount; ++slot) {
        ui::Window* w = window(slot);
        if (!w)
            continue;
        // One option group per container: the window itself or a frame.
        std::vector<std::pair<QWidget*, QStringList>> groups;
        for (const ui::Window::Entry& e : w->entries()) {
            auto* option = qobject_cast<ui::OptionButton*>(e.object);
            if (!option || !option->value())
                continue;
            auto it = std::find_if(groups.begin(), groups.end(),
                                   [&](const auto& g) { return g.first == option->parentWidget(); });
            if (it == groups.end())
                it = groups.insert(groups.end(), {option->parentWidget(), {}});
            it->second.append(option->objectName());
        }
        for (const auto& [container, selected] : groups) {
            if (selected.size() > 1)
                failNow(QStringLiteral("%1 options selected in %2: %3")
                            .arg(selected.size())
                            .arg(describe(container), selected.join(", ")));
        }
    }

    if (auto* taille = m_run->Taille()) {
        const int question = static_cast<int>(driver::titles().indexOf(taille->Titre->caption())) + 1;
        if (question < 1 || question < m_question)
            failNow(QStringLiteral("the questionnaire shows \"%1\" after question %2")
                        .arg(taille->Titre->caption())
                        .arg(m_question));
        m_question = std::max(m_question, question);
    }

    if (auto* fiche = m_run->Fiche()) {
        QStringList shown;
        for (const ui::Window::Entry& e : fiche->entries()) {
            if (auto* picture = qobject_cast<ui::PictureBox*>(e.object); picture && !picture->isHidden())
                shown.append(picture->objectName());
        }
        if (shown.size() > 1)
            failNow(QStringLiteral("%1 pictures visible on Fiche: %2").arg(shown.size()).arg(shown.join(", ")));
        if (fiche->numero < 0 || fiche->numero > 4)
            failNow(QStringLiteral("numero is %1").arg(fiche->numero));
    }

    if (activeTimers().size() > 1) {
        QStringList names;
        for (QObject* t : activeTimers())
            names.append(t->objectName());
        failNow(QStringLiteral("%1 timers of Résultats enabled: %2").arg(names.size()).arg(names.join(", ")));
    }

    if (!m_warnings.isEmpty()) {
        failNow(QStringLiteral("Qt warned: %1").arg(m_warnings.join(" | ")));
        m_warnings.clear();
    }
}

void Session::fail(const QString& why)
{
    failures.append(why);
    note(QStringLiteral("  FAILED: %1").arg(why));
}

void Session::note(const QString& line)
{
    log.append(line);
    g_crashText += "  ";
    g_crashText += line.toStdString();
    g_crashText += '\n';
    if (m_verbose)
        std::printf("%s\n", qPrintable(line));
}

struct Options
{
    quint32 first = 1;
    int sessions = 2000;
    int maxSteps = 300;
    bool replay = false; // one session, told step by step
    int replayChecks = 20;
};

bool parse(const QStringList& arguments, Options& options)
{
    bool ok = true;
    if (const QByteArray env = qgetenv("TENDRELIA_SOAK_SESSION"); !env.isEmpty()) {
        options.first = env.toUInt(&ok);
        options.sessions = 1;
        options.replay = true;
    }
    for (int i = 1; ok && i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (a == QLatin1String("--session") && hasValue) {
            options.first = arguments[++i].toUInt(&ok);
            options.sessions = 1;
            options.replay = true;
        } else if (a == QLatin1String("--first") && hasValue) {
            options.first = arguments[++i].toUInt(&ok);
        } else if (a == QLatin1String("--sessions") && hasValue) {
            options.sessions = arguments[++i].toInt(&ok);
        } else if (a == QLatin1String("--steps") && hasValue) {
            options.maxSteps = arguments[++i].toInt(&ok);
        } else {
            ok = false;
        }
    }
    if (!ok)
        std::fprintf(stderr, "usage: tst_soak [--first N] [--sessions COUNT] [--steps MAX] | --session N\n");
    return ok;
}

void printFailure(const Session& s, quint32 number)
{
    std::printf("soak: session %u FAILED: %s\n", number, qPrintable(s.failures.first()));
    for (const QString& line : s.log)
        std::printf("  %s\n", qPrintable(line));
    std::printf("soak: replay with: tst_soak --session %u\n", number);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Read before QApplication, which takes "--session" for the desktop's session manager.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    Options options;
    if (!parse(arguments, options))
        return 2;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    app::prepareApplication();

    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(s, onFatalSignal);
#ifdef TENDRELIA_ASAN
    __sanitizer_set_death_callback(printCrashText);
#endif
    g_qtHandler = qInstallMessageHandler(onQtMessage);

    QElapsedTimer clock;
    clock.start();
    Totals totals;
    std::vector<QStringList> kept; // a few sessions, played again at the end
    const int keepEvery = std::max(1, options.sessions / std::max(1, options.replayChecks));
    for (int i = 0; i < options.sessions; ++i) {
        const quint32 number = options.first + static_cast<quint32>(i);
        prepareCrashText(number);
        Session s(number, options.maxSteps, options.replay);
        const bool ok = s.play();
        ++totals.sessions;
        totals.steps += s.steps;
        totals.boxes += s.boxes;
        for (int slot = 0; slot <= s.furthest; ++slot)
            ++totals.reached[slot];
        switch (s.ending) {
        case Session::Ending::Program:
            ++totals.endedByProgram;
            break;
        case Session::Ending::Close:
            ++totals.endedByClose;
            break;
        case Session::Ending::OutOfSteps:
            ++totals.outOfSteps;
            break;
        case Session::Ending::Failure:
            break;
        }
        if (!ok) {
            ++totals.failures;
            if (totals.failures <= 5 || options.replay)
                printFailure(s, number);
        }
        if (!options.replay && i % keepEvery == 0)
            kept.push_back(s.log);
    }
    const double seconds = clock.elapsed() / 1000.0;

    // The same session number must give the same session, whatever ran before it.
    int divergent = 0;
    if (!options.replay) {
        for (const QStringList& log : kept) {
            const quint32 number = log.first().section(QLatin1Char(' '), 1).toUInt();
            prepareCrashText(number);
            Session again(number, options.maxSteps, false);
            again.play();
            if (again.log != log) {
                ++divergent;
                std::printf("soak: session %u played differently the second time\n", number);
            }
        }
    }

    std::printf("soak: %d sessions (from %u), %lld steps, %d invariant failures, %d replays differing; "
                "reached accueil %d, Taille %d, Résultats %d, Fiche %d, FIN %d; "
                "ended by the program %d, by a close request %d, out of steps %d; %d message boxes answered; "
                "%.1f s\n",
                totals.sessions, options.first, static_cast<long long>(totals.steps), totals.failures, divergent,
                totals.reached[0], totals.reached[1], totals.reached[2], totals.reached[3], totals.reached[4],
                totals.endedByProgram, totals.endedByClose, totals.outOfSteps, totals.boxes, seconds);
    std::fflush(stdout);
    return totals.failures == 0 && divergent == 0 ? 0 : 1;
}
