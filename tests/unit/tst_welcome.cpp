/*
 * Drives the welcome window with clicks and keys and checks both outcomes of "Suite...": a refusal
 * box, or the hand-over to the questionnaire. Every test starts its own walk through the window,
 * then compares three records: the boxes raised, the log of window operations, and the answers
 * stored on the form. The data functions give each case as a row, with the expected texts taken
 * from the shared tables rather than typed again. One test also hooks the window operations to
 * look at the questionnaire while it is being shown.
 */
#include "driver.h"
#include "fixture.h"
#include "layouts.h"
#include "question_texts.h"
#include "scripted_msgbox.h"

#include "forms/questionnaire/taille.h"
#include "forms/welcome/accueil.h"

#include <QtTest>

// The welcome window's check of the two answers and its hand-over to question 1.
class TestWelcome : public RunTest
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for
    // the slot it is named after, which then runs once per row, so the two names must change
    // together.
    void refusal_data();
    void refusal();
    void refusalsThenHandOver();
    void handOver_data();
    void handOver();
    void writesInOrder();
    void enterValidatesAtOnce();
    void arrowToANeighbourAnswers_data();
    void arrowToANeighbourAnswers();
};

namespace {

const QString ownMissingPrompt = boxes::ownSexMissing.promptText();
const QString ownMissingTitle = boxes::ownSexMissing.titleText();
const QString soughtMissingPrompt = boxes::soughtSexMissing.promptText();
const QString soughtMissingTitle = boxes::soughtSexMissing.titleText();

// Question 1's captions, rows 1 to 6.
const QStringList& maleSizes = texts::questions().front().rows.male;
const QStringList& femaleSizes = texts::questions().front().rows.female;

} // namespace

// clang-format off
void TestWelcome::refusal_data()
{
    // Which of Homme, Femme, Homme2, Femme2 the user selects before clicking "Suite...".
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("style");

    // With both answers missing just the box about the user's own sex is expected: that answer is
    // checked first. The rows with a sought sex alone expect the same box, so a choice in the
    // other frame must not change it.
    QTest::newRow("nothing") << "" << ownMissingPrompt << ownMissingTitle << boxes::ownSexMissing.style;
    QTest::newRow("sought man only") << "Homme2" << ownMissingPrompt << ownMissingTitle << boxes::ownSexMissing.style;
    QTest::newRow("sought woman only") << "Femme2" << ownMissingPrompt << ownMissingTitle << boxes::ownSexMissing.style;
    QTest::newRow("man only") << "Homme" << soughtMissingPrompt << soughtMissingTitle << boxes::soughtSexMissing.style;
    QTest::newRow("woman only") << "Femme" << soughtMissingPrompt << soughtMissingTitle << boxes::soughtSexMissing.style;
}
// clang-format on

void TestWelcome::refusal()
{
    QFETCH(QString, selected);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QFETCH(int, style);
    app::start(*run);
    AccueilForm* accueil = run->accueil();
    // The row "nothing" has an empty name, for which there is no option to look up.
    if (!selected.isEmpty())
        driver::pick(accueil->control<ui::OptionButton>(selected));
    // Drops the entries written while the window was created and shown, so that the empty log
    // expected below speaks of the click alone.
    log.clear();

    driver::click(accueil->Command1);

    // A failed QCOMPARE leaves the function, so calls[0] is not read when no box was raised.
    QCOMPARE(boxes->calls.size(), 1);
    QCOMPARE(boxes->calls[0].prompt, prompt);
    QCOMPARE(boxes->calls[0].style, style);
    QCOMPARE(boxes->calls[0].title, title);
    QCOMPARE(boxes->calls[0].owner, accueil);
    QCOMPARE(accueil->Réponse, app::vbOK);
    // The welcome window stays as it was: no window created, nothing recorded.
    QCOMPARE(log, QStringList());
    QVERIFY(accueil->isVisible());
    QVERIFY(!run->Taille());
    // A null and an empty QString compare equal: this says that no letter was stored, even for the
    // sex that was selected.
    QCOMPARE(accueil->sexe, QString());
    QCOMPARE(accueil->sexerecherché, QString());
    // The selection must survive the refusal. For "sought man only", Homme2 must be on and the
    // other three off; for "nothing" no name matches, so all four must be off.
    for (const char* name : {"Homme", "Femme", "Homme2", "Femme2"})
        QCOMPARE(accueil->control<ui::OptionButton>(name)->value(), selected == QLatin1String(name));
}

