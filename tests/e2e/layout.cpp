/*
 * Turns a window's layout table into its embedded pictures and the points to click.
 */
#include "layout.h"

#include <QtGlobal>

namespace e2e {

QImage Layout::picture(const QString& name) const
{
    const QImage image(QString::fromUtf8(m_table.find(name).other.picture));
    if (image.isNull())
        qFatal("the picture of %s does not load", qPrintable(name));
    return image.convertToFormat(QImage::Format_RGB32);
}

QPoint Layout::indicator(const QString& name, int element) const
{
    const QRect r = rect(name, element);
    // With left 10, top 20 and height 17 the point is (16, 28).
    return {r.left() + 6, r.top() + r.height() / 2};
}

} // namespace e2e
