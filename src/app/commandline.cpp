#include "commandline.h"
#include "startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// -h and -v must not be read out of Qt's single-dash words such as -reverse.
void describe(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("L'agence tendrelia: a mock matchmaking agency, a joke program in French."));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")});
    parser.addOption(
        {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Displays version information.")});
    // Taken by Qt before the program reads its command line; listed for the help.
    parser.addOption({QStringLiteral("platform"),
                      QStringLiteral("Qt's platform plugin that shows the windows: xcb (X11, the default), wayland."),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("display"),
                      QStringLiteral("The X display to open, in place of the DISPLAY environment variable."),
                      QStringLiteral("display")});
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

std::optional<int> answerCommandLine(int argc, char* argv[])
{
    // A plain start has nothing to answer, and goes straight to its display.
    if (argc < 2)
        return std::nullopt;
    // QCommandLineParser names the program from the application object: a core one is enough.
    QCoreApplication core(argc, argv);
    identifyApplication();
    QCommandLineParser parser;
    describe(parser);
    // Qt's own options are unknown here; they are judged once Qt has taken them, except those
    // that would restyle, retitle or move the windows, which are drawn to fixed layouts.
    parser.parse(QCoreApplication::arguments());
    for (const QString& name : parser.unknownOptionNames()) {
        if (name == QLatin1String("stylesheet") || name == QLatin1String("platformtheme") ||
            name == QLatin1String("qwindowtitle") || name == QLatin1String("qwindowgeometry")) {
            print(
                stderr,
                QStringLiteral("tendrelia: Qt's option -%1 is refused: the windows keep their own look.\n").arg(name));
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
    return std::nullopt;
}

std::unique_ptr<QApplication> openDisplay(int& argc, char* argv[])
{
    g_display = namedDisplay(argc, argv);
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : std::as_const(g_held))
        qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    g_held.clear();
    return application;
}

std::optional<int> refuseLeftOverArguments()
{
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr, QStringLiteral("tendrelia: %1\n").arg(parser.errorText()));
        return EXIT_FAILURE;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr,
              QStringLiteral("tendrelia: Unexpected argument '%1'.\n").arg(parser.positionalArguments().constFirst()));
        return EXIT_FAILURE;
    }
    return std::nullopt;
}

} // namespace app
