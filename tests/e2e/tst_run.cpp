#include "boxes.h"
#include "card_titles.h"
#include "question_texts.h"
#include "runs.h"
#include "suite.h"

#include <QElapsedTimer>

#include <iterator>
#include <utility>

using e2e::Control;
using e2e::Layout;
using e2e::ScreenWindow;
using e2e::Session;

namespace {

// A message box met at the last question, and the keys that answer it.
struct Box
{
    QString title;
    QString keys; // "Return": the default button, O.K or "Oui"; "Tab Return": "Non"
};

// One pick at the last question: the button clicked, the boxes it opens in turn, and what
// the own frame shows selected afterwards.
struct Pick
{
    Control option;
    QList<Box> boxes;
    Control ownAfter;
};

using Picks = QList<Pick>;

const Box photoExigee{boxes::incrédule.titleText(), "Return"};

const Control ownRow4{"grand", 0};
const Control ownRow5{"Trèsgrand", 0};
const Control ownRow6{"immense", 0};
const Control partnerRow6{"immense", 6};

// A run's picks as this suite makes them: each box is found by its title and answered with the
// keys of its button ("Oui" and O.K are the default buttons).
Picks picksOf(const runs::Run& run)
{
    Picks picks;
    for (const runs::Pick& p : run.picks) {
        QList<Box> boxes;
        for (const runs::Answer& a : p.boxes)
            boxes.append({a.box->titleText(), a.button == &texts::non ? "Tab Return" : "Return"});
        picks.append({{p.option, p.element}, boxes, {p.ownAfter, 0}});
    }
    return picks;
}

// The row of the questionnaire that an option button's name stands for, 1 to 6.
int row(const QString& name)
{
    for (std::size_t r = 0; r < std::size(layouts::tailleRows); ++r) {
        if (name == QString::fromUtf8(layouts::tailleRows[r]))
            return int(r) + 1;
    }
    return 0;
}

QString slug(const QString& title)
{
    QString s = title.normalized(QString::NormalizationForm_D).toLower();
    QString result;
    for (const QChar c : s) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            result += c;
        else if (!result.isEmpty() && !result.endsWith(QLatin1Char('-')) && c.unicode() < 128)
            result += QLatin1Char('-');
    }
    while (result.endsWith(QLatin1Char('-')))
        result.chop(1);
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Picks)

// Whole runs, from the welcome window to the end of the program, as a user makes them: the
// four combinations of sexes, every reaction of the last question, the real reveal, the
// three cards and the closing window; and the ways out through the window manager.
class TestRun : public e2e::Suite
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpDesktop(); }
    void init();
    void cleanup() { stopProgram(); }

    void completeRun_data();
    void completeRun();
    void keyboardRun();
    void closingWindowClosed_data();
    void closingWindowClosed();
    void closeRequest_data();
    void closeRequest();

private:
    // The stages of a run; each starts where the one before left the program.
    void welcome(const QString& sexe, const QString& sought);
    void questionnaire(const Picks& picks);
    void lastQuestion(const Picks& picks);
    void results();
    void cards(const QStringList& pictures);
    void closing();

    void moveOn(const Layout& layout, const QString& button);
    // Waits until the push button shows the default frame.
    void expectFramed(const Layout& layout, const QString& button);
    // Waits for the hand-over to the window of this layout, which must show its caption with
    // its client area at its place and size.
    void handOver(const Layout& layout);
    // Moves on and waits until the window shows the next question or card.
    void next(const Layout& layout, const QString& button, const QString& changing);
    void save(const ScreenWindow& w, const QString& name);

    const Layout accueil{layouts::accueil};
    const Layout taille{layouts::taille};
    const Layout résultats{layouts::résultats};
    const Layout fiche{layouts::fiche};
    const Layout fin{layouts::fin};

    // The run under way.
    QString variant;     // "hf": a man ("h") seeking a woman ("f")
    bool keys = false;   // moves on with Enter rather than with the mouse
    bool shots = false;  // saves its screenshots
    ScreenWindow window; // the program's window on screen
};

void TestRun::init()
{
    variant.clear();
    keys = false;
    shots = false;
    window = {};
    startProgram();
}

void TestRun::save(const ScreenWindow& w, const QString& name)
{
    if (shots)
        run->save(w, name);
}

void TestRun::moveOn(const Layout& layout, const QString& button)
{
    if (keys)
        run->press(window, QStringLiteral("Return"));
    else
        run->click(window, layout, {button});
}

