/*
 * Brings the questionnaire to a given question, selects buttons by pick or arrow key, and checks
 * which boxes come up, what answer the form keeps and which rows end up selected. The boxes are
 * scripted: a test queues the answers first, the form takes them in order as it asks, and the
 * recorded calls are compared afterwards. Most tests start from lastQuestion, which leaves the
 * list of calls empty, so that what is recorded comes from the picks alone. Answers have to be
 * queued after the questionnaire is in place, or a box on the way there could take them. Two tests
 * cover the opposite case, where rows 5 and 6 are selected and no box may appear.
 */
#include "driver.h"
#include "fixture.h"
#include "scripted_msgbox.h"
#include "taille_access.h"

#include "forms/questionnaire/taille.h"
#include "forms/welcome/accueil.h"

#include <QtTest>

// The answers back of rows 5 and 6 at the last question, picked as a user picks them.
class TestReactions : public RunTest
{
    Q_OBJECT
private slots:
    void reaction_data();
    void reaction();
    void noneBeforeLastQuestion_data();
    void noneBeforeLastQuestion();
    void everyPickReacts();
    void carriedOverRunsNone();
    void keyboardPicks();
    void arrowFromAnUnselectedButtonPicks_data();
    void arrowFromAnUnselectedButtonPicks();
};

namespace {

const QString photoTitle = boxes::photo.titleText();
const QString photoPrompt = boxes::photo.promptText();
// Shared by the prétentieux and bienPrétentieux boxes, so a list of titles cannot tell the two
// apart. Tests that care which one came up compare the prompts as well.
const QString humTitle = boxes::prétentieux.titleText();
const QString prétentieuxPrompt = boxes::prétentieux.promptText();
const QString bienPrétentieuxPrompt = boxes::bienPrétentieux.promptText();
const QString rareTitle = boxes::rare.titleText();
const QString rarePrompt = boxes::rare.promptText();
const QString vraiTitle = boxes::vrai.titleText();
const QString vraiPrompt = boxes::vrai.promptText();
const QString incréduleTitle = boxes::incrédule.titleText();
const QString incrédulePrompt = boxes::incrédule.promptText();

// The questionnaire at "Atouts Sexuels" for the given sexes, with every box so far forgotten.
TailleForm* lastQuestion(app::Run& run, ScriptedMsgBox& boxes, const QString& sexe, const QString& sexerecherché)
{
    // The way to the last question can show boxes of its own, which is why the calls are cleared
    // only after both steps.
    driver::welcome(run, sexe, sexerecherché);
    driver::question(run, texts::questionCount());
    boxes.calls.clear();
    return run.Taille();
}

// Element 0 of an array is the button of the own frame; the partner frame's button has its row
// number as element. So "Trèsgrand", 0 is own row 5 and "Trèsgrand", 5 is partner row 5. The
// result is null if the control found is not an OptionButton.
ui::OptionButton* button(TailleForm* taille, const QString& array, int element)
{
    return qobject_cast<ui::OptionButton*>(taille->find(array, element));
}

} // namespace

