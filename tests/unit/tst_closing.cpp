#include "driver.h"
#include "fixture.h"

#include "forms/closing/fin.h"
#include "forms/profiles/fiche.h"
#include "forms/results/resultats.h"
#include "forms/welcome/accueil.h"

#include <QtTest>

static const QStringList controlNames = {"Command1", "Label4", "Label3", "Label2", "Label1"};

class TestClosing : public RunTest
{
    Q_OBJECT
private slots:
    void standardFrameWithoutTitle();
    void controls_data();
    void controls();
    void focusStartsOnOK();
    void keyOnOKEndsTheProgram_data();
    void keyOnOKEndsTheProgram();
    void closeRequestEndsTheProgram();
    void resizingMovesNothing_data();
    void resizingMovesNothing();

private:
    // The end of a run: the four other windows hidden, the closing window shown.
    FINForm* openClosing();
};

FINForm* TestClosing::openClosing()
{
    driver::reach(*run, driver::Closing, "h", "f");
    return run->FIN();
}

void TestClosing::standardFrameWithoutTitle()
{
    FINForm* w = run->create<FINForm>();
    QCOMPARE(w->windowTitle(), " ");
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->geometry(), QRect(171, 213, 446, 115));
    // Sizable: nothing pins the size.
    QVERIFY(w->minimumSize() != w->maximumSize());
}

void TestClosing::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("position"); // pixels
    QTest::newRow("Command1") << "Command1"
                              << "O.K" << QPoint(352, 88);
    QTest::newRow("Label4") << "Label4"
                            << "J'ai écrit ce petit programme pour m'amuser" << QPoint(112, 8);
    QTest::newRow("Label3") << "Label3"
                            << " Vous pouvez le distribuer librement autour de vous s'il vous amuse également"
                            << QPoint(37, 32);
    QTest::newRow("Label2") << "Label2"
                            << "photos@example.org" << QPoint(136, 96);
    QTest::newRow("Label1") << "Label1"
                            << "Afin d'améliorer ce programme, merci de bien vouloir adresser vos photos (nu(e)s de "
                               "préférence) par e-mail à l'adresse suivante :"
                            << QPoint(48, 56);
}

void TestClosing::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QPoint, position);
    FINForm* w = run->create<FINForm>();
    QObject* control = w->find(name);
    QVERIFY(control);
    if (auto* button = qobject_cast<ui::PushButton*>(control)) {
        QCOMPARE(button->caption(), caption);
        QCOMPARE(button->geometry(), QRect(position, QSize(73, 25)));
        QVERIFY(!button->isDefault());
        return;
    }
    auto* label = qobject_cast<ui::Label*>(control);
    QVERIFY(label);
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->pos(), position);
}

void TestClosing::focusStartsOnOK()
{
    FINForm* w = openClosing();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->focusWidget(), w->Command1);
    QTRY_COMPARE(QApplication::focusWidget(), w->Command1);
    QCOMPARE(ends, 0);
}

void TestClosing::keyOnOKEndsTheProgram_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestClosing::keyOnOKEndsTheProgram()
{
    QFETCH(int, key);
    FINForm* w = openClosing();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::keyClick(w->focusWidget(), Qt::Key(key));
    QCOMPARE(ends, 1);
    QCOMPARE(log.last(), "end");
    for (QWidget* window : {static_cast<QWidget*>(run->accueil()), static_cast<QWidget*>(run->Résultats()),
                            static_cast<QWidget*>(run->Fiche()), static_cast<QWidget*>(w)})
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

void TestClosing::closeRequestEndsTheProgram()
{
    FINForm* w = openClosing();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->close();
    QCOMPARE(ends, 1);
    QCOMPARE(log.last(), "end");
    QVERIFY(!w->isVisible());
}

void TestClosing::resizingMovesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("larger") << "larger";
    QTest::newRow("smaller") << "smaller";
    QTest::newRow("maximized") << "maximized";
    QTest::newRow("minimized") << "minimized";
}

void TestClosing::resizingMovesNothing()
{
    QFETCH(QString, how);
    FINForm* w = openClosing();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QList<QRect> before;
    for (const QString& name : controlNames)
        before.append(w->control<QWidget>(name)->geometry());

    const QSize client = w->size();
    if (how == "larger") {
        w->resize(900, 500);
        QTRY_COMPARE(w->size(), QSize(900, 500));
    } else if (how == "smaller") {
        w->resize(200, 60);
        QTRY_COMPARE(w->size(), QSize(200, 60));
    } else if (how == "maximized") {
        w->showMaximized();
        QTRY_VERIFY(w->size() != client);
    } else {
        w->showMinimized();
        QTRY_VERIFY(w->isMinimized());
    }

    for (qsizetype i = 0; i < controlNames.size(); ++i)
        QCOMPARE(w->control<QWidget>(controlNames[i])->geometry(), before[i]);
    QCOMPARE(ends, 0);
}

TENDRELIA_TEST_MAIN(TestClosing)
#include "tst_closing.moc"
