// What a screen reader gets from the program: the names and roles of the controls, the
// pictures' descriptions, the message boxes, the focus order, and a whole run made with the
// keyboard alone, as a blind user would make it.

#include "box_buttons.h"
#include "card_titles.h"
#include "driver.h"
#include "fixture.h"
#include "layouts.h"
#include "question_texts.h"
#include "scripted_msgbox.h"

#include "app/msgbox.h"
#include "forms/closing/fin.h"
#include "forms/profiles/fiche.h"
#include "forms/questionnaire/taille.h"
#include "forms/results/resultats.h"
#include "forms/welcome/accueil.h"

#include <QAccessible>
#include <QMessageBox>
#include <QTimerEvent>
#include <QtTest>

#include <memory>

namespace {

using namespace driver;

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::RadioButton:
        return QStringLiteral("radio button");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::Grouping:
        return QStringLiteral("group");
    case QAccessible::Graphic:
        return QStringLiteral("picture");
    case QAccessible::AlertMessage:
        return QStringLiteral("alert");
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::Client:
    case QAccessible::Window:
        return QStringLiteral("window");
    default:
        return QStringLiteral("role %1").arg(role);
    }
}

// The text a control shows, as it is drawn: its caption with a line break for each
// carriage return.
QString shownText(QObject* control)
{
    if (auto* label = qobject_cast<ui::Label*>(control))
        return label->text();
    if (auto* frame = qobject_cast<ui::Frame*>(control))
        return frame->title();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return {};
}

} // namespace

class TestAccessibility : public RunTest
{
    Q_OBJECT
private slots:
    void namesAreTheShownText_data();
    void namesAreTheShownText();
    void captionsReadAsShown_data();
    void captionsReadAsShown();
    void picturesSayWhatTheyShow_data();
    void picturesSayWhatTheyShow();
    void messageBoxesAreReadAsAlerts_data();
    void messageBoxesAreReadAsAlerts();
    void framesAreNamedByTheirHeadings_data();
    void framesAreNamedByTheirHeadings();
    void tabFollowsTabIndexes_data();
    void tabFollowsTabIndexes();
    void wholeRunByKeyboard();

private:
};

// clang-format off
void TestAccessibility::namesAreTheShownText_data()
{
    QTest::addColumn<Point>("stage");
    QTest::addColumn<QString>("couple"); // own sex, then the sex sought

    QTest::newRow("welcome") << Point{Welcome} << QStringLiteral("hf");
    QTest::newRow("question 1, a man seeking a woman") << atQuestion(1) << QStringLiteral("hf");
    QTest::newRow("question 4, a woman seeking a man") << atQuestion(4) << QStringLiteral("fh");
    QTest::newRow("question 7, a man seeking a man") << atQuestion(7) << QStringLiteral("hh");
    QTest::newRow("verdict revealed") << Point{Revealed} << QStringLiteral("ff");
    QTest::newRow("card 1") << Point{Card1} << QStringLiteral("hf");
    QTest::newRow("card 3, a woman seeking a man") << Point{Card3} << QStringLiteral("fh");
    QTest::newRow("closing window") << Point{Closing} << QStringLiteral("hf");
}
// clang-format on

// Every control that shows a text, in every window created so far, gives that very text
// to a screen reader, also after the program has changed it.
void TestAccessibility::namesAreTheShownText()
{
    QFETCH(Point, stage);
    QFETCH(QString, couple);
    reach(*run, stage, couple.left(1), couple.right(1));

    int checked = 0;
    for (ui::Window* w : run->windows()) {
        if (!w)
            continue;
        QCOMPARE(accessible(w)->text(QAccessible::Name), w->windowTitle());
        for (const ui::Window::Entry& e : w->entries()) {
            if (e.kind == ui::Kind::Timer || e.kind == ui::Kind::PictureBox)
                continue;
            const QString where = w->objectName() + QLatin1Char('.') + e.object->objectName();
            QAccessibleInterface* iface = accessible(e.object);
            QVERIFY2(iface, qPrintable(where));
            const QString name = iface->text(QAccessible::Name);
            QVERIFY2(!name.contains(QChar(13)), qPrintable(where));
            // A frame without a caption is named by its heading (framesAreNamedByTheirHeadings).
            if (e.kind != ui::Kind::Frame || !shownText(e.object).isEmpty())
                QCOMPARE(name, shownText(e.object));
            const QAccessible::Role expected = e.kind == ui::Kind::Label        ? QAccessible::StaticText
                                               : e.kind == ui::Kind::Frame      ? QAccessible::Grouping
                                               : e.kind == ui::Kind::PushButton ? QAccessible::Button
                                                                                : QAccessible::RadioButton;
            QCOMPARE(roleName(iface->role()), roleName(expected));
            ++checked;
        }
    }
    QVERIFY(checked > 0);
}