// clang-format off
void TestReactions::reaction_data()
{
    // The user's own sex, then the one sought: "h" for a man, "f" for a woman.
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("sexerecherché");
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("element");
    QTest::addColumn<QList<int>>("answers");
    // The boxes shown, in order.
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QList<int>>("styles");
    QTest::addColumn<int>("réponse"); // RéponseTaille afterwards, where a box was shown
    // Selected row of the own and of the partner frame afterwards.
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("partner");

    // With nothing queued the scripted back end answers an O.K box with vbOK, so rows that show
    // only such boxes need no answers.
    const QList<int> none;
    const QList<int> yes = {app::vbYes};
    const QList<int> no = {app::vbNo};

    QTest::newRow("own 5, woman seeking a man") << "f" << "h" << "Trèsgrand" << 0 << none << QStringList{photoTitle} << QStringList{photoPrompt} << QList<int>{boxes::photo.style} << 1 << 5 << 0;
    QTest::newRow("own 5, woman seeking a woman") << "f" << "f" << "Trèsgrand" << 0 << none << QStringList{photoTitle} << QStringList{photoPrompt} << QList<int>{boxes::photo.style} << 1 << 5 << 0;
    // Yes (6) moves the selection back from row 5 to row 4, while No (7) in the rows below leaves
    // it on 5. The sex sought makes no difference for own row 5, hence the pairs of rows with
    // equal results.
    QTest::newRow("own 5, man seeking a woman, Yes") << "h" << "f" << "Trèsgrand" << 0 << yes << QStringList{humTitle} << QStringList{prétentieuxPrompt} << QList<int>{boxes::prétentieux.style} << 6 << 4 << 0;
    QTest::newRow("own 5, man seeking a man, Yes") << "h" << "h" << "Trèsgrand" << 0 << yes << QStringList{humTitle} << QStringList{prétentieuxPrompt} << QList<int>{boxes::prétentieux.style} << 6 << 4 << 0;
    QTest::newRow("own 5, man seeking a woman, No") << "h" << "f" << "Trèsgrand" << 0 << no << QStringList{humTitle} << QStringList{prétentieuxPrompt} << QList<int>{boxes::prétentieux.style} << 7 << 5 << 0;
    QTest::newRow("own 5, man seeking a man, No") << "h" << "h" << "Trèsgrand" << 0 << no << QStringList{humTitle} << QStringList{prétentieuxPrompt} << QList<int>{boxes::prétentieux.style} << 7 << 5 << 0;

    // Partner row 5 has no reaction for any couple. The 0 for réponse is only a filler: with no
    // titles, the test compares the stored answer with its value before the pick.
    for (const driver::Couple& couple : driver::couples) {
        QTest::addRow("partner 5, %s", couple.name) << couple.sexe << couple.sexerecherché << "Trèsgrand" << 5 << none << QStringList() << QStringList() << QList<int>() << 0 << 0 << 5;
    }

    QTest::newRow("partner 6, man seeking a man") << "h" << "h" << "immense" << 6 << none << QStringList{rareTitle} << QStringList{rarePrompt} << QList<int>{boxes::rare.style} << 1 << 0 << 6;
    QTest::newRow("partner 6, woman seeking a man") << "f" << "h" << "immense" << 6 << none << QStringList{rareTitle} << QStringList{rarePrompt} << QList<int>{boxes::rare.style} << 1 << 0 << 6;
    QTest::newRow("partner 6, woman seeking a woman") << "f" << "f" << "immense" << 6 << none << QStringList{vraiTitle} << QStringList{vraiPrompt} << QList<int>{boxes::vrai.style} << 1 << 0 << 6;
    // The one couple for which partner row 6 shows no box.
    QTest::newRow("partner 6, man seeking a woman") << "h" << "f" << "immense" << 6 << none << QStringList() << QStringList() << QList<int>() << 0 << 0 << 6;

    QTest::newRow("own 6, woman seeking a man") << "f" << "h" << "immense" << 0 << none << QStringList{vraiTitle} << QStringList{vraiPrompt} << QList<int>{boxes::vrai.style} << 1 << 6 << 0;
    QTest::newRow("own 6, woman seeking a woman") << "f" << "f" << "immense" << 0 << none << QStringList{vraiTitle} << QStringList{vraiPrompt} << QList<int>{boxes::vrai.style} << 1 << 6 << 0;
    QTest::newRow("own 6, man seeking a woman, Yes") << "h" << "f" << "immense" << 0 << yes << QStringList{humTitle} << QStringList{bienPrétentieuxPrompt} << QList<int>{boxes::bienPrétentieux.style} << 6 << 4 << 0;
    QTest::newRow("own 6, man seeking a man, Yes") << "h" << "h" << "immense" << 0 << yes << QStringList{humTitle} << QStringList{bienPrétentieuxPrompt} << QList<int>{boxes::bienPrétentieux.style} << 6 << 4 << 0;
    // No leads to a second box, which is an O.K box and finds the queue empty, so it returns 1.
    // That value replaces the 7 of the first box, and réponse is therefore 1 although the user
    // said No. The selection stays on row 6.
    QTest::newRow("own 6, man seeking a woman, No") << "h" << "f" << "immense" << 0 << no << QStringList{humTitle, incréduleTitle} << QStringList{bienPrétentieuxPrompt, incrédulePrompt} << QList<int>{boxes::bienPrétentieux.style, boxes::incrédule.style} << 1 << 6 << 0;
    QTest::newRow("own 6, man seeking a man, No") << "h" << "h" << "immense" << 0 << no << QStringList{humTitle, incréduleTitle} << QStringList{bienPrétentieuxPrompt, incrédulePrompt} << QList<int>{boxes::bienPrétentieux.style, boxes::incrédule.style} << 1 << 6 << 0;
}
// clang-format on

