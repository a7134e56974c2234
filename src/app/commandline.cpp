#include "commandline.h"
#include "msgbox.h"
#include "startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace app {

namespace {

// Qt's own options, as QGuiApplication, QApplication and the platform take them, with one dash
// or two. Those that would change what the windows show, or load code from elsewhere, are
// refused. The others are left to Qt and change nothing that the program shows: it sets its
// own style and direction after them, and has no session to restore, no pop-up to grab the
// mouse for and no QML to debug.
struct QtOption
{
    const char* name;
    const char* value;             // its value's name; none for a flag
    const char* help = nullptr;    // shown by --help; none for the hidden ones
    const char* refused = nullptr; // why it is refused; none when it is accepted
    bool joined = false;           // Qt also reads it as -name=value
};
constexpr const char* look = "the windows keep their own look";
constexpr const char* plugins = "the program loads only Qt's own plugins";
constexpr QtOption qtOptions[] = {
#ifdef Q_OS_WIN
    {"platform", "name", "Qt's platform plugin that shows the windows: windows (the default)."},
#else
    {"platform", "name", "Qt's platform plugin that shows the windows: xcb (X11, the default)."},
    // Only the X11 platform reads it.
    {"display", "display", "The X display to open, in place of the DISPLAY environment variable."},
#endif
    {"style", "style", nullptr, nullptr, true},
    {"reverse", nullptr},
    {"session", "session"},
    {"name", "name"},
    {"nograb", nullptr},
    {"dograb", nullptr},
    {"widgetcount", nullptr},
    {"qmljsdebugger", "port", nullptr, nullptr, true},
    {"stylesheet", "file", nullptr, look, true},
    {"platformtheme", "theme", nullptr, look},
    {"qwindowtitle", "title", nullptr, look},
    {"title", "title", nullptr, look},
    {"qwindowgeometry", "geometry", nullptr, look},
    {"geometry", "geometry", nullptr, look},
    {"qwindowicon", "icon", nullptr, look},
    {"icon", "icon", nullptr, look},
    {"visual", "id", nullptr, look},
    {"plugin", "plugin", nullptr, plugins},
    {"platformpluginpath", "path", nullptr, plugins},
};

// Qt's platforms that serve the windows over the network, to whoever connects.
constexpr const char* networkPlatforms[] = {"vnc"};

const QString seeHelp = QStringLiteral("; see tendrelia --help.");

// What the command line asks for, or the one line that refuses it.
struct Reading
{
    bool help = false;
    bool version = false;
    QString platform; // as -platform gives it
    QString fault;
};

// The platform plugins that a -platform value (or QT_QPA_PLATFORM) names: "name:argument" or
// a list of them joined by ';', as Qt tries them in turn.
QStringList platformNames(const QString& value)
{
    QStringList names;
    for (const QString& platform : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names << platform.section(QLatin1Char(':'), 0, 0);
    return names;
}

QString refusedPlatform(const QString& value)
{
    for (const QString& name : platformNames(value)) {
        const auto is = [&](const char* network) { return name == QLatin1String(network); };
        if (std::any_of(std::begin(networkPlatforms), std::end(networkPlatforms), is))
            return name;
    }
    return {};
}

// The command line read in order, each word as Qt would read it: the first that the program
// does not accept is the one named.
Reading read(const QStringList& arguments)
{
    Reading reading;
    QStringList given;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const auto fail = [&](const QString& line) {
            reading.fault = line;
            return reading;
        };
        if (!argument.startsWith(QLatin1Char('-')))
            return fail(QStringLiteral("unexpected argument '%1'").arg(argument) + seeHelp);
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString typed = equals < 0 ? argument : argument.first(equals);
        const QString name = typed.mid(typed.startsWith(QLatin1String("--")) ? 2 : 1);
        const auto is = [&](const char* option) { return name == QLatin1String(option); };
        const bool help = is("h") || is("help");
        const bool version = is("v") || is("version");
        const bool own = help || version;
        const QtOption* qt =
            std::find_if(std::begin(qtOptions), std::end(qtOptions), [&](const QtOption& o) { return is(o.name); });
        if (qt == std::end(qtOptions) && !own)
            return fail(QStringLiteral("unknown option '%1'").arg(typed) + seeHelp);
        // Of two, Qt would take the last: each once, so that what is named is what Qt opens.
        const QString key = QLatin1String(help ? "help" : version ? "version" : qt->name);
        if (given.contains(key))
            return fail(QStringLiteral("option '%1' is given twice").arg(typed) + seeHelp);
        given << key;
        if (!own && qt->refused)
            return fail(QStringLiteral("Qt's option '%1' is refused: %2.").arg(typed, QLatin1String(qt->refused)));
        if (own || !qt->value) {
            if (equals >= 0)
                return fail(QStringLiteral("option '%1' takes no value").arg(typed) + seeHelp);
            reading.help = reading.help || help;
            reading.version = reading.version || version;
            continue;
        }
        QString value;
        if (equals >= 0 && !qt->joined) {
            // Qt would pass it over, and go on without it.
            return fail(QStringLiteral("Qt's option '%1' takes its value after a space: '%1 %2'.")
                            .arg(typed, argument.mid(equals + 1)));
        } else if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments.at(++i);
        } else {
            return fail(QStringLiteral("missing value after '%1'").arg(typed) + seeHelp);
        }
        if (is("platform")) {
            if (const QString network = refusedPlatform(value); !network.isEmpty())
                return fail(QStringLiteral("Qt's platform plugin '%1' is refused: it would serve the windows "
                                           "over the network.")
                                .arg(network));
            reading.platform = value;
        }
    }
    // -platform goes before the environment.
    if (reading.platform.isEmpty()) {
        if (const QString network = refusedPlatform(qEnvironmentVariable("QT_QPA_PLATFORM")); !network.isEmpty())
            reading.fault = QStringLiteral("Qt's platform plugin '%1', named by QT_QPA_PLATFORM, is refused: it "
                                           "would serve the windows over the network.")
                                .arg(network);
    }
    return reading;
}

