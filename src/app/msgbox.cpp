#include "msgbox.h"

#include "ui/units.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#ifdef Q_OS_WASM
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <private/qeventpoint_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <memory>
#include <utility>
#include <vector>
#endif

namespace app {

namespace {

#ifdef Q_OS_WASM
/*
 * Qt 6.4's web platform hides an answered box at once, but its exec() returns only from a later
 * turn of the browser's loop. A click or a tap in between would reach the window behind while
 * the handler that asked is still waiting, and a box asked for then would start its wait before
 * the first one has returned, which the platform cannot wind back (the page freezes). That input
 * is held from the answer on and handed to its windows, in order, once the handler has finished,
 * as a desktop's window system would have queued it. Keys go to Qt's focus window, which the
 * platform leaves empty once the box is hidden: the owner is made it at the answer, as a desktop
 * gives the activation back, so that its keys are held too.
 */
class HeldInput : public QObject
{
public:
    // From the box's answer until the held input has been handed on.
    void hold(QWidget* owner)
    {
        if (!m_holding) {
            m_holding = true;
            qApp->installEventFilter(this);
        }
        // Qt's side of the activation only: asking the platform for it too (activateWindow())
        // raised the owner and now and then brought a box asked for next up at the corner.
        if (QWindow* window = owner ? owner->window()->windowHandle() : nullptr; window && window->isVisible())
            QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
                window, Qt::ActiveWindowFocusReason);
    }

    // Once exec() has returned: the handler that asked goes on first, to its end.
    void released(QWidget* owner)
    {
        m_owner = owner ? owner->window()->windowHandle() : nullptr;
        m_released = m_holding;
    }

    // Called once the event being handled has been, whole: the handler that asked the box
    // has finished. The held input goes on from here, on the stack the box itself was asked
    // from, which is the only one Qt's web platform can wait on again.
    void handOn()
    {
        if (!m_released)
            return;
        qApp->removeEventFilter(this);
        m_holding = m_released = false;
        auto held = std::exchange(m_held, {});
        const int before = asked;
        for (auto& [window, event] : held) {
            if (asked != before)
                break;
            // Keys go to the window the activation came back to; the answered box is hidden.
            const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
            QWindow* target = key ? m_owner.data() : window.data();
            if (target && target->isVisible())
                QCoreApplication::sendEvent(target, event.get());
        }
    }

    // A handler asks for another box right after the first: what was held would have gone to
    // that box, or been refused under it.
    void drop()
    {
        if (m_holding)
            qApp->removeEventFilter(this);
        m_holding = m_released = false;
        m_held.clear();
    }

    // Every box asked for, so that input held past a box asked for meanwhile is dropped: on a
    // desktop it would have gone to that box, or been refused under it.
    int asked = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            // The window system's input comes to a window first; the widgets get it from there.
            if (!receiver->isWindowType() || !event->spontaneous())
                return false;
            m_held.push_back({static_cast<QWindow*>(receiver), held(event)});
            return true;
        default:
            return false;
        }
    }

private:
    // A copy that keeps its own points. A pointer event shares its point with the pointing
    // device's, which the device's next event overwrites in place: a click held behind
    // another would be handed on where the later one was (its release off the button it
    // pressed, which then never clicks).
    static std::unique_ptr<QEvent> held(const QEvent* event)
    {
        std::unique_ptr<QEvent> copy(event->clone());
        if (copy->isPointerEvent()) {
            auto* pointer = static_cast<QPointerEvent*>(copy.get());
            for (qsizetype i = 0; i < pointer->pointCount(); ++i)
                QMutableEventPoint::detach(pointer->point(i));
        }
        return copy;
    }

    bool m_holding = false;
    bool m_released = false;
    std::vector<std::pair<QPointer<QWindow>, std::unique_ptr<QEvent>>> m_held;
    QPointer<QWindow> m_owner;
};

HeldInput& heldInput()
{
    static HeldInput held;
    return held;
}
#endif

} // namespace

#ifdef Q_OS_WASM
bool WebApplication::notify(QObject* receiver, QEvent* event)
{
    // A box's wait leaves the events it was asked from unfinished: they finish once it has
    // returned, and the depth comes back to 0 with the first of them.
    ++m_depth;
    const bool handled = QApplication::notify(receiver, event);
    if (--m_depth == 0)
        heldInput().handOn();
    return handled;
}
#endif

namespace {

class QtBackend : public MsgBoxBackend
{
public:
    Integer ask(QWidget* owner, const QString& prompt, int style, const QString& title) override
    {
        MessageBox box(prompt, style, title, owner);
#ifdef Q_OS_WASM
        HeldInput& held = heldInput();
        held.drop();
        ++held.asked;
        QObject::connect(&box, &QDialog::finished, &held, [&held, owner] { held.hold(owner); });
        // The web platform activates any window clicked, even one under a box, which then
        // takes the keys that the box should have: the box takes them back.
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &box, [&box](QWindow* now) {
            if (box.isVisible() && now != box.windowHandle())
                box.activateWindow();
        });
#endif
        box.exec();
#ifdef Q_OS_WASM
        // The web platform gives the activation back to no window when a box closes, where a
        // desktop gives it back to the box's owner: the keys held meanwhile go to the owner.
        if (owner)
            owner->window()->activateWindow();
        held.released(owner);
#endif
        return box.answer();
    }
};

MsgBoxBackend* g_backend = nullptr;

} // namespace

Integer MsgBox(QWidget* owner, const QString& prompt, int style, const QString& title)
{
    static QtBackend real;
    return (g_backend ? g_backend : &real)->ask(owner, prompt, style, title);
}

void setMsgBoxBackend(MsgBoxBackend* backend)
{
    g_backend = backend;
}

MsgBoxStyle decodeStyle(int style)
{
    // The buttons are the low four bits of a style, the icon the next three.
    MsgBoxStyle decoded{(style & 0xF) == vbYesNo, QMessageBox::NoIcon};
    switch (style & 0x70) {
    case vbQuestion:
        decoded.icon = QMessageBox::Question;
        break;
    case vbExclamation:
        decoded.icon = QMessageBox::Warning;
        break;
    case vbInformation:
        decoded.icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    return decoded;
}

MessageBox::MessageBox(const QString& prompt, int style, const QString& title, QWidget* owner)
    : QMessageBox(owner), m_yesNo(decodeStyle(style).yesNo)
{
    setTextFormat(Qt::PlainText);
    setText(ui::displayed(prompt));
    setWindowTitle(ui::titleBar(title));
    setIcon(decodeStyle(style).icon);
    // The program speaks French whatever the machine's locale. Each answer has its letter,
    // underlined: O or N answers the box, with or without Alt.
    if (m_yesNo) {
        addButton(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
        addButton(QMessageBox::No)->setText(QStringLiteral("&Non"));
        setDefaultButton(QMessageBox::Yes);
    } else {
        addButton(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        setDefaultButton(QMessageBox::Ok);
        setEscapeButton(QMessageBox::Ok);
    }
}

Integer MessageBox::answer() const
{
    switch (standardButton(clickedButton())) {
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    default:
        return vbOK;
    }
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    if (!m_yesNo || !event->matches(QKeySequence::Cancel))
        QMessageBox::keyPressEvent(event);
}

void MessageBox::closeEvent(QCloseEvent* event)
{
    if (m_yesNo)
        event->ignore();
    else
        QMessageBox::closeEvent(event);
}

} // namespace app