void TestReactions::reaction()
{
    QFETCH(QString, sexe);
    QFETCH(QString, sexerecherché);
    QFETCH(QString, array);
    QFETCH(int, element);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, prompts);
    QFETCH(QList<int>, styles);
    QFETCH(int, réponse);
    QFETCH(int, own);
    QFETCH(int, partner);
    TailleForm* taille = lastQuestion(*run, *boxes, sexe, sexerecherché);
    // Queued only now, so that the first answer goes to the first box of the pick.
    for (int code : answers)
        boxes->answer(app::Integer(code));
    const QStringList captions = {taille->Titre->caption(), taille->Label1->caption(), taille->Label2->caption()};
    const app::Integer before = TailleFormTestAccess::RéponseTaille(*taille); // 1 for a woman, from the teasing box

    // The results are read as soon as this returns, without waiting, so the whole reaction,
    // including a second box, has to run within the pick.
    driver::pick(button(taille, array, element));

    QCOMPARE(boxes->titles(), titles);
    QStringList shownPrompts;
    QList<int> shownStyles;
    for (const ScriptedMsgBox::Call& call : boxes->calls) {
        shownPrompts.append(call.prompt);
        shownStyles.append(call.style);
        // Each box must be owned by the questionnaire, the window whose handler asks.
        QCOMPARE(call.owner, taille);
    }
    QCOMPARE(shownPrompts, prompts);
    QCOMPARE(shownStyles, styles);
    // Without a box the stored answer must be untouched, which is not the same as 0: it may still
    // hold the answer of an earlier box.
    if (titles.isEmpty())
        QCOMPARE(TailleFormTestAccess::RéponseTaille(*taille), before);
    else
        QCOMPARE(int(TailleFormTestAccess::RéponseTaille(*taille)), réponse);
    // The flag chooses the frame, false for the own one and true for the partner's. A frame with
    // nothing selected gives 0, as the frame not picked in does here.
    QCOMPARE(driver::selectedRow(taille, false), own);
    QCOMPARE(driver::selectedRow(taille, true), partner);
    // The question on screen stays as it was.
    QCOMPARE(QStringList({taille->Titre->caption(), taille->Label1->caption(), taille->Label2->caption()}), captions);
    QCOMPARE(log.last(), QStringLiteral("show Taille"));
}

// clang-format off
void TestReactions::noneBeforeLastQuestion_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("sexerecherché");
    // The two combinations in which three of the four buttons react at the last question.
    for (int n = 1; n < texts::questionCount(); ++n) {
        // The last question is the seventh, so n runs from 1 to 6 and the two couples give 12
        // rows.
        QTest::addRow("%d hh", n) << n << "h" << "h";
        QTest::addRow("%d ff", n) << n << "f" << "f";
    }
}
// clang-format on

void TestReactions::noneBeforeLastQuestion()
{
    QFETCH(int, n);
    QFETCH(QString, sexe);
    QFETCH(QString, sexerecherché);
    driver::welcome(*run, sexe, sexerecherché);
    driver::question(*run, n);
    TailleForm* taille = run->Taille();
    // Boxes shown on the way to question n are not the subject here.
    boxes->calls.clear();

    // Picks all four buttons that could react. Within a frame the second pick replaces the first,
    // so both frames end on row 6.
    driver::pick(taille->Trèsgrand(0));
    driver::pick(taille->Trèsgrand(5));
    driver::pick(taille->immense(0));
    driver::pick(taille->immense(6));

    QVERIFY(boxes->calls.isEmpty());
    QCOMPARE(TailleFormTestAccess::RéponseTaille(*taille), app::Integer(0));
    QCOMPARE(driver::selectedRow(taille, false), 6);
    QCOMPARE(driver::selectedRow(taille, true), 6);
}