// clang-format off
void TestAccessibility::captionsReadAsShown_data()
{
    QTest::addColumn<Point>("stage");
    QTest::addColumn<QString>("couple"); // own sex, then the sex sought
    QTest::addColumn<app::Id>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    // Multi-line captions read line by line, each line whole and with its own blanks, one
    // line break between them and no carriage return.
    QTest::newRow("partner heading") << atQuestion(1) << QStringLiteral("hf") << app::Id::Taille << QStringLiteral("Label1") << QStringLiteral("Taille souhaitée\npour votre partenaire");
    QTest::newRow("partner heading, trailing blank") << atQuestion(2) << QStringLiteral("hf") << app::Id::Taille << QStringLiteral("Label1") << QStringLiteral("Poids souhaité \npour votre partenaire");
    QTest::newRow("two-line option, own frame") << atQuestion(4) << QStringLiteral("hf") << app::Id::Taille << QStringLiteral("nabot(0)") << QStringLiteral("Q.I réduit à sa première lettre\n(Q.I de la Bite)");
    QTest::newRow("two-line option, partner frame") << atQuestion(4) << QStringLiteral("hf") << app::Id::Taille << QStringLiteral("nabot(1)") << QStringLiteral("Q.I réduit à sa première lettre\n(Q.I de la Moule)");
    QTest::newRow("two-line option, blank before the break") << atQuestion(4) << QStringLiteral("hf") << app::Id::Taille << QStringLiteral("moyen(0)") << QStringLiteral("Double Q.I \n(Q.I de l'oiseau)");
    QTest::newRow("card text") << Point{Card1} << QStringLiteral("hf") << app::Id::Fiche << QStringLiteral("Label2") << QString::fromUtf8(texts::firstCardText).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Single lines as they are, quotes, degree sign and a leading blank included.
    QTest::newRow("own heading") << atQuestion(7) << QStringLiteral("fh") << app::Id::Taille << QStringLiteral("Label2") << QStringLiteral("Votre tour de poitrine ");
    QTest::newRow("question title") << atQuestion(7) << QStringLiteral("fh") << app::Id::Taille << QStringLiteral("Titre") << QStringLiteral("Atouts Sexuels");
    QTest::newRow("renamed push button") << atQuestion(7) << QStringLiteral("fh") << app::Id::Taille << QStringLiteral("bouton_suite") << QStringLiteral("Lancer la recherche");
    QTest::newRow("frame caption") << Point{Welcome} << QStringLiteral("hf") << app::Id::accueil << QStringLiteral("Frame1") << layouts::accueil.find(QStringLiteral("Frame1")).text();
    QTest::newRow("inner quotes") << Point{Revealed} << QStringLiteral("hf") << app::Id::Résultats << QStringLiteral("Label4") << layouts::résultats.find(QStringLiteral("Label4")).text();
    QTest::newRow("results title") << Point{Revealed} << QStringLiteral("hf") << app::Id::Résultats << QStringLiteral("Label1") << QString::fromUtf8(layouts::revealedTitle);
    QTest::newRow("card title") << Point{Card2} << QStringLiteral("hf") << app::Id::Fiche << QStringLiteral("Label1") << texts::cardTitle(2);
    QTest::newRow("leading blank") << Point{Closing} << QStringLiteral("hf") << app::Id::FIN << QStringLiteral("Label3") << layouts::fin.find(QStringLiteral("Label3")).text();
    QTest::newRow("closing button") << Point{Closing} << QStringLiteral("hf") << app::Id::FIN << QStringLiteral("Command1") << layouts::fin.find(QStringLiteral("Command1")).text();
}
// clang-format on

