#include "pageaccess.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace app::page {

namespace {

using emscripten::val;

// The attribute that ties an element to the accessible object it stands for.
constexpr const char* nodeAttribute = "data-node";

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// One element of the mirror and what it was last written with, so that only changes reach
// the page (a reader announces a rewritten name again).
struct Node
{
    val element = val::undefined();
    QPointer<QObject> object;
    std::map<std::string, std::string> attributes;
    QString text; // a label's lines
    bool seen = false;
};

class Mirror
{
public:
    static Mirror& get()
    {
        static Mirror mirror;
        return mirror;
    }

    void schedule()
    {
        if (!m_sync.isActive())
            m_sync.start();
    }

    void pageEvent(val event);

private:
    Mirror();
    void sync();
    // Mirrors iface's visible children under parent from position `at` on, flattening what a
    // reader has no use for (a nameless grouping, an object of no role of its own).
    void mirrorChildren(QAccessibleInterface* iface, val parent, int& at, bool announce,
                        std::vector<std::string>* texts);
    void mirror(QAccessibleInterface* child, val parent, int& at, bool announce, std::vector<std::string>* texts);
    Node& node(QAccessibleInterface* iface, const char* tag, bool* created = nullptr);
    void set(Node& n, const char* attribute, const std::string& value);
    void unset(Node& n, const char* attribute);
    void place(val parent, int at, val element);
    void trim(val parent, int count);
    void announce(const QString& text);
    void syncFocus();
    Node* nodeOf(QObject* object);
    Node* nodeOf(val element);

    val m_document = val::global("document");
    val m_canvas = val::undefined();
    val m_root = val::undefined();
    val m_log = val::undefined();
    QTimer m_sync;
    std::map<QAccessible::Id, Node> m_nodes;
    std::set<QAccessible::Id> m_windows; // the top-level windows mirrored last time
    std::set<std::pair<QAccessible::Id, QString>> m_announced;
    int m_ids = 0;
};

void onAccessibilityUpdate(QAccessibleEvent*)
{
    Mirror::get().schedule();
}

void onPageEvent(val event)
{
    Mirror::get().pageEvent(event);
}

Mirror::Mirror()
{
    // Qt's events come only while its platform's accessibility is on: Qt's web platform has
    // only the default one, never switched on.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(&onAccessibilityUpdate);
    QAccessible::setActive(true);

    // The canvas Qt draws on: the one it was given, or the one it made in its container.
    val screens = val::module_property("qtContainerElements");
    if (screens.isUndefined())
        screens = val::module_property("qtCanvasElements");
    val first = screens[0];
    m_canvas = first["tagName"].as<std::string>() == "CANVAS" ? first : first.call<val>("querySelector", val("canvas"));

    // Qt makes its canvas editable (for the clipboard): the mirror is not.
    m_root = m_document.call<val>("createElement", val("div"));
    m_root.call<void>("setAttribute", val("contenteditable"), val("false"));
    m_log = m_document.call<val>("createElement", val("div"));
    m_log.call<void>("setAttribute", val("role"), val("log"));
    m_log.call<void>("setAttribute", val("aria-live"), val("polite"));
    m_root.call<void>("appendChild", m_log);
    m_canvas.call<void>("appendChild", m_root);

    val listener = val::module_property("tendreliaPageEvent");
    m_root.call<void>("addEventListener", val("click"), listener);
    m_root.call<void>("addEventListener", val("focusin"), listener);
    // A click on the canvas gives it the page's focus: the focus goes back where Qt's is.
    m_canvas.call<void>("addEventListener", val("focus"), listener);

    m_sync.setSingleShot(true);
    m_sync.setInterval(0);
    QObject::connect(&m_sync, &QTimer::timeout, [this] { sync(); });
    // A window given back the activation restores its focus without an accessibility event.
    QObject::connect(qApp, &QApplication::focusChanged, [this] { schedule(); });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [this] { schedule(); });
}

Node& Mirror::node(QAccessibleInterface* iface, const char* tag, bool* created)
{
    const QAccessible::Id id = QAccessible::uniqueId(iface);
    Node& n = m_nodes[id];
    if (created)
        *created = n.element.isUndefined();
    if (n.element.isUndefined()) {
        n.element = m_document.call<val>("createElement", val(tag));
        n.element.call<void>("setAttribute", val(nodeAttribute), val(std::to_string(id)));
        n.element.set("id", val("tendrelia-node-" + std::to_string(++m_ids)));
        n.object = iface->object();
    }
    n.seen = true;
    return n;
}

void Mirror::set(Node& n, const char* attribute, const std::string& value)
{
    auto [at, inserted] = n.attributes.try_emplace(attribute, value);
    if (!inserted && at->second == value)
        return;
    at->second = value;
    n.element.call<void>("setAttribute", val(attribute), val(value));
}

