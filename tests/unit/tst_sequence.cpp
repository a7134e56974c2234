/*
 * Drives the questionnaire window click by click and checks its title, its selected rows, its two
 * own variables, the message boxes it opens and the windows it shows or hides. Each test starts
 * with driver::welcome, which leaves run->Taille() on the first question, titled "Taille"; some
 * then go on to a later question with driver::question. The fixture's log gives the window
 * operations in order, and boxes->calls the message boxes. The two variables are read through
 * TailleFormTestAccess, and checks made while compiling keep them out of reach of other code.
 */
#include "driver.h"
#include "fixture.h"
#include "scripted_msgbox.h"
#include "taille_access.h"

#include "forms/questionnaire/taille.h"
#include "forms/results/resultats.h"
#include "forms/welcome/accueil.h"

#include <QtTest>

#include <type_traits>
#include <utility>

// The step engine of the questionnaire: one click of "suite..." per question, the teasing box
// for a woman at the age question, and the hand-over to the results window.
class TestSequence : public RunTest
{
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with wholeQuestionnaire by the _data suffix and runs the test once
    // per row, so the two must be renamed together.
    void wholeQuestionnaire_data();
    void wholeQuestionnaire();
    void teasingLeavesQuestionSix();
    void selectionCarriesOver_data();
    void selectionCarriesOver();
    void unknownTitleDoesNothing();
    void enterMovesOn();
};

namespace {

// No other window reaches the questionnaire's own two variables; a class that shows either one
// is seen to. (Written without requires-expressions, which clang-format 14 and 19 lay out
// differently.)
template <typename Form, typename = void>
constexpr bool reachesAnswer = false;
// Chosen when RéponseTaille can be named on a Form. Access is checked during substitution, so a
// private member quietly drops this specialisation and leaves the primary template's false instead
// of stopping the build.
template <typename Form>
constexpr bool reachesAnswer<Form, std::void_t<decltype(std::declval<Form&>().RéponseTaille)>> = true;
template <typename Form, typename = void>
constexpr bool reachesFlag = false;
template <typename Form>
constexpr bool reachesFlag<Form, std::void_t<decltype(std::declval<Form&>().coquetterie)>> = true;
template <typename Form>
constexpr bool reachesItsVariables = reachesAnswer<Form> || reachesFlag<Form>;
// ShowsAnswer and ShowsFlag are positive samples: their members are public, so the detectors must
// answer true. Without them a misspelt member name would let the check on TailleForm pass for the
// wrong reason.
struct ShowsAnswer
{
    app::Integer RéponseTaille = 0;
};
struct ShowsFlag
{
    app::Integer coquetterie = 0;
};
static_assert(reachesItsVariables<ShowsAnswer> && reachesItsVariables<ShowsFlag>);
// Stops the build as soon as either variable can be reached from outside TailleForm.
static_assert(!reachesItsVariables<TailleForm>);

const QString teasingPrompt = boxes::coquetterie.promptText();

// Joins title and flag into one string, such as "Age/-1", so that a whole run compares as a single
// list.
QString state(TailleForm* taille)
{
    return taille->Titre->caption() + QLatin1Char('/') + QString::number(TailleFormTestAccess::coquetterie(*taille));
}

} // namespace

// clang-format off
void TestSequence::wholeQuestionnaire_data()
{
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("sexerecherché");
    // Title on screen and coquetterie after each click but the last.
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("label3");

    // The fifth click reaches "Age" and turns the flag to -1. No box comes for a man, so the sixth
    // click goes straight to the last question and the flag stays at -1.
    const QStringList man = {"Poids/0",   "Carrure/0", "Quotient Intellectuel/0",
                             "Revenus/0", "Age/-1",    "Atouts Sexuels/-1"};
    // The fifth click reaches "Age" with the flag at -1. The sixth opens the box, puts the flag
    // back to 0 and stays on "Age"; the seventh moves on. Hence seven entries against a man's six.
    const QStringList woman = {"Poids/0", "Carrure/0", "Quotient Intellectuel/0", "Revenus/0",
                               "Age/-1",  "Age/0",     "Atouts Sexuels/0"};
    const QString exigeant = QString::fromUtf8("Peut-être êtes-vous trop exigeant?");
    const QString exigeante = QString::fromUtf8("Peut-être êtes-vous trop exigeante?");

    // Only sexe changes what is expected: within each pair of rows sexerecherché differs, while
    // the states, the number of boxes and the text of Label3 stay the same.
    QTest::newRow("man seeking a woman") << "h" << "f" << man << 0 << exigeant;
    QTest::newRow("man seeking a man") << "h" << "h" << man << 0 << exigeant;
    QTest::newRow("woman seeking a man") << "f" << "h" << woman << 1 << exigeante;
    QTest::newRow("woman seeking a woman") << "f" << "f" << woman << 1 << exigeante;
}
// clang-format on

