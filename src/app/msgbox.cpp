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

MsgBoxStyle decodeStyle(int style)
{
    // The buttons are the low four bits of a style, the icon the next three.
    MsgBoxStyle decoded{(style & 0xF) == vbYesNo, QMessageBox::NoIcon};
    switch (style & 0x70) {
    case vbQuestion:
        decoded.icon = QMessageBox::Question;
        break;
    case vbExclamation:
        decoded.icon = QMessageBox::Warning;
        break;
    case vbInformation:
        decoded.icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    return decoded;
}

MessageBox::MessageBox(const QString& prompt, int style, const QString& title, QWidget* owner)
    : QMessageBox(owner), m_yesNo(decodeStyle(style).yesNo)
{
    setTextFormat(Qt::PlainText);
    setText(ui::displayed(prompt));
    setWindowTitle(ui::titleBar(title));
    setIcon(decodeStyle(style).icon);
    // The program speaks French whatever the machine's locale. Each answer has its letter,
    // underlined: O or N answers the box, with or without Alt.
    if (m_yesNo) {
        addButton(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
        addButton(QMessageBox::No)->setText(QStringLiteral("&Non"));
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
