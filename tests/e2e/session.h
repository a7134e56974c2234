#pragma once

#include "desktop.h"
#include "layout.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

/*
 * One run of the real program on a test desktop, and what a user does with it: look for a
 * window, click a control where the window shows it, press keys, answer a message box,
 * look at the screen. The checks record a Qt Test failure and return; STEP leaves the test
 * at the first failed one, so that a run stops where it went wrong.
 */
#define STEP(statement)                                                                                                \
    do {                                                                                                               \
        statement;                                                                                                     \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

namespace e2e {

// Generous deadlines: a loaded machine is slow, never wrong.
inline constexpr int windowTimeoutMs = 20000;
inline constexpr int exitTimeoutMs = 20000;

// An option button or push button of a window: name and element as in the definitions.
struct Control
{
    QString name;
    int element = -1;
};

// The twelve option buttons of the questionnaire: rows 1 to 6, own (element 0) and partner
// (element = row).
std::vector<Control> questionnaireOptions();

class Session
{
public:
    explicit Session(const Desktop& desktop);
    ~Session();

    // Starts the program with these arguments; the test fails if it does not start.
    void start(const QStringList& arguments = {});
    qint64 pid() const;
    bool running() const;
    QString output();       // what the program wrote so far, both channels
    QString ending() const; // how the program ended

    // What is on screen.
    std::vector<ScreenWindow> windows() const { return m_desktop.windows(pid()); }
    QString describeScreen() const;
    QImage screen() const { return m_desktop.screenshot(); }
    QImage grab(const ScreenWindow& w) const; // the client area only

    // Waits until the one window of the program on screen is the one of this layout, at its
    // position and size, active, and not the window `previous`; no message box is open.
    void expectWindow(const Layout& layout, ScreenWindow* shown, quint64 previous = 0);
    // Waits until a message box with this title is open over the program's one window.
    void expectBox(const QString& title, ScreenWindow* box);
    // Presses keys on the message box and waits until it is gone.
    void answer(const ScreenWindow& box, const QString& keys);
    // Waits until the program has ended, with this exit status and no window left.
    void expectExit(int status);

    // A user's hands. Option buttons are clicked on their round indicator, push buttons in
    // their middle; keys go to the active window, which must be `target`.
    void click(const ScreenWindow& w, const Layout& layout, const Control& c);
    void press(const ScreenWindow& target, const QString& keys);
    void clickAt(QPoint screen) { m_desktop.click(screen); }
    void resize(const ScreenWindow& w, QSize client) { m_desktop.resize(w.id, client); }

    // Whether an option button shows the dot of a selected button, read off the screen.
    static bool selected(const QImage& client, const Layout& layout, const Control& c);
    // Whether a push button shows the default frame, read off the screen.
    static bool framed(const QImage& client, const Layout& layout, const Control& c);
    // Waits until exactly `on` of these option buttons show as selected and `off` do not.
    void expectSelection(const ScreenWindow& w, const Layout& layout, const std::vector<Control>& on,
                         const std::vector<Control>& off);
    // Whether a rectangle of the client area is one flat colour: nothing drawn in it.
    static bool plain(const QImage& client, const QRect& r);
    // Whether the area is one flat colour once the rectangles `drawn` are left out.
    static bool plainExcept(const QImage& client, const QRect& area, const std::vector<QRect>& drawn);
    // Whether the client area shows this picture, unscaled, with its top-left corner at `at`,
    // where the rectangles `over` (controls above it) leave it to be seen.
    static bool shows(const QImage& client, QPoint at, const QImage& picture, const std::vector<QRect>& over = {});
    // Whether the window manager writes a title in the window's title bar.
    bool titleBarShowsText(const ScreenWindow& w) const;
    // Waits until the rectangle of the client area no longer looks as in `before`.
    void expectChange(const ScreenWindow& w, const QRect& r, const QImage& before);

    // Saves the window with its frame (and whatever lies over it) as screenshots/<name>.png.
    void save(const ScreenWindow& w, const QString& name) const;
    void saveScreen(const QString& name) const;

private:
    const Desktop& m_desktop;
    std::unique_ptr<QProcess> m_program;
    QTemporaryDir m_runtime;
    QByteArray m_output;
};

QString screenshotsDirectory();

} // namespace e2e

Q_DECLARE_METATYPE(e2e::Control)