void TestAccessibility::captionsReadAsShown()
{
    QFETCH(Point, stage);
    QFETCH(QString, couple);
    QFETCH(app::Id, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    reach(*run, stage, couple.left(1), couple.right(1));

    QObject* object = run->window(window)->findChild<QObject*>(control);
    QVERIFY(object);
    QCOMPARE(accessible(object)->text(QAccessible::Name), name);
}

// clang-format off
void TestAccessibility::picturesSayWhatTheyShow_data()
{
    QTest::addColumn<Point>("stage");
    QTest::addColumn<app::Id>("window");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("description");

    QTest::newRow("welcome") << Point{Welcome} << app::Id::accueil << "Image1" << "Un cupidon et deux cœurs au-dessus d'un bureau et de son fichier";
    QTest::newRow("main") << Point{Card1} << app::Id::Fiche << "main" << "Une main d'homme ouverte, paume vers le haut";
    QTest::newRow("mainf") << Point{Card1} << app::Id::Fiche << "mainf" << "Une main de femme ouverte, aux ongles vernis";
    QTest::newRow("Poupeef") << Point{Card1} << app::Id::Fiche << "Poupeef" << "Une poupée gonflable féminine en maillot de bain";
    QTest::newRow("poupeem") << Point{Card1} << app::Id::Fiche << "poupeem" << "Une poupée gonflable masculine en maillot de bain";
    QTest::newRow("kitvibro") << Point{Card1} << app::Id::Fiche << "kitvibro" << "Un kit à monter soi-même dans sa boîte, avec sa notice";
    QTest::newRow("vibro") << Point{Card1} << app::Id::Fiche << "vibro" << "Un petit gadget rieur à côté d'un sac à main";
    QTest::newRow("chevre") << Point{Card1} << app::Id::Fiche << "chevre" << "Une chèvre dans un pré";
    QTest::newRow("phoques") << Point{Card1} << app::Id::Fiche << "phoques" << "Deux phoques qui jouent au ballon";
    QTest::newRow("gorille") << Point{Card1} << app::Id::Fiche << "gorille" << "Un gorille musclé qui prend la pose";
}
// clang-format on

// A picture is read as a picture, by what it shows; a hidden one is hidden from the reader
// too.
void TestAccessibility::picturesSayWhatTheyShow()
{
    QFETCH(Point, stage);
    QFETCH(app::Id, window);
    QFETCH(QString, picture);
    QFETCH(QString, description);
    reach(*run, stage, "h", "f");

    auto* box = run->window(window)->findChild<ui::PictureBox*>(picture);
    QVERIFY(box);
    QAccessibleInterface* iface = accessible(box);
    QCOMPARE(roleName(iface->role()), QStringLiteral("picture"));
    QCOMPARE(iface->text(QAccessible::Name), description);
    QCOMPARE(bool(iface->state().invisible), !box->isVisible());
}

// clang-format off
void TestAccessibility::messageBoxesAreReadAsAlerts_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("buttons");

    // The prompt goes in with its carriage returns and is read with line breaks.
    const auto row = [](const char* name, const ExpectedBox& b, const QStringList& buttons) { QTest::newRow(name) << b.promptText() << b.style << b.titleText() << b.shownPrompt() << buttons; };
    row("two lines, leading blanks", boxes::ownSexMissing, {"OK"});
    row("no title", boxes::coquetterie, {"OK"});
    row("yes or no", boxes::prétentieux, {texts::oui.name, texts::non.name});
    row("exclamation", boxes::rare, {"OK"});
    row("information", boxes::vrai, {"OK"});
}
// clang-format on

