#include "qt_options.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The command line of the program, and a start with no display: each row runs the program.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void run_data();
    void run();
    void helpListsTheOptions();
};

namespace {

const QString noDisplay = QStringLiteral("tendrelia: there is no display to open (DISPLAY is not set); start it "
                                         "from a desktop session, or give one with -display :0 or DISPLAY=:0\n");

struct Result
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the program with no display to go to, unless -platform names one.
Result runProgram(const QStringList& arguments)
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // Else Qt warns about it on the offscreen platform.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TENDRELIA_PROGRAM), arguments);
    Result result;
    // A safety net: every row ends by itself at once.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return result;
    }
    // Ended, not aborted: no signal and no core dump.
    if (program.exitStatus() == QProcess::NormalExit)
        result.status = program.exitCode();
    result.out = QString::fromUtf8(program.readAllStandardOutput());
    result.err = QString::fromUtf8(program.readAllStandardError());
    return result;
}

} // namespace

// clang-format off
void TestCommandLine::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString version = QStringLiteral("tendrelia 1.0.0.0\n");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "";
    QTest::newRow("-version") << QStringList{"-version"} << 0 << version << "";
    QTest::newRow("after Qt's options") << QStringList{"-platform", "offscreen", "-reverse", "--version"} << 0 << version << "";
    QTest::newRow("no display") << QStringList{} << 1 << "" << noDisplay;
    // -reverse holds a v, which is not -v.
    QTest::newRow("-reverse, no display") << QStringList{"-reverse"} << 1 << "" << noDisplay;
    QTest::newRow("a display that is not there") << QStringList{"-display", ":65000"} << 1 << "" << "tendrelia: cannot open the display :65000; start it from a desktop session, or give one with -display :0 or DISPLAY=:0\n";
    QTest::newRow("unknown option") << QStringList{"-platform", "offscreen", "--bogus"} << 1 << "" << "tendrelia: Unknown option 'bogus'.\n";
    // The program knows Qt's options, and takes them as Qt does.
    QTest::newRow("Qt's options are not unknown") << QStringList{"-platform", "offscreen", "-reverse", "-style", "Fusion", "--bogus"} << 1 << "" << "tendrelia: Unknown option 'bogus'.\n";
    // Qt's options that would change what the windows show are refused, display or not.
    for (const qtoptions::Refused& r : qtoptions::refused) {
        const QString tag = r.arguments.join(QLatin1Char(' '));
        QTest::addRow("%s, no display", qPrintable(tag)) << r.arguments << 1 << "" << r.line;
        QTest::addRow("%s", qPrintable(tag)) << QStringList{"-platform", "offscreen"} + r.arguments << 1 << "" << r.line;
    }
    // The others are taken, and the start goes on to its display.
    for (const QStringList& arguments : qtoptions::withoutEffect)
        QTest::addRow("%s, no display", qPrintable(arguments.join(QLatin1Char(' ')))) << arguments << 1 << "" << noDisplay;
    // The command line is read before the display is looked for.
    QTest::newRow("unknown option, no display") << QStringList{"--bogus"} << 1 << "" << "tendrelia: Unknown option 'bogus'.\n";
    QTest::newRow("an argument, no display") << QStringList{"-reverse", "fiche"} << 1 << "" << "tendrelia: Unexpected argument 'fiche'.\n";
    // Qt reads -platform and -display only with their values after a blank.
    QTest::newRow("-platform=offscreen") << QStringList{"-platform=offscreen"} << 1 << "" << "tendrelia: Qt's option -platform takes its value after a blank, not after '='.\n";
    QTest::newRow("--display=:0") << QStringList{"--display=:0"} << 1 << "" << "tendrelia: Qt's option -display takes its value after a blank, not after '='.\n";
    QTest::newRow("a missing value") << QStringList{"-display"} << 1 << "" << "tendrelia: Missing value after '-display'.\n";
    QTest::newRow("two unknown options") << QStringList{"-platform", "offscreen", "-x", "--yz"} << 1 << "" << "tendrelia: Unknown options: x, yz.\n";
    QTest::newRow("an argument") << QStringList{"-platform", "offscreen", "fiche"} << 1 << "" << "tendrelia: Unexpected argument 'fiche'.\n";
    QTest::newRow("a missing platform") << QStringList{"-platform", "nulle-part"} << 1 << "" << "tendrelia: Could not find the Qt platform plugin \"nulle-part\" in \"\"\n";
}
// clang-format on

void TestCommandLine::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Result result = runProgram(arguments);
    QCOMPARE(result.err, err);
    QCOMPARE(result.out, out);
    QCOMPARE(result.status, status);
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
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const Result result = runProgram({option});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.out.section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Usage: %1 [options]").arg(QStringLiteral(TENDRELIA_PROGRAM)));
        QCOMPARE(result.out.section(QLatin1Char('\n'), 1), help);
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
