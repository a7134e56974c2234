/*
 * Compares the questionnaire window with the layout tables as it is first built, and with the
 * question texts once a question is written into it. The layout tests create the bare window,
 * while the others go through the welcome window first, because the wording depends on the two
 * sexes given there. They then call the form's applyQuestion or startQuestionnaire directly and
 * read back captions and selected rows. Rows count from 1, and 0 stands for no selection.
 */
#include "driver.h"
#include "fixture.h"
#include "layouts.h"
#include "question_texts.h"
#include "scripted_msgbox.h"

#include "forms/questionnaire/taille.h"
#include "forms/welcome/accueil.h"

#include <QFontMetrics>
#include <QImage>
#include <QtTest>

// The questionnaire window as defined, and the seven questions written into it.
class TestQuestions : public RunTest
{
    Q_OBJECT
private slots:
    void definition();
    void tabOrder();
    // Qt Test finds a test's rows through the slot of the same name with _data added, so the two
    // names have to be changed together.
    void questions_data();
    void questions();
    void firstQuestionClears();
    void laterQuestionsKeepSelection_data();
    void laterQuestionsKeepSelection();
    void headingsReadWhole_data();
    void headingsReadWhole();
};

namespace {

// Each question as the user must read it.
using Expected = texts::Question;

const QList<Expected>& expected()
{
    return texts::questions();
}

// A run at question 1 for the given sexes, through the welcome window.
TailleForm* questionnaire(app::Run& run, const QString& sexe, const QString& sexerecherché)
{
    driver::welcome(run, sexe, sexerecherché);
    return run.Taille();
}

// The pixels of a label's letters that the window shows otherwise than the label drawn alone:
// the letters some other control lies over.
int hiddenInk(TailleForm* taille, ui::Label* label)
{
    // Grabbing the label renders the label by itself, so nothing lying over it in the window gets
    // in. Both images become RGB32 to make their pixel values comparable with each other and with
    // the opaque background colour.
    const QImage alone = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A label's geometry is in its parent's coordinates, so this cuts out the right piece only for
    // a direct child of the window. Pixel (0, 0) is then the same point in both images.
    const QImage shown = taille->grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = label->palette().color(QPalette::Window).rgb();
    int hidden = 0;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            // Blank background is skipped, so a neighbour may overlap an empty margin without
            // being counted. A letter pixel counts when the window shows another colour there:
            // three covered pixels give 3, a fully readable label gives 0.
            if (alone.pixel(x, y) != background && shown.pixel(x, y) != alone.pixel(x, y))
                ++hidden;
        }
    }
    return hidden;
}

} // namespace

void TestQuestions::definition()
{
    const layouts::Window& table = layouts::taille;
    TailleForm* taille = run->create<TailleForm>();

    QCOMPARE(taille->windowTitle(), QString::fromUtf8(table.caption));
    QCOMPARE(taille->geometry(), table.client());
    QCOMPARE(taille->Titre->caption(), table.find(QStringLiteral("Titre")).text());
    QCOMPARE(taille->bouton_suite->caption(), table.find(QStringLiteral("bouton_suite")).text());
    QCOMPARE(taille->defaultButton(), taille->bouton_suite);
    // Element 0 of every row in the own frame on the left, the other element, equal to the
    // row, in the partner frame; rows 5 and 6 stacked Trèsgrand above immense.
    for (int r = 1; r <= texts::rowCount(); ++r) {
        const QString name = QString::fromUtf8(layouts::tailleRows[r - 1]);
        for (bool partner : {false, true}) {
            // Row 5, for example, looks up Trèsgrand element 0 for the own side and Trèsgrand
            // element 5 for the partner side. tailleRows counts from 0, hence the r - 1 above.
            const layouts::Control& row = table.find(name, partner ? r : 0);
            ui::OptionButton* button = partner ? taille->partner(r) : taille->own(r);
            QCOMPARE(button->objectName(), row.label());
            QCOMPARE(button->parentWidget(), partner ? static_cast<QWidget*>(taille->Frame1) : taille->Frame2);
            QCOMPARE(button->parentWidget()->objectName(), QString::fromUtf8(row.container));
            QCOMPARE(button->geometry(), row.rect());
            QCOMPARE(button->value(), row.other.selected);
        }
    }
    QCOMPARE(taille->Frame2->geometry(), table.find(QStringLiteral("Frame2")).rect());
    QCOMPARE(taille->Frame1->geometry(), table.find(QStringLiteral("Frame1")).rect());
    QCOMPARE(taille->Frame1->caption(), table.find(QStringLiteral("Frame1")).text());
}

