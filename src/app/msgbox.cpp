#include "msgbox.h"

#include "ui/units.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace app {

namespace {

class QtBackend : public MsgBoxBackend
{
public:
    Integer ask(QWidget* owner, const QString& prompt, int style, const QString& title) override
    {
        MessageBox box(prompt, style, title, owner);
        box.exec();
#ifdef Q_OS_WASM
        // The web platform gives the activation back to no window when a box closes, where a
        // desktop gives it back to the box's owner.
        if (owner)
            owner->window()->activateWindow();
#endif
        return box.answer();
    }
};

MsgBoxBackend* g_backend = nullptr;

} // namespace

Integer MsgBox(QWidget* owner, const QString& prompt, int style, const QString& title)
{
    static QtBackend real;
    return (g_backend ? g_backend : &real)->ask(owner, prompt, style, title);
}

void setMsgBoxBackend(MsgBoxBackend* backend)
{
    g_backend = backend;
}

MessageBox::MessageBox(const QString& prompt, int style, const QString& title, QWidget* owner)
    : QMessageBox(owner), m_yesNo((style & 0x7) == 4)
{
    setTextFormat(Qt::PlainText);
    setText(ui::displayed(prompt));
    setWindowTitle(ui::titleBar(title));
    switch (style & 0x70) {
    case 32:
        setIcon(QMessageBox::Question);
        break;
    case 48:
        setIcon(QMessageBox::Warning);
        break;
    case 64:
        setIcon(QMessageBox::Information);
        break;
    default:
        setIcon(QMessageBox::NoIcon);
    }
    // The program speaks French whatever the machine's locale.
    if (m_yesNo) {
        addButton(QMessageBox::Yes)->setText(QStringLiteral("Oui"));
        addButton(QMessageBox::No)->setText(QStringLiteral("Non"));
        setDefaultButton(QMessageBox::Yes);
    } else {
        addButton(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        setDefaultButton(QMessageBox::Ok);
        setEscapeButton(QMessageBox::Ok);
    }
}

Integer MessageBox::answer() const
{
    switch (standardButton(clickedButton())) {
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    default:
        return vbOK;
    }
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    if (!m_yesNo || !event->matches(QKeySequence::Cancel))
        QMessageBox::keyPressEvent(event);
}

void MessageBox::closeEvent(QCloseEvent* event)
{
    if (m_yesNo)
        event->ignore();
    else
        QMessageBox::closeEvent(event);
}

} // namespace app
