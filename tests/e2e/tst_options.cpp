#include "qt_options.h"
#include "suite.h"

using e2e::Layout;
using e2e::ScreenWindow;

// Qt's own options that the program leaves to Qt: started with each, the welcome window has
// the title, the place, the size and every pixel, title bar included, of a plain start.
class TestOptions : public e2e::Suite
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { stopProgram(); }

    void withoutEffect_data();
    void withoutEffect();

private:
    struct Look
    {
        QString title;
        QRect client;
        QImage pixels; // the window with its frame
    };
    // The welcome window once it is on screen and drawn, as the user sees it.
    void look(Look* seen);

    const Layout accueil{layouts::accueil};
    Look m_plain;
};

void TestOptions::look(Look* seen)
{
    ScreenWindow w;
    STEP(run->expectWindow(accueil, &w));
    // Drawn when two looks in a row are alike.
    QImage last;
    QVERIFY2(e2e::waitUntil(
                 [&] {
                     const QImage now = run->screen().copy(w.outer());
                     const bool same = now == last;
                     last = now;
                     return same;
                 },
                 e2e::windowTimeoutMs, 200),
             "the welcome window does not settle");
    *seen = {w.title, w.client, last};
}

void TestOptions::initTestCase()
{
    setUpDesktop();
    startProgram();
    look(&m_plain);
    stopProgram();
}

// clang-format off
void TestOptions::withoutEffect_data()
{
    QTest::addColumn<QStringList>("arguments");
    for (const QStringList& arguments : qtoptions::withoutEffect)
        QTest::addRow("%s", qPrintable(arguments.join(QLatin1Char(' ')))) << arguments;
    QTest::newRow("-display") << QStringList{QStringLiteral("-display"), display()};
    QTest::newRow("--display") << QStringList{QStringLiteral("--display"), display()};
}
// clang-format on

void TestOptions::withoutEffect()
{
    QFETCH(QStringList, arguments);
    QVERIFY(!m_plain.pixels.isNull());
    startProgram(arguments);
    Look seen;
    STEP(look(&seen));
    QCOMPARE(seen.title, m_plain.title);
    QCOMPARE(seen.client, m_plain.client);
    if (seen.pixels != m_plain.pixels) {
        const QString name = QStringLiteral("%1/options-%2").arg(e2e::screenshotsDirectory(), QTest::currentDataTag());
        m_plain.pixels.save(name + QStringLiteral("-plain.png"));
        seen.pixels.save(name + QStringLiteral(".png"));
        QFAIL(qPrintable(QStringLiteral("the window is not drawn as after a plain start: see %1.png").arg(name)));
    }
    // Nothing said about them either.
    QCOMPARE(run->output(), QString());
}

E2E_MAIN(TestOptions)
#include "tst_options.moc"
