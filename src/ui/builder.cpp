#include "builder.h"
#include "controls.h"
#include "units.h"
#include "window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyleFactory>

#include <algorithm>

namespace ui {

namespace {

Qt::WindowFlags windowFlags(const WindowDef& d)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (d.controlBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (d.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (d.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    // On Windows a fixed size alone keeps the resizable frame, which the window manager then
    // lets the user drag under Wine; this hint gives the thin one. Elsewhere it is ignored.
    if (d.border == Border::FixedSingle)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

void setColours(QWidget* w, const Settings& s)
{
    QPalette palette = w->palette();
    if (s.fore)
        palette.setColor(QPalette::WindowText, colour(*s.fore));
    if (s.back)
        palette.setColor(QPalette::Window, colour(*s.back));
    w->setPalette(palette);
}

QObject* create(Window& target, QWidget* parent, const ControlDef& c)
{
    const Settings& s = c.other;
    QWidget* widget = nullptr;
    switch (c.kind) {
    case Kind::Timer: {
        auto* t = new Timer(&target);
        t->setInterval(s.interval);
        t->setEnabled(s.enabled);
        return t;
    }
    case Kind::Label: {
        auto* l = new Label(parent, s.autoSize);
        l->setGeometry(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height));
        l->setFont(font(s.font.value_or(Font{})));
        setColours(l, s);
        l->setAlignment(Qt::AlignTop | (s.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
        l->setCaption(c.caption);
        return l;
    }
    case Kind::Frame: {
        auto* f = new Frame(parent);
        f->setCaption(c.caption);
        widget = f;
        break;
    }
    case Kind::PushButton: {
        auto* b = new PushButton(parent);
        b->setCaption(c.caption);
        b->setDefault(s.isDefault);
        widget = b;
        break;
    }
    case Kind::OptionButton: {
        auto* o = new OptionButton(parent);
        o->setCaption(c.caption);
        o->setValue(s.value);
        widget = o;
        break;
    }
    case Kind::PictureBox: {
        auto* p = new PictureBox(parent, QString::fromUtf8(s.picture));
        if (s.description)
            p->setAccessibleName(QString::fromUtf8(s.description));
        widget = p;
        break;
    }
    }
    widget->setGeometry(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height));
    widget->setFont(font(s.font.value_or(Font{})));
    return widget;
}

QString label(const ControlDef& c)
{
    const QString name = QString::fromUtf8(c.name);
    return c.other.element < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(c.other.element);
}

// The frame of that name listed before the control at row `before`.
bool frameBefore(const WindowDef& d, const char* name, std::size_t before)
{
    for (std::size_t i = 0; i < before && i < d.controls.size(); ++i) {
        const ControlDef& c = d.controls[i];
        if (c.kind == Kind::Frame && c.other.element < 0 && qstrcmp(c.name, name) == 0)
            return true;
    }
    return false;
}

} // namespace

QString problem(const WindowDef& d)
{
    for (std::size_t i = 0; i < d.controls.size(); ++i) {
        const ControlDef& c = d.controls[i];
        QString what;
        const auto same = [&c](const ControlDef& e) {
            return qstrcmp(e.name, c.name) == 0 && e.other.element == c.other.element;
        };
        if (std::any_of(d.controls.begin(), d.controls.begin() + static_cast<std::ptrdiff_t>(i), same))
            what = QStringLiteral("a control listed before it has its name");
        else if (c.container && !frameBefore(d, c.container, i))
            what =
                QStringLiteral("it lies in %1, which is no frame listed before it").arg(QString::fromUtf8(c.container));
        else if (c.other.heads && !frameBefore(d, c.other.heads, d.controls.size()))
            what = QStringLiteral("it heads %1, which is no frame of the window").arg(QString::fromUtf8(c.other.heads));
        else if (c.member.bind && c.member.kind != c.kind)
            what = QStringLiteral("its member holds another kind of control");
        else if (c.member.bind && c.member.array != (c.other.element >= 0))
            what = c.member.array ? QStringLiteral("its member is a control array, and it has no element index")
                                  : QStringLiteral("it has an element index, and its member is no control array");
        if (!what.isEmpty())
            return QStringLiteral("window %1, control %2: %3").arg(QString::fromUtf8(d.name), label(c), what);
    }
    return {};
}

void build(Window& target, const WindowDef& d)
{
    if (const QString p = problem(d); !p.isEmpty())
        qFatal("%s", qPrintable(p));

    target.setObjectName(QString::fromUtf8(d.name));
    target.setWindowFlags(windowFlags(d));
    target.setWindowTitle(titleBar(d.caption));
    const QRect client = pixels(d.client);
    target.setGeometry(client);
    if (d.border == Border::FixedSingle)
        target.setFixedSize(client.size());

    for (const ControlDef& c : d.controls) {
        QWidget* parent = &target;
        if (c.container)
            parent = qobject_cast<QWidget*>(target.find(QString::fromUtf8(c.container)));
        QObject* object = create(target, parent, c);
        object->setObjectName(label(c));
        if (auto* w = qobject_cast<QWidget*>(object)) {
            // The layouts stack each control under the ones listed before it: where two
            // rectangles overlap, the earlier control is the one seen (and hit by the mouse).
            w->lower();
            if (!c.other.visible)
                w->hide();
        }
        target.add(c, object);
    }

    for (const ControlDef& c : d.controls) {
        if (c.kind == Kind::Label && c.other.heads) {
            auto* frame = qobject_cast<QWidget*>(target.find(QString::fromUtf8(c.other.heads)));
            qobject_cast<Label*>(target.find(QString::fromUtf8(c.name)))->setHeads(frame);
        }
    }

    QWidget* previous = nullptr;
    for (QWidget* w : target.tabOrder()) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void initialise()
{
    // The layouts were drawn for the classic compact metrics and an 8-point face that Linux
    // lacks. Liberation Sans stands in for it, with widths close to its own; a caption line a
    // few pixels wider than its label wraps at a blank, as labels do (the first line of card 3
    // when a man is sought shows on two lines).
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
#ifdef Q_OS_WASM
    // A web page has no face of the system's: the program carries Liberation Sans itself, cut
    // down and renamed (Tendrelia Sans) as its licence asks.
    for (const char* style : {"Regular", "Bold", "Italic", "BoldItalic"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/webfonts/TendreliaSans-%1.ttf").arg(QLatin1String(style)));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Tendrelia Sans"));
#else
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
#endif
    QApplication::setFont(font(Font{}));
    // The layouts place every caption by hand, from the left: Qt's -reverse and right-to-left
    // languages would mirror what they cannot move.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace ui
