#include "card_titles.h"
#include "driver.h"
#include "fixture.h"
#include "layouts.h"

#include "forms/profiles/fiche.h"
#include "forms/results/resultats.h"
#include "forms/welcome/accueil.h"

#include <QtTest>

#include <optional>

// The results window: its timers, the timed reveal step by step and once on the real timers,
// the keyboard while the verdict comes, and "Voir les fiches..." handing over to card 1.
using Handler = void (RésultatsForm::*)();

// The tick handlers in the order the chain runs them.
static const Handler chain[] = {
    &RésultatsForm::Timer6_Timer, &RésultatsForm::Timer1_Timer, &RésultatsForm::Timer2_Timer,
    &RésultatsForm::Timer3_Timer, &RésultatsForm::Timer4_Timer, &RésultatsForm::Timer5_Timer,
};

// The timers in the order of the chain, and every control that can be seen, from the layouts.
static const QStringList timerNames = [] {
    // Positions here must match those in chain: enterWaitsForVoir names a failure of chain[i] by
    // timerNames[i], and realTimersRevealOnce expects the real ticks in this order.
    QStringList names;
    for (const layouts::RevealStep& step : layouts::reveal)
        names.append(QString::fromUtf8(step.timer));
    return names;
}();
static const QStringList shownNames = [] {
    QStringList names;
    for (const layouts::Control& c : layouts::résultats.controls) {
        if (c.kind != ui::Kind::Timer)
            names.append(c.label());
    }
    return names;
}();

class TestResults : public RunTest
{
    Q_OBJECT
private slots:
    void timers_data();
    void timers();
    void reveal_data();
    void reveal();
    void tabFindsNothingWhileTheVerdictComes();
    void titleShrinksKeepingLeftEdge();
    void verdictLeavesQuestionUncovered();
    void enterWaitsForVoir();
    void voirWritesCardOne_data();
    void voirWritesCardOne();
    void realTimersRevealOnce();

private:
    // The results window as the last question leaves it, shown with its Label3 written.
    RésultatsForm* openResults(const QString& sexe = "h", const QString& sexerecherché = "f");
};

RésultatsForm* TestResults::openResults(const QString& sexe, const QString& sexerecherché)
{
    // Goes through the earlier windows and does not create the form alone, because Label3 is
    // written by the questionnaire and the card's picture depends on the sexe given at the start.
    driver::reach(*run, driver::Searching, sexe, sexerecherché);
    return run->Résultats();
}

// clang-format off
void TestResults::timers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("enabled");
    for (const layouts::Control& c : layouts::résultats.controls) {
        if (c.kind == ui::Kind::Timer)
            QTest::newRow(c.name) << c.label() << c.other.interval << c.other.enabled;
    }
}
// clang-format on

void TestResults::timers()
{
    QFETCH(QString, name);
    QFETCH(int, interval);
    QFETCH(bool, enabled);
    RésultatsForm* w = openResults();
    auto* timer = w->control<ui::Timer>(name);
    QCOMPARE(timer->interval(), interval);
    QCOMPARE(timer->enabled(), enabled);
}

// clang-format off
void TestResults::reveal_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("shown");
    const QStringList searching = {"Label1"};
    const QString title = layouts::résultats.find(QStringLiteral("Label1")).text(); // "RECHERCHE EN COURS"
    QTest::newRow("created") << 0 << "Timer6" << title << searching;
    QTest::newRow("Timer6 ticked") << 1 << "Timer1" << title << searching;
    QTest::newRow("Timer1 ticked") << 2 << "Timer2" << layouts::revealedTitle << QStringList{"Label1", "Label2"};
    QTest::newRow("Timer2 ticked") << 3 << "Timer3" << layouts::revealedTitle << QStringList{"Label1", "Label2", "Label3"};
    QTest::newRow("Timer3 ticked") << 4 << "Timer4" << layouts::revealedTitle << QStringList{"Label1", "Label2", "Label3", "Label4"};
    QTest::newRow("Timer4 ticked") << 5 << "Timer5" << layouts::revealedTitle << QStringList{"Label1", "Label2", "Label3", "Label4", "Label5"};
    QTest::newRow("Timer5 ticked") << 6 << "" << layouts::revealedTitle << QStringList{"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "voir"};
}
// clang-format on

