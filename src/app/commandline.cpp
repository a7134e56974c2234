#include "commandline.h"
#ifdef Q_OS_WASM
#include "msgbox.h"
#endif
#include "startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace app {

namespace {

// Qt's own options, as QGuiApplication, QApplication and the X11 platform take them, with one
// dash or two. Those that would change what the windows show, or load code from elsewhere, are
// refused. The others are left to Qt and change nothing that the program shows: it sets its
// own style and direction after them, and has no session to restore, no pop-up to grab the
// mouse for and no QML to debug.
struct QtOption
{
    const char* name;
    const char* value;             // its value's name; none for a flag
    const char* help = nullptr;    // shown by --help; none for the hidden ones
    const char* refused = nullptr; // why it is refused; none when it is taken
};
constexpr const char* look = "the windows keep their own look";
constexpr const char* plugins = "the program loads only Qt's own plugins";
constexpr QtOption qtOptions[] = {
    {"platform", "name", "Qt's platform plugin that shows the windows: xcb (X11, the default)."},
    {"display", "display", "The X display to open, in place of the DISPLAY environment variable."},
    {"style", "style"},
    {"reverse", nullptr},
    {"session", "session"},
    {"name", "name"},
    {"nograb", nullptr},
    {"dograb", nullptr},
    {"widgetcount", nullptr},
    {"qmljsdebugger", "port"},
    {"stylesheet", "file", nullptr, look},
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

// The only ones of Qt's options that it also reads as -name=value; written so, any other would
// be passed over by Qt.
constexpr const char* joinedByQt[] = {"style", "stylesheet", "qmljsdebugger"};

// The first of Qt's options written as -name=value where Qt reads only -name value.
QString passedOver(const QStringList& arguments)
{
    for (const QString& argument : arguments.sliced(1)) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (!argument.startsWith(QLatin1Char('-')) || equals < 0)
            continue;
        const QString name = argument.first(equals).remove(QRegularExpression(QStringLiteral("^--?")));
        const auto is = [&](const char* option) { return name == QLatin1String(option); };
        if (std::any_of(std::begin(qtOptions), std::end(qtOptions), [&](const QtOption& o) { return is(o.name); }) &&
            std::none_of(std::begin(joinedByQt), std::end(joinedByQt), is))
            return name;
    }
    return {};
}

// -h and -v must not be read out of Qt's single-dash words such as -reverse.
void describe(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("L'agence tendrelia: a mock matchmaking agency, a joke program in French."));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")});
    parser.addOption(
        {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Displays version information.")});
    for (const QtOption& qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString::fromLatin1(qt.help),
                                  QString::fromLatin1(qt.value));
        if (!qt.help)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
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

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage> g_held;
QString g_display;

// While the display opens, Qt's messages are held back: on success they are passed on, and
// on failure one line of the program's own replaces them and Qt's abort.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        g_held.append({type, QByteArray(context.category), text});
        return;
    }
    QString line;
    for (const HeldMessage& m : std::as_const(g_held)) {
        if (m.text.startsWith(QLatin1String("Could not find the Qt platform plugin")))
            line = QStringLiteral("tendrelia: %1\n").arg(m.text);
    }
    if (line.isEmpty()) {
        line = g_display.isEmpty() ? QStringLiteral("tendrelia: there is no display to open (DISPLAY is not set);")
                                   : QStringLiteral("tendrelia: cannot open the display %1;").arg(g_display);
        line += QStringLiteral(" start it from a desktop session, or give one with -display :0 or DISPLAY=:0\n");
    }
    print(stderr, line);
    std::fflush(stderr);
    // Nothing of the half-built application object may run any more.
    std::_Exit(1);
}

} // namespace

std::optional<int> readCommandLine(int argc, char* argv[])
{
    // A plain start has nothing to read, and goes straight to its display.
    if (argc < 2)
        return std::nullopt;
    // QCommandLineParser names the program from an application object: a core one is enough.
    // It gets a copy, since it takes some of Qt's options out of what it is given.
    std::vector<char*> copy(argv, argv + argc + 1);
    int count = argc;
    QCoreApplication core(count, copy.data());
    identifyApplication();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(parser);
    if (const QString name = passedOver(arguments); !name.isEmpty()) {
        print(stderr,
              QStringLiteral("tendrelia: Qt's option -%1 takes its value after a blank, not after '='.\n").arg(name));
        return EXIT_FAILURE;
    }
    if (!parser.parse(arguments)) {
        print(stderr, QStringLiteral("tendrelia: %1\n").arg(parser.errorText()));
        return EXIT_FAILURE;
    }
    for (const QtOption& qt : qtOptions) {
        if (qt.refused && parser.isSet(QString::fromLatin1(qt.name))) {
            print(stderr, QStringLiteral("tendrelia: Qt's option -%1 is refused: %2.\n")
                              .arg(QLatin1String(qt.name), QLatin1String(qt.refused)));
            return EXIT_FAILURE;
        }
    }
    if (parser.isSet(QStringLiteral("help"))) {
        print(stdout, parser.helpText());
        return EXIT_SUCCESS;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                          QLatin1Char('\n'));
        return EXIT_SUCCESS;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr,
              QStringLiteral("tendrelia: Unexpected argument '%1'.\n").arg(parser.positionalArguments().constFirst()));
        return EXIT_FAILURE;
    }
    return std::nullopt;
}

std::unique_ptr<QApplication> openDisplay(int& argc, char* argv[])
{
    g_display = namedDisplay(argc, argv);
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
#ifdef Q_OS_WASM
    std::unique_ptr<QApplication> application = std::make_unique<WebApplication>(argc, argv);
#else
    auto application = std::make_unique<QApplication>(argc, argv);
#endif
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : std::as_const(g_held))
        qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    g_held.clear();
    return application;
}

} // namespace app
