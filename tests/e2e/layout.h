#pragma once

#include "layouts.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace e2e {

// Where a user finds the controls of one window within its client area, in pixels, from
// the window's layout table: a control in a frame lies from the frame's own corner.
class Layout
{
public:
    explicit Layout(const layouts::Window& table) : m_table(table) {}

    QString caption() const { return QString::fromUtf8(m_table.caption); }
    QRect client() const { return m_table.client(); } // screen position and size of the client area
    QRect rect(const QString& name, int element = -1) const { return m_table.onWindow(name, element); }
    ui::Kind kind(const QString& name, int element = -1) const { return m_table.find(name, element).kind; }
    // The embedded picture of a picture box, as the program loads it.
    QImage picture(const QString& name) const;

    QPoint centre(const QString& name, int element = -1) const { return rect(name, element).center(); }
    // The middle of an option button's round indicator, at its left and halfway down.
    QPoint indicator(const QString& name, int element = -1) const;

private:
    const layouts::Window& m_table;
};

} // namespace e2e