void TestResults::reveal()
{
    QFETCH(int, ticks);
    QFETCH(QString, running);
    QFETCH(QString, title);
    QFETCH(QStringList, shown);
    RésultatsForm* w = openResults();
    for (int i = 0; i < ticks; ++i)
        (w->*chain[i])();

    for (const QString& name : timerNames)
        QVERIFY2(w->control<ui::Timer>(name)->enabled() == (name == running), qPrintable(name));
    if (!running.isEmpty()) {
        // The event loop is woken before the tick is due, not after it. The tick's time is
        // read first: a slow machine can only widen the gap between the two readings.
        auto* timer = w->control<ui::Timer>(running);
        const int tickIn = timer->remainingTime();
        const int wakeUpIn = timer->wakeUpRemainingTime();
        QVERIFY2(wakeUpIn >= 0 && wakeUpIn < tickIn,
                 qPrintable(QStringLiteral("%1: the wake-up is due in %2 ms, the tick in %3 ms")
                                .arg(running)
                                .arg(wakeUpIn)
                                .arg(tickIn)));
    }
    for (const QString& name : shownNames)
        QVERIFY2(w->control<QWidget>(name)->isVisibleTo(w) == shown.contains(name), qPrintable(name));
    QCOMPARE(w->Label1->caption(), title);
    // The reveal shows what the questionnaire wrote; it never rewrites it.
    QCOMPARE(w->Label3->caption(), "Peut-être êtes-vous trop exigeant?");
    QCOMPARE(run->Fiche(), nullptr);
}

void TestResults::tabFindsNothingWhileTheVerdictComes()
{
    // Nothing can take the focus until "Voir les fiches..." is there: Tab finds nothing, and
    // the button does not come up with the focus frame on it.
    RésultatsForm* w = openResults();
    QApplication::setActiveWindow(w);
    QTRY_VERIFY(w->isActiveWindow());
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(w, Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        // Either nothing has the focus, or it is on a control the user can see and use; landing on
        // voir while it is still hidden fails here.
        QVERIFY2(!f || (f->isVisible() && f->isEnabled()),
                 qPrintable(QStringLiteral("Tab stopped on the hidden %1").arg(f ? f->objectName() : QString())));
    }
    driver::tickThrough(w);
    QVERIFY(w->voir->isVisible());
    // Appearing must not give voir the focus. The next Tab does, as nothing else in the window can
    // take it.
    QVERIFY(!w->voir->hasFocus());
    QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->voir);
}

void TestResults::titleShrinksKeepingLeftEdge()
{
    RésultatsForm* w = openResults();
    const QRect searching = w->Label1->geometry();
    const QPoint corner = layouts::résultats.find(QStringLiteral("Label1")).rect().topLeft();
    QCOMPARE(searching.topLeft(), corner);

    w->Timer6_Timer();
    w->Timer1_Timer();

    const QRect results = w->Label1->geometry();
    QCOMPARE(results.topLeft(), corner);
    // The new size is the one the label asks for with the shorter text. Only the width may differ:
    // the corner and the height stay those of the longer title.
    QCOMPARE(results.size(), w->Label1->sizeHint());
    QVERIFY2(results.width() < searching.width(), "the shorter title gives a narrower label");
    QCOMPARE(results.height(), searching.height());
}

void TestResults::verdictLeavesQuestionUncovered()
{
    RésultatsForm* w = openResults();
    for (const Handler& tick : chain)
        (w->*tick)();
    // The verdict's rectangle reaches into the question below it: the question must stay on top.
    const QPoint overlap(w->Label3->x() + 10, w->Label3->y() + 2);
    // The point lies 10 pixels right of and 2 below Label3's corner, inside both rectangles, and
    // childAt returns the topmost child there. If the verdict in Label2 lay above the question, it
    // would be returned in place of Label3.
    QVERIFY(w->Label2->geometry().contains(overlap));
    QCOMPARE(w->childAt(overlap), w->Label3);
}

