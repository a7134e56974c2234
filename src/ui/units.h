#pragma once

#include "definition.h"

#include <QColor>
#include <QFont>
#include <QRect>

namespace ui {

// 1440 twips to the inch and 96 logical pixels to the inch: 15 twips a pixel. Qt's own
// high-DPI scaling takes logical pixels on to the screen.
inline constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

inline QRect pixels(const Rect& r)
{
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

inline QColor colour(const Rgb& c)
{
    return QColor(c.red, c.green, c.blue);
}

QFont font(const Font& f);

// Title-bar form of a caption: on X11 an empty title shows the application's name, so a
// title with no text is given as one blank.
QString titleBar(const QString& caption);

// Display form of a caption: a carriage return starts a new line, as Qt draws a line feed.
QString displayed(const QString& caption);

} // namespace ui
