#include "qt_options.h"

#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The command line of the program, and a start with no display: each row runs the program.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void run_data();
    void run();
    void platforms_data();
    void platforms();
    void helpListsTheOptions();
    void qtWarningsArePassedOn();

private:
    QTemporaryDir m_files;
};

namespace {

const QString noDisplay = QStringLiteral("tendrelia: there is no display to open (DISPLAY is not set); start it "
                                         "from a desktop session, or give one with -display :0 or DISPLAY=:0.\n");

struct Result
{
    int status = -1; // none when the program was stopped, or aborted
    QString out;
    QString err;
};

// Runs the program with no display to go to, unless -platform names one, and with the
// environment's NAME=value settings on top. The run ends when the program does, or as soon as
// what it writes stops matching what is expected: a program that wrongly goes on to show its
// windows is stopped there, not by the safety net (on the offscreen platform Qt says at once
// that it cannot raise the first window).
Result runProgram(const QStringList& arguments, const QString& out, const QString& err,
                  const QStringList& environment = {})
{
    QTemporaryDir runtime;
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        settings.remove(QString::fromLatin1(name));
    // Else Qt warns about it on the offscreen platform.
    settings.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& setting : environment)
        settings.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess program;
    program.setProcessEnvironment(settings);
    Result result;
    QEventLoop loop;
    const auto read = [&] {
        result.out += QString::fromUtf8(program.readAllStandardOutput());
        result.err += QString::fromUtf8(program.readAllStandardError());
        if (!out.startsWith(result.out) || !err.startsWith(result.err))
            program.kill();
    };
    QObject::connect(&program, &QProcess::readyReadStandardOutput, read);
    QObject::connect(&program, &QProcess::readyReadStandardError, read);
    QObject::connect(&program, &QProcess::finished, &loop, &QEventLoop::quit);
    // A safety net: every row ends by itself at once.
    QTimer::singleShot(60000, &program, [&] { program.kill(); });
    program.start(QStringLiteral(TENDRELIA_PROGRAM), arguments);
    loop.exec();
    read();
    // Ended, not aborted: no signal and no core dump.
    if (program.exitStatus() == QProcess::NormalExit)
        result.status = program.exitCode();
    return result;
}

} // namespace

// A graphics card that is not there, for Qt's eglfs platform on any machine.
void TestCommandLine::initTestCase()
{
    QFile card(m_files.filePath(QStringLiteral("kms.json")));
    QVERIFY(card.open(QIODevice::WriteOnly));
    card.write(R"({"device": "/dev/dri/tendrelia-none"})");
}