void TestResults::enterWaitsForVoir()
{
    RésultatsForm* w = openResults();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->focusWidget(), nullptr);

    // Stops after five of the six handlers, so voir is still hidden at each Return and no card may
    // be created. The key goes to the window itself, as no control has the focus.
    for (int i = 0; i < 5; ++i) {
        (w->*chain[i])();
        QTest::keyClick(w, Qt::Key_Return);
        QVERIFY2(!run->Fiche(), qPrintable(timerNames[i]));
    }

    w->Timer5_Timer();
    // After the sixth tick the same key opens the card, though voir was never given the focus by
    // the test. Cutting the log at the card's creation leaves the order to check: create, show,
    // then hide the results.
    QTest::keyClick(w, Qt::Key_Return);
    QVERIFY(run->Fiche());
    QCOMPARE(log.mid(log.indexOf("create Fiche")), QStringList({"create Fiche", "show Fiche", "hide Résultats"}));
}

// clang-format off
void TestResults::voirWritesCardOne_data()
{
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("sexerecherche");
    QTest::addColumn<QString>("picture");
    // The picture follows the user's own sexe alone: main for a man, mainf for a woman, whoever is
    // sought.
    QTest::newRow("man seeking a woman") << "h" << "f" << "main";
    QTest::newRow("man seeking a man") << "h" << "h" << "main";
    QTest::newRow("woman seeking a woman") << "f" << "f" << "mainf";
    QTest::newRow("woman seeking a man") << "f" << "h" << "mainf";
}
// clang-format on

void TestResults::voirWritesCardOne()
{
    QFETCH(QString, sexe);
    QFETCH(QString, sexerecherche);
    QFETCH(QString, picture);
    RésultatsForm* w = openResults(sexe, sexerecherche);
    for (const Handler& tick : chain)
        (w->*tick)();

    // What the profile window holds at the moment it is shown.
    struct Snapshot
    {
        QString title;
        QString text;
        int numero = 0;
        QStringList pictures;
    };
    std::optional<Snapshot> atShow;
    auto record = run->observer;
    run->observer = [this, &atShow, record](app::Operation op, const QString& window) {
        if (op == app::Operation::Show && window == "Fiche") {
            FicheForm* f = run->Fiche();
            Snapshot s{f->Label1->caption(), f->Label2->caption(), f->numero, {}};
            for (const QString& name : driver::pictureNames) {
                if (f->control<ui::PictureBox>(name)->isVisibleTo(f))
                    s.pictures.append(name);
            }
            atShow = s;
        }
        record(op, window);
    };

    w->voir->click();

    QVERIFY(atShow);
    QCOMPARE(atShow->title, texts::cardTitle(1));
    QCOMPARE(atShow->text, QString::fromUtf8(texts::firstCardText));
    QCOMPARE(atShow->numero, 1);
    QCOMPARE(atShow->pictures, QStringList{picture});

    QCOMPARE(log.mid(log.indexOf("create Résultats")), QStringList({"create Résultats", "show Résultats", "hide Taille",
                                                                    "create Fiche", "show Fiche", "hide Résultats"}));
    QVERIFY(run->Fiche()->isVisible());
    QCOMPARE(run->Résultats(), w);
    QVERIFY(w->isHidden());
    for (const QString& name : timerNames)
        QVERIFY2(!w->control<ui::Timer>(name)->enabled(), qPrintable(name));
}

void TestResults::realTimersRevealOnce()
{
    RésultatsForm* w = openResults();
    QStringList ticks;
    for (const QString& name : timerNames)
        connect(w->control<ui::Timer>(name), &QTimer::timeout, this, [&ticks, name] { ticks.append(name); });

    // Fourteen seconds nominal; a slow machine only takes longer.
    QTRY_VERIFY_WITH_TIMEOUT(w->voir->isVisible(), 60000);

    QCOMPARE(ticks, timerNames);
    for (const QString& name : timerNames)
        QVERIFY2(!w->control<ui::Timer>(name)->enabled(), qPrintable(name));
    for (const QString& name : shownNames)
        QVERIFY2(w->control<QWidget>(name)->isVisible(), qPrintable(name));
    QCOMPARE(w->Label1->caption(), QString::fromUtf8(layouts::revealedTitle));
    QCOMPARE(run->Fiche(), nullptr);
}

TENDRELIA_TEST_MAIN(TestResults)
#include "tst_results.moc"
