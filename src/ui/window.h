#pragma once

#include "controls.h"
#include "definition.h"

#include <QWidget>

#include <functional>
#include <map>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ui {

// The elements of one control array, reached as in the handlers: nabot(0), immense(6).
template <typename Control>
class ControlArray
{
public:
    Control* operator()(int element) const { return m_elements.at(element); }
    const std::map<int, Control*>& elements() const { return m_elements; }
    void add(int element, Control* control) { m_elements[element] = control; }

private:
    std::map<int, Control*> m_elements;
};

template <typename Control>
constexpr Kind kindOf()
{
    if constexpr (std::is_same_v<Control, Label>)
        return Kind::Label;
    else if constexpr (std::is_same_v<Control, Frame>)
        return Kind::Frame;
    else if constexpr (std::is_same_v<Control, PushButton>)
        return Kind::PushButton;
    else if constexpr (std::is_same_v<Control, OptionButton>)
        return Kind::OptionButton;
    else if constexpr (std::is_same_v<Control, Timer>)
        return Kind::Timer;
    else {
        static_assert(std::is_same_v<Control, PictureBox>, "a member holds a control of the model");
        return Kind::PictureBox;
    }
}

template <typename Pointer>
struct MemberTraits;

template <typename Class, typename Held>
struct MemberTraits<Held * Class::*>
{
    using Owner = Class;
    using Control = Held;
    static constexpr bool array = false;
};

template <typename Class, typename Held>
struct MemberTraits<ControlArray<Held> Class::*>
{
    using Owner = Class;
    using Control = Held;
    static constexpr bool array = true;
};

// The Member that a row names (definition.h), from the pointer to that member.
template <auto pointer>
Member memberOf()
{
    using Traits = MemberTraits<decltype(pointer)>;
    using Owner = typename Traits::Owner;
    using Control = typename Traits::Control;
    Member m;
    m.kind = kindOf<Control>();
    m.array = Traits::array;
    m.owner = &typeid(Owner);
    m.size = sizeof(static_cast<Owner*>(nullptr)->*pointer);
    m.locate = [](void* object) -> void* { return &(static_cast<Owner*>(object)->*pointer); };
    m.bind = [](void* object, QObject* control, int element) {
        auto& held = static_cast<Owner*>(object)->*pointer;
        if constexpr (Traits::array)
            held.add(element, static_cast<Control*>(control));
        else
            held = static_cast<Control*>(control);
    };
    return m;
}

template <typename Pointer>
struct HandlerTraits;

template <typename Class>
struct HandlerTraits<void (Class::*)()>
{
    using Form = Class;
    static constexpr bool indexed = false;
};

template <typename Class>
struct HandlerTraits<void (Class::*)(qint16 Index)>
{
    using Form = Class;
    static constexpr bool indexed = true;
};

// The Handler that a row names (definition.h), from the pointer to a window's handler: one
// without arguments, or one that serves every element of a control array and receives the
// element's index. The window's class names its class of controls as Controls.
template <auto handler>
Handler handlerOf()
{
    using Traits = HandlerTraits<decltype(handler)>;
    using Form = typename Traits::Form;
    Handler h;
    h.owner = &typeid(typename Form::Controls);
    h.call = [](QObject* window, int element) {
        auto* form = static_cast<Form*>(window);
        if constexpr (Traits::indexed)
            (form->*handler)(static_cast<qint16>(element));
        else
            (form->*handler)();
    };
    return h;
}

} // namespace ui

// A row's control, by the member of Self (the form's class of controls, named by an alias where
// the rows are written) that holds it. The control takes the member's name, so the name is
// written once, and a row naming a member that Self lacks does not compile.
#define UI_CONTROL(member) ::ui::Named(#member, ::ui::memberOf<&Self::member>())

namespace ui {

/*
 * A top-level window built from its definition. It owns what every window of the program
 * shares: Enter on the default button and the frame that shows it, the tab order and the
 * first focus, and the close request from the window manager, which it hands to whoever set
 * onCloseRequest.
 */
class Window : public QWidget
{
public:
    explicit Window(const WindowDef& definition);
    ~Window() override;

    struct Entry
    {
        QString name;
        int element;
        Kind kind;
        int tabIndex;
        QObject* object;
        Member member;   // where the form's class keeps it, if it does
        Handler handler; // what its event calls, if anything
    };

    QString name() const { return m_name; }
    const std::vector<Entry>& entries() const { return m_entries; }

    QObject* find(const QString& name, int element = -1) const;

    template <typename Control>
    Control* control(const QString& name) const
    {
        auto* c = qobject_cast<Control*>(find(name));
        if (!c)
            qFatal("window %s has no control %s of that kind", qPrintable(m_name), qPrintable(name));
        return c;
    }

    template <typename Control>
    ControlArray<Control> array(const QString& name) const
    {
        ControlArray<Control> result;
        for (const Entry& e : m_entries) {
            if (e.name == name && e.element >= 0)
                result.add(e.element, qobject_cast<Control*>(e.object));
        }
        return result;
    }

    // Connects each control's event to the handler its row names. The window's class calls it
    // once it holds the controls.
    void connectHandlers();

    // The window's default button, as its definition marks it. The push button Enter presses
    // is the one with the focus, else this one; that button alone is isDefault() and framed.
    PushButton* defaultButton() const { return m_defaultButton; }
    // The controls that can take the focus, in tab order, whether visible now or not.
    std::vector<QWidget*> tabOrder() const;

    std::function<void()> onCloseRequest;

    // Used by the builder only.
    void add(const ControlDef& definition, QObject* object);

protected:
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab go round tabOrder(), every option button included, where Qt's own
    // chain would leave out the other buttons of a group once one of them has had the focus.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PushButton* enterButton() const;
    // What a dialog does for its auto-default buttons, which a plain window does not: the
    // frame goes with the focus to a push button and comes back to the default button when the
    // focus leaves it for a control that does not use Enter.
    void frameEnterButton();

    QString m_name;
    std::vector<Entry> m_entries;
    PushButton* m_defaultButton = nullptr;
    QMetaObject::Connection m_focusWatch;
};

} // namespace ui
