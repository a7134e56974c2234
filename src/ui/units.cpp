#include "units.h"

#include <QFontDatabase>
#include <QHash>

namespace ui {

namespace {

// The face to ask Qt for: the layouts' own where it is installed, otherwise the one that
// stands in for it. Asked for a missing face, Qt searches all installed faces for a fallback
// once for every new size and style: a tenth of the instructions to the first frame. The
// installed faces are looked up by their own names: QFontDatabase::hasFamily would first run
// fontconfig's alias substitution on the name, which costs more than all the rest of the
// look-up and says nothing here (a face that is only an alias is not the layouts' face).
QString installedFace(const char* face)
{
    static QHash<QString, QString> resolved;
    const QString requested = QString::fromUtf8(face);
    auto it = resolved.find(requested);
    if (it == resolved.end()) {
        const QStringList substitutes = QFont::substitutes(requested);
        const bool missing =
            !substitutes.isEmpty() && !QFontDatabase::families().contains(requested, Qt::CaseInsensitive);
        it = resolved.insert(requested, missing ? substitutes.first() : requested);
    }
    return it.value();
}

} // namespace

QFont font(const Font& f)
{
    QFont result(installedFace(f.face));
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