void TestRun::expectFramed(const Layout& layout, const QString& button)
{
    QVERIFY2(e2e::waitUntil([&] { return Session::framed(run->grab(window), layout, {button}); }, e2e::windowTimeoutMs),
             qPrintable(QStringLiteral("\"%1\" shows no default frame").arg(button)));
}

void TestRun::handOver(const Layout& layout)
{
    const quint64 left = window.id;
    STEP(run->expectWindow(layout, &window, left));
    QCOMPARE(window.title, layout.caption());
    QCOMPARE(window.client, layout.client());
}

void TestRun::next(const Layout& layout, const QString& button, const QString& changing)
{
    const QImage before = run->grab(window);
    STEP(moveOn(layout, button));
    STEP(run->expectChange(window, layout.rect(changing), before));
}

void TestRun::welcome(const QString& sexe, const QString& sought)
{
    STEP(handOver(accueil));
    const Control own{sexe == QLatin1String("h") ? "Homme" : "Femme"};
    const Control wanted{sought == QLatin1String("h") ? "Homme2" : "Femme2"};
    run->click(window, accueil, own);
    run->click(window, accueil, wanted);
    STEP(run->expectSelection(window, accueil, {own, wanted}, {}));
    STEP(moveOn(accueil, QStringLiteral("Command1")));
    STEP(handOver(taille));
}

void TestRun::questionnaire(const Picks& picks)
{
    const QRect titre = taille.rect(QStringLiteral("Titre"));
    const std::vector<Control> row3{{"moyen", 0}, {"moyen", 3}};

    // Question 1 comes with nothing selected; row 3 picked in both frames stays picked from
    // one question to the next, under the new captions.
    STEP(run->expectSelection(window, taille, {}, e2e::questionnaireOptions()));
    save(window, QStringLiteral("question-1-") + variant);
    for (const Control& c : row3)
        run->click(window, taille, c);
    STEP(run->expectSelection(window, taille, row3, {}));
    for (int question = 2; question < texts::questionCount(); ++question) {
        STEP(next(taille, QStringLiteral("bouton_suite"), QStringLiteral("Titre")));
        STEP(run->expectSelection(window, taille, row3, {}));
        save(window, QStringLiteral("question-%1-").arg(question) + variant);
    }

    // Rows 5 and 6 answer back at the last question only: picked at question 6 they say
    // nothing, and carried over to question 7 they say nothing either.
    const std::vector<Control> carried{ownRow5, partnerRow6};
    for (const Control& c : carried)
        run->click(window, taille, c);
    STEP(run->expectSelection(window, taille, carried, row3));
    const QImage age = run->grab(window);
    STEP(moveOn(taille, QStringLiteral("bouton_suite")));
    if (variant.startsWith(QLatin1Char('f'))) {
        // A woman is teased about her age once, in a box without a title; the question stays.
        ScreenWindow box;
        STEP(run->expectBox(QStringLiteral(" "), &box));
        QVERIFY2(!run->titleBarShowsText(box), "the teasing box shows a title");
        save(box, QStringLiteral("box-coquetterie-") + variant);
        STEP(run->answer(box, QStringLiteral("Return")));
        STEP(run->expectSelection(window, taille, carried, row3));
        QCOMPARE(run->grab(window).copy(titre), age.copy(titre));
        STEP(moveOn(taille, QStringLiteral("bouton_suite")));
    }
    STEP(run->expectChange(window, titre, age));
    STEP(run->expectSelection(window, taille, carried, row3));
    save(window, QStringLiteral("question-7-") + variant);
    STEP(lastQuestion(picks));
}

void TestRun::lastQuestion(const Picks& picks)
{
    // Each pick is checked once the program has taken it: its boxes open in turn, or, where
    // none is due, the next action finds no box in its way.
    QStringList saved;
    for (const Pick& pick : picks) {
        run->click(window, taille, pick.option);
        for (const Box& expected : pick.boxes) {
            ScreenWindow box;
            STEP(run->expectBox(expected.title, &box));
            const QString name = QStringLiteral("box-%1-%2-row%3-%4")
                                     .arg(slug(expected.title),
                                          pick.option.element == 0 ? QStringLiteral("own") : QStringLiteral("partner"))
                                     .arg(row(pick.option.name))
                                     .arg(variant);
            if (!saved.contains(name)) {
                save(box, name);
                saved << name;
            }
            STEP(run->answer(box, expected.keys));
        }
        std::vector<Control> on{pick.ownAfter};
        if (pick.option.element != 0)
            on.push_back(pick.option);
        STEP(run->expectSelection(window, taille, on, {}));
        ScreenWindow shown;
        STEP(run->expectWindow(taille, &shown));
        QCOMPARE(shown.id, window.id);
    }
}

