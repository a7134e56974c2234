/*
 * Runs the program under test as a child process on the test desktop and judges it from outside,
 * by its window list, screenshots, output and exit status. start() launches the process, whose id
 * then selects the windows that the checks look at. The waiting checks poll until the expected
 * state holds or a deadline passes, and put the last state seen into the failure message.
 * Positions come from a Layout in client coordinates: grab() cuts the screenshot to that origin,
 * and click() adds the window's corner on screen.
 */
#include "session.h"

#include "layouts.h"

#include <QDir>

#include <optional>

#ifndef E2E_PROGRAM
#error "E2E_PROGRAM: the program under test, set by the build"
#endif
#ifndef E2E_SCREENSHOTS
#error "E2E_SCREENSHOTS: where the screenshots go, set by the build"
#endif

namespace e2e {

namespace {

QString describe(const std::vector<ScreenWindow>& windows)
{
    if (windows.empty())
        return QStringLiteral("no window of the program on screen");
    QStringList lines;
    for (const ScreenWindow& w : windows)
        lines << w.describe();
    return QStringLiteral("on screen: ") + lines.join(QStringLiteral("; "));
}

// Drops the message boxes and keeps the order of the rest, so that expectBox() can count and name
// the window underneath.
std::vector<ScreenWindow> withoutBoxes(const std::vector<ScreenWindow>& windows)
{
    std::vector<ScreenWindow> result;
    for (const ScreenWindow& w : windows) {
        if (!w.dialog)
            result.push_back(w);
    }
    return result;
}

// A negative element marks a control that is not in an array: {"Homme"} reads Homme, while
// {"moyen", 3} reads moyen(3).
QString name(const Control& c)
{
    return c.element < 0 ? c.name : QStringLiteral("%1(%2)").arg(c.name).arg(c.element);
}

} // namespace

// Creates the directory, parents included, on each call, so a caller can save into it at once;
// mkpath() accepts one that already exists.
QString screenshotsDirectory()
{
    const QString dir = QStringLiteral(E2E_SCREENSHOTS);
    QDir().mkpath(dir);
    return dir;
}

// Picks the option buttons out of the window's own table, in table order, so the list follows the
// layout.
std::vector<Control> questionnaireOptions()
{
    std::vector<Control> options;
    for (const layouts::Control& c : layouts::taille.controls) {
        if (c.kind == ui::Kind::OptionButton)
            options.push_back({QString::fromUtf8(c.name), c.other.element});
    }
    return options;
}

Session::Session(const Desktop& desktop) : m_desktop(desktop) {}

// The process has to end in this body: m_runtime is declared after m_program and so is destroyed
// first, which removes the directory the program was given. The wait after kill() is limited to
// five seconds.
Session::~Session()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(5000);
    }
}

void Session::start(const QStringList& arguments)
{
    m_program = std::make_unique<QProcess>();
    QProcessEnvironment env = m_desktop.environment();
    // A runtime directory of its own keeps this run apart from other sessions and from the user's
    // desktop.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    m_program->setProcessEnvironment(env);
    // With both channels merged, the one readAll() in output() also picks up what goes to standard
    // error.
    m_program->setProcessChannelMode(QProcess::MergedChannels);
    dieWithParent(*m_program);
    // E2E_COMMAND runs another build of the program in its place, with what starts it: the
    // Windows one under Wine ("wine tendrelia.exe"). Its process is the one whose windows count.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("E2E_COMMAND"));
    if (command.isEmpty())
        command = QStringList{QStringLiteral(E2E_PROGRAM)};
    // The first word is the executable and the rest go before the test's arguments: "wine
    // tendrelia.exe" with {"-display", ":1"} runs wine with tendrelia.exe -display :1.
    const QString program = command.takeFirst();
    m_program->start(program, command + arguments);
    QVERIFY2(m_program->waitForStarted(10000), qPrintable(m_program->errorString()));
}

// Gives 0 before start() and once the process has ended; windows() passes the value on to the
// desktop as its filter.
qint64 Session::pid() const
{
    return m_program ? m_program->processId() : 0;
}

// A process still in QProcess::Starting does not count as running.
bool Session::running() const
{
    return m_program && m_program->state() == QProcess::Running;
}