// The real box: an alert named by its title, whose text is the prompt line by line, with
// its buttons and the focus on the one Enter presses.
void TestAccessibility::messageBoxesAreReadAsAlerts()
{
    QFETCH(QString, prompt);
    QFETCH(int, style);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, buttons);

    app::MessageBox box(prompt, style, title, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));

    QAccessibleInterface* iface = accessible(&box);
    QCOMPARE(roleName(iface->role()), QStringLiteral("alert"));
    // An untitled box has nothing to say for its title, not even the program's name.
    QCOMPARE(iface->text(QAccessible::Name).trimmed(), title);
    QCOMPARE(iface->text(QAccessible::Value), text);

    QStringList texts;
    QStringList buttonNames;
    for (int c = 0; c < iface->childCount(); ++c) {
        QAccessibleInterface* child = iface->child(c);
        if (child->state().invisible)
            continue;
        if (child->role() == QAccessible::StaticText)
            texts.append(child->text(QAccessible::Name));
        for (int i = 0; i < child->childCount(); ++i) {
            if (child->child(i)->role() == QAccessible::Button)
                buttonNames.append(child->child(i)->text(QAccessible::Name));
        }
    }
    QCOMPARE(texts, QStringList{text});
    buttonNames.sort();
    QStringList expected = buttons;
    expected.sort();
    QCOMPARE(buttonNames, expected);

    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(accessible(focus)->text(QAccessible::Name), buttons.first());
    QVERIFY(accessible(focus)->state().focused);
}

// clang-format off
void TestAccessibility::framesAreNamedByTheirHeadings_data()
{
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("sexerecherche");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("partner");
    QTest::newRow("question 1") << "h" << "f" << 1 << "Votre Taille" << "Taille souhaitée pour votre partenaire";
    QTest::newRow("question 6") << "f" << "h" << 6 << "Votre âge" << "Age souhaité pour votre partenaire";
    QTest::newRow("question 7, a man seeking a man") << "h" << "h" << 7 << "Votre Bite (en érection)" << "Bite (en érection) souhaitée pour votre partenaire";
}
// clang-format on

void TestAccessibility::framesAreNamedByTheirHeadings()
{
    // The questionnaire's frames have no caption: each is announced by the heading above it,
    // so that a screen-reader user knows whose answer an option gives.
    QFETCH(QString, sexe);
    QFETCH(QString, sexerecherche);
    QFETCH(int, question);
    QFETCH(QString, own);
    QFETCH(QString, partner);
    driver::welcome(*run, sexe, sexerecherche);
    driver::question(*run, question);
    TailleForm* taille = run->Taille();
    QCOMPARE(accessible(taille->Frame2)->text(QAccessible::Name), own);
    QCOMPARE(accessible(taille->Frame1)->text(QAccessible::Name), partner);
    QCOMPARE(accessible(taille->nabot(0))->parent()->text(QAccessible::Name), own);
    QCOMPARE(accessible(taille->nabot(1))->parent()->text(QAccessible::Name), partner);
}

// clang-format off
void TestAccessibility::tabFollowsTabIndexes_data()
{
    QTest::addColumn<Point>("stage");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("welcome") << Point{Welcome} << layouts::accueil.tabOrder();
    QTest::newRow("questionnaire") << atQuestion(1) << layouts::taille.tabOrder();
    QTest::newRow("results") << Point{Revealed} << layouts::résultats.tabOrder();
    QTest::newRow("cards") << Point{Card1} << layouts::fiche.tabOrder();
    QTest::newRow("closing") << Point{Closing} << layouts::fin.tabOrder();
}
// clang-format on

