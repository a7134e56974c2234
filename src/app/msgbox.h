#pragma once

#include "variables.h"

#include <QMessageBox>
#include <QString>

class QWidget;

/*
 * Every message box of the program goes through MsgBox: the window whose handler asks, then
 * prompt, style number and title in; the code of the button pressed out. Style = buttons
 * (0 O.K, 4 Yes and No) + icon (0 none, 32 question, 48 exclamation, 64 information).
 */
namespace app {

inline constexpr Integer vbOK = 1;
inline constexpr Integer vbYes = 6;
inline constexpr Integer vbNo = 7;

// The box is modal over owner and centred over it: the window the user acted on, even while
// another one is still on screen during a hand-over.
Integer MsgBox(QWidget* owner, const QString& prompt, int style, const QString& title);

// Where the boxes go. Tests install a scripted back end; without one the real Qt box runs.
class MsgBoxBackend
{
public:
    virtual ~MsgBoxBackend() = default;
    virtual Integer ask(QWidget* owner, const QString& prompt, int style, const QString& title) = 0;
};

void setMsgBoxBackend(MsgBoxBackend* backend);

// The real box, built but not run: the Qt back end makes one for each call, execs it and
// reads its answer. It lives for that call only; its parent is the window it is shown over,
// which outlives it.
class MessageBox : public QMessageBox
{
public:
    MessageBox(const QString& prompt, int style, const QString& title, QWidget* owner);

    // The code of the button that answered the box.
    Integer answer() const;

protected:
    // A Yes/No box has no cancel: only its two buttons answer it. Qt would take Escape and
    // the close request for No.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_yesNo;
};

} // namespace app