QString helpText(int argc, char* argv[])
{
    // QCommandLineParser names the program from an application object: a core one is enough.
    // It gets a copy, since it takes some of Qt's options out of what it is given.
    std::vector<char*> copy(argv, argv + argc + 1);
    int count = argc;
    QCoreApplication core(count, copy.data());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("L'agence tendrelia: a mock matchmaking agency, a joke program in French."));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")});
    parser.addOption(
        {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Displays version information.")});
    for (const QtOption& qt : qtOptions) {
        if (qt.help)
            parser.addOption({QLatin1String(qt.name), QLatin1String(qt.help), QLatin1String(qt.value)});
    }
    return parser.helpText();
}

#ifdef Q_OS_WIN
bool isValid(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}
#endif

// Where the text goes: to the standard stream; on Windows, where a program with windows gets no
// console of its own, to the console it was started from, else into a box.
void say(const QString& text, bool error)
{
    std::FILE* stream = error ? stderr : stdout;
#ifdef Q_OS_WIN
    switch (outputFor(GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE))) {
    case Output::Stream:
        break;
    case Output::ParentConsole: {
        const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           nullptr, OPEN_EXISTING, 0, nullptr);
        DWORD written = 0;
        WriteConsoleW(console, reinterpret_cast<const wchar_t*>(text.utf16()), DWORD(text.size()), &written, nullptr);
        CloseHandle(console);
        return;
    }
    case Output::Box: {
        int argc = 1;
        char name[] = "tendrelia";
        char* argv[] = {name, nullptr};
        std::optional<QApplication> application;
        if (!qApp)
            application.emplace(argc, argv);
        QString prompt = text.trimmed();
        prompt.replace(QLatin1Char('\n'), QChar(13));
        MsgBox(nullptr, prompt, error ? vbOKOnly + vbExclamation : vbOKOnly, QStringLiteral("tendrelia"));
        return;
    }
    }
#endif
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The display that the X11 platform would try: -display, or else DISPLAY.
QString namedDisplay(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-display") == 0 || qstrcmp(argv[i], "--display") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return qEnvironmentVariable("DISPLAY");
}