// Tab goes through the controls in the order of their tab indexes and wraps; Shift+Tab
// goes back the same way. Each control reached says it has the focus.
void TestAccessibility::tabFollowsTabIndexes()
{
    QFETCH(Point, stage);
    QFETCH(QStringList, order);
    reach(*run, stage, "h", "f");
    ui::Window* w = nullptr;
    for (ui::Window* candidate : run->windows()) {
        if (candidate && candidate->isVisible())
            w = candidate;
    }
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (!QApplication::focusWidget()) {
        // The results window has nothing to focus while the verdict comes: "Voir les
        // fiches..." is one Tab away once it is there.
        QCOMPARE(stage.stage, Revealed);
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

// A whole run with the keyboard alone, written down as a screen reader would announce it:
// each new window by its title, then the control with the focus by its role, its name and
// whether it is selected.
void TestAccessibility::wholeRunByKeyboard()
{
    QStringList heard;
    QWidget* lastWindow = nullptr;
    QString lastFocus;
    auto listen = [&] {
        QWidget* active = QApplication::activeWindow();
        if (active && active != lastWindow) {
            QAccessibleInterface* iface = accessible(active);
            heard.append(QStringLiteral("%1 \"%2\"").arg(roleName(iface->role()), iface->text(QAccessible::Name)));
            lastWindow = active;
            lastFocus.clear();
        }
        QString focus = QStringLiteral("no focus");
        if (QWidget* f = QApplication::focusWidget()) {
            QAccessibleInterface* iface = accessible(f);
            focus = QStringLiteral("%1 \"%2\"").arg(roleName(iface->role()), iface->text(QAccessible::Name));
            if (iface->state().checked)
                focus += QStringLiteral(", selected");
        }
        if (focus != lastFocus)
            heard.append(focus);
        lastFocus = focus;
    };
    auto settle = [&] {
        for (ui::Window* w : run->windows()) {
            if (w && w->isVisible())
                QVERIFY(QTest::qWaitForWindowActive(w));
        }
    };
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QVERIFY(target);
        QTest::keyClick(target, key, modifiers);
        settle();
        listen();
    };

    app::start(*run);
    settle();
    listen();
    press(Qt::Key_Tab);    // own sex
    press(Qt::Key_Space);  // a man
    press(Qt::Key_Tab);    // past "Femme"
    press(Qt::Key_Tab);    // sex sought
    press(Qt::Key_Down);   // to "Femme": a woman
    press(Qt::Key_Return); // "Suite..."
    for (int question = 1; question <= texts::questionCount(); ++question)
        press(Qt::Key_Return);
    QVERIFY(run->Résultats());
    driver::tickThrough(run->Résultats(), [&] { listen(); });
    if (QTest::currentTestFailed())
        return;
    press(Qt::Key_Tab);
    press(Qt::Key_Return); // "Voir les fiches..."
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    press(Qt::Key_Return); // "fin"
    QCOMPARE(ends, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // "O.K"
    QCOMPARE(ends, 1);

    // What a screen reader says of a window and of the control with the focus; a caption's
    // carriage return is read as a line break.
    const auto windowSaid = [](const layouts::Window& w) {
        return QStringLiteral("window \"%1\"").arg(QString::fromUtf8(w.caption));
    };
    const auto said = [](const char* role, const QString& caption) {
        return QStringLiteral("%1 \"%2\"")
            .arg(QLatin1String(role), QString(caption).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    };
    const auto button = [&](const layouts::Window& w, const char* name) {
        return said("button", w.find(QString::fromUtf8(name)).text());
    };
    const auto radio = [&](const char* name) {
        return said("radio button", layouts::accueil.find(QString::fromUtf8(name)).text());
    };
    QStringList expected{
        windowSaid(layouts::accueil),
        button(layouts::accueil, "Command1"),
        radio("Homme"),
        radio("Homme") + QStringLiteral(", selected"),
        radio("Femme"),
        radio("Homme2"),
        radio("Femme2") + QStringLiteral(", selected"),
        windowSaid(layouts::taille),
    };
    // A man seeking a woman: each question puts the focus on the partner's first row.
    for (const texts::Question& q : texts::questions())
        expected << said("radio button", q.rows.female.front());
    expected << windowSaid(layouts::résultats) << QStringLiteral("no focus") << button(layouts::résultats, "voir")
             << windowSaid(layouts::fiche)
             << button(layouts::fiche, "suite")
             // The last card's button is renamed by the program, not by its definition.
             << said("button", QStringLiteral("fin")) << windowSaid(layouts::fin) << button(layouts::fin, "Command1");
    QCOMPARE(heard, expected);
}

TENDRELIA_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
