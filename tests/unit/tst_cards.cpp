/*
 * Brings a run to the profile window, steps through the cards with its button, and compares what
 * the window holds after each step with the expected card. Most tests start from openCards, which
 * plays the run up to card 1; the rectangle test creates the window directly instead, because it
 * looks at the pictures before a card has been dealt. shownPictures reduces the picture boxes to a
 * list of names, so a single comparison shows both that the right picture is up and that the
 * others are down. Positions and fixed captions come from the layout tables, while the texts that
 * depend on the couple are spelled out in cards_data.
 */
#include "card_titles.h"
#include "driver.h"
#include "fixture.h"
#include "layouts.h"

#include "forms/closing/fin.h"
#include "forms/profiles/fiche.h"
#include "forms/results/resultats.h"
#include "forms/welcome/accueil.h"

#include <QtTest>

// The profile window: its hidden pictures, the three cards each pair of sexes is shown, their
// titles and texts, and the hand-over to the closing window after the third.
static const QString cardOne = QString::fromUtf8(texts::firstCardText);

class TestCards : public RunTest
{
    Q_OBJECT
private slots:
    void picturesHiddenAtTheirRectangles_data();
    void picturesHiddenAtTheirRectangles();
    void titleGrowsToTheRight();
    void cards_data();
    void cards();
    void enterShowsTheNextCard();
    void buttonStaysAboveTheWidestPicture();

private:
    // Card 1 on show, as the results window leaves it.
    FicheForm* openCards(const QString& sexe, const QString& sexerecherché);
    static QStringList shownPictures(FicheForm* f);
};

FicheForm* TestCards::openCards(const QString& sexe, const QString& sexerecherché)
{
    driver::reach(*run, driver::Card1, sexe, sexerecherché);
    return run->Fiche();
}

QStringList TestCards::shownPictures(FicheForm* f)
{
    QStringList shown;
    for (const QString& name : driver::pictureNames) {
        // isVisibleTo(f) asks whether the box would show if f were shown, whereas isVisible() is
        // false for every child of a hidden window. The cards test relies on this: it still reads
        // card 3's picture after the third click has hidden the window.
        if (f->control<ui::PictureBox>(name)->isVisibleTo(f))
            shown.append(name);
    }
    return shown;
}

// clang-format off
void TestCards::picturesHiddenAtTheirRectangles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rectangle"); // pixels
    for (const layouts::Control& c : layouts::fiche.controls) {
        if (c.kind == ui::Kind::PictureBox)
            QTest::newRow(c.name) << c.label() << c.rect();
    }
}
// clang-format on

void TestCards::picturesHiddenAtTheirRectangles()
{
    QFETCH(QString, name);
    QFETCH(QRect, rectangle);
    FicheForm* f = run->create<FicheForm>();
    auto* box = f->control<ui::PictureBox>(name);
    QVERIFY(!box->isVisibleTo(f));
    QCOMPARE(box->geometry(), rectangle);
    // Unscaled: the box is exactly as large as its picture.
    QCOMPARE(box->pixmap().size(), rectangle.size());
}

void TestCards::titleGrowsToTheRight()
{
    FicheForm* f = openCards("h", "f");
    const QRect card = f->Label1->geometry();
    QCOMPARE(card.topLeft(), layouts::fiche.find(QStringLiteral("Label1")).rect().topLeft());
    // sizeHint() follows the current caption, so equality means the label was fitted to its text.
    // The 112 below is the stored width in pixels: 1680 twips at 15 twips to the pixel (1440 to
    // the inch, 96 pixels to the inch).
    QCOMPARE(card.size(), f->Label1->sizeHint());
    // Stored 1680 twips wide for "FICHE N°": the longer title widens it to the right.
    QVERIFY2(card.width() > 112, qPrintable(QString::number(card.width())));
}

// clang-format off
void TestCards::cards_data()
{
    // There is no text1 column because card 1 reads the same for every couple; only its picture
    // changes, with the user's own sex ("main" for h, "mainf" for f). The texts are compared
    // character for character, with a carriage return between lines.
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("sexerecherche");
    QTest::addColumn<QString>("picture1");
    QTest::addColumn<QString>("picture2");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("picture3");
    QTest::addColumn<QString>("text3");

    QTest::newRow("man seeking a woman") << "h" << "f" << "main" << "Poupeef" << "Relativement facile à trouver dans tout bon sex-shop\rNecessite une mise de fond de quelques centaines de francs\rExcellent pour travailler le souffle\rToujours disponible (n'a jamais mal à la tête)\rAccepte toutes les fantaisies !" << "chevre" << "Plus difficile à trouver (necessite un déplacement en province)\rAvantages :  douce, Ne se plaint jamais d'avoir mal à la tête\rAjoute un peu d'exotisme aux relations\rAssocie l'air pur, et le bon lait frais";

    QTest::newRow("man seeking a man") << "h" << "h" << "main" << "poupeem" << "Relativement facile à trouver dans tout bon sex-shop\rNecessite une mise de fond de quelques centaines de francs\rExcellent pour travailler le souffle\rToujours bien rasé\rAccepte toutes les fantaisies !" << "phoques" << "Plus difficile à trouver (necessite un déplacement en province ou en zoo)\rAvantages :  doux, joueur, dynamique\rAjoute un peu de fantaisie aux relations\rAssocie l'air pur, et la natation";

    // "chevre" also closes the run of a man seeking a woman, but with another text, so picture and
    // text have to be checked separately.
    QTest::newRow("woman seeking a woman") << "f" << "f" << "mainf" << "kitvibro" << "Relativement facile à trouver dans tout bon sex-shop\rNecessite une mise de fond de quelques centaines de francs\rAmusant, développe le sens du bricolage (Notice complète fournie)\rToujours disponible (n'a jamais mal à la tête)\rAccepte toutes les fantaisies !" << "chevre" << "Plus difficile à trouver (necessite un déplacement en province)\rAvantages :  douce, Se laisse peigner et coiffer\rFriande de sel, sa langue vous emmenera au 7ème ciel\rAssocie l'air pur, et le bon lait frais";

    QTest::newRow("woman seeking a man") << "f" << "h" << "mainf" << "vibro" << "Relativement facile à trouver dans tout bon sex-shop\rNecessite une mise de fond de quelques dixaines de francs\rSentations stimulantes\rToujours disponible au fond du sac à main\rNe pisse pas à coté de la lunette des WC" << "gorille" << "Plus difficile à trouver (necessite un déplacement au zoo ou à l'étranger)\rAvantages :Musclé, protecteur, avec lui personne ne vous importune !\rAjoute un peu d'exotisme aux relations\rInconvenient: polygame, jalouses s'abstenir !";
}
// clang-format on