void TestReactions::everyPickReacts()
{
    // No once-only limit: picking a button again after another one shows its box again, also
    // after a Yes moved the selection away by code.
    TailleForm* taille = lastQuestion(*run, *boxes, "h", "h");
    // One answer for each of the three Yes/No boxes, in the order of the picks. The two boxes for
    // partner row 6 are O.K boxes and take none.
    boxes->answer(app::vbNo);
    boxes->answer(app::vbYes);
    boxes->answer(app::vbYes);

    driver::pick(taille->Trèsgrand(0)); // No: stays on row 5
    // Row 1 has no reaction; it only moves the selection off row 5, so that the next pick selects
    // that button anew.
    driver::pick(taille->nabot(0));
    driver::pick(taille->Trèsgrand(0)); // Yes: row 4
    driver::pick(taille->Trèsgrand(0)); // picked again from row 4; Yes
    driver::pick(taille->immense(6));
    // Does the same for the partner frame: row 3 shows nothing and frees row 6 to be picked again.
    driver::pick(taille->moyen(3));
    driver::pick(taille->immense(6));

    // Five boxes for seven picks: nabot(0) and moyen(3) add none.
    QCOMPARE(boxes->titles(), QStringList({humTitle, humTitle, humTitle, rareTitle, rareTitle}));
    QCOMPARE(driver::selectedRow(taille, false), 4);
    QCOMPARE(driver::selectedRow(taille, true), 6);
}

void TestReactions::carriedOverRunsNone()
{
    // Rows 5 and 6 chosen at question 6 arrive at question 7 selected, but the user did not
    // pick them there: no box until he picks one anew.
    driver::welcome(*run, "h", "h");
    driver::question(*run, 6);
    TailleForm* taille = run->Taille();
    driver::pick(taille->immense(0));
    driver::pick(taille->immense(6));

    driver::click(taille->bouton_suite);

    // Proves that the click did reach the last question; otherwise the empty list of calls below
    // would say nothing.
    QCOMPARE(taille->Titre->caption(), QStringLiteral("Atouts Sexuels"));
    QVERIFY(boxes->calls.isEmpty());
    QCOMPARE(TailleFormTestAccess::RéponseTaille(*taille), app::Integer(0));
    QCOMPARE(driver::selectedRow(taille, false), 6);
    QCOMPARE(driver::selectedRow(taille, true), 6);

    // Partner row 6 is already selected, so the selection has to leave it before it can be picked
    // anew. Row 5 serves for that because it shows no box in the partner frame. Own row 6 is never
    // picked here, so its box must not turn up in the titles.
    driver::pick(taille->Trèsgrand(5));
    driver::pick(taille->immense(6));

    QCOMPARE(boxes->titles(), QStringList({rareTitle}));
}

void TestReactions::keyboardPicks()
{
    // The arrow keys move the selection within a frame, and that is a pick like a click.
    TailleForm* taille = lastQuestion(*run, *boxes, "h", "f");
    QVERIFY(QTest::qWaitForWindowActive(taille));
    // A quiet starting point: row 4 has no reaction, and the pick also gives the button the focus
    // that the arrow keys start from.
    driver::pick(taille->grand(0));
    QCOMPARE(taille->focusWidget(), taille->grand(0));
    boxes->answer(app::vbNo);
    boxes->answer(app::vbYes);

    // From row 4 to 5: the first box is answered No, so the selection stays on 5 and the next Down
    // goes on to 6. There the second box is answered Yes, which puts it back on 4.
    QTest::keyClick(taille->grand(0), Qt::Key_Down);
    QCOMPARE(driver::selectedRow(taille, false), 5);
    QTest::keyClick(taille->Trèsgrand(0), Qt::Key_Down);

    QCOMPARE(boxes->titles(), QStringList({humTitle, humTitle}));
    // Both titles are the same, so only the prompt shows that the second box came from row 6.
    QCOMPARE(boxes->calls[1].prompt, bienPrétentieuxPrompt);
    QCOMPARE(driver::selectedRow(taille, false), 4);
    QCOMPARE(TailleFormTestAccess::RéponseTaille(*taille), app::vbYes);
}