// The exit status is looked at before the exit code, because the code means something only after a
// normal exit. For a crash the number shown is QProcess's error value.
QString Session::ending() const
{
    if (!m_program || m_program->state() != QProcess::NotRunning)
        return QStringLiteral("still running");
    if (m_program->exitStatus() == QProcess::CrashExit)
        return QStringLiteral("crashed (%1)").arg(m_program->error());
    return QStringLiteral("exit status %1").arg(m_program->exitCode());
}

// readAll() empties the process's buffer, so the pieces are collected in m_output. Each call
// therefore returns the whole text since the start, and an earlier call hides nothing from
// expectExit().
QString Session::output()
{
    if (m_program)
        m_output += m_program->readAll();
    return QString::fromLocal8Bit(m_output);
}

QString Session::describeScreen() const
{
    return describe(windows());
}

// Cuts the client area out of a shot of the whole screen, so pixel (0, 0) is the client's corner
// and anything lying over the window is in the image too.
QImage Session::grab(const ScreenWindow& w) const
{
    return screen().copy(w.client);
}

void Session::expectWindow(const Layout& layout, ScreenWindow* shown, quint64 previous)
{
    std::vector<ScreenWindow> seen;
    const bool one = waitUntil(
        [&] {
            // Ends the wait at once when the program has gone, instead of using up the deadline;
            // the running() check after the wait then reports how it ended.
            if (!running())
                return true;
            seen = windows();
            // The id is compared because successive windows could share a caption: the window just
            // left must not pass for the new one.
            return seen.size() == 1 && !seen.front().dialog && seen.front().id != previous &&
                   seen.front().title == layout.caption();
        },
        windowTimeoutMs);
    QVERIFY2(running(), qPrintable(QStringLiteral("the program ended (%1), waiting for the window \"%2\"; it wrote: %3")
                                       .arg(ending(), layout.caption(), output())));
    QVERIFY2(
        one,
        qPrintable(
            QStringLiteral("waiting for the window \"%1\" alone on screen; %2").arg(layout.caption(), describe(seen))));
    *shown = seen.front();
    // Size and position are compared once, without polling, so the window must already be in place
    // when it first matches above.
    QCOMPARE(shown->client.size(), layout.client().size());
    QCOMPARE(shown->client.topLeft(), layout.client().topLeft());
    // The keyboard focus may arrive after the window is shown, so it gets a wait of its own.
    quint64 active = 0;
    QVERIFY2(waitUntil(
                 [&] {
                     active = m_desktop.activeWindow();
                     return active == shown->id;
                 },
                 windowTimeoutMs),
             qPrintable(QStringLiteral("the window \"%1\" is on screen but does not get the keyboard: %2 is active")
                            .arg(layout.caption(), QString::number(active, 16))));
}

// The wait ends at the first box of whatever title. The title is compared afterwards, so a wrong
// box fails at once and by name rather than as a timeout.
void Session::expectBox(const QString& title, ScreenWindow* box)
{
    std::vector<ScreenWindow> seen;
    const bool open = waitUntil(
        [&] {
            if (!running())
                return true;
            seen = windows();
            return std::any_of(seen.begin(), seen.end(), [](const ScreenWindow& w) { return w.dialog; });
        },
        windowTimeoutMs);
    QVERIFY2(running(), qPrintable(QStringLiteral("the program ended (%1), waiting for the box \"%2\"; it wrote: %3")
                                       .arg(ending(), title, output())));
    QVERIFY2(open, qPrintable(QStringLiteral("waiting for the box \"%1\"; %2").arg(title, describe(seen))));
    // The search finds a box for certain: the program is running and the wait succeeded, so the
    // last list in seen holds one.
    const auto it = std::find_if(seen.begin(), seen.end(), [](const ScreenWindow& w) { return w.dialog; });
    *box = *it;
    QCOMPARE(box->title, title);
    // Exactly one window besides the box is required here, which is also what makes front() valid
    // in the owner check below.
    QVERIFY2(withoutBoxes(seen).size() == 1,
             qPrintable(QStringLiteral("a box opens over one window; %1").arg(describe(seen))));
    // A box belongs to the window it was opened from: the window manager keeps it over that
    // window and does not let it be minimised or lost behind it on its own.
    QVERIFY2(box->transientFor == withoutBoxes(seen).front().id,
             qPrintable(QStringLiteral("the box \"%1\" does not belong to the window under it; %2 (owner %3)")
                            .arg(title, describe(seen), QString::number(box->transientFor, 16))));
    QVERIFY2(waitUntil([&] { return m_desktop.activeWindow() == box->id; }, windowTimeoutMs),
             qPrintable(QStringLiteral("the box \"%1\" does not get the keyboard").arg(title)));
}