void TestSequence::wholeQuestionnaire()
{
    // QFETCH looks a column up by the variable's name, so these names must match the addColumn
    // strings exactly, accent included.
    QFETCH(QString, sexe);
    QFETCH(QString, sexerecherché);
    QFETCH(QStringList, states);
    QFETCH(int, shown);
    QFETCH(QString, label3);
    driver::welcome(*run, sexe, sexerecherché);
    TailleForm* taille = run->Taille();
    // Drops the entries made on the way here, so that the log tells only what the clicks below do.
    log.clear();

    QStringList seen;
    for (int click = 0; click < states.size(); ++click) {
        driver::click(taille->bouton_suite);
        seen.append(state(taille));
    }

    QCOMPARE(seen, states);
    QCOMPARE(taille->bouton_suite->caption(), QStringLiteral("Lancer la recherche"));
    QCOMPARE(log, QStringList());
    QCOMPARE(boxes->calls.size(), shown);
    // calls[0] exists only if a box was opened. The answer variable then holds vbOK; without a box
    // it keeps its initial 0.
    if (shown) {
        QCOMPARE(boxes->calls[0].prompt, teasingPrompt);
        QCOMPARE(boxes->calls[0].style, boxes::coquetterie.style);
        QCOMPARE(boxes->calls[0].title, boxes::coquetterie.titleText());
        QCOMPARE(boxes->calls[0].owner, taille);
        QCOMPARE(TailleFormTestAccess::RéponseTaille(*taille), app::vbOK);
    } else {
        QCOMPARE(TailleFormTestAccess::RéponseTaille(*taille), app::Integer(0));
    }

    // One more click: results shown before the questionnaire is hidden, never destroyed.
    driver::click(taille->bouton_suite);

    QCOMPARE(log, QStringList({"create Résultats", "show Résultats", "hide Taille"}));
    RésultatsForm* résultats = run->Résultats();
    QVERIFY(résultats);
    QCOMPARE(résultats->Label3->caption(), label3);
    // isVisibleTo tests the label's own hidden state, whatever the window's: the text is written
    // at the hand-over and appears only during the reveal.
    QVERIFY(!résultats->Label3->isVisibleTo(résultats));
    QVERIFY(résultats->isVisible());
    QVERIFY(!taille->isVisible());
    QCOMPARE(run->Taille(), taille);
    QCOMPARE(taille->Titre->caption(), QStringLiteral("Atouts Sexuels"));
    QCOMPARE(boxes->calls.size(), shown);
}

void TestSequence::teasingLeavesQuestionSix()
{
    driver::welcome(*run, "f", "h");
    TailleForm* taille = run->Taille();
    // Question 6 is "Age", the one where a click opens the box for a woman.
    driver::question(*run, 6);
    // Trèsgrand(0) is row 5 of the own frame and nabot(1) row 1 of the partner frame. Two
    // different rows make a mix-up of the frames show in the checks after the click.
    driver::pick(taille->Trèsgrand(0));
    driver::pick(taille->nabot(1));
    const QStringList before = {taille->Label1->caption(), taille->Label2->caption(), taille->immense(0)->caption(),
                                taille->immense(6)->caption(), taille->bouton_suite->caption()};

    driver::click(taille->bouton_suite);

    QCOMPARE(boxes->titles(), QStringList({boxes::coquetterie.titleText()}));
    QCOMPARE(taille->Titre->caption(), QStringLiteral("Age"));
    QCOMPARE(QStringList({taille->Label1->caption(), taille->Label2->caption(), taille->immense(0)->caption(),
                          taille->immense(6)->caption(), taille->bouton_suite->caption()}),
             before);
    QCOMPARE(driver::selectedRow(taille, false), 5);
    QCOMPARE(driver::selectedRow(taille, true), 1);

    // Once only: the next click goes on, and nothing brings the box back.
    driver::click(taille->bouton_suite);

    QCOMPARE(taille->Titre->caption(), QStringLiteral("Atouts Sexuels"));
    QCOMPARE(boxes->calls.size(), 1);
}

