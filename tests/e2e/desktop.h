#pragma once

#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

/*
 * A desktop of one's own for the end-to-end tests: a virtual X server on a display number
 * it picks itself, a window manager on it, and the tools a user's hands and eyes stand in
 * for (xdotool for the mouse and keyboard, xwininfo and xprop for what the screen shows,
 * import for screenshots). Everything it starts is stopped when it goes, also when a test
 * fails half-way, and dies with the test process if that is killed.
 */
namespace e2e {

// A top-level window as the user sees it on screen.
struct ScreenWindow
{
    quint64 id = 0;
    QString title;
    QRect client;        // screen position and size of the client area
    QMargins frame;      // what the window manager draws around it
    bool dialog = false; // a message box
    quint64 transientFor = 0;

    QRect outer() const { return client.marginsAdded(frame); }
    QString describe() const;
};

class Desktop
{
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Starts the server and the window manager; false with a reason if either fails.
    bool start(QString* error);
    QString display() const { return m_display; }
    QProcessEnvironment environment() const;

    // Runs one tool to its end on this display; its standard output.
    QByteArray tool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) const;

    // The mapped top-level windows of one process, message boxes included.
    std::vector<ScreenWindow> windows(qint64 pid) const;
    quint64 activeWindow() const;

    QImage screenshot() const;

    // A user's hands.
    void click(QPoint screen) const;
    void key(const QString& keys) const; // xdotool key names: "Return", "alt+F4", "shift+Tab"
    void resize(quint64 window, QSize size) const;

private:
    bool startOnce(int attempt, QString* error);

    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    QString m_display;
    QTemporaryDir m_marks; // where the window manager says it is ready
};

// Polls until the condition holds or the deadline passes; processes events meanwhile.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs = 50);

// A child process that is killed with the test process, whatever ends it.
void dieWithParent(QProcess& process);

} // namespace e2e