void Session::answer(const ScreenWindow& box, const QString& keys)
{
    // If the keys cannot be typed, STEP returns here and the wait for the box to close is skipped.
    STEP(press(box, keys));
    std::vector<ScreenWindow> seen;
    QVERIFY2(waitUntil(
                 [&] {
                     seen = windows();
                     // The box is followed by its id, so a second box that opens in its place,
                     // even under the same title, does not count as this one staying open.
                     return std::none_of(seen.begin(), seen.end(),
                                         [&](const ScreenWindow& w) { return w.id == box.id; });
                 },
                 windowTimeoutMs),
             qPrintable(QStringLiteral("the box \"%1\" stays open after %2; %3").arg(box.title, keys, describe(seen))));
}

void Session::expectExit(int status)
{
    QVERIFY(m_program);
    // The state is tested first because waitForFinished() returns false for a process that has
    // already ended.
    QVERIFY2(m_program->state() == QProcess::NotRunning || m_program->waitForFinished(exitTimeoutMs),
             qPrintable(QStringLiteral("the program does not end; %1").arg(describeScreen())));
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), status);
    // The program has nothing to say on its own; anything written is a warning from Qt.
    const QString said = output();
    // output() covers the run from its start, so a line written at the first window fails the test
    // here.
    QVERIFY2(said.isEmpty(), qPrintable(QStringLiteral("the program wrote: ") + said));
}

void Session::click(const ScreenWindow& w, const Layout& layout, const Control& c)
{
    // The layout gives a point within the client area and the window's corner moves it onto the
    // screen: a client at (100, 50) and a point (16, 28) click at (116, 78).
    const QPoint at = layout.kind(c.name, c.element) == ui::Kind::OptionButton ? layout.indicator(c.name, c.element)
                                                                               : layout.centre(c.name, c.element);
    m_desktop.click(w.client.topLeft() + at);
}

// Keys go to whichever window is active, so nothing is sent until the target has the focus. On a
// timeout the message gives the id of the window that holds it, in hexadecimal.
void Session::press(const ScreenWindow& target, const QString& keys)
{
    quint64 active = 0;
    QVERIFY2(waitUntil(
                 [&] {
                     active = m_desktop.activeWindow();
                     return active == target.id;
                 },
                 windowTimeoutMs),
             qPrintable(QStringLiteral("cannot type %1 into \"%2\": %3 is active")
                            .arg(keys, target.title, QString::number(active, 16))));
    m_desktop.key(keys);
}

// Samples three points of the outer edge: the corner, the middle of the top and the middle of the
// left side. One point lighter than grey 160 is enough to say there is no frame.
bool Session::framed(const QImage& client, const Layout& layout, const Control& c)
{
    // The frame is a dark line along the button's outer edge, where a button without it shows
    // the light top and left of its bevel.
    const QRect r = layout.rect(c.name, c.element);
    for (const QPoint p : {r.topLeft(), QPoint(r.center().x(), r.top()), QPoint(r.left(), r.center().y())}) {
        if (qGray(client.pixel(p)) > 160)
            return false;
    }
    return true;
}

// Reads the four pixels that end at the indicator's point, for (16, 28) columns 15 and 16 of rows
// 27 and 28, and all four must be at most grey 100.
bool Session::selected(const QImage& client, const Layout& layout, const Control& c)
{
    // The dot of a selected button is dark; the middle of a free one is the light well.
    const QPoint p = layout.indicator(c.name, c.element);
    for (int dx = 0; dx <= 1; ++dx) {
        for (int dy = 0; dy <= 1; ++dy) {
            if (qGray(client.pixel(p.x() - dx, p.y() - dy)) > 100)
                return false;
        }
    }
    return true;
}

