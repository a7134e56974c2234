#pragma once

#include "variables.h"

#include <QString>

class QMessageBox;
class QWidget;

/*
 * Every message box of the program goes through MsgBox: prompt, style number, title in;
 * the code of the button pressed out. Style = buttons (0 O.K, 4 Yes and No) + icon
 * (0 none, 32 question, 48 exclamation, 64 information).
 */
namespace app {

inline constexpr Integer vbOK = 1;
inline constexpr Integer vbYes = 6;
inline constexpr Integer vbNo = 7;

Integer MsgBox(const QString& prompt, int style, const QString& title);

// Where the boxes go. Tests install a scripted back end; without one the real Qt box runs.
class MsgBoxBackend
{
public:
    virtual ~MsgBoxBackend() = default;
    virtual Integer ask(const QString& prompt, int style, const QString& title) = 0;
};

void setMsgBoxBackend(MsgBoxBackend* backend);

// The real box, built but not run: the Qt back end execs it and maps the button pressed.
QMessageBox* buildMessageBox(const QString& prompt, int style, const QString& title, QWidget* parent);

} // namespace app