void TestRun::results()
{
    // The reveal runs on its own: "RECHERCHE EN COURS" alone, then the verdict a label at a
    // time, then "Voir les fiches...". The times are measured from before the click that
    // opens the window, so they can only come out longer than the program's own.
    QElapsedTimer clock;
    clock.start();
    STEP(moveOn(taille, QStringLiteral("bouton_suite")));
    STEP(handOver(résultats));
    const QImage searching = run->grab(window);

    const QRect title = résultats.rect(QStringLiteral("Label1"));
    const QRect verdict = résultats.rect(QStringLiteral("Label2"));
    QRect question = résultats.rect(QStringLiteral("Label3"));
    question.setTop(verdict.bottom() + 1); // the verdict's lower edge runs behind it
    // What each tick of the chain shows, and when, from the timer rows.
    struct Stage
    {
        QString what;
        QRect area;
        qint64 nominalMs;
        qint64 seenMs = -1;
    };
    std::vector<Stage> stages;
    for (std::size_t k = 0; k < std::size(layouts::reveal); ++k) {
        for (const char* shown : layouts::reveal[k].shows) {
            if (!shown)
                continue;
            const QString name = QString::fromUtf8(shown);
            stages.push_back(
                {name, name == QLatin1String("Label3") ? question : résultats.rect(name), layouts::revealDueMs(k)});
        }
    }
    // The title changes with the first label shown.
    const qint64 renamedDueMs = stages.front().nominalMs;
    QVERIFY2(!Session::plain(searching, title), "\"RECHERCHE EN COURS\" is not on screen");
    for (const Stage& s : stages)
        QVERIFY2(Session::plain(searching, s.area), qPrintable(QStringLiteral("%1 shows too early").arg(s.what)));
    save(window, QStringLiteral("results-searching-") + variant);

    // Enter before "Voir les fiches..." is there does nothing.
    STEP(run->press(window, QStringLiteral("Return")));

    qint64 renamedMs = -1;
    const bool revealed = e2e::waitUntil(
        [&] {
            const QImage now = run->grab(window);
            const qint64 t = clock.elapsed();
            if (renamedMs < 0 && now.copy(title) != searching.copy(title))
                renamedMs = t;
            for (Stage& s : stages) {
                if (s.seenMs < 0 && !Session::plain(now, s.area))
                    s.seenMs = t;
            }
            return stages.back().seenMs >= 0;
        },
        60000, 100);
    QVERIFY2(revealed, "\"Voir les fiches...\" does not appear");
    QStringList timeline{QStringLiteral("title changed at %1 ms").arg(renamedMs)};
    for (const Stage& s : stages)
        timeline << QStringLiteral("%1 at %2 ms").arg(s.what).arg(s.seenMs);
    qInfo().noquote() << "reveal:" << timeline.join(QStringLiteral(", "));
    QVERIFY2(renamedMs >= 0, "the title does not change");
    QVERIFY2(renamedMs >= renamedDueMs - 100, qPrintable(timeline.join(QStringLiteral(", "))));
    qint64 previous = renamedMs;
    for (const Stage& s : stages) {
        QVERIFY2(s.seenMs >= 0, qPrintable(QStringLiteral("%1 never shows").arg(s.what)));
        // In the chain's order, and never before its time.
        QVERIFY2(s.seenMs >= previous || s.nominalMs == renamedDueMs, qPrintable(timeline.join(QStringLiteral(", "))));
        QVERIFY2(s.seenMs >= s.nominalMs - 100, qPrintable(timeline.join(QStringLiteral(", "))));
        previous = s.seenMs;
    }
    ScreenWindow still;
    STEP(run->expectWindow(résultats, &still));
    QCOMPARE(still.id, window.id);
    save(window, QStringLiteral("results-revealed-") + variant);

    STEP(moveOn(résultats, QStringLiteral("voir")));
    STEP(handOver(fiche));
}

