#include "fixture.h"

#include "forms/welcome/accueil.h"
#include "ui/units.h"

#include <QIcon>
#include <QtTest>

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
    QVERIFY(run->accueil());
    QVERIFY(run->accueil()->isVisible());
    QVERIFY(!run->Taille());
    QVERIFY(!run->Résultats());
    QVERIFY(!run->Fiche());
    QVERIFY(!run->FIN());
    QCOMPARE(run->accueil()->sexe, QString());
    QCOMPARE(run->accueil()->sexerecherché, QString());
    QCOMPARE(run->accueil()->Réponse, app::Integer(0));
    QCOMPARE(run->accueil()->windowTitle(), QStringLiteral("tendrelia"));
    QCOMPARE(run->accueil()->geometry(), QRect(115, 101, 559, 473));
    QVERIFY(!(run->accueil()->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(run->accueil()->minimumSize(), run->accueil()->maximumSize());
}

void TestShell::welcomeWindowFollowsItsLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("Frame2") << "Frame2"
                            << "accueil"
                            << "Vous cherchez :" << QRect(32, 288, 201, 105);
    QTest::newRow("Femme2") << "Femme2"
                            << "Frame2"
                            << "Femme" << QRect(16, 64, 89, 25);
    QTest::newRow("Homme2") << "Homme2"
                            << "Frame2"
                            << "Homme" << QRect(16, 24, 105, 25);
    QTest::newRow("Frame1") << "Frame1"
                            << "accueil"
                            << "Vous êtes :" << QRect(32, 128, 201, 105);
    QTest::newRow("Femme") << "Femme"
                           << "Frame1"
                           << "Femme" << QRect(8, 64, 65, 33);
    QTest::newRow("Homme") << "Homme"
                           << "Frame1"
                           << "Homme" << QRect(8, 24, 57, 33);
    QTest::newRow("Command1") << "Command1"
                              << "accueil"
                              << "Suite..." << QRect(432, 408, 105, 33);
    QTest::newRow("Image1") << "Image1"
                            << "accueil"
                            << "" << QRect(240, 72, 283, 322);
}

void TestShell::welcomeWindowFollowsItsLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, pixels);
    app::start(*run);
    auto* w = qobject_cast<QWidget*>(run->accueil()->find(name));
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), pixels);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(b->text(), caption);
    if (auto* f = qobject_cast<ui::Frame*>(w))
        QCOMPARE(f->caption(), caption);
    if (auto* o = qobject_cast<ui::OptionButton*>(w))
        QVERIFY(!o->value());
    QCOMPARE(w->font().pointSizeF(), name == "Image1" ? w->font().pointSizeF() : 8.0);
}

void TestShell::welcomeTitleSizesItselfToItsText()
{
    app::start(*run);
    ui::Label* title = run->accueil()->Label1;
    QCOMPARE(title->caption(), QStringLiteral("L'agence tendrelia"));
    QCOMPARE(title->pos(), QPoint(48, 16));
    QVERIFY(title->width() < 454); // its text, not the stored width
    QCOMPARE(title->width(), title->sizeHint().width());
    QCOMPARE(title->font().pointSizeF(), 24.0);
    QVERIFY(title->font().bold());
    QVERIFY(title->font().italic());
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 128, 255));
    QCOMPARE(title->palette().color(QPalette::Window), QColor(192, 255, 192));
    QVERIFY(title->alignment() & Qt::AlignHCenter);
    // The title stays inside the window.
    QVERIFY(title->geometry().right() < 559);
}

void TestShell::welcomeFocusStartsOnSuite()
{
    app::start(*run);
    QApplication::setActiveWindow(run->accueil());
    QTRY_COMPARE(QApplication::focusWidget(), run->accueil()->Command1);
    QVERIFY(run->accueil()->Command1->isDefault());
    QCOMPARE(run->accueil()->defaultButton(), run->accueil()->Command1);
}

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
    QVERIFY(!run->accueil()->close());
    QCOMPARE(ends, 1);
    QVERIFY(!run->accueil()->isVisible());
    QCOMPARE(log.last(), QStringLiteral("end"));
}

void TestShell::endingHidesEveryWindowOnce()
{
    app::start(*run);
    run->end();
    run->end();
    QCOMPARE(ends, 1);
    QVERIFY(!run->accueil()->isVisible());
}

void TestShell::iconAndVersion()
{
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.0.0.0"));
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    app::start(*run);
    QVERIFY(!run->accueil()->windowIcon().isNull());
}

TENDRELIA_TEST_MAIN(TestShell)
#include "tst_shell.moc"