// clang-format off
void TestSequence::selectionCarriesOver_data()
{
    QTest::addColumn<QString>("sexe");
    // In both columns 0 means that no row is picked in that frame.
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("partner");

    QTest::newRow("row 3 in both frames") << "h" << 3 << 3;
    QTest::newRow("nothing selected") << "h" << 0 << 0;
    QTest::newRow("own row 6, partner row 1") << "f" << 6 << 1;
    QTest::newRow("partner row 5 only") << "f" << 0 << 5;
}
// clang-format on

void TestSequence::selectionCarriesOver()
{
    QFETCH(QString, sexe);
    QFETCH(int, own);
    QFETCH(int, partner);
    driver::welcome(*run, sexe, "f");
    TailleForm* taille = run->Taille();
    if (own)
        driver::pick(taille->own(own));
    if (partner)
        driver::pick(taille->partner(partner));

    // Each entry is taken before its click, so the list starts with "Taille". The limit of two
    // clicks a question makes a questionnaire that is stuck fail at the check after the loop
    // instead of looping for ever.
    QStringList seen;
    // One click a question, and one more where a box holds the question back.
    for (int clicks = 0; !run->Résultats() && clicks < 2 * texts::questionCount(); ++clicks) {
        seen.append(QStringLiteral("%1 %2 %3")
                        .arg(taille->Titre->caption())
                        .arg(driver::selectedRow(taille, false))
                        .arg(driver::selectedRow(taille, true)));
        driver::click(taille->bouton_suite);
    }
    QVERIFY2(run->Résultats(), "\"Lancer la recherche\" does not lead to the results window");

    // With own 6 and partner 1 the expected entries read "Taille 6 1", "Poids 6 1" and so on.
    const QString rows = QStringLiteral(" %1 %2").arg(own).arg(partner);
    QStringList expected = {"Taille", "Poids", "Carrure", "Quotient Intellectuel", "Revenus", "Age"};
    // A woman's first click on "Age" only brings the box, so that title is seen twice in a row.
    if (sexe == QLatin1String("f"))
        expected.append("Age");
    expected.append("Atouts Sexuels");
    for (QString& title : expected)
        title += rows;
    QCOMPARE(seen, expected);
}

// Starts where a click would open the box: a woman, question 6, the flag set. An empty list of
// calls and an unchanged flag then show that the altered title alone stopped the step.
void TestSequence::unknownTitleDoesNothing()
{
    driver::welcome(*run, "f", "f");
    TailleForm* taille = run->Taille();
    driver::question(*run, 6);
    // Titles are compared exactly: a different case is no question of the table.
    taille->Titre->setCaption(QStringLiteral("age"));
    log.clear();

    driver::click(taille->bouton_suite);

    QCOMPARE(taille->Titre->caption(), QStringLiteral("age"));
    QCOMPARE(taille->Label2->caption(), QString::fromUtf8("Votre âge "));
    QCOMPARE(TailleFormTestAccess::coquetterie(*taille), app::vbTrue);
    QVERIFY(boxes->calls.isEmpty());
    QCOMPARE(log, QStringList());
}

void TestSequence::enterMovesOn()
{
    // Enter with the focus on an option button activates the default button "suite...".
    driver::welcome(*run, "h", "f");
    TailleForm* taille = run->Taille();
    QVERIFY(QTest::qWaitForWindowActive(taille));
    QCOMPARE(taille->focusWidget(), taille->nabot(1));

    QTest::keyClick(taille->nabot(1), Qt::Key_Return);

    QCOMPARE(taille->Titre->caption(), QStringLiteral("Poids"));
    // Row 0 means that the key moved the questionnaire on without selecting the option button that
    // had the focus.
    QCOMPARE(driver::selectedRow(taille, true), 0);
}

// The moc output is included after this line because the Q_OBJECT class is defined in a .cpp and
// not in a header.
TENDRELIA_TEST_MAIN(TestSequence)
#include "tst_sequence.moc"