void Mirror::unset(Node& n, const char* attribute)
{
    if (n.attributes.erase(attribute))
        n.element.call<void>("removeAttribute", val(attribute));
}

void Mirror::place(val parent, int at, val element)
{
    val there = parent["children"].call<val>("item", at);
    if (!there.strictlyEquals(element))
        parent.call<void>("insertBefore", element, there);
}

void Mirror::trim(val parent, int count)
{
    while (parent["children"]["length"].as<int>() > count)
        parent.call<void>("removeChild", parent["lastElementChild"]);
}

void Mirror::announce(const QString& text)
{
    val line = m_document.call<val>("createElement", val("p"));
    line.set("textContent", val(utf8(text)));
    m_log.call<void>("appendChild", line);
}

void Mirror::mirrorChildren(QAccessibleInterface* iface, val parent, int& at, bool announce,
                            std::vector<std::string>* texts)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child && !child->state().invisible)
            mirror(child, parent, at, announce, texts);
    }
}

void Mirror::mirror(QAccessibleInterface* child, val parent, int& at, bool announce, std::vector<std::string>* texts)
{
    const QString name = child->text(QAccessible::Name);
    const QAccessible::State state = child->state();
    switch (child->role()) {
    case QAccessible::StaticText: {
        bool created = false;
        Node& n = node(child, "p", &created);
        if (created || n.text != name) {
            // A line break is read as one; the element holds the lines as they are drawn.
            n.element.set("textContent", val(""));
            const QStringList lines = name.split(QLatin1Char('\n'));
            for (qsizetype l = 0; l < lines.size(); ++l) {
                if (l)
                    n.element.call<void>("appendChild", m_document.call<val>("createElement", val("br")));
                n.element.call<void>("appendChild", m_document.call<val>("createTextNode", val(utf8(lines.at(l)))));
            }
            n.text = name;
            const bool fresh = m_announced.emplace(QAccessible::uniqueId(child), name).second;
            if (announce && fresh)
                this->announce(name);
        }
        if (texts)
            texts->push_back(n.element["id"].as<std::string>());
        place(parent, at++, n.element);
        return;
    }
    case QAccessible::Grouping: {
        if (name.trimmed().isEmpty())
            break;
        Node& n = node(child, "div");
        set(n, "role", "group");
        set(n, "aria-label", utf8(name));
        place(parent, at++, n.element);
        int inner = 0;
        mirrorChildren(child, n.element, inner, announce, texts);
        trim(n.element, inner);
        return;
    }
    case QAccessible::RadioButton:
    case QAccessible::Button: {
        Node& n = node(child, "div");
        set(n, "role", child->role() == QAccessible::Button ? "button" : "radio");
        set(n, "aria-label", utf8(name));
        set(n, "tabindex", "-1");
        if (child->role() == QAccessible::RadioButton)
            set(n, "aria-checked", state.checked ? "true" : "false");
        // ARIA has no default button: the key that presses it is what a reader can say.
        if (state.defaultButton)
            set(n, "aria-keyshortcuts", "Enter");
        else
            unset(n, "aria-keyshortcuts");
        if (state.disabled)
            set(n, "aria-disabled", "true");
        else
            unset(n, "aria-disabled");
        place(parent, at++, n.element);
        return;
    }
    case QAccessible::Graphic: {
        // A nameless picture is decoration (a box's icon).
        if (name.trimmed().isEmpty())
            return;
        Node& n = node(child, "div");
        set(n, "role", "img");
        set(n, "aria-label", utf8(name));
        place(parent, at++, n.element);
        return;
    }
    default:
        break;
    }
    mirrorChildren(child, parent, at, announce, texts);
}