// clang-format off
void TestReactions::arrowFromAnUnselectedButtonPicks_data()
{
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("sexerecherché");
    // The button with the focus, not selected (the last question comes with none selected),
    // and the arrow key pressed there.
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("key");
    // Where the focus ends up, which can differ from the selected row when the reaction moves the
    // selection.
    QTest::addColumn<QString>("reached"); // the button the key moves to, as "name(element)"
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("titles");
    // Selected row of the own and of the partner frame afterwards.
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("partner");

    const QList<int> none;
    const QList<int> yes = {app::vbYes};
    const QList<int> no = {app::vbNo};
    const int down = Qt::Key_Down;
    const int up = Qt::Key_Up;
    // Row 4 is narrower than the others: Left reaches it from any row, Right leaves it for
    // the nearest.
    const int left = Qt::Key_Left;
    const int right = Qt::Key_Right;

    // Such a case: Down puts the focus on Trèsgrand(0), row 5, and the Yes then selects row 4. The
    // focus is still expected on row 5.
    QTest::newRow("own 4 down to 5, man seeking a woman, Yes") << "h" << "f" << "grand" << 0 << down << "Trèsgrand(0)" << yes << QStringList{humTitle} << 4 << 0;
    QTest::newRow("own 4 down to 5, man seeking a man, No") << "h" << "h" << "grand" << 0 << down << "Trèsgrand(0)" << no << QStringList{humTitle} << 5 << 0;
    QTest::newRow("own 6 up to 5, woman seeking a man") << "f" << "h" << "immense" << 0 << up << "Trèsgrand(0)" << none << QStringList{photoTitle} << 5 << 0;
    QTest::newRow("own 5 down to 6, man seeking a woman, No") << "h" << "f" << "Trèsgrand" << 0 << down << "immense(0)" << no << QStringList{humTitle, incréduleTitle} << 6 << 0;
    QTest::newRow("partner 5 down to 6, man seeking a man") << "h" << "h" << "Trèsgrand" << 5 << down << "immense(6)" << none << QStringList{rareTitle} << 0 << 6;
    QTest::newRow("partner 4 down to 5, woman seeking a woman") << "f" << "f" << "grand" << 4 << down << "Trèsgrand(5)" << none << QStringList{} << 0 << 5;
    // Left jumps from row 6 straight to row 4 without selecting row 5 on the way, so no box comes
    // up.
    QTest::newRow("own 6 left to 4, man seeking a woman") << "h" << "f" << "immense" << 0 << left << "grand(0)" << none << QStringList{} << 4 << 0;
    QTest::newRow("partner 1 left to 4, woman seeking a man") << "f" << "h" << "nabot" << 1 << left << "grand(4)" << none << QStringList{} << 0 << 4;
    QTest::newRow("own 4 right to 3, man seeking a man") << "h" << "h" << "grand" << 0 << right << "moyen(0)" << none << QStringList{} << 3 << 0;
    QTest::newRow("partner 4 right to 3, woman seeking a woman") << "f" << "f" << "grand" << 4 << right << "moyen(3)" << none << QStringList{} << 0 << 3;
}
// clang-format on

// An arrow key from a button that is not selected selects the next one, and that is a pick:
// its reaction runs.
void TestReactions::arrowFromAnUnselectedButtonPicks()
{
    QFETCH(QString, sexe);
    QFETCH(QString, sexerecherché);
    QFETCH(QString, array);
    QFETCH(int, element);
    QFETCH(int, key);
    QFETCH(QString, reached);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, titles);
    QFETCH(int, own);
    QFETCH(int, partner);
    TailleForm* taille = lastQuestion(*run, *boxes, sexe, sexerecherché);
    // The window must be active, or the button could not become the application's focus widget
    // below.
    QVERIFY(QTest::qWaitForWindowActive(taille));
    // The case under test needs frames with nothing selected; a selected button would make this
    // the same as keyboardPicks.
    QCOMPARE(driver::selectedRow(taille, false), 0);
    QCOMPARE(driver::selectedRow(taille, true), 0);
    for (int code : answers)
        boxes->answer(app::Integer(code));
    ui::OptionButton* from = button(taille, array, element);
    // Gives the button the focus without picking it, so the first selection comes from the arrow
    // key.
    from->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), from);

    QTest::keyClick(from, Qt::Key(key));

    QCOMPARE(QApplication::focusWidget()->objectName(), reached);
    QCOMPARE(boxes->titles(), titles);
    QCOMPARE(driver::selectedRow(taille, false), own);
    QCOMPARE(driver::selectedRow(taille, true), partner);
}

TENDRELIA_TEST_MAIN(TestReactions)
#include "tst_reactions.moc"