void TestWelcome::refusalsThenHandOver()
{
    app::start(*run);
    AccueilForm* accueil = run->accueil();

    driver::click(accueil->Command1);
    driver::pick(accueil->Femme);
    driver::click(accueil->Command1);
    // Clicking again with nothing changed must raise the same refusal again, not let the user
    // through.
    driver::click(accueil->Command1);
    driver::pick(accueil->Homme2);
    driver::click(accueil->Command1);

    // Four clicks give three boxes: own sex missing, sought sex missing twice, and none for the
    // last click, when Femme and Homme2 are both selected.
    QCOMPARE(boxes->titles(), QStringList({ownMissingTitle, soughtMissingTitle, soughtMissingTitle}));
    // Réponse keeps the O.K of the last refusal; the hand-over does not touch it.
    QCOMPARE(accueil->Réponse, app::vbOK);
    QCOMPARE(accueil->sexe, QStringLiteral("f"));
    QCOMPARE(accueil->sexerecherché, QStringLiteral("h"));
    QVERIFY(run->Taille());
}

// clang-format off
void TestWelcome::handOver_data()
{
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("sexerecherché");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("partner");

    // The user's own list follows sexe and the partner's follows sexerecherché. The mixed couples
    // would reveal swapped frames; the same-sex couples would reveal a partner's list taken as the
    // opposite of the user's.
    QTest::newRow("man seeking a woman") << "h" << "f" << maleSizes << femaleSizes;
    QTest::newRow("woman seeking a man") << "f" << "h" << femaleSizes << maleSizes;
    QTest::newRow("man seeking a man") << "h" << "h" << maleSizes << maleSizes;
    QTest::newRow("woman seeking a woman") << "f" << "f" << femaleSizes << femaleSizes;
}
// clang-format on

void TestWelcome::handOver()
{
    QFETCH(QString, sexe);
    QFETCH(QString, sexerecherché);
    QFETCH(QStringList, own);
    QFETCH(QStringList, partner);

    driver::welcome(*run, sexe, sexerecherché);

    AccueilForm* accueil = run->accueil();
    TailleForm* taille = run->Taille();
    QVERIFY(boxes->calls.isEmpty());
    // No box was answered, so the reply still has its initial value. The cast gives both sides the
    // same type, as QCOMPARE needs.
    QCOMPARE(accueil->Réponse, app::Integer(0));
    QCOMPARE(accueil->sexe, sexe);
    QCOMPARE(accueil->sexerecherché, sexerecherché);
    // The order counts: the welcome window is hidden before the questionnaire is created.
    QCOMPARE(log, QStringList({"create accueil", "show accueil", "hide accueil", "create Taille", "show Taille"}));
    QVERIFY(!accueil->isVisible());
    QVERIFY(taille->isVisible());

    const texts::Question& first = texts::questions().front();
    QCOMPARE(taille->Titre->caption(), first.title);
    // Label1 speaks of the partner and Label2 of the user. For "h" seeking "f" they hold
    // partnerHeadingWoman and ownHeadingMan.
    QCOMPARE(taille->Label1->caption(),
             sexerecherché == QLatin1String("h") ? first.partnerHeadingMan : first.partnerHeadingWoman);
    QCOMPARE(taille->Label2->caption(), sexe == QLatin1String("h") ? first.ownHeadingMan : first.ownHeadingWoman);
    // The flag chooses the frame: true for the partner's options, false for the user's own.
    QCOMPARE(driver::captions(taille, true), partner);
    QCOMPARE(driver::captions(taille, false), own);
    QCOMPARE(taille->bouton_suite->caption(), layouts::taille.find(QStringLiteral("bouton_suite")).text());
    // The definition's row 3 is cleared in both frames: the user starts from nothing.
    QCOMPARE(driver::selectedRow(taille, false), 0);
    QCOMPARE(driver::selectedRow(taille, true), 0);
    // The hidden welcome window keeps the user's answers.
    QCOMPARE(accueil->Homme->value(), sexe == QLatin1String("h"));
    QCOMPARE(accueil->Femme2->value(), sexerecherché == QLatin1String("f"));
}

