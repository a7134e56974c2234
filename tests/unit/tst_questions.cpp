#include "fixture.h"
#include "questionnaire_driver.h"
#include "scripted_msgbox.h"

#include "forms/questionnaire/taille.h"
#include "forms/welcome/accueil.h"

#include <QFontMetrics>
#include <QImage>
#include <QtTest>

// The questionnaire window as defined, and the seven questions written into it.
class TestQuestions : public QObject
{
    Q_OBJECT
private slots:
    void definition();
    void tabOrder();
    void questions_data();
    void questions();
    void firstQuestionClears();
    void laterQuestionsKeepSelection_data();
    void laterQuestionsKeepSelection();
    void headingsReadWhole_data();
    void headingsReadWhole();
};

namespace {

struct Column
{
    QStringList male;
    QStringList female;
};

// Each question as the user must read it: title, partner and own headings for a man and for a
// woman, and the six rows in both variants.
struct Expected
{
    QString title;
    QString partnerHeadingMan, partnerHeadingWoman;
    QString ownHeadingMan, ownHeadingWoman;
    Column rows;
};

const QList<Expected>& expected()
{
    static const QList<Expected> table = {
        {"Taille",
         "Taille souhaitée\rpour votre partenaire",
         "Taille souhaitée\rpour votre partenaire",
         "Votre Taille",
         "Votre Taille",
         {{"Pygmée (< 1,50m)", "Courtelot (1,50m à 1,65 m) ", "Normal (1,65m à 1,75m)", "Bel homme (1,75m à 1,85m)",
           "Grand (1,85m à 2 m)", "Basketteur (>2m)"},
          {"Menuette (< 1,40m)", "Petite (1,40m à 1,55 m) ", "Normale (1,55m à 1,65m)", "Belle fille (1,65m à 1,75m)",
           "Top model (1,75m à 1,85m)", "Basketteuse (>1,85m)"}}},
        {"Poids",
         "Poids souhaité \rpour votre partenaire",
         "Poids souhaité \rpour votre partenaire",
         "Votre Poids ",
         "Votre Poids ",
         {{"Nabot (< 50kg)", "Léger(50 à 60 kg) ", "Moyen (60 à 80 kg)", "Solide(80 à 100kg)", "Rugbyman(100 à 120kg)",
           "Sumo (>120 kg)"},
          {"Crevette (< 40 kg)", "Plume (40 à 50 kg) ", "Moyenne (50 à 65 kg)", "Plantureuse (65 à 75kg)",
           "Rondoline (75 à 90kg)", "Baleine (>90 kg)"}}},
        {"Carrure",
         "Carrure souhaitée \rpour votre partenaire",
         "Carrure souhaitée \rpour votre partenaire",
         "Votre Carrure ",
         "Votre Carrure ",
         {{"Gringalet", "Manche de sucette ", "Moyen ", "Carré", "Armoire à glaces", "Gorille"},
          {"Fil de fer", "Squelette ", "Ligne haricot", "Belle fille", "Musclée", "Déménageuse"}}},
        {"Quotient Intellectuel",
         "Q.I souhaité \rpour votre partenaire",
         "Q.I souhaité \rpour votre partenaire",
         "Votre Q.I ",
         "Votre Q.I ",
         {{"Q.I réduit à sa première lettre\r(Q.I de la Bite)",
           "Q.I réduit à 2fois sa première lettre \r(dit aussi la praline)", "Double Q.I \r(Q.I de l'oiseau)",
           "Bidochon", "Intellectuel", "Cervelor"},
          {"Q.I réduit à sa première lettre\r(Q.I de la Moule)",
           "Q.I réduit à 2fois sa première lettre \r(dit aussi la praline)", "Double Q.I \r(Q.I de la dinde)",
           "fan des \"feux de l'amour\"", "Lit et comprend \"Modes et travaux\"", "Savantine"}}},
        {"Revenus",
         "Revenus souhaités \rpour votre partenaire",
         "Revenus souhaités \rpour votre partenaire",
         "Vos Revenus ",
         "Vos Revenus ",
         {{"S.D.F", "R.M.I", "S.M.I.G", "Fonctionnaire", "Cadre", "P.D.G"},
          {"Femme au foyer", "R.M.I", "Caissière", "Secrétaire", "Assistante de direction", "P.D.G"}}},
        {"Age",
         "Age souhaité \rpour votre partenaire",
         "Age souhaité \rpour votre partenaire",
         "Votre âge ",
         "Votre âge ",
         {{"Gamin (18-25 ans)", "Jeune homme(25-35 ans)", "Force de l'âge (35-45 ans)", "Démon de midi (45-55 ans)",
           "Age mûr (55-65 ans)", "Croulant (> 65 ans)"},
          {"Jeune fille(18-25 ans)", "Jeune femme(25-35 ans)", "Femme accomplie(35-45 ans)", "Femme mûre(45-55 ans)",
           "Grand-mère(55-65 ans)", "Mémère (> 65 ans)"}}},
        {"Atouts Sexuels",
         "Bite (en érection) souhaitée \rpour votre partenaire",
         "Tour de poitrine souhaité \rpour votre partenaire",
         "Votre Bite (en érection) ",
         "Votre tour de poitrine ",
         {{"Avis de recherche(<2 cm )", "Ridicule (2 à 8 cm)", "Bof ! (8 à 14 cm)", "Ahhhh ! (14 à 20 cm)",
           "OOOHHHHH !(Zanfurio)", "Ane (>30 cm)"},
          {"Planche à repasser", "Oeufs sur le plat", "Demi pêches", "Demi melons", "Demi pastèques", "Pulpetta"}}},
    };
    return table;
}

const char* const combinations[4][2] = {{"h", "f"}, {"f", "h"}, {"h", "h"}, {"f", "f"}};

// A run at question 1 for the given sexes, through the welcome window.
TailleForm* questionnaire(const QString& sexe, const QString& sexerecherché)
{
    driver::welcome(sexe, sexerecherché);
    return app::Taille();
}

// The pixels of a label's letters that the window shows otherwise than the label drawn alone:
// the letters some other control lies over.
int hiddenInk(TailleForm* taille, ui::Label* label)
{
    const QImage alone = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = taille->grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = label->palette().color(QPalette::Window).rgb();
    int hidden = 0;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (alone.pixel(x, y) != background && shown.pixel(x, y) != alone.pixel(x, y))
                ++hidden;
        }
    }
    return hidden;
}

} // namespace

