#pragma once

#include "boxes.h"

#include "app/msgbox.h"

#include <QList>
#include <QString>

#include <deque>

// A message-box back end told its answers in advance; it records every box it was asked to
// show. A box with no answer queued is answered with its first button (O.K or Yes).
class ScriptedMsgBox : public app::MsgBoxBackend
{
public:
    struct Call
    {
        QWidget* owner;
        QString prompt;
        int style;
        QString title;
    };

    ScriptedMsgBox() { app::setMsgBoxBackend(this); }
    ~ScriptedMsgBox() override { app::setMsgBoxBackend(nullptr); }

    void answer(app::Integer code) { m_answers.push_back(code); }

    app::Integer ask(QWidget* owner, const QString& prompt, int style, const QString& title) override
    {
        calls.append({owner, prompt, style, title});
        if (m_answers.empty())
            return app::decodeStyle(style).firstButton();
        const app::Integer code = m_answers.front();
        m_answers.pop_front();
        return code;
    }

    QStringList titles() const
    {
        QStringList result;
        for (const Call& c : calls)
            result.append(c.title);
        return result;
    }

    QList<Call> calls;

private:
    std::deque<app::Integer> m_answers;
};