// Judges both lists on the same screenshot, taken again every 100 ms or so until nothing is wrong.
// A button in neither list is not looked at, so a caller must name those that have to be free.
void Session::expectSelection(const ScreenWindow& w, const Layout& layout, const std::vector<Control>& on,
                              const std::vector<Control>& off)
{
    QStringList wrong;
    const bool ok = waitUntil(
        [&] {
            const QImage shot = grab(w);
            // Cleared for each look, so the failure message names what was wrong in the last one
            // and not states passed through on the way.
            wrong.clear();
            for (const Control& c : on) {
                if (!selected(shot, layout, c))
                    wrong << name(c) + QStringLiteral(" is not selected");
            }
            for (const Control& c : off) {
                if (selected(shot, layout, c))
                    wrong << name(c) + QStringLiteral(" is selected");
            }
            return wrong.isEmpty();
        },
        windowTimeoutMs, 100);
    QVERIFY2(ok, qPrintable(QStringLiteral("in \"%1\": %2").arg(w.title, wrong.join(QStringLiteral(", ")))));
}

// Compares each pixel with the first one, without tolerance; the rectangle must hold at least one
// pixel of the client area.
bool Session::plain(const QImage& client, const QRect& r)
{
    const QImage part = client.copy(r);
    const QRgb first = part.pixel(0, 0);
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            if (part.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

// The first pixel outside the drawn rectangles sets the colour that the others must match exactly.
// An area they cover completely counts as plain.
bool Session::plainExcept(const QImage& client, const QRect& area, const std::vector<QRect>& drawn)
{
    std::optional<QRgb> colour;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint p(x, y);
            if (std::any_of(drawn.begin(), drawn.end(), [&](const QRect& r) { return r.contains(p); }))
                continue;
            if (!colour)
                colour = client.pixel(p);
            else if (client.pixel(p) != *colour)
                return false;
        }
    }
    return true;
}

bool Session::shows(const QImage& client, QPoint at, const QImage& picture, const std::vector<QRect>& over)
{
    const QImage part = client.copy(QRect(at, picture.size()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The covering rectangles are in client coordinates, so the picture's pixel is moved
            // by its place in the window before the test.
            const QPoint p = at + QPoint(x, y);
            if (std::any_of(over.begin(), over.end(), [&](const QRect& r) { return r.contains(p); }))
                continue;
            const QRgb a = part.pixel(x, y);
            const QRgb b = picture.pixel(x, y);
            // Each channel may differ by up to 2, which leaves room for rounding in drawing: 100
            // against 102 passes, 100 against 103 does not.
            if (qAbs(qRed(a) - qRed(b)) > 2 || qAbs(qGreen(a) - qGreen(b)) > 2 || qAbs(qBlue(a) - qBlue(b)) > 2)
                return false;
        }
    }
    return true;
}

bool Session::titleBarShowsText(const ScreenWindow& w) const
{
    // The title bar's shading runs from top to bottom only: a row that changes along its
    // middle, between the icon at the left and the buttons at the right, carries text.
    const QImage shot = screen();
    // Leaves out 24 pixels for the icon and 64 for the buttons: a window spanning columns 100 to
    // 499 is read from 124 to 435. Each row is compared with its own leftmost pixel, so shading
    // from row to row does not count as text.
    const int left = w.outer().left() + 24;
    const int right = w.outer().right() - 64;
    for (int y = w.outer().top() + 2; y < w.client.top() - 2; ++y) {
        for (int x = left + 1; x <= right; ++x) {
            if (shot.pixel(x, y) != shot.pixel(left, y))
                return true;
        }
    }
    return false;
}

// The image before must be grabbed ahead of the action that causes the change; otherwise the
// change may already be in it and the wait runs out. The first difference ends the wait, so the
// new content may still be partly drawn.
void Session::expectChange(const ScreenWindow& w, const QRect& r, const QImage& before)
{
    const QImage was = before.copy(r);
    QVERIFY2(waitUntil([&] { return grab(w).copy(r) != was; }, windowTimeoutMs, 100),
             qPrintable(QStringLiteral("nothing changes in \"%1\" at %2,%3 %4x%5")
                            .arg(w.title)
                            .arg(r.x())
                            .arg(r.y())
                            .arg(r.width())
                            .arg(r.height())));
}

void Session::save(const ScreenWindow& w, const QString& name) const
{
    const QImage shot = screen().copy(w.outer());
    QVERIFY2(shot.save(screenshotsDirectory() + QLatin1Char('/') + name + QStringLiteral(".png")), qPrintable(name));
}

// Takes the whole screen and needs no window, so it also works after the program has ended.
void Session::saveScreen(const QString& name) const
{
    QVERIFY2(screen().save(screenshotsDirectory() + QLatin1Char('/') + name + QStringLiteral(".png")),
             qPrintable(name));
}

} // namespace e2e
