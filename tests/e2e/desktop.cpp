#include "desktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

#ifndef E2E_OPENBOX_RC
#error "E2E_OPENBOX_RC: the window manager's configuration, set by the build"
#endif

namespace e2e {

namespace {

constexpr int toolTimeoutMs = 15000;

void stop(std::unique_ptr<QProcess>& process)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

// xprop, run in the C locale, writes each byte above 127 as \ooo and escapes quotes.
QString unquote(const QString& quoted)
{
    QByteArray bytes;
    const QByteArray in = quoted.toLatin1();
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] != '\\' || i + 1 >= in.size()) {
            bytes += in[i];
            continue;
        }
        if (i + 3 < in.size() && in[i + 1] >= '0' && in[i + 1] <= '7') {
            bytes += static_cast<char>(in.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            bytes += in[++i];
        }
    }
    return QString::fromUtf8(bytes);
}

// Whether the process listens at the abstract socket of display n, the address that clients
// try first; a socket file can be replaced by anyone, the abstract address only by its owner.
bool listensAt(qint64 pid, int n)
{
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray address = "@/tmp/.X11-unix/X" + QByteArray::number(n);
    QByteArray socket;
    for (const QByteArray& line : table.readAll().split('\n')) {
        // Num RefCount Protocol Flags Type St Inode Path; the flag 00010000 marks a listener.
        const QList<QByteArray> field = line.simplified().split(' ');
        if (field.size() == 8 && field[7] == address && field[3] == "00010000")
            socket = "socket:[" + field[6] + ']';
    }
    if (socket.isEmpty())
        return false;
    const QString fds = QStringLiteral("/proc/%1/fd/").arg(pid);
    for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[64];
        const ssize_t length = ::readlink(QFile::encodeName(fds + fd).constData(), target, sizeof target);
        if (length > 0 && QByteArray(target, length) == socket)
            return true;
    }
    return false;
}

} // namespace

QString ScreenWindow::describe() const
{
    return QStringLiteral("%1 \"%2\" %3x%4+%5+%6%7")
        .arg(QString::number(id, 16), title)
        .arg(client.width())
        .arg(client.height())
        .arg(client.x())
        .arg(client.y())
        .arg(dialog ? QStringLiteral(" (message box)") : QString());
}

void dieWithParent(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, pollMs);
        QThread::msleep(static_cast<unsigned long>(pollMs));
    }
}

Desktop::Desktop() = default;

Desktop::~Desktop()
{
    stop(m_windowManager);
    stop(m_server);
}

bool Desktop::start(QString* error)
{
    // Should the pair still fail to come up (a loaded machine), it is started again, on another
    // display, a few times at most.
    for (int attempt = 1;; ++attempt) {
        if (startOnce(attempt, error))
            return true;
        stop(m_windowManager);
        stop(m_server);
        if (attempt == 3)
            return false;
        qWarning("desktop, attempt %d: %s", attempt, qPrintable(*error));
    }
}

bool Desktop::startOnce(int attempt, QString* error)
{
    // The display number is chosen here, not by the server's -displayfd: that option turns the
    // server's lock file off, and servers started at the same moment by parallel tests then
    // now and then shared a display. A server given its number takes the lock atomically and
    // exits at once when the number is taken; the next number is tried then.
    const int first = 100 + static_cast<int>((QCoreApplication::applicationPid() * 7 + attempt * 50) % 400);
    for (int n = first; n < first + 50; ++n) {
        m_display = QStringLiteral(":%1").arg(n);
        m_server = std::make_unique<QProcess>();
        m_server->setProcessChannelMode(QProcess::SeparateChannels);
        dieWithParent(*m_server);
        // -noreset: without it the server starts over whenever its last client leaves (the
        // readiness probe below), and the window manager's connection fails in the meantime.
        m_server->start(QStringLiteral("Xvfb"),
                        {m_display, QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1280x1024x24"), QStringLiteral("-dpi"), QStringLiteral("96"),
                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_server->waitForStarted(10000)) {
            *error = QStringLiteral("Xvfb does not start: ") + m_server->errorString();
            return false;
        }
        // A server started elsewhere without a lock file (-nolock, -displayfd) may hold the
        // number: ours then takes the lock and exits a moment later, but until then a probe
        // is answered by the other server. So the server must be the one listening at the
        // display's address before its answer counts.
        const qint64 pid = m_server->processId();
        const bool answering = waitUntil(
            [&] {
                if (m_server->state() != QProcess::Running)
                    return true;
                if (!listensAt(pid, n))
                    return false;
                int status = -1;
                tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-len"), QStringLiteral("0")},
                     &status);
                return status == 0;
            },
            20000);
        QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(n));
        const bool locked = lock.open(QIODevice::ReadOnly) && lock.readAll().trimmed().toLongLong() == pid;
        if (answering && m_server->state() == QProcess::Running && locked && listensAt(pid, n))
            break;
        *error = QStringLiteral("Xvfb %1 is not ours or does not answer: ").arg(m_display) +
                 QString::fromLocal8Bit(m_server->readAllStandardError());
        stop(m_server);
    }
    if (!m_server)
        return false;

    // openbox announces itself on the root window (_NET_SUPPORTING_WM_CHECK) early in its
    // start-up, before it reads its configuration and theme. A window mapped in between is not
    // managed: openbox leaves its map request unanswered, and the window stays unmapped while
    // nothing else happens on the display, which is how a test waits. On a loaded machine the
    // program's first window fell into that gap now and then. The --startup command runs once
    // openbox has started, just before it waits for events: the program comes after its mark.
    const QString ready = m_marks.filePath(QStringLiteral("openbox-ready-%1").arg(attempt));
    QString quoted = ready;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    m_windowManager = std::make_unique<QProcess>();
    m_windowManager->setProcessEnvironment(environment());
    m_windowManager->setProcessChannelMode(QProcess::MergedChannels);
    dieWithParent(*m_windowManager);
    // E2E_OPENBOX_RC in the environment: another configuration of the window manager, such as
    // one that does not give new windows the focus by itself.
    const QString config = qEnvironmentVariable("E2E_OPENBOX_RC", QStringLiteral(E2E_OPENBOX_RC));
    m_windowManager->start(QStringLiteral("openbox"),
                           {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), config,
                            QStringLiteral("--startup"), QStringLiteral("touch '%1'").arg(quoted)});
    if (!m_windowManager->waitForStarted(10000)) {
        *error = QStringLiteral("openbox does not start: ") + m_windowManager->errorString();
        return false;
    }
    waitUntil([&] { return QFile::exists(ready) || m_windowManager->state() != QProcess::Running; }, 20000);
    const bool managing = QFile::exists(ready);
    if (!managing) {
        *error = QStringLiteral("openbox does not manage the display %1 (server %2): ")
                     .arg(m_display,
                          m_server->state() == QProcess::Running ? QStringLiteral("running") : QStringLiteral("gone")) +
                 QString::fromLocal8Bit(m_windowManager->readAll()) +
                 QString::fromLocal8Bit(m_server->readAllStandardError());
        return false;
    }
    return true;
}