// clang-format off
void TestCommandLine::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // The project's version, as the build gives it (project(VERSION)).
    const QString version = QStringLiteral("tendrelia " TENDRELIA_EXPECTED_VERSION "\n");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "";
    QTest::newRow("-version") << QStringList{"-version"} << 0 << version << "";
    QTest::newRow("after Qt's options") << QStringList{"-platform", "offscreen", "-reverse", "--version"} << 0 << version << "";
    QTest::newRow("no display") << QStringList{} << 1 << "" << noDisplay;
    // -reverse holds a v, which is not -v.
    QTest::newRow("-reverse, no display") << QStringList{"-reverse"} << 1 << "" << noDisplay;
    QTest::newRow("-display, a display that is not there") << QStringList{"-display", ":65000"} << 1 << "" << "tendrelia: cannot open the display :65000; start it from a desktop session, or give one with -display :0 or DISPLAY=:0.\n";
    QTest::newRow("--display, a display that is not there") << QStringList{"--display", ":65000"} << 1 << "" << "tendrelia: cannot open the display :65000; start it from a desktop session, or give one with -display :0 or DISPLAY=:0.\n";
    QTest::newRow("unknown option") << QStringList{"-platform", "offscreen", "--bogus"} << 1 << "" << "tendrelia: unknown option '--bogus'; see tendrelia --help.\n";
    QTest::newRow("unknown option, one dash") << QStringList{"-platform", "offscreen", "-bogus=1"} << 1 << "" << "tendrelia: unknown option '-bogus'; see tendrelia --help.\n";
    // The program knows Qt's options, and takes them as Qt does.
    QTest::newRow("Qt's options are not unknown") << QStringList{"-platform", "offscreen", "-reverse", "-style", "Fusion", "--bogus"} << 1 << "" << "tendrelia: unknown option '--bogus'; see tendrelia --help.\n";
    // Qt's options that would change what the windows show are refused, display or not.
    for (const qtoptions::Refused& r : qtoptions::refused) {
        const QString tag = r.arguments.join(QLatin1Char(' '));
        QTest::addRow("%s, no display", qPrintable(tag)) << r.arguments << 1 << "" << r.line;
        QTest::addRow("%s", qPrintable(tag)) << QStringList{"-platform", "offscreen"} + r.arguments << 1 << "" << r.line;
    }
    // The others are accepted, and the start goes on to its display.
    for (const QStringList& arguments : qtoptions::withoutEffect)
        QTest::addRow("%s, no display", qPrintable(arguments.join(QLatin1Char(' ')))) << arguments << 1 << "" << noDisplay;
    // The command line is read before the display is looked for, and in one order: from the
    // first word to the last, the first that is not accepted is the one named, and nothing
    // is answered.
    QTest::newRow("unknown option, no display") << QStringList{"--bogus"} << 1 << "" << "tendrelia: unknown option '--bogus'; see tendrelia --help.\n";
    QTest::newRow("an argument, no display") << QStringList{"-reverse", "fiche"} << 1 << "" << "tendrelia: unexpected argument 'fiche'; see tendrelia --help.\n";
    QTest::newRow("an argument") << QStringList{"-platform", "offscreen", "fiche"} << 1 << "" << "tendrelia: unexpected argument 'fiche'; see tendrelia --help.\n";
    QTest::newRow("two arguments") << QStringList{"-platform", "offscreen", "fiche", "carte"} << 1 << "" << "tendrelia: unexpected argument 'fiche'; see tendrelia --help.\n";
    QTest::newRow("two arguments, no display") << QStringList{"fiche", "-reverse", "carte"} << 1 << "" << "tendrelia: unexpected argument 'fiche'; see tendrelia --help.\n";
    QTest::newRow("an argument, then an unknown option") << QStringList{"fiche", "--bogus"} << 1 << "" << "tendrelia: unexpected argument 'fiche'; see tendrelia --help.\n";
    QTest::newRow("an unknown option, then an argument") << QStringList{"--bogus", "fiche"} << 1 << "" << "tendrelia: unknown option '--bogus'; see tendrelia --help.\n";
    QTest::newRow("two unknown options") << QStringList{"-platform", "offscreen", "-x", "--yz"} << 1 << "" << "tendrelia: unknown option '-x'; see tendrelia --help.\n";
    QTest::newRow("a word written like an option's value") << QStringList{"display=:0"} << 1 << "" << "tendrelia: unexpected argument 'display=:0'; see tendrelia --help.\n";
    QTest::newRow("--version, then an argument") << QStringList{"--version", "fiche"} << 1 << "" << "tendrelia: unexpected argument 'fiche'; see tendrelia --help.\n";
    QTest::newRow("--help, then an argument") << QStringList{"--help", "fiche"} << 1 << "" << "tendrelia: unexpected argument 'fiche'; see tendrelia --help.\n";
    QTest::newRow("--help, then a refused option") << QStringList{"--help", "-title", "Bidon"} << 1 << "" << qtoptions::refusedLine("-title", qtoptions::look);
    QTest::newRow("--version, then an unknown option") << QStringList{"-v", "--bogus"} << 1 << "" << "tendrelia: unknown option '--bogus'; see tendrelia --help.\n";
    // Qt would open the last display, and the program would name the first.
    QTest::newRow("-display twice") << QStringList{"-display", ":650", "-display", ":651"} << 1 << "" << "tendrelia: option '-display' is given twice; see tendrelia --help.\n";
    QTest::newRow("-display, then --display") << QStringList{"-display", ":650", "--display", ":651"} << 1 << "" << "tendrelia: option '--display' is given twice; see tendrelia --help.\n";
    QTest::newRow("-platform twice") << QStringList{"-platform", "offscreen", "-platform", "offscreen"} << 1 << "" << "tendrelia: option '-platform' is given twice; see tendrelia --help.\n";
    // Qt reads -platform and -display only with their values after a space.
    QTest::newRow("-platform=offscreen") << QStringList{"-platform=offscreen"} << 1 << "" << "tendrelia: Qt's option '-platform' takes its value after a space: '-platform offscreen'.\n";
    QTest::newRow("--display=:0") << QStringList{"--display=:0"} << 1 << "" << "tendrelia: Qt's option '--display' takes its value after a space: '--display :0'.\n";
    QTest::newRow("a missing value") << QStringList{"-display"} << 1 << "" << "tendrelia: missing value after '-display'; see tendrelia --help.\n";
    QTest::newRow("a value for a flag") << QStringList{"-platform", "offscreen", "-reverse=1"} << 1 << "" << "tendrelia: option '-reverse' takes no value; see tendrelia --help.\n";
    QTest::newRow("a value for --help") << QStringList{"--help=options"} << 1 << "" << "tendrelia: option '--help' takes no value; see tendrelia --help.\n";
}
// clang-format on

void TestCommandLine::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Result result = runProgram(arguments, out, err);
    QCOMPARE(result.err, err);
    QCOMPARE(result.out, out);
    QCOMPARE(result.status, status);
}