void TestRun::cards(const QStringList& pictures)
{
    const QRect title = fiche.rect(QStringLiteral("Label1"));
    const QRect text = fiche.rect(QStringLiteral("Label2"));
    const QRect button = fiche.rect(QStringLiteral("suite"));
    const QRect below(0, text.bottom() + 1, window.client.width(), window.client.height() - text.bottom() - 1);
    QImage previous;
    for (int card = 1; card <= texts::cardCount(); ++card) {
        if (card > 1) {
            STEP(moveOn(fiche, QStringLiteral("suite")));
            STEP(run->expectChange(window, title, previous));
        }
        // The card's picture, unscaled at its place, and nothing else below the text.
        const QString picture = pictures.at(card - 1);
        const QRect at = fiche.rect(picture);
        QImage now;
        const bool right = e2e::waitUntil(
            [&] {
                now = run->grab(window);
                // The widest picture runs under the push button.
                return Session::shows(now, at.topLeft(), fiche.picture(picture), {button}) &&
                       Session::plainExcept(now, below, {at, button});
            },
            e2e::windowTimeoutMs, 100);
        QVERIFY2(right, qPrintable(QStringLiteral("card %1 does not show %2 alone").arg(card).arg(picture)));
        QVERIFY2(!Session::plain(now, text), "the card has no text");
        if (card > 1) {
            QVERIFY(now.copy(text) != previous.copy(text));
            // "Fiche Suivante" turns into "fin" on the last card.
            QCOMPARE(now.copy(button) == previous.copy(button), card == 2);
        }
        save(window, QStringLiteral("card-%1-").arg(card) + variant);
        previous = now;
    }
}

void TestRun::closing()
{
    STEP(moveOn(fiche, QStringLiteral("suite")));
    STEP(handOver(fin));
    QVERIFY2(!run->titleBarShowsText(window), "the closing window shows a title");
    save(window, QStringLiteral("closing-") + variant);
}

// clang-format off
void TestRun::completeRun_data()
{
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<bool>("keys");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QString>("finish");

    for (const runs::Run& r : runs::completeRuns())
        QTest::newRow(r.couple) << r.sexe() << r.sought() << r.keys << picksOf(r) << r.pictures << QString::fromUtf8(r.finish);
}
// clang-format on

void TestRun::completeRun()
{
    QFETCH(QString, sexe);
    QFETCH(QString, sought);
    QFETCH(Picks, picks);
    QFETCH(QStringList, pictures);
    QFETCH(QString, finish);
    QFETCH(bool, keys);
    variant = sexe + sought;
    this->keys = keys;
    shots = true;

    STEP(welcome(sexe, sought));
    STEP(questionnaire(picks));
    STEP(results());
    STEP(cards(pictures));
    STEP(closing());
    if (variant == QLatin1String("hf"))
        STEP(run->save(window, QStringLiteral("closing")));
    // "O.K" has the focus: Enter or Space end the program as a click does.
    if (finish == QLatin1String("click"))
        run->click(window, fin, {"Command1"});
    else
        STEP(run->press(window, finish));
    STEP(run->expectExit(0));
}

void TestRun::keyboardRun()
{
    // A man seeking a woman, from the welcome window to the end with the keys alone: Tab,
    // Space and the arrows to choose, the letters to answer the boxes, Enter to move on.
    variant = QStringLiteral("hf");
    keys = true;
    STEP(handOver(accueil));
    // "Suite..." has the focus first, then the options ("Homme", "Femme", "Homme2",
    // "Femme2"); Down from "Homme2" selects "Femme2". Meanwhile "Suite..." keeps its frame.
    STEP(expectFramed(accueil, QStringLiteral("Command1")));
    STEP(run->press(window, QStringLiteral("Tab space Tab Tab Down")));
    STEP(run->expectSelection(window, accueil, {{"Homme"}, {"Femme2"}}, {{"Femme"}, {"Homme2"}}));
    STEP(expectFramed(accueil, QStringLiteral("Command1")));
    run->save(window, QStringLiteral("keyboard-welcome"));
    STEP(moveOn(accueil, QStringLiteral("Command1")));
    STEP(handOver(taille));

    // The focus is on the partner's row 1; Down selects row 2. Enter goes to "suite...",
    // framed, from one question to the next.
    STEP(run->press(window, QStringLiteral("Down")));
    STEP(run->expectSelection(window, taille, {{"petit", 2}}, {{"nabot", 1}}));
    STEP(expectFramed(taille, QStringLiteral("bouton_suite")));
    for (int question = 1; question < texts::questionCount(); ++question)
        STEP(next(taille, QStringLiteral("bouton_suite"), QStringLiteral("Titre")));
    run->save(window, QStringLiteral("keyboard-question-7"));

    // Tab from the partner's row 2 past "suite..." to the own row 5, not selected.
    STEP(run->press(window, QStringLiteral("Tab Tab Tab Tab Tab Tab")));
    struct Step
    {
        QString keys;     // on the questionnaire
        QList<Box> boxes; // then these, each answered with its keys
        Control ownAfter;
    };
    const Box humO{boxes::prétentieux.titleText(), "Escape o"}; // Escape does not answer, O does
    const Box bienHumN{boxes::bienPrétentieux.titleText(), "n"};
    const Box humAltN{boxes::prétentieux.titleText(), "alt+n"};
    const Box bienHumAltO{boxes::bienPrétentieux.titleText(), "alt+o"};
    const QList<Step> steps{
        {"space", {humO}, ownRow4},                 // Yes: row 4 instead
        {"Down", {bienHumN, photoExigee}, ownRow6}, // from row 5, no longer selected, to row 6
        {"Up", {humAltN}, ownRow5},                 // from row 6, selected, to row 5
        {"Down", {bienHumAltO}, ownRow4},
    };
    bool first = true;
    for (const Step& step : steps) {
        STEP(run->press(window, step.keys));
        for (const Box& expected : step.boxes) {
            ScreenWindow box;
            STEP(run->expectBox(expected.title, &box));
            if (std::exchange(first, false))
                run->save(box, QStringLiteral("keyboard-box-hum"));
            STEP(run->answer(box, expected.keys));
        }
        STEP(run->expectSelection(window, taille, {step.ownAfter, {"petit", 2}}, {}));
        ScreenWindow shown;
        STEP(run->expectWindow(taille, &shown));
        QCOMPARE(shown.id, window.id);
    }
    STEP(expectFramed(taille, QStringLiteral("bouton_suite")));

    STEP(results());
    STEP(cards(runs::run("hf").pictures));
    STEP(closing());
    run->save(window, QStringLiteral("keyboard-closing"));
    STEP(run->press(window, QStringLiteral("Return")));
    STEP(run->expectExit(0));
}

