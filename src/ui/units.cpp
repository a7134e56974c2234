#include "units.h"

namespace ui {

QFont font(const Font& f)
{
    QFont result(QString::fromUtf8(f.face));
    result.setPointSizeF(f.points);
    result.setWeight(f.weight >= bold ? QFont::Bold : QFont::Normal);
    result.setItalic(f.italic);
    result.setUnderline(false);
    result.setStrikeOut(false);
    return result;
}

QString titleBar(const QString& caption)
{
    return caption.isEmpty() ? QStringLiteral(" ") : caption;
}

QString displayed(const QString& caption)
{
    QString text = caption;
    text.replace(QChar(13), QChar(10));
    return text;
}

} // namespace ui
