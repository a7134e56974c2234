#pragma once

#include "windows.h"

#include "ui/builder.h"
#include "ui/window.h"

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

namespace app {

/*
 * What the five windows share: built from the definition that makeDefinition returns, its
 * controls kept in the members of Controls (each row of the definition names its member) and
 * connected to the handlers their rows name, one of the run's windows by its id, and reaching
 * the others through its run.
 */
template <typename ControlClass, ui::WindowDef (*makeDefinition)(), Id windowId>
class Form : public ui::Window, public ControlClass
{
public:
    using Controls = ControlClass;
    static constexpr Id id = windowId;

    Run& run; // the run it belongs to: the other windows and the hand-overs

    // The window's definition, checked: a container or heading that is not there, a row whose
    // member is of another class or kind, a member of Controls that no row names, or a push
    // button or timer whose row names no handler of this window stops the program with a line
    // naming the window and the control.
    static ui::WindowDef definition()
    {
        ui::WindowDef d = makeDefinition();
        if (const QString p = problem(d); !p.isEmpty())
            qFatal("%s", qPrintable(p));
        return d;
    }

    // That line for a definition of this window, empty when nothing is wrong.
    static QString problem(const ui::WindowDef& d)
    {
        QString p = ui::problem(d);
        if (p.isEmpty())
            p = unlisted(d);
        return p.isEmpty() ? unhandled(d) : p;
    }

protected:
    // Controls() sets every member to nullptr before the rows fill them in.
    explicit Form(Run& run) : ui::Window(definition()), Controls(), run(run)
    {
        for (const Entry& e : entries())
            e.member.bind(static_cast<Controls*>(this), e.object, e.element);
        connectHandlers();
    }

private:
    // Every row must name a member of Controls, and the members they name must fill Controls
    // whole: a member left without a row would stay a null pointer.
    static QString unlisted(const ui::WindowDef& d)
    {
        Controls probe{};
        auto* base = reinterpret_cast<char*>(&probe);
        std::vector<std::pair<std::ptrdiff_t, std::size_t>> members;
        for (const ui::ControlDef& c : d.controls) {
            if (!c.member.bind || *c.member.owner != typeid(Controls))
                return QStringLiteral("window %1, control %2: it is not a member of the window's controls")
                    .arg(QString::fromUtf8(d.name), QString::fromUtf8(c.name));
            members.emplace_back(static_cast<char*>(c.member.locate(&probe)) - base, c.member.size);
        }
        std::sort(members.begin(), members.end());
        members.erase(std::unique(members.begin(), members.end()), members.end());
        std::size_t covered = 0;
        for (const auto& [offset, size] : members)
            covered += size;
        if (covered != sizeof(Controls))
            return QStringLiteral("window %1: a member of its controls has no row in its definition")
                .arg(QString::fromUtf8(d.name));
        return {};
    }

    // A push button and a timer call a handler of this window; an option button may, and then
    // every element of its array calls the same one; the other kinds have no event to handle.
    static QString unhandled(const ui::WindowDef& d)
    {
        for (const ui::ControlDef& c : d.controls) {
            const ui::Handler& h = c.other.handler;
            QString what;
            if (!h && (c.kind == ui::Kind::PushButton || c.kind == ui::Kind::Timer))
                what = c.kind == ui::Kind::Timer ? QStringLiteral("a timer without its handler")
                                                 : QStringLiteral("a push button without its handler");
            else if (h && c.kind != ui::Kind::PushButton && c.kind != ui::Kind::OptionButton &&
                     c.kind != ui::Kind::Timer)
                what = QStringLiteral("it has a handler, and no event to call it");
            else if (h && *h.owner != typeid(Controls))
                what = QStringLiteral("its handler belongs to another window");
            else if (c.other.element >= 0) {
                for (const ui::ControlDef& e : d.controls) {
                    if (qstrcmp(e.name, c.name) == 0 && e.other.handler.call != h.call)
                        what = QStringLiteral("the elements of its array call different handlers");
                }
            }
            if (!what.isEmpty()) {
                const QString name = QString::fromUtf8(c.name);
                return QStringLiteral("window %1, control %2: %3")
                    .arg(QString::fromUtf8(d.name),
                         c.other.element < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(c.other.element), what);
            }
        }
        return {};
    }
};

} // namespace app