// The platforms that Qt will try, in turn: -platform, else QT_QPA_PLATFORM, else its own.
QStringList requestedPlatforms(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return platformNames(QString::fromLocal8Bit(argv[i + 1]));
    }
    if (const QStringList names = platformNames(qEnvironmentVariable("QT_QPA_PLATFORM")); !names.isEmpty())
        return names;
#ifdef Q_OS_WIN
    return {QStringLiteral("windows")};
#else
    return {QStringLiteral("xcb")};
#endif
}

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage> g_held;
QtMessageHandler g_previous = nullptr; // the handler before the display opened
QString g_display;
QStringList g_platforms;

// The one line that tells why the windows cannot open, in place of Qt's.
[[noreturn]] void giveUp(const QString& line)
{
    say(QStringLiteral("tendrelia: %1\n").arg(line), true);
    // Nothing of the half-built application object may run any more.
    std::_Exit(EXIT_FAILURE);
}

// The platform that did not start, told as the user can put it right.
[[noreturn]] void platformFailed()
{
    // Qt names the plugins it could not find, or found but could not start; a plugin that
    // stops the program itself names none, and is the first one asked for.
    QString missing;
    QString failed;
    for (const HeldMessage& m : std::as_const(g_held)) {
        const QString name = m.text.section(QLatin1Char('"'), 1, 1);
        if (m.text.startsWith(QLatin1String("Could not find the Qt platform plugin")) && missing.isEmpty())
            missing = name;
        if (m.text.startsWith(QLatin1String("Could not load the Qt platform plugin")) && failed.isEmpty())
            failed = name;
    }
    if (failed.isEmpty() && missing.isEmpty())
        failed = g_platforms.value(0);
    if (failed == QLatin1String("xcb")) {
        giveUp((g_display.isEmpty() ? QStringLiteral("there is no display to open (DISPLAY is not set);")
                                    : QStringLiteral("cannot open the display %1;").arg(g_display)) +
               QStringLiteral(" start it from a desktop session, or give one with -display :0 or DISPLAY=:0."));
    }
    if (failed.isEmpty())
        giveUp(QStringLiteral("Qt has no platform plugin '%1'").arg(missing) + seeHelp);
    giveUp(QStringLiteral("Qt's platform plugin '%1' cannot start here").arg(failed) + seeHelp);
}

// While the display opens, Qt's messages are held back: on success they are passed on; when the
// platform fails, which is the one fatal error there, one line of the program's own replaces
// them and Qt's abort.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        platformFailed();
    g_held.append({type, QByteArray(context.category), text});
}

} // namespace

#ifdef Q_OS_WIN
Output outputFor(void* handle)
{
    if (isValid(handle))
        return Output::Stream;
    // Only once: the console stays attached for what follows.
    static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS);
    return attached ? Output::ParentConsole : Output::Box;
}
#endif

std::optional<int> readCommandLine(int argc, char* argv[])
{
    identifyApplication();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Reading reading = read(arguments);
    if (!reading.fault.isEmpty()) {
        say(QStringLiteral("tendrelia: %1\n").arg(reading.fault), true);
        return EXIT_FAILURE;
    }
    if (reading.help) {
        say(helpText(argc, argv), false);
        return EXIT_SUCCESS;
    }
    if (reading.version) {
        say(QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                QLatin1Char('\n'),
            false);
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}

std::unique_ptr<QApplication> openDisplay(int& argc, char* argv[])
{
    g_display = namedDisplay(argc, argv);
    g_platforms = requestedPlatforms(argc, argv);
    g_previous = qInstallMessageHandler(holdMessage);
#ifdef Q_OS_WASM
    std::unique_ptr<QApplication> application = std::make_unique<WebApplication>(argc, argv);
#else
    auto application = std::make_unique<QApplication>(argc, argv);
#endif
    // A platform may start with no screen to show the windows on.
    if (!QGuiApplication::primaryScreen())
        giveUp(QStringLiteral("Qt's platform plugin '%1' cannot start here").arg(QGuiApplication::platformName()) +
               seeHelp);
    // From here on, Qt's messages go where they went before, the held ones first (each already
    // counted once by QT_FATAL_WARNINGS).
    qInstallMessageHandler(g_previous);
    for (const HeldMessage& m : std::as_const(g_held))
        g_previous(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    g_held.clear();
    return application;
}

} // namespace app
