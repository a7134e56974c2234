#include "boxes.h"
#include "suite.h"

using e2e::Control;
using e2e::Layout;
using e2e::ScreenWindow;

// The welcome window as a user meets it: what it shows at start, its two refusals, the
// keyboard, and a close request through the window manager.
class TestWelcome : public e2e::Suite
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpDesktop(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void startsOnWelcome();
    void framesAreSeparateGroups();
    void refused_data();
    void refused();
    void keyboardOnly();
    void closeRequestEndsProgram_data();
    void closeRequestEndsProgram();

private:
    const Layout accueil{layouts::accueil};
    const Layout taille{layouts::taille};
    const std::vector<Control> sexes{{"Homme"}, {"Femme"}, {"Homme2"}, {"Femme2"}};
};

void TestWelcome::startsOnWelcome()
{
    ScreenWindow w;
    STEP(run->expectWindow(accueil, &w));
    QCOMPARE(w.title, accueil.caption());
    QCOMPARE(w.client.size(), accueil.client().size());
    QVERIFY(run->titleBarShowsText(w));
    // No sex is chosen yet in either frame.
    STEP(run->expectSelection(w, accueil, {}, sexes));
    STEP(run->save(w, QStringLiteral("welcome")));
}

void TestWelcome::framesAreSeparateGroups()
{
    // One sex in each frame: a choice in one frame leaves the other frame's as it is.
    ScreenWindow w;
    STEP(run->expectWindow(accueil, &w));
    run->click(w, accueil, {"Homme2"});
    STEP(run->expectSelection(w, accueil, {{"Homme2"}}, {{"Homme"}, {"Femme"}, {"Femme2"}}));
    run->click(w, accueil, {"Femme"});
    STEP(run->expectSelection(w, accueil, {{"Femme"}, {"Homme2"}}, {{"Homme"}, {"Femme2"}}));
    run->click(w, accueil, {"Homme"});
    STEP(run->expectSelection(w, accueil, {{"Homme"}, {"Homme2"}}, {{"Femme"}, {"Femme2"}}));
    run->click(w, accueil, {"Femme2"});
    STEP(run->expectSelection(w, accueil, {{"Homme"}, {"Femme2"}}, {{"Femme"}, {"Homme2"}}));
}

// clang-format off
void TestWelcome::refused_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("keys"); // how "Suite..." is activated; empty: a click
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("screenshot");

    QTest::newRow("nothing chosen, Enter") << QStringList{} << "Return" << boxes::ownSexMissing.titleText() << "box-own-sex-missing";
    QTest::newRow("nothing chosen, Space") << QStringList{} << "space" << boxes::ownSexMissing.titleText() << "";
    QTest::newRow("only a man") << QStringList{"Homme"} << "" << boxes::soughtSexMissing.titleText() << "box-sought-sex-missing";
    QTest::newRow("only a woman, Enter on the option") << QStringList{"Femme"} << "Return" << boxes::soughtSexMissing.titleText() << "";
    QTest::newRow("only a woman sought") << QStringList{"Femme2"} << "" << boxes::ownSexMissing.titleText() << "";
    QTest::newRow("only a man sought") << QStringList{"Homme2"} << "Return" << boxes::ownSexMissing.titleText() << "";
}
// clang-format on

void TestWelcome::refused()
{
    QFETCH(QStringList, chosen);
    QFETCH(QString, keys);
    QFETCH(QString, title);
    QFETCH(QString, screenshot);

    ScreenWindow w;
    STEP(run->expectWindow(accueil, &w));
    std::vector<Control> on, off;
    for (const Control& c : sexes)
        (chosen.contains(c.name) ? on : off).push_back(c);
    for (const Control& c : on)
        run->click(w, accueil, c);
    STEP(run->expectSelection(w, accueil, on, off));

    // Every attempt shows the one box, and after it the window is as it was; a second
    // attempt does the same.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (keys.isEmpty())
            run->click(w, accueil, {"Command1"});
        else
            STEP(run->press(w, keys));
        ScreenWindow box;
        STEP(run->expectBox(title, &box));
        if (attempt == 1 && !screenshot.isEmpty())
            STEP(run->save(box, screenshot));
        STEP(run->answer(box, attempt == 1 ? QStringLiteral("Return") : QStringLiteral("space")));
        ScreenWindow after;
        STEP(run->expectWindow(accueil, &after));
        QCOMPARE(after.id, w.id);
        STEP(run->expectSelection(w, accueil, on, off));
    }
}

void TestWelcome::keyboardOnly()
{
    // The focus starts on "Suite..." (tab index 0); Tab follows the tab indexes through every
    // option button, "Homme", "Femme", "Homme2", "Femme2", and wraps to "Suite...". Space
    // selects the focused option, the arrows move the selection within its frame.
    ScreenWindow w;
    STEP(run->expectWindow(accueil, &w));
    STEP(run->press(w, QStringLiteral("Tab Tab space")));
    STEP(run->expectSelection(w, accueil, {{"Femme"}}, {{"Homme"}, {"Homme2"}, {"Femme2"}}));
    STEP(run->press(w, QStringLiteral("Tab Tab space")));
    STEP(run->expectSelection(w, accueil, {{"Femme"}, {"Femme2"}}, {{"Homme"}, {"Homme2"}}));
    STEP(run->press(w, QStringLiteral("shift+Tab space")));
    STEP(run->expectSelection(w, accueil, {{"Femme"}, {"Homme2"}}, {{"Homme"}, {"Femme2"}}));
    STEP(run->press(w, QStringLiteral("Down")));
    STEP(run->expectSelection(w, accueil, {{"Femme"}, {"Femme2"}}, {{"Homme"}, {"Homme2"}}));

    // From "Femme2" Tab wraps to "Suite...", whose Space hands over to the questionnaire (on
    // an option Space would only select it). Question 1 has nothing selected and the focus
    // on the partner's first row, the first button in tab order.
    STEP(run->press(w, QStringLiteral("Tab space")));
    ScreenWindow questionnaire;
    STEP(run->expectWindow(taille, &questionnaire, w.id));
    STEP(run->expectSelection(questionnaire, taille, {}, e2e::questionnaireOptions()));
    STEP(run->press(questionnaire, QStringLiteral("space")));
    STEP(run->expectSelection(questionnaire, taille, {{"nabot", 1}}, {{"nabot", 0}}));
}

// clang-format off
void TestWelcome::closeRequestEndsProgram_data()
{
    QTest::addColumn<bool>("button"); // otherwise Alt+F4
    QTest::newRow("close button") << true;
    QTest::newRow("Alt+F4") << false;
}
// clang-format on

void TestWelcome::closeRequestEndsProgram()
{
    // The welcome window asks the window manager for neither a close nor a minimise button,
    // but openbox offers both whatever a window's hints say: its title bar shows the close
    // button, and Alt+F4 closes the window too. The program takes either as the end of the
    // run, rather than go on without a window.
    QFETCH(bool, button);
    ScreenWindow w;
    STEP(run->expectWindow(accueil, &w));
    if (button) {
        // The close button, rightmost in the title bar.
        const int bar = w.frame.top();
        run->clickAt(w.outer().topRight() + QPoint(-bar / 2 - 1, bar / 2));
    } else {
        STEP(run->press(w, QStringLiteral("alt+F4")));
    }
    STEP(run->expectExit(0));
}

E2E_MAIN(TestWelcome)
#include "tst_welcome.moc"
