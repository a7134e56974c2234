#include "window.h"
#include "builder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

namespace ui {

Window::Window(const WindowDef& definition) : QWidget(nullptr), m_name(QString::fromUtf8(definition.name))
{
    build(*this, definition);
    // The window's own focus child is what counts: it stays while a message box has the
    // keyboard, and so does the frame.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if ((old && old->window() == this) || (now && now->window() == this))
            frameEnterButton();
    });
}

// QWidget's own destructor moves the focus off the controls it deletes, once this window is no
// longer a Window: nothing may be framed then.
Window::~Window()
{
    disconnect(m_focusWatch);
}

QObject* Window::find(const QString& name, int element) const
{
    for (const Entry& e : m_entries) {
        if (e.name == name && e.element == element)
            return e.object;
    }
    return nullptr;
}

void Window::add(const ControlDef& definition, QObject* object)
{
    m_entries.push_back({QString::fromUtf8(definition.name), definition.other.element, definition.kind,
                         definition.tabIndex, object, definition.member, definition.other.handler});
    if (definition.other.isDefault)
        m_defaultButton = qobject_cast<PushButton*>(object);
}

void Window::connectHandlers()
{
    for (const Entry& e : m_entries) {
        if (!e.handler)
            continue;
        const auto call = [this, handler = e.handler, element = e.element] { handler.call(this, element); };
        if (auto* button = qobject_cast<PushButton*>(e.object))
            connect(button, &QPushButton::clicked, this, call);
        else if (auto* option = qobject_cast<OptionButton*>(e.object))
            connect(option, &OptionButton::Click, this, call);
        else if (auto* timer = qobject_cast<Timer*>(e.object))
            connect(timer, &QTimer::timeout, this, call);
    }
}

std::vector<QWidget*> Window::tabOrder() const
{
    std::vector<const Entry*> focusable;
    for (const Entry& e : m_entries) {
        if (e.kind == Kind::PushButton || e.kind == Kind::OptionButton)
            focusable.push_back(&e);
    }
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const Entry* a, const Entry* b) { return a->tabIndex < b->tabIndex; });
    std::vector<QWidget*> result;
    for (const Entry* e : focusable)
        result.push_back(static_cast<QWidget*>(e->object));
    return result;
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    for (QWidget* w : tabOrder()) {
        if (w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

bool Window::focusNextPrevChild(bool next)
{
    std::vector<QWidget*> stops;
    for (QWidget* w : tabOrder()) {
        if (w->isVisibleTo(this) && w->isEnabled())
            stops.push_back(w);
    }
    if (stops.empty())
        return false;
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t at = std::find(stops.begin(), stops.end(), focusWidget()) - stops.begin();
    if (at == count)
        at = next ? count - 1 : 0; // nothing focused yet: the first stop, or the last backwards
    at = (at + (next ? 1 : count - 1)) % count;
    stops[static_cast<std::size_t>(at)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

PushButton* Window::enterButton() const
{
    // A focused push button takes Enter itself; elsewhere (option buttons do not use it)
    // Enter goes to the default button.
    auto* focused = qobject_cast<PushButton*>(focusWidget());
    return focused ? focused : m_defaultButton;
}

void Window::frameEnterButton()
{
    PushButton* framed = enterButton();
    for (const Entry& e : m_entries) {
        if (e.kind == Kind::PushButton)
            static_cast<PushButton*>(e.object)->setDefault(e.object == framed);
    }
}

void Window::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Only a button the user can see.
    PushButton* target = enterButton();
    if (target && target->isVisible() && target->isEnabled())
        target->click();
    event->accept();
}

void Window::closeEvent(QCloseEvent* event)
{
    // The program itself never closes a window, it hides them: a close event comes from
    // outside (close button, Alt+F4) and is the shell's to decide.
    event->ignore();
    if (onCloseRequest)
        onCloseRequest();
}

} // namespace ui
