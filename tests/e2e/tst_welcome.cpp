#include "suite.h"

using e2e::Control;
using e2e::Layout;
using e2e::ScreenWindow;

// The welcome window as a user meets it: what it shows at start, its two refusals, the
// keyboard, and a close request from the window manager.
class TestWelcome : public e2e::Suite
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpDesktop(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void startsOnWelcome();
    void framesAreSeparateGroups();
    void keyboardOnly();
    void closeRequestEndsProgram();

private:
    const Layout accueil{accueilDefinition()};
    const std::vector<Control> sexes{{"Homme"}, {"Femme"}, {"Homme2"}, {"Femme2"}};
};

void TestWelcome::startsOnWelcome()
{
    ScreenWindow w;
    STEP(run->expectWindow(accueil, &w));
    QCOMPARE(w.title, QStringLiteral("tendrelia"));
    QCOMPARE(w.client.size(), QSize(559, 473));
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

void TestWelcome::keyboardOnly()
{
    // The focus starts on "Suite..."; Tab goes to the own frame, then to the sought frame
    // (one stop per frame), then back to "Suite...". Space selects the focused option.
    ScreenWindow w;
    STEP(run->expectWindow(accueil, &w));
    STEP(run->press(w, QStringLiteral("Tab space")));
    STEP(run->expectSelection(w, accueil, {{"Homme"}}, {{"Femme"}, {"Homme2"}, {"Femme2"}}));
    STEP(run->press(w, QStringLiteral("Down")));
    STEP(run->expectSelection(w, accueil, {{"Femme"}}, {{"Homme"}, {"Homme2"}, {"Femme2"}}));
    STEP(run->press(w, QStringLiteral("Tab space")));
    STEP(run->expectSelection(w, accueil, {{"Femme"}, {"Homme2"}}, {{"Homme"}, {"Femme2"}}));
    STEP(run->press(w, QStringLiteral("shift+Tab Up")));
    STEP(run->expectSelection(w, accueil, {{"Homme"}, {"Homme2"}}, {{"Femme"}, {"Femme2"}}));
}

void TestWelcome::closeRequestEndsProgram()
{
    // The welcome window has no close button, yet Alt+F4 reaches it: the program then ends,
    // rather than going on without a window.
    ScreenWindow w;
    STEP(run->expectWindow(accueil, &w));
    STEP(run->press(w, QStringLiteral("alt+F4")));
    STEP(run->expectExit(0));
}

E2E_MAIN(TestWelcome)
#include "tst_welcome.moc"
