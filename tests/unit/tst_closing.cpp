/*
 * Checks how the program's last window is built and how it ends the program. Two tests create the
 * window alone and compare it with its layout table; the others use openClosing, which takes a run
 * up to that window first. The ending is read from the fixture's count of ends and its log, so the
 * test process survives it and can look at the windows afterwards. Tests that need focus, keys or
 * sizes first wait until the window is exposed.
 */
#include "driver.h"
#include "fixture.h"
#include "layouts.h"

#include "forms/closing/fin.h"
#include "forms/profiles/fiche.h"
#include "forms/results/resultats.h"
#include "forms/welcome/accueil.h"

#include <QtTest>

// The closing window: its sizable frame without a title, its controls, and the three ways it
// ends the program (O.K by mouse or key, a close request), with nothing moved when it is resized.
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
    const layouts::Window& table = layouts::fin;
    FINForm* w = run->create<FINForm>();
    QCOMPARE(w->windowTitle(), QString::fromUtf8(table.caption));
    const Qt::WindowFlags flags = w->windowFlags();
    // The table must ask for all three settings, or the hints expected below would no longer
    // follow from it.
    QVERIFY(table.controlBox && table.minButton && table.maxButton);
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->geometry(), table.client());
    // Sizable: nothing pins the size.
    QVERIFY(table.sizable);
    // A fixed size in Qt means equal minimum and maximum sizes, so any difference between them
    // shows that the user can resize.
    QVERIFY(w->minimumSize() != w->maximumSize());
}

// clang-format off
void TestClosing::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("rectangle"); // pixels; an auto-size label keeps only its position
    QTest::addColumn<bool>("isDefault");
    // One row for each control of the table, so a control added there is checked without a change
    // here.
    for (const layouts::Control& c : layouts::fin.controls)
        QTest::newRow(c.name) << c.label() << c.text() << c.rect() << c.other.isDefault;
}
// clang-format on

void TestClosing::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, rectangle);
    QFETCH(bool, isDefault);
    FINForm* w = run->create<FINForm>();
    QObject* control = w->find(name);
    QVERIFY(control);
    // Push buttons are compared on their full rectangle and leave early. Whatever remains must be
    // a label: a control of a third kind fails at the check below and is not passed over.
    if (auto* button = qobject_cast<ui::PushButton*>(control)) {
        QCOMPARE(button->caption(), caption);
        QCOMPARE(button->geometry(), rectangle);
        QCOMPARE(button->isDefault(), isDefault);
        return;
    }
    auto* label = qobject_cast<ui::Label*>(control);
    QVERIFY(label);
    QCOMPARE(label->caption(), caption);
    // Only the corner is compared, since the label's size follows its text and font.
    QCOMPARE(label->pos(), rectangle.topLeft());
}

void TestClosing::focusStartsOnOK()
{
    FINForm* w = openClosing();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // This is the window's own record of its focused child, which does not depend on the window
    // being active. The application-wide focus comes only with activation, which may arrive later,
    // hence the retrying comparison that follows.
    QCOMPARE(w->focusWidget(), w->Command1);
    QTRY_COMPARE(QApplication::focusWidget(), w->Command1);
    QCOMPARE(ends, 0);
}

// clang-format off
void TestClosing::keyOnOKEndsTheProgram_data()
{
    QTest::addColumn<int>("key");
    // Qt gives the main Enter key and the keypad's different codes, so each has its row.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}
// clang-format on

void TestClosing::keyOnOKEndsTheProgram()
{
    QFETCH(int, key);
    FINForm* w = openClosing();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The key goes to whichever child has the focus, not to Command1 by name, so this also relies
    // on the focus starting there.
    QTest::keyClick(w->focusWidget(), Qt::Key(key));
    // Exactly one: a key that acted on both press and release would count two.
    QCOMPARE(ends, 1);
    QCOMPARE(log.last(), "end");
    // The casts give the list a single element type, which the loop needs to deduce it from four
    // different form classes.
    for (QWidget* window : {static_cast<QWidget*>(run->accueil()), static_cast<QWidget*>(run->Résultats()),
                            static_cast<QWidget*>(run->Fiche()), static_cast<QWidget*>(w)})
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

void TestClosing::closeRequestEndsTheProgram()
{
    FINForm* w = openClosing();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // close() delivers its event before it returns, so the count can be compared at once.
    w->close();
    QCOMPARE(ends, 1);
    QCOMPARE(log.last(), "end");
    QVERIFY(!w->isVisible());
}

// clang-format off
void TestClosing::resizingMovesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("larger") << "larger";
    QTest::newRow("smaller") << "smaller";
    QTest::newRow("maximized") << "maximized";
    QTest::newRow("minimized") << "minimized";
}
// clang-format on

void TestClosing::resizingMovesNothing()
{
    QFETCH(QString, how);
    FINForm* w = openClosing();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QStringList names;
    for (const layouts::Control& c : layouts::fin.controls)
        names.append(c.label());
    // Taken before the resize and in the order of names, so that index i means the same control in
    // both lists.
    QList<QRect> before;
    for (const QString& name : names)
        before.append(w->control<QWidget>(name)->geometry());

    const QSize client = w->size();
    if (how == "larger") {
        // The window system may apply a new size late, so each branch waits for its change before
        // the controls are compared.
        w->resize(900, 500);
        QTRY_COMPARE(w->size(), QSize(900, 500));
    } else if (how == "smaller") {
        w->resize(200, 60);
        QTRY_COMPARE(w->size(), QSize(200, 60));
    } else if (how == "maximized") {
        w->showMaximized();
        // The maximized size depends on the screen, so any size other than the first one is
        // accepted.
        QTRY_VERIFY(w->size() != client);
    } else {
        w->showMinimized();
        QTRY_VERIFY(w->isMinimized());
    }

    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(w->control<QWidget>(names[i])->geometry(), before[i]);
    // Minimizing or resizing must not be taken for a request to close.
    QCOMPARE(ends, 0);
}

TENDRELIA_TEST_MAIN(TestClosing)
#include "tst_closing.moc"