void TestWelcome::writesInOrder()
{
    // At the moment the questionnaire is shown its title and headings are written, but its
    // options still hold the definition's placeholders and selections: those come after.
    auto record = run->observer;
    QStringList atShow;
    // Replaces the observer but calls the former one first, so the log is still filled and can be
    // compared at the end.
    run->observer = [&](app::Operation op, const QString& window) {
        record(op, window);
        if (op == app::Operation::Show && window == QLatin1String("Taille")) {
            TailleForm* taille = run->Taille();
            // A failure here returns from the lambda alone; atShow then stays empty and the
            // comparison after the run fails too.
            QVERIFY(!run->accueil()->isVisible());
            atShow << taille->Titre->caption() << taille->Label1->caption() << taille->Label2->caption()
                   << taille->nabot(1)->caption() << taille->immense(0)->caption()
                   << QString::number(driver::selectedRow(taille, false))
                   << QString::number(driver::selectedRow(taille, true));
        }
    };

    driver::welcome(*run, "h", "f");

    QCOMPARE(atShow, QStringList({"Taille", QString::fromUtf8("Taille souhaitée\rpour votre partenaire"),
                                  "Votre Taille", "Option1", "Option5", "3", "3"}));
    QCOMPARE(log, QStringList({"create accueil", "show accueil", "hide accueil", "create Taille", "show Taille"}));
    // Row 3 was selected in both frames at the moment of showing and none is now, which places the
    // clearing after the show.
    QCOMPARE(driver::selectedRow(run->Taille(), false), 0);
    QCOMPARE(driver::selectedRow(run->Taille(), true), 0);
}

void TestWelcome::enterValidatesAtOnce()
{
    // "Suite..." has the first focus: Enter right away refuses with the first boxes->
    app::start(*run);
    AccueilForm* accueil = run->accueil();
    QVERIFY(QTest::qWaitForWindowActive(accueil));

    // The key goes to whatever holds the focus, not to a named button, so the test fails if
    // another control has the first focus.
    QTest::keyClick(accueil->focusWidget(), Qt::Key_Return);

    QCOMPARE(boxes->titles(), QStringList({ownMissingTitle}));
}

// clang-format off
void TestWelcome::arrowToANeighbourAnswers_data()
{
    // One frame is answered by a click; in the other the focus is on an answer that is not
    // selected, and the arrow key reaches the other answer (the narrower of the two lies to the
    // left). Enter then hands over with these sexes.
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("reached");
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("sexerecherché");

    QTest::newRow("own, Left from Femme to Homme") << "Femme2" << "Femme" << int(Qt::Key_Left) << "Homme" << "h" << "f";
    QTest::newRow("own, Right from Homme to Femme") << "Homme2" << "Homme" << int(Qt::Key_Right) << "Femme" << "f" << "h";
    // The frames are laid out in opposite orders: Homme is left of Femme, but Femme2 is left of
    // Homme2. Left therefore leads to "h" in the first frame and to "f" in the second.
    QTest::newRow("sought, Left from Homme2 to Femme2") << "Homme" << "Homme2" << int(Qt::Key_Left) << "Femme2" << "h" << "f";
    QTest::newRow("sought, Right from Femme2 to Homme2") << "Femme" << "Femme2" << int(Qt::Key_Right) << "Homme2" << "f" << "h";
}
// clang-format on

void TestWelcome::arrowToANeighbourAnswers()
{
    QFETCH(QString, clicked);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, reached);
    QFETCH(QString, sexe);
    QFETCH(QString, sexerecherché);
    app::start(*run);
    AccueilForm* accueil = run->accueil();
    QVERIFY(QTest::qWaitForWindowActive(accueil));
    driver::pick(accueil->control<ui::OptionButton>(clicked));
    auto* from = accueil->control<ui::OptionButton>(focus);
    // Gives the option the focus without clicking it, so its frame has no answer made by the mouse
    // before the arrow key is pressed.
    from->setFocus(Qt::TabFocusReason);

    QTest::keyClick(from, Qt::Key(key));

    auto* to = accueil->control<ui::OptionButton>(reached);
    QCOMPARE(accueil->focusWidget(), to);
    // Focus alone is not enough: the arrow must also select the option it reaches, or Enter would
    // meet a missing answer.
    QVERIFY2(to->value(), qPrintable(QStringLiteral("the focus went to %1, which is not selected").arg(reached)));
    // Enter is pressed on an option button, yet it must act as "Suite...". The absence of boxes
    // and the two stored letters show that it did.
    QTest::keyClick(accueil->focusWidget(), Qt::Key_Return);
    QCOMPARE(boxes->titles(), QStringList());
    QCOMPARE(accueil->sexe, sexe);
    QCOMPARE(accueil->sexerecherché, sexerecherché);
    QVERIFY(run->Taille());
}

// The class with Q_OBJECT is declared in this source file, so moc's output for it has to be
// included here, after the class.
TENDRELIA_TEST_MAIN(TestWelcome)
#include "tst_welcome.moc"