void TestQuestions::definition()
{
    RunFixture run;
    TailleForm* taille = app::create<TailleForm>();

    QCOMPARE(taille->windowTitle(), QStringLiteral("tendrelia"));
    QCOMPARE(taille->geometry(), QRect(116, 100, 559, 473));
    QCOMPARE(taille->Titre->caption(), QStringLiteral("Label3"));
    QCOMPARE(taille->bouton_suite->caption(), QStringLiteral("suite..."));
    QCOMPARE(taille->defaultButton(), taille->bouton_suite);
    // Element 0 of every row in the own frame on the left, the other element, equal to the
    // row, in the partner frame; rows 5 and 6 stacked Trèsgrand above immense.
    const int tops[] = {16, 56, 104, 144, 200, 240};
    for (int r = 1; r <= 6; ++r) {
        for (bool partner : {false, true}) {
            ui::OptionButton* button = driver::row(taille, r, partner);
            QCOMPARE(button->parentWidget(), partner ? static_cast<QWidget*>(taille->Frame1) : taille->Frame2);
            QCOMPARE(button->geometry(), QRect(24, tops[r - 1], r == 4 ? 177 : 193, r % 2 ? 25 : 33));
            QCOMPARE(button->value(), r == 3);
        }
    }
    QCOMPARE(taille->Frame2->geometry(), QRect(24, 64, 225, 305));
    QCOMPARE(taille->Frame1->geometry(), QRect(312, 112, 225, 305));
    QCOMPARE(taille->Frame1->caption(), QString());
}

void TestQuestions::tabOrder()
{
    RunFixture run;
    TailleForm* taille = app::create<TailleForm>();

    QStringList order;
    for (QWidget* w : taille->tabOrder())
        order.append(w->objectName());

    QCOMPARE(order,
             QStringList({"nabot(1)", "petit(2)", "moyen(3)", "grand(4)", "immense(6)", "bouton_suite", "Trèsgrand(5)",
                          "Trèsgrand(0)", "immense(0)", "grand(0)", "moyen(0)", "petit(0)", "nabot(0)"}));
}

