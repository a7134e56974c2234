// What a screen reader gets from the program: the focus order.

#include "fixture.h"
#include "questionnaire_driver.h"
#include "scripted_msgbox.h"

#include "forms/closing/fin.h"
#include "forms/profiles/fiche.h"
#include "forms/questionnaire/taille.h"
#include "forms/results/resultats.h"
#include "forms/welcome/accueil.h"

#include <QAccessible>
#include <QTimerEvent>
#include <QtTest>

#include <optional>

namespace {

// Points of a run, reached as a user reaches them.
enum Stage {
    Welcome = 0,
    // 1 to 7: the questionnaire at that question
    Revealed = 8, // the results window with its whole verdict and "Voir les fiches..."
    Card1 = 9,
    Card2 = 10,
    Card3 = 11,
    Closing = 12,
};

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The results window's running timer ticks at once, through its real connection.
bool tick(RésultatsForm* w)
{
    for (ui::Timer* t : w->findChildren<ui::Timer*>()) {
        if (t->enabled()) {
            QTimerEvent event(t->timerId());
            QCoreApplication::sendEvent(t, &event);
            return true;
        }
    }
    return false;
}

// Takes the run to the stage the way a user does: clicks on the controls, the results
// window's timers ticking one after the other.
void reach(int stage, const QString& sexe, const QString& sexerecherché)
{
    app::start();
    if (stage == Welcome)
        return;
    driver::welcome(sexe, sexerecherché);
    driver::reach(std::min(stage, 7));
    if (stage <= 7)
        return;
    driver::click(app::Taille()->bouton_suite);
    while (tick(app::Résultats())) {
    }
    if (stage == Revealed)
        return;
    driver::click(app::Résultats()->voir);
    for (int card = Card1; card < stage; ++card)
        driver::click(app::Fiche()->suite);
}

ui::Window* window(int slot)
{
    return app::Registry::instance().window(slot);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabFollowsTabIndexes_data();
    void tabFollowsTabIndexes();

private:
    std::optional<RunFixture> run;
    std::optional<ScriptedMsgBox> boxes;
};

void TestAccessibility::init()
{
    run.emplace();
    boxes.emplace();
}

void TestAccessibility::cleanup()
{
    boxes.reset();
    run.reset();
}

void TestAccessibility::tabFollowsTabIndexes_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("welcome") << int(Welcome) << QStringList{"Command1", "Homme", "Femme", "Homme2", "Femme2"};
    QTest::newRow("questionnaire") << 1 << QStringList{"nabot(1)",   "petit(2)",     "moyen(3)",     "grand(4)",
                                                       "immense(6)", "bouton_suite", "Trèsgrand(5)", "Trèsgrand(0)",
                                                       "immense(0)", "grand(0)",     "moyen(0)",     "petit(0)",
                                                       "nabot(0)"};
    QTest::newRow("results") << int(Revealed) << QStringList{"voir"};
    QTest::newRow("cards") << int(Card1) << QStringList{"suite"};
    QTest::newRow("closing") << int(Closing) << QStringList{"Command1"};
}

// Tab goes through the controls in the order of their tab indexes and wraps; Shift+Tab
// goes back the same way. Each control reached says it has the focus.
void TestAccessibility::tabFollowsTabIndexes()
{
    QFETCH(int, stage);
    QFETCH(QStringList, order);
    reach(stage, "h", "f");
    ui::Window* w = nullptr;
    for (int slot = 0; slot < app::Registry::count; ++slot) {
        if (window(slot) && window(slot)->isVisible())
            w = window(slot);
    }
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (!QApplication::focusWidget()) {
        // The results window has nothing to focus while the verdict comes: "Voir les
        // fiches..." is one Tab away once it is there.
        QCOMPARE(stage, int(Revealed));
        QTest::keyClick(w, Qt::Key_Tab);
    }

    auto focusName = [] {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("nothing");
    };
    QStringList forward{focusName()};
    for (int i = 0; i < order.size(); ++i) {
        QWidget* f = QApplication::focusWidget();
        QVERIFY2(f && accessible(f)->state().focused, qPrintable(focusName()));
        QTest::keyClick(f, Qt::Key_Tab);
        forward.append(focusName());
    }
    QCOMPARE(forward, order + QStringList{order.first()});

    QStringList backward{focusName()};
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        backward.append(focusName());
    }
    QStringList reversed{order.first()};
    for (qsizetype i = order.size() - 1; i >= 0; --i)
        reversed.append(order.at(i));
    QCOMPARE(backward, reversed);
}

TENDRELIA_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
