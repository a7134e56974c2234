#include "msgbox.h"

#include "ui/units.h"
#include "ui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace app {

namespace {

// The box belongs to the program's window on screen, which keeps it centred over itself. The
// active window will not do: right after another box closes there is none yet.
QWidget* owner()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && dynamic_cast<ui::Window*>(w))
            return w;
    }
    return QApplication::activeWindow();
}

// The code of the button that answered the box.
Integer buttonCode(const QMessageBox& box)
{
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    default:
        return vbOK;
    }
}

class QtBackend : public MsgBoxBackend
{
public:
    Integer ask(const QString& prompt, int style, const QString& title) override
    {
        std::unique_ptr<QMessageBox> box(buildMessageBox(prompt, style, title, owner()));
        box->exec();
        return buttonCode(*box);
    }
};

MsgBoxBackend* g_backend = nullptr;

// A Yes/No box has no cancel: only its two buttons answer it. Qt would take Escape and the
// close request for No.
class YesNoBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!event->matches(QKeySequence::Cancel))
            QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

Integer MsgBox(const QString& prompt, int style, const QString& title)
{
    static QtBackend real;
    return (g_backend ? g_backend : &real)->ask(prompt, style, title);
}

void setMsgBoxBackend(MsgBoxBackend* backend)
{
    g_backend = backend;
}

QMessageBox* buildMessageBox(const QString& prompt, int style, const QString& title, QWidget* parent)
{
    const bool yesNo = (style & 0x7) == 4;
    QMessageBox* box = yesNo ? new YesNoBox(parent) : new QMessageBox(parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(ui::displayed(prompt));
    box->setWindowTitle(ui::titleBar(title));
    switch (style & 0x70) {
    case 32:
        box->setIcon(QMessageBox::Question);
        break;
    case 48:
        box->setIcon(QMessageBox::Warning);
        break;
    case 64:
        box->setIcon(QMessageBox::Information);
        break;
    default:
        box->setIcon(QMessageBox::NoIcon);
    }
    // The program speaks French whatever the machine's locale.
    if (yesNo) {
        box->addButton(QMessageBox::Yes)->setText(QStringLiteral("Oui"));
        box->addButton(QMessageBox::No)->setText(QStringLiteral("Non"));
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->addButton(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    }
    return box;
}

} // namespace app
