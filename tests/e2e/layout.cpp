#include "layout.h"

#include "ui/units.h"

#include <QtGlobal>

namespace e2e {

const ui::ControlDef& Layout::find(const QString& name, int element) const
{
    for (const ui::ControlDef& c : m_definition.controls) {
        if (QString::fromUtf8(c.name) == name && c.other.element == element)
            return c;
    }
    qFatal("no control %s(%d) in %s", qPrintable(name), element, m_definition.name);
}

QRect Layout::client() const
{
    return ui::pixels(m_definition.client);
}

QRect Layout::rect(const QString& name, int element) const
{
    const ui::ControlDef& c = find(name, element);
    QRect r(ui::pixels(c.left), ui::pixels(c.top), ui::pixels(c.width), ui::pixels(c.height));
    if (c.container) {
        const ui::ControlDef& frame = find(QString::fromUtf8(c.container), -1);
        r.translate(ui::pixels(frame.left), ui::pixels(frame.top));
    }
    return r;
}

QImage Layout::picture(const QString& name) const
{
    const QImage image(QString::fromUtf8(find(name, -1).other.picture));
    if (image.isNull())
        qFatal("the picture of %s does not load", qPrintable(name));
    return image.convertToFormat(QImage::Format_RGB32);
}

QPoint Layout::indicator(const QString& name, int element) const
{
    const QRect r = rect(name, element);
    return {r.left() + 6, r.top() + r.height() / 2};
}

} // namespace e2e
