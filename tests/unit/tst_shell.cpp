/*
 * Starts the program with app::start, compares the welcome window with its layout table, then
 * closes the window or ends the program and checks what remains. Each test calls app::start
 * itself, so none depends on another having run. Expected captions, positions, fonts and colours
 * are read from layouts::accueil, not copied here, so a change in the table changes the
 * expectation too. The fixture's log keeps the window operations in order, and its ends counter
 * tells how often the program has ended.
 */
#include "fixture.h"
#include "layouts.h"

#include "forms/welcome/accueil.h"
#include "ui/units.h"

#include <QIcon>
#include <QtTest>

// The shell around the windows: the start on the welcome window alone, its layout, focus and
// option groups, a close request on any window ending the program, and the icon and version.
class TestShell : public RunTest
{
    Q_OBJECT
private slots:
    void startShowsTheWelcomeWindowAlone();
    void welcomeWindowFollowsItsLayout_data();
    void welcomeWindowFollowsItsLayout();
    void welcomeTitleSizesItselfToItsText();
    void welcomeFocusStartsOnSuite();
    void theTwoWelcomeFramesAreSeparateGroups();
    void closeRequestOnAnyWindowEndsTheProgram();
    void endingHidesEveryWindowOnce();
    void iconAndVersion();
};

void TestShell::startShowsTheWelcomeWindowAlone()
{
    app::start(*run);
    QCOMPARE(log, (QStringList{"create accueil", "show accueil"}));
    // A failing QVERIFY returns from the test, so the dereferences below are reached only when the
    // window exists.
    QVERIFY(run->accueil());
    QVERIFY(run->accueil()->isVisible());
    QVERIFY(!run->Taille());
    QVERIFY(!run->Résultats());
    QVERIFY(!run->Fiche());
    QVERIFY(!run->FIN());
    QCOMPARE(run->accueil()->sexe, QString());
    QCOMPARE(run->accueil()->sexerecherché, QString());
    QCOMPARE(run->accueil()->Réponse, app::Integer(0));
    QCOMPARE(run->accueil()->windowTitle(), QString::fromUtf8(layouts::accueil.caption));
    QCOMPARE(run->accueil()->geometry(), layouts::accueil.client());
    // The window asks for no close button, but a close request can still reach it;
    // closeRequestOnAnyWindowEndsTheProgram covers that case.
    QVERIFY(!(run->accueil()->windowFlags() & Qt::WindowCloseButtonHint));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(run->accueil()->minimumSize(), run->accueil()->maximumSize());
}

// clang-format off
void TestShell::welcomeWindowFollowsItsLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<double>("points");
    // Every control but the title, which sizes itself (below).
    for (const layouts::Control& c : layouts::accueil.controls) {
        if (c.other.autoSize)
            continue;
        // A control without a container has the window itself as its parent. The rectangle is
        // relative to that parent, as geometry() is in the test.
        QTest::newRow(c.name) << c.label() << QString::fromUtf8(c.container ? c.container : layouts::accueil.name) << c.text() << c.rect() << c.other.font.points;
    }
}
// clang-format on

void TestShell::welcomeWindowFollowsItsLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, pixels);
    QFETCH(double, points);
    app::start(*run);
    auto* w = qobject_cast<QWidget*>(run->accueil()->find(name));
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), pixels);
    // A cast that does not fit gives null and skips its check, so one test body serves the
    // different kinds of control.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(b->text(), caption);
    if (auto* f = qobject_cast<ui::Frame*>(w))
        QCOMPARE(f->caption(), caption);
    if (auto* o = qobject_cast<ui::OptionButton*>(w))
        QVERIFY(!o->value());
    // The font size is not compared for picture boxes.
    if (!qobject_cast<ui::PictureBox*>(w))
        QCOMPARE(w->font().pointSizeF(), points);
}

// The position comes from the layout, but the width must follow the text through sizeHint.
// QRect::right() is the last column inside the rectangle, left + width - 1: in a client area 300
// pixels wide, a title ending at 299 still fits and one ending at 300 does not.
void TestShell::welcomeTitleSizesItselfToItsText()
{
    const layouts::Control& row = layouts::accueil.find(QStringLiteral("Label1"));
    app::start(*run);
    ui::Label* title = run->accueil()->Label1;
    QCOMPARE(title->caption(), row.text());
    QCOMPARE(title->pos(), row.rect().topLeft());
    QVERIFY(title->width() < row.rect().width()); // its text, not the stored width
    QCOMPARE(title->width(), title->sizeHint().width());
    QCOMPARE(title->font().pointSizeF(), row.other.font.points);
    QCOMPARE(title->font().bold(), row.other.font.bold);
    QCOMPARE(title->font().italic(), row.other.font.italic);
    // The title's row must give both colours, since they are dereferenced here.
    const layouts::Rgb fore = *row.other.fore;
    const layouts::Rgb back = *row.other.back;
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(fore.red, fore.green, fore.blue));
    QCOMPARE(title->palette().color(QPalette::Window), QColor(back.red, back.green, back.blue));
    // Checks the table first, so that the alignment test on the widget rests on a row that does
    // ask for centring.
    QVERIFY(row.other.align == layouts::Align::Centre);
    QVERIFY(title->alignment() & Qt::AlignHCenter);
    // The title stays inside the window.
    QVERIFY(title->geometry().right() < layouts::accueil.client().width());
}

void TestShell::welcomeFocusStartsOnSuite()
{
    app::start(*run);
    QApplication::setActiveWindow(run->accueil());
    // Activation and focus can arrive through the event loop, so this comparison is retried. Focus
    // and default button are separate properties, hence the two further checks.
    QTRY_COMPARE(QApplication::focusWidget(), run->accueil()->Command1);
    QVERIFY(run->accueil()->Command1->isDefault());
    QCOMPARE(run->accueil()->defaultButton(), run->accueil()->Command1);
}

// Homme2 is clicked before Femme on purpose: if the four buttons formed one exclusive group, the
// second click would release Homme2.
void TestShell::theTwoWelcomeFramesAreSeparateGroups()
{
    app::start(*run);
    AccueilForm* a = run->accueil();
    QTest::mouseClick(a->Homme2, Qt::LeftButton);
    QTest::mouseClick(a->Femme, Qt::LeftButton);
    QVERIFY(a->Femme->value());
    QVERIFY(a->Homme2->value());
    QVERIFY(!a->Homme->value());
    QVERIFY(!a->Femme2->value());
}

void TestShell::closeRequestOnAnyWindowEndsTheProgram()
{
    app::start(*run);
    // close() returns false because the window does not accept the close event. It is hidden all
    // the same, and "end" is the last entry in the log.
    QVERIFY(!run->accueil()->close());
    QCOMPARE(ends, 1);
    QVERIFY(!run->accueil()->isVisible());
    QCOMPARE(log.last(), QStringLiteral("end"));
}

void TestShell::endingHidesEveryWindowOnce()
{
    app::start(*run);
    run->end();
    // The second call must change nothing: ends stays at 1.
    run->end();
    QCOMPARE(ends, 1);
    QVERIFY(!run->accueil()->isVisible());
}

void TestShell::iconAndVersion()
{
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral(TENDRELIA_EXPECTED_VERSION));
    // The application's icon is already set before app::start, and it must offer both the 32 and
    // the 16 pixel size.
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    app::start(*run);
    // QWidget::windowIcon() falls back to the application's icon when the window has none of its
    // own, so either source satisfies this check.
    QVERIFY(!run->accueil()->windowIcon().isNull());
}

TENDRELIA_TEST_MAIN(TestShell)
#include "tst_shell.moc"
