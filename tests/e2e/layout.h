#pragma once

#include "ui/definition.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

// The program's own window definitions, read to know where a user finds each control.
ui::WindowDef accueilDefinition();
ui::WindowDef tailleDefinition();
ui::WindowDef résultatsDefinition();
ui::WindowDef ficheDefinition();
ui::WindowDef finDefinition();

namespace e2e {

// Where the controls of one window lie within its client area, in pixels, as the builder
// places them: a control in a frame is placed from the frame's own corner.
class Layout
{
public:
    explicit Layout(ui::WindowDef definition) : m_definition(std::move(definition)) {}

    const ui::WindowDef& definition() const { return m_definition; }
    QString caption() const { return m_definition.caption; }
    QRect client() const; // screen position and size of the client area
    QRect rect(const QString& name, int element = -1) const;
    ui::Kind kind(const QString& name, int element = -1) const { return find(name, element).kind; }
    // The embedded picture of a picture box, as the program loads it.
    QImage picture(const QString& name) const;

    QPoint centre(const QString& name, int element = -1) const { return rect(name, element).center(); }
    // The middle of an option button's round indicator, at its left and halfway down.
    QPoint indicator(const QString& name, int element = -1) const;

private:
    const ui::ControlDef& find(const QString& name, int element) const;

    ui::WindowDef m_definition;
};

} // namespace e2e