// clang-format off
void TestRun::closingWindowClosed_data()
{
    QTest::addColumn<bool>("button");
    QTest::newRow("button") << true;
    QTest::newRow("keys") << false;
}
// clang-format on

void TestRun::closingWindowClosed()
{
    QFETCH(bool, button);
    variant = QStringLiteral("hf");
    STEP(welcome(QStringLiteral("h"), QStringLiteral("f")));
    for (int question = 1; question < texts::questionCount(); ++question)
        STEP(next(taille, QStringLiteral("bouton_suite"), QStringLiteral("Titre")));
    STEP(results());
    for (int card = 1; card <= 2; ++card)
        STEP(next(fiche, QStringLiteral("suite"), QStringLiteral("Label1")));
    STEP(closing());
    if (button) {
        // The closing window can be resized, and nothing in it moves.
        const QImage before = run->grab(window);
        run->resize(window, QSize(600, 240));
        ScreenWindow larger;
        QVERIFY(e2e::waitUntil(
            [&] {
                const auto seen = run->windows();
                if (seen.size() == 1)
                    larger = seen.front();
                return larger.client.size() == QSize(600, 240);
            },
            e2e::windowTimeoutMs));
        QTRY_COMPARE_WITH_TIMEOUT(run->grab(larger).copy(QRect(QPoint(), before.size())), before, e2e::windowTimeoutMs);
        // The close button, rightmost in the title bar.
        const int bar = larger.frame.top();
        run->clickAt(larger.outer().topRight() + QPoint(-bar / 2 - 1, bar / 2));
    } else {
        STEP(run->press(window, QStringLiteral("alt+F4")));
    }
    STEP(run->expectExit(0));
}

// clang-format off
void TestRun::closeRequest_data()
{
    QTest::addColumn<QString>("at");
    QTest::newRow("Taille") << "Taille";
    QTest::newRow("Résultats") << "Résultats";
    QTest::newRow("Fiche") << "Fiche";
}
// clang-format on

void TestRun::closeRequest()
{
    // Alt+F4 reaches windows without a close button too; the program then ends rather than
    // go on without a window.
    QFETCH(QString, at);
    variant = QStringLiteral("hf");
    STEP(welcome(QStringLiteral("h"), QStringLiteral("f")));
    if (at != QLatin1String("Taille")) {
        for (int question = 1; question < texts::questionCount(); ++question)
            STEP(next(taille, QStringLiteral("bouton_suite"), QStringLiteral("Titre")));
        STEP(moveOn(taille, QStringLiteral("bouton_suite")));
        STEP(handOver(résultats));
    }
    if (at == QLatin1String("Fiche")) {
        QVERIFY(e2e::waitUntil([&] { return !Session::plain(run->grab(window), résultats.rect("voir")); }, 60000));
        STEP(moveOn(résultats, QStringLiteral("voir")));
        STEP(handOver(fiche));
    }
    STEP(run->press(window, QStringLiteral("alt+F4")));
    STEP(run->expectExit(0));
}

E2E_MAIN(TestRun)
#include "tst_run.moc"