void TestQuestions::questions_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("sexerecherché");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("partnerHeading");
    QTest::addColumn<QString>("ownHeading");
    QTest::addColumn<QStringList>("partner");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QString>("launch");

    for (int n = 1; n <= 7; ++n) {
        const Expected& q = expected().at(n - 1);
        for (const auto& combination : combinations) {
            const bool man = combination[0] == QLatin1String("h");
            const bool seeksMan = combination[1] == QLatin1String("h");
            QTest::addRow("%d %s%s", n, combination[0], combination[1])
                << n << combination[0] << combination[1] << q.title
                << (seeksMan ? q.partnerHeadingMan : q.partnerHeadingWoman)
                << (man ? q.ownHeadingMan : q.ownHeadingWoman) << (seeksMan ? q.rows.male : q.rows.female)
                << (man ? q.rows.male : q.rows.female) << (n == 7 ? "Lancer la recherche" : "suite...");
        }
    }
}

void TestQuestions::questions()
{
    QFETCH(int, n);
    QFETCH(QString, sexe);
    QFETCH(QString, sexerecherché);
    QFETCH(QString, title);
    QFETCH(QString, partnerHeading);
    QFETCH(QString, ownHeading);
    QFETCH(QStringList, partner);
    QFETCH(QStringList, own);
    QFETCH(QString, launch);
    RunFixture run;
    TailleForm* taille = questionnaire(sexe, sexerecherché);

    taille->applyQuestion(n);

    QCOMPARE(taille->Titre->caption(), title);
    QCOMPARE(taille->Label1->caption(), partnerHeading);
    QCOMPARE(taille->Label2->caption(), ownHeading);
    QCOMPARE(driver::captions(taille, true), partner);
    QCOMPARE(driver::captions(taille, false), own);
    QCOMPARE(taille->bouton_suite->caption(), launch);
}

void TestQuestions::firstQuestionClears()
{
    RunFixture run;
    TailleForm* taille = questionnaire("f", "h");
    driver::pick(taille->immense(0));
    driver::pick(taille->petit(2));

    taille->applyQuestion(1);

    QCOMPARE(driver::selectedRow(taille, false), 0);
    QCOMPARE(driver::selectedRow(taille, true), 0);
}

void TestQuestions::laterQuestionsKeepSelection_data()
{
    QTest::addColumn<int>("n");
    for (int n = 2; n <= 7; ++n)
        QTest::addRow("%d", n) << n;
}

void TestQuestions::laterQuestionsKeepSelection()
{
    QFETCH(int, n);
    RunFixture run;
    TailleForm* taille = questionnaire("h", "f");
    driver::pick(taille->moyen(0));

    taille->applyQuestion(n);

    QCOMPARE(driver::selectedRow(taille, false), 3);
    QCOMPARE(driver::selectedRow(taille, true), 0);
}

void TestQuestions::headingsReadWhole_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("sexerecherché");
    for (int n = 1; n <= 7; ++n) {
        for (const auto& combination : combinations)
            QTest::addRow("%d %s%s", n, combination[0], combination[1]) << n << combination[0] << combination[1];
    }
}

void TestQuestions::headingsReadWhole()
{
    // Every line of both headings has room in its label, neither heading covers a frame or
    // leaves the window, and no letter of a heading or of the title is hidden by a neighbour.
    QFETCH(int, n);
    QFETCH(QString, sexe);
    QFETCH(QString, sexerecherché);
    RunFixture run;
    TailleForm* taille = questionnaire(sexe, sexerecherché);

    taille->applyQuestion(n);

    for (ui::Label* heading : {taille->Label1, taille->Label2}) {
        const QFontMetrics metrics(heading->font());
        const QStringList lines = heading->caption().split(QChar(13));
        QCOMPARE(lines.size(), heading == taille->Label1 ? 2 : 1);
        for (QString line : lines) {
            // A trailing blank has no ink to show.
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            QVERIFY2(metrics.horizontalAdvance(line) <= heading->width(), qPrintable(line));
        }
        QVERIFY(heading->height() >= lines.size() * metrics.height());
        QVERIFY(taille->rect().contains(heading->geometry()));
        QVERIFY(!heading->geometry().intersects(taille->Frame1->geometry()));
        QVERIFY(!heading->geometry().intersects(taille->Frame2->geometry()));
    }
    for (ui::Label* label : {taille->Label1, taille->Label2, taille->Titre})
        QCOMPARE(hiddenInk(taille, label), 0);
}

TENDRELIA_TEST_MAIN(TestQuestions)
#include "tst_questions.moc"