// clang-format off
void TestCommandLine::platforms_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("err");

    // Refused before anything opens: no window is served to the network, even for a moment.
    for (const QString& platform : qtoptions::networkPlatforms) {
        const QString line = qtoptions::refusedPlatformLine(platform, false);
        const QString fromEnvironment = qtoptions::refusedPlatformLine(platform, true);
        QTest::addRow("-platform %s", qPrintable(platform)) << QStringList{"-platform", platform} << QStringList{} << line;
        QTest::addRow("--platform %s", qPrintable(platform)) << QStringList{"--platform", platform} << QStringList{} << line;
        QTest::addRow("-platform %s:size=640x480", qPrintable(platform)) << QStringList{"-platform", platform + ":size=640x480"} << QStringList{} << line;
        QTest::addRow("-platform offscreen;%s", qPrintable(platform)) << QStringList{"-platform", "offscreen;" + platform} << QStringList{} << line;
        QTest::addRow("QT_QPA_PLATFORM=%s", qPrintable(platform)) << QStringList{} << QStringList{"QT_QPA_PLATFORM=" + platform} << fromEnvironment;
        QTest::addRow("QT_QPA_PLATFORM=%s, with an option", qPrintable(platform)) << QStringList{"-reverse"} << QStringList{"QT_QPA_PLATFORM=" + platform} << fromEnvironment;
        QTest::addRow("QT_QPA_PLATFORM=%s, with --version", qPrintable(platform)) << QStringList{"--version"} << QStringList{"QT_QPA_PLATFORM=" + platform} << fromEnvironment;
    }
    // A platform that cannot start is named; the X11 one says which display.
    QTest::newRow("a missing platform") << QStringList{"-platform", "nulle-part"} << QStringList{} << "tendrelia: Qt has no platform plugin 'nulle-part'; see tendrelia --help.\n";
    QTest::newRow("a missing platform, QT_QPA_PLATFORM") << QStringList{} << QStringList{"QT_QPA_PLATFORM=nulle-part"} << "tendrelia: Qt has no platform plugin 'nulle-part'; see tendrelia --help.\n";
    QTest::newRow("a framebuffer that is not there") << QStringList{"-platform", "linuxfb:fb=/dev/tendrelia-none"} << QStringList{} << "tendrelia: Qt's platform plugin 'linuxfb' cannot start here; see tendrelia --help.\n";
    QTest::newRow("a graphics card that is not there") << QStringList{"-platform", "eglfs"} << QStringList{"QT_QPA_EGLFS_INTEGRATION=eglfs_kms", "QT_QPA_EGLFS_KMS_CONFIG=" + m_files.filePath("kms.json")} << "tendrelia: Qt's platform plugin 'eglfs' cannot start here; see tendrelia --help.\n";
    QTest::newRow("xcb, no display") << QStringList{"-platform", "xcb"} << QStringList{} << noDisplay;
    QTest::newRow("a missing platform, then xcb") << QStringList{"-platform", "nulle-part;xcb"} << QStringList{} << noDisplay;
    QTest::newRow("xcb, QT_QPA_PLATFORM") << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:65000"} << "tendrelia: cannot open the display :65000; start it from a desktop session, or give one with -display :0 or DISPLAY=:0.\n";
}
// clang-format on

void TestCommandLine::platforms()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, err);
    const Result result = runProgram(arguments, QString(), err, environment);
    QCOMPARE(result.err, err);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.status, 1);
}

void TestCommandLine::helpListsTheOptions()
{
    const QString help =
        QStringLiteral("L'agence tendrelia: a mock matchmaking agency, a joke program in French.\n"
                       "\n"
                       "Options:\n"
                       "  -h, --help           Displays this help.\n"
                       "  -v, --version        Displays version information.\n"
                       "  --platform <name>    Qt's platform plugin that shows the windows: xcb (X11,\n"
                       "                       the default).\n"
                       "  --display <display>  The X display to open, in place of the DISPLAY\n"
                       "                       environment variable.\n");
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("-help")}) {
        const QString usage = QStringLiteral("Usage: %1 [options]\n").arg(QStringLiteral(TENDRELIA_PROGRAM));
        const Result result = runProgram({option}, usage + help, QString());
        QCOMPARE(result.err, QString());
        QCOMPARE(result.out.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n'), usage);
        QCOMPARE(result.out.section(QLatin1Char('\n'), 1), help);
        QCOMPARE(result.status, 0);
    }
}

// Qt's own warnings reach the standard error, those it gives while the display opens as those
// it gives later. Its second warning is made fatal: on the offscreen platform, the first is
// about the runtime folder, while the application object is built, and the second that it
// cannot raise the welcome window, once it is shown. That one ends the program as Qt ends it.
void TestCommandLine::qtWarningsArePassedOn()
{
    // Qt warns of a setting it does not know while the application object is built, the time its
    // messages are held, on every Qt the program builds with; the offscreen platform then warns
    // again at the first window, and QT_FATAL_WARNINGS=2 makes that second warning the end.
    const QString err = QStringLiteral("Unknown scale factor rounding policy: Bidon. Supported values are: Round, "
                                       "Ceil, Floor, RoundPreferFloor, PassThrough.\n"
                                       "This plugin does not support raise()\n");
    const Result result =
        runProgram({QStringLiteral("-platform"), QStringLiteral("offscreen")}, QString(), err,
                   {QStringLiteral("QT_SCALE_FACTOR_ROUNDING_POLICY=Bidon"), QStringLiteral("QT_FATAL_WARNINGS=2")});
    QCOMPARE(result.err, err);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.status, -1);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