void TestCards::cards()
{
    QFETCH(QString, sexe);
    QFETCH(QString, sexerecherche);
    QFETCH(QString, picture1);
    QFETCH(QString, picture2);
    QFETCH(QString, text2);
    QFETCH(QString, picture3);
    QFETCH(QString, text3);
    FicheForm* f = openCards(sexe, sexerecherche);

    QCOMPARE(f->numero, 1);
    QCOMPARE(f->Label1->caption(), texts::cardTitle(1));
    QCOMPARE(f->Label2->caption(), cardOne);
    QCOMPARE(shownPictures(f), QStringList{picture1});
    QCOMPARE(f->suite->caption(), layouts::fiche.find(QStringLiteral("suite")).text());

    f->suite->click();
    QCOMPARE(f->numero, 2);
    QCOMPARE(f->Label1->caption(), texts::cardTitle(2));
    QCOMPARE(f->Label2->caption(), text2);
    QCOMPARE(shownPictures(f), QStringList{picture2});
    QCOMPARE(f->suite->caption(), layouts::fiche.find(QStringLiteral("suite")).text());
    QVERIFY(f->isVisible());

    f->suite->click();
    QCOMPARE(f->numero, 3);
    QCOMPARE(f->Label1->caption(), texts::cardTitle(3));
    QCOMPARE(f->Label2->caption(), text3);
    QCOMPARE(shownPictures(f), QStringList{picture3});
    // The last card's caption is set by the program, so it is written here rather than looked up
    // in the layout.
    QCOMPARE(f->suite->caption(), "fin");
    QVERIFY(f->isVisible());
    // The closing window must not exist yet: the next click creates it.
    QCOMPARE(run->FIN(), nullptr);

    // Remembering the log's length lets mid(before) return just the entries this click adds,
    // whatever the run logged earlier.
    const qsizetype before = log.size();
    f->suite->click();
    // The counter moves on to 4 although the contents stay those of card 3, as the last
    // comparisons confirm.
    QCOMPARE(f->numero, 4);
    // The profile window goes first, then the closing window appears; no fourth card.
    QCOMPARE(log.mid(before), QStringList({"create FIN", "hide Fiche", "show FIN"}));
    QVERIFY(f->isHidden());
    QVERIFY(run->FIN()->isVisible());
    QCOMPARE(f->Label2->caption(), text3);
    QCOMPARE(shownPictures(f), QStringList{picture3});
    // Showing the closing window does not end the program.
    QCOMPARE(ends, 0);
}

void TestCards::enterShowsTheNextCard()
{
    FicheForm* f = openCards("f", "h");
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // f->focusWidget() is the child that holds the focus within this window, and it is known even
    // when the window is not the active one.
    QCOMPARE(f->focusWidget(), f->suite);

    QTest::keyClick(f->focusWidget(), Qt::Key_Return);
    QCOMPARE(f->numero, 2);
    QCOMPARE(shownPictures(f), QStringList{"vibro"});
    // Key_Return is the main key and Key_Enter the one on the keypad; Qt reports them separately,
    // so each gets a step.
    QTest::keyClick(f->focusWidget(), Qt::Key_Enter);
    QCOMPARE(f->numero, 3);
    QCOMPARE(shownPictures(f), QStringList{"gorille"});
}

void TestCards::buttonStaysAboveTheWidestPicture()
{
    FicheForm* f = openCards("f", "h");
    // Two direct calls of the handler go from card 1 to card 3, where this couple gets the
    // gorilla.
    f->suite_Click();
    f->suite_Click();
    QCOMPARE(shownPictures(f), QStringList{"gorille"});
    // The gorilla reaches under the push button; the button must stay whole and clickable.
    const QRect overlap = f->gorille->geometry() & f->suite->geometry();
    // Without an overlap the next check would prove nothing about which control lies on top.
    QVERIFY(!overlap.isEmpty());
    // childAt() returns the topmost visible child at a point in f's coordinates, so it follows the
    // stacking order: if the picture were above the button, it would be returned instead.
    QCOMPARE(f->childAt(overlap.center()), f->suite);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the definition.
TENDRELIA_TEST_MAIN(TestCards)
#include "tst_cards.moc"