QProcessEnvironment Desktop::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XAUTHORITY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

QByteArray Desktop::tool(const QString& program, const QStringList& arguments, int* exitCode) const
{
    // E2E_TRACE=1 lists every tool call: what the user's hands and eyes did, in order.
    if (qEnvironmentVariableIsSet("E2E_TRACE"))
        qInfo().noquote() << "tool:" << program << arguments.join(QLatin1Char(' '));
    QProcess p;
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    dieWithParent(p);
    p.start(program, arguments);
    if (!p.waitForFinished(toolTimeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        if (exitCode)
            *exitCode = -1;
        return {};
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

std::vector<ScreenWindow> Desktop::windows(qint64 pid) const
{
    std::vector<ScreenWindow> result;
    const QByteArray ids = tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                            QStringLiteral("--pid"), QString::number(pid)});
    static const QRegularExpression number(QStringLiteral(":\\s*(-?\\d+)"));
    for (const QByteArray& line : ids.split('\n')) {
        bool ok = false;
        const quint64 id = line.trimmed().toULongLong(&ok);
        if (!ok)
            continue;
        ScreenWindow w;
        w.id = id;
        const QString info =
            QString::fromLatin1(tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)}));
        if (!info.contains(QLatin1String("IsViewable")))
            continue; // unmapped since the search
        int x = 0, y = 0, width = 0, height = 0;
        for (const QString& l : info.split(QLatin1Char('\n'))) {
            const auto m = number.match(l);
            if (!m.hasMatch())
                continue;
            const int v = m.captured(1).toInt();
            if (l.contains(QLatin1String("Absolute upper-left X")))
                x = v;
            else if (l.contains(QLatin1String("Absolute upper-left Y")))
                y = v;
            else if (l.trimmed().startsWith(QLatin1String("Width")))
                width = v;
            else if (l.trimmed().startsWith(QLatin1String("Height")))
                height = v;
        }
        w.client = QRect(x, y, width, height);

        const QString props = QString::fromLatin1(
            tool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QStringLiteral("-notype"),
                                           QStringLiteral("_NET_WM_NAME"), QStringLiteral("_NET_WM_WINDOW_TYPE"),
                                           QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("WM_TRANSIENT_FOR")}));
        for (const QString& l : props.split(QLatin1Char('\n'))) {
            if (l.startsWith(QLatin1String("_NET_WM_NAME = \"")) && l.endsWith(QLatin1Char('"'))) {
                w.title = unquote(l.mid(16, l.size() - 17));
            } else if (l.startsWith(QLatin1String("_NET_WM_WINDOW_TYPE = "))) {
                w.dialog = l.contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG"));
            } else if (l.startsWith(QLatin1String("_NET_FRAME_EXTENTS = "))) {
                const QStringList v = l.mid(21).split(QLatin1Char(','));
                if (v.size() == 4)
                    w.frame = QMargins(v[0].trimmed().toInt(), v[2].trimmed().toInt(), v[1].trimmed().toInt(),
                                       v[3].trimmed().toInt());
            } else if (l.startsWith(QLatin1String("WM_TRANSIENT_FOR")) && l.contains(QLatin1Char('#'))) {
                QString hex = l.section(QLatin1Char('#'), 1).trimmed();
                if (hex.startsWith(QLatin1String("0x")))
                    hex = hex.mid(2);
                w.transientFor = hex.toULongLong(nullptr, 16);
            }
        }
        if (w.transientFor)
            w.dialog = true;
        result.push_back(w);
    }
    return result;
}

quint64 Desktop::activeWindow() const
{
    return tool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed().toULongLong();
}

QImage Desktop::screenshot() const
{
    const QByteArray png =
        tool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

void Desktop::click(QPoint screen) const
{
    // No --sync: it waits for a motion that never comes when the pointer is there already,
    // and then drops the click. The server takes the motion and the click in order anyway.
    tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(screen.x()),
                                     QString::number(screen.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void Desktop::key(const QString& keys) const
{
    tool(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys.split(QLatin1Char(' ')));
}

void Desktop::resize(quint64 window, QSize size) const
{
    tool(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QStringLiteral("--sync"), QString::number(window),
                                     QString::number(size.width()), QString::number(size.height())});
}

} // namespace e2e