void Mirror::sync()
{
    for (auto& [id, n] : m_nodes)
        n.seen = false;

    // The windows on screen, a modal box last: it covers the others, which a reader cannot
    // reach while it is up.
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            windows.push_back(w);
    }
    std::stable_sort(windows.begin(), windows.end(),
                     [](QWidget* a, QWidget* b) { return !a->isModal() && b->isModal(); });
    const bool modal = !windows.empty() && windows.back()->isModal();

    std::set<QAccessible::Id> shown;
    int at = 0;
    for (QWidget* w : windows) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface)
            continue;
        const QAccessible::Id id = QAccessible::uniqueId(iface);
        shown.insert(id);
        Node& n = node(iface, "div");
        const bool box = iface->role() == QAccessible::AlertMessage;
        set(n, "role", box ? "alertdialog" : "dialog");
        const QString name = iface->text(QAccessible::Name).trimmed();
        if (name.isEmpty())
            unset(n, "aria-label");
        else
            set(n, "aria-label", utf8(name));
        set(n, "tabindex", "-1");
        if (w->isModal())
            set(n, "aria-modal", "true");
        if (modal && w != windows.back()) {
            set(n, "inert", "");
            set(n, "aria-hidden", "true");
        } else {
            unset(n, "inert");
            unset(n, "aria-hidden");
        }
        place(m_root, at++, n.element);
        // What appears or changes in a window already on screen is said; a new window is
        // heard through the focus that moves into it.
        const bool announce = !box && m_windows.count(id);
        std::vector<std::string> texts;
        int inner = 0;
        mirrorChildren(iface, n.element, inner, announce, box ? &texts : nullptr);
        trim(n.element, inner);
        if (box) {
            std::string ids;
            for (const std::string& t : texts)
                ids += (ids.empty() ? "" : " ") + t;
            set(n, "aria-describedby", ids);
        }
    }
    // A new window starts with nothing said of the one before.
    for (QAccessible::Id id : shown) {
        if (!m_windows.count(id) && m_nodes[id].attributes["role"] == "dialog") {
            m_log.set("textContent", val(""));
            break;
        }
    }
    m_windows = shown;
    place(m_root, at++, m_log);
    trim(m_root, at);

    for (auto it = m_nodes.begin(); it != m_nodes.end();) {
        if (!it->second.seen) {
            val parent = it->second.element["parentNode"];
            if (!parent.isNull())
                parent.call<void>("removeChild", it->second.element);
            it = m_nodes.erase(it);
        } else {
            ++it;
        }
    }
    syncFocus();
}

Node* Mirror::nodeOf(QObject* object)
{
    if (!object)
        return nullptr;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        return nullptr;
    const auto found = m_nodes.find(QAccessible::uniqueId(iface));
    return found == m_nodes.end() ? nullptr : &found->second;
}

Node* Mirror::nodeOf(val element)
{
    for (; !element.isNull() && !element.isUndefined(); element = element["parentElement"]) {
        if (element.strictlyEquals(m_root))
            return nullptr;
        if (element.call<bool>("hasAttribute", val(nodeAttribute))) {
            const auto id = QAccessible::Id(std::stoul(element.call<std::string>("getAttribute", val(nodeAttribute))));
            const auto found = m_nodes.find(id);
            return found == m_nodes.end() ? nullptr : &found->second;
        }
    }
    return nullptr;
}

// The page's focus is on the element of the control that holds Qt's, or of the window that
// is active when no control of it does.
void Mirror::syncFocus()
{
    Node* target = nodeOf(QApplication::focusWidget());
    if (!target)
        target = nodeOf(QApplication::activeModalWidget());
    if (!target)
        target = nodeOf(QApplication::activeWindow());
    val active = m_document["activeElement"];
    if (target) {
        if (!active.strictlyEquals(target->element))
            target->element.call<void>("focus");
    } else if (active.isNull() || active.strictlyEquals(m_document["body"]) || m_root.call<bool>("contains", active)) {
        // The keys go to the canvas, where Qt takes them.
        m_canvas.call<void>("focus");
    }
}

// A reader's click presses the control; a reader's move of the focus gives the control Qt's.
// Both are handled at once, as Qt handles a key from the page: a box the press opens waits on
// this event's stack, and the box's own press returns from there.
void Mirror::pageEvent(val event)
{
    const std::string type = event["type"].as<std::string>();
    if (type == "focus") {
        schedule();
        return;
    }
    Node* n = nodeOf(event["target"]);
    QWidget* widget = n ? qobject_cast<QWidget*>(n->object.data()) : nullptr;
    if (!widget || !widget->isEnabled())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && widget->window() != modal)
        return;
    if (type == "click") {
        event.call<void>("preventDefault");
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->click();
    } else if (type == "focusin" && widget != QApplication::focusWidget() && !widget->isWindow()) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}

// The mirror starts once the first window is on the page, so that it shows as soon as it did:
// a frame's callbacks run before it is drawn, so the mirror waits for the frame after.
int g_frames = -1; // none asked for yet

void nextFrame()
{
    val::global().call<int>("requestAnimationFrame", val::module_property("tendreliaPageFrame"));
}

void onFrame(double)
{
    if (++g_frames < 2)
        nextFrame();
    else
        Mirror::get().schedule();
}

void changed()
{
    if (g_frames < 0) {
        g_frames = 0;
        nextFrame();
    } else if (g_frames >= 2) {
        Mirror::get().schedule();
    }
}

} // namespace

void windowShown(QWidget*)
{
    changed();
}

void windowHidden(QWidget*)
{
    changed();
}

} // namespace app::page

EMSCRIPTEN_BINDINGS(tendrelia_page)
{
    emscripten::function("tendreliaPageEvent", &app::page::onPageEvent);
    emscripten::function("tendreliaPageFrame", &app::page::onFrame);
}
