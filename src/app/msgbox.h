#pragma once

#include "variables.h"

#include <QMessageBox>
#include <QString>
#ifdef Q_OS_WASM
#include <QApplication>
#endif

class QWidget;

/*
 * Every message box of the program goes through MsgBox: the window whose handler asks, then
 * prompt, style number and title in; the code of the button pressed out. A style is its
 * buttons plus its icon: vbYesNo + vbQuestion.
 */
namespace app {

// Buttons.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbYesNo = 4;
// Icons.
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;

// Answers: the button pressed.
inline constexpr Integer vbOK = 1;
inline constexpr Integer vbYes = 6;
inline constexpr Integer vbNo = 7;

// What a style asks for. Every box, real or scripted, reads its style through decodeStyle.
struct MsgBoxStyle
{
    bool yesNo;             // Yes and No; otherwise the one O.K button
    QMessageBox::Icon icon; // none, Question, Warning (the exclamation mark) or Information

    // The box's first button, which also takes Enter.
    Integer firstButton() const { return yesNo ? vbYes : vbOK; }
};

MsgBoxStyle decodeStyle(int style);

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

#ifdef Q_OS_WASM
// In the browser, the application: the input that comes while an answered box is closing is
// held (Qt's web platform gives its exec() back only later) and handed on once the event that
// asked the box, and so its handler, has been handled whole.
class WebApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    int m_depth = 0;
};
#endif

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