void TestQuestions::tabOrder()
{
    TailleForm* taille = run->create<TailleForm>();

    QStringList order;
    for (QWidget* w : taille->tabOrder())
        order.append(w->objectName());

    // The option buttons and the push button by their tab indexes.
    const QStringList expected = layouts::taille.tabOrder();
    QCOMPARE(order, expected);
}

// clang-format off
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

    for (int n = 1; n <= texts::questionCount(); ++n) {
        const Expected& q = expected().at(n - 1);
        for (const driver::Couple& couple : driver::couples) {
            const bool man = couple.sexe == QLatin1String("h");
            const bool seeksMan = couple.sexerecherché == QLatin1String("h");
            // In the row "1 fh" the user is a woman seeking a man: the partner side expects
            // partnerHeadingMan and rows.male, the own side ownHeadingWoman and rows.female. The
            // last question alone expects "Lancer la recherche" on the button; those before it
            // keep the caption from the layout.
            QTest::addRow("%d %s%s", n, couple.sexe, couple.sexerecherché) << n << couple.sexe << couple.sexerecherché << q.title << (seeksMan ? q.partnerHeadingMan : q.partnerHeadingWoman) << (man ? q.ownHeadingMan : q.ownHeadingWoman) << (seeksMan ? q.rows.male : q.rows.female) << (man ? q.rows.male : q.rows.female) << (n == texts::questionCount() ? QStringLiteral("Lancer la recherche") : layouts::taille.find(QStringLiteral("bouton_suite")).text());
        }
    }
}
// clang-format on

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
    TailleForm* taille = questionnaire(*run, sexe, sexerecherché);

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
    TailleForm* taille = questionnaire(*run, "f", "h");
    driver::pick(taille->immense(0));
    driver::pick(taille->petit(2));

    // Own row 6 and partner row 2 are selected at this point, and starting the questionnaire again
    // has to bring both frames back to 0.
    taille->startQuestionnaire();

    QCOMPARE(driver::selectedRow(taille, false), 0);
    QCOMPARE(driver::selectedRow(taille, true), 0);
}

// clang-format off
void TestQuestions::laterQuestionsKeepSelection_data()
{
    QTest::addColumn<int>("n");
    for (int n = 2; n <= texts::questionCount(); ++n)
        QTest::addRow("%d", n) << n;
}
// clang-format on

void TestQuestions::laterQuestionsKeepSelection()
{
    QFETCH(int, n);
    TailleForm* taille = questionnaire(*run, "h", "f");
    driver::pick(taille->moyen(0));

    taille->applyQuestion(n);

    // moyen is row 3, and its element 0 sits in the own frame. Nothing was picked in the partner
    // frame, so it has to stay at 0 and not follow the own side.
    QCOMPARE(driver::selectedRow(taille, false), 3);
    QCOMPARE(driver::selectedRow(taille, true), 0);
}

// clang-format off
void TestQuestions::headingsReadWhole_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("sexerecherché");
    for (int n = 1; n <= texts::questionCount(); ++n) {
        for (const driver::Couple& couple : driver::couples)
            QTest::addRow("%d %s%s", n, couple.sexe, couple.sexerecherché) << n << couple.sexe << couple.sexerecherché;
    }
}
// clang-format on

void TestQuestions::headingsReadWhole()
{
    // Every line of both headings has room in its label, neither heading covers a frame or
    // leaves the window, and no letter of a heading or of the title is hidden by a neighbour.
    QFETCH(int, n);
    QFETCH(QString, sexe);
    QFETCH(QString, sexerecherché);
    TailleForm* taille = questionnaire(*run, sexe, sexerecherché);

    taille->applyQuestion(n);

    for (ui::Label* heading : {taille->Label1, taille->Label2}) {
        const QFontMetrics metrics(heading->font());
        // Caption lines are separated by a carriage return alone, character 13. The partner
        // heading must come out as two lines and the own heading as one, so a lost or added break
        // fails before a width is measured.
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

// The class is declared in a source file and not in a header, so the code moc generates for
// Q_OBJECT is included below, where the full class declaration is already known.
TENDRELIA_TEST_MAIN(TestQuestions)
#include "tst_questions.moc"
