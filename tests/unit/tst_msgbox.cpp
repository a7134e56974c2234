#include "box_buttons.h"
#include "fixture.h"
#include "scripted_msgbox.h"

#include "app/msgbox.h"
#include "ui/window.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// The message-box helper: the buttons and icon a style number gives, the codes the buttons
// return, the keys that answer, the line breaks of a prompt, and the scripted answers of the tests.
class TestMsgBox : public QObject
{
    Q_OBJECT
private slots:
    void realBoxFollowsTheStyle_data();
    void realBoxFollowsTheStyle();
    void realBoxReturnsTheButtonCode_data();
    void realBoxReturnsTheButtonCode();
    void onlyYesOrNoAnswersAYesNoBox_data();
    void onlyYesOrNoAnswersAYesNoBox();
    void lettersAnswerAYesNoBox_data();
    void lettersAnswerAYesNoBox();
    void carriageReturnStartsANewLine();
    void emptyTitleShowsNoText();
    void scriptedBackEndTakesEveryCall();
    void boxesBelongToTheWindowThatAsks();
};

// clang-format off
void TestMsgBox::realBoxFollowsTheStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("0: O.K, no icon") << 0 << int(QMessageBox::NoIcon) << QStringList{texts::ok.text};
    QTest::newRow("36: Yes and No, question") << 36 << int(QMessageBox::Question) << QStringList{texts::oui.text, texts::non.text};
    QTest::newRow("48: O.K, exclamation") << 48 << int(QMessageBox::Warning) << QStringList{texts::ok.text};
    QTest::newRow("64: O.K, information") << 64 << int(QMessageBox::Information) << QStringList{texts::ok.text};
}
// clang-format on

void TestMsgBox::realBoxFollowsTheStyle()
{
    QFETCH(int, style);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    app::MessageBox box(QStringLiteral("Texte"), style, QStringLiteral("Titre"), nullptr);
    QCOMPARE(int(box.icon()), icon);
    QStringList texts;
    for (QAbstractButton* b : box.buttons())
        texts.append(b->text());
    texts.sort();
    buttons.sort();
    QCOMPARE(texts, buttons);
    QCOMPARE(box.windowTitle(), QStringLiteral("Titre"));
    QCOMPARE(box.text(), QStringLiteral("Texte"));
    QCOMPARE(box.textFormat(), Qt::PlainText);
    QVERIFY(box.defaultButton());
    QCOMPARE(box.defaultButton()->text(), QString::fromUtf8(style == 36 ? texts::oui.text : texts::ok.text));
}

// clang-format off
void TestMsgBox::realBoxReturnsTheButtonCode_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("code");
    QTest::newRow("O.K") << 0 << texts::ok.text << 1;
    QTest::newRow("O.K of an exclamation box") << 48 << texts::ok.text << 1;
    QTest::newRow("Yes") << 36 << texts::oui.text << 6;
    QTest::newRow("No") << 36 << texts::non.text << 7;
    QTest::newRow("Escape on an O.K box") << 64 << "Escape" << 1;
    QTest::newRow("close request on an O.K box") << 0 << "Close" << 1;
    QTest::newRow("close request on an exclamation box") << 48 << "Close" << 1;
}
// clang-format on

namespace {

// What the window manager sends when the user clicks the box's close button or presses Alt+F4.
void requestClose(QWidget* box)
{
    QCloseEvent request;
    QCoreApplication::sendEvent(box->windowHandle(), &request);
}

void clickButton(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons()) {
        if (b->text() == text) {
            b->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("the box has no button \"%1\"").arg(text)));
}

// Runs the real back end; once the box is up and has the keyboard, `act` does what the user
// does to it. The code the box answers, or 0 when no box came up. A box that is still open
// after `act` fails the test there and is shut, so that the test ends rather than wait for ever.
int runBox(const QString& prompt, int style, const QString& title, const std::function<void(QMessageBox*)>& act)
{
    bool shown = false;
    QTimer::singleShot(0, [&shown, &act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY2(box, "no message box is up");
        shown = true;
        const auto shut = qScopeGuard([box] {
            if (box->isVisible())
                box->done(0);
        });
        QVERIFY(QTest::qWaitForWindowActive(box));
        act(box);
        if (QTest::currentTestFailed())
            return;
        // A letter presses its button with an animated click, which closes the box a moment
        // later: wait for that, never for an answer that does not come.
        QTRY_VERIFY2(!box->isVisible(), "the box is still open after the answer");
    });
    const app::Integer code = app::MsgBox(nullptr, prompt, style, title);
    return shown ? int(code) : 0;
}

} // namespace

void TestMsgBox::realBoxReturnsTheButtonCode()
{
    QFETCH(int, style);
    QFETCH(QString, press);
    QFETCH(int, code);
    const int answered =
        runBox(QStringLiteral("Question ?"), style, QStringLiteral("Titre"), [press](QMessageBox* box) {
            if (press == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (press == QLatin1String("Close"))
                requestClose(box);
            else
                clickButton(box, press);
        });
    QCOMPARE(answered, code);
}

// clang-format off
void TestMsgBox::onlyYesOrNoAnswersAYesNoBox_data()
{
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("code");
    QTest::newRow("Escape, then Yes") << "Escape" << texts::oui.text << 6;
    QTest::newRow("close request, then Yes") << "Close" << texts::oui.text << 6;
    QTest::newRow("Escape, then No") << "Escape" << texts::non.text << 7;
}
// clang-format on

void TestMsgBox::onlyYesOrNoAnswersAYesNoBox()
{
    QFETCH(QString, attempt);
    QFETCH(QString, press);
    QFETCH(int, code);
    const int answered = runBox(boxes::prétentieux.promptText(), boxes::prétentieux.style,
                                boxes::prétentieux.titleText(), [attempt, press](QMessageBox* box) {
                                    if (attempt == QLatin1String("Escape"))
                                        QTest::keyClick(box, Qt::Key_Escape);
                                    else
                                        requestClose(box);
                                    QCoreApplication::processEvents();
                                    // Still up, and unanswered.
                                    QVERIFY(box->isVisible());
                                    QCOMPARE(box->clickedButton(), nullptr);
                                    clickButton(box, press);
                                });
    QCOMPARE(answered, code);
}

// clang-format off
void TestMsgBox::lettersAnswerAYesNoBox_data()
{
    QTest::addColumn<QKeySequence>("keys"); // pressed in turn, each on the control with the focus
    QTest::addColumn<int>("code");

    const QKeyCombination o(texts::oui.letter);
    const QKeyCombination n(texts::non.letter);
    const QKeyCombination tab(Qt::Key_Tab);
    QTest::newRow("O") << QKeySequence(o) << texts::oui.code;
    QTest::newRow("N") << QKeySequence(n) << texts::non.code;
    QTest::newRow("Alt+O") << QKeySequence(Qt::AltModifier | o.key()) << texts::oui.code;
    QTest::newRow("Alt+N") << QKeySequence(Qt::AltModifier | n.key()) << texts::non.code;
    QTest::newRow("O with the focus on Non") << QKeySequence(tab, o) << texts::oui.code;
    QTest::newRow("Alt+N with the focus on Non") << QKeySequence(tab, Qt::AltModifier | n.key()) << texts::non.code;
    QTest::newRow("Y is no answer, then N") << QKeySequence(QKeyCombination(Qt::Key_Y), n) << texts::non.code;
    QTest::newRow("Escape is no answer, then O") << QKeySequence(QKeyCombination(Qt::Key_Escape), o) << texts::oui.code;
}
// clang-format on

// The letter underlined on a button presses it, as a click does; no other key answers.
void TestMsgBox::lettersAnswerAYesNoBox()
{
    QFETCH(QKeySequence, keys);
    QFETCH(int, code);
    const int answered =
        runBox(boxes::prétentieux.promptText(), boxes::prétentieux.style, boxes::prétentieux.titleText(),
               [keys](QMessageBox* box) {
                   for (int i = 0; i < keys.count(); ++i) {
                       // Each key before the last leaves the box up, unanswered.
                       QVERIFY2(box->isVisible() && !box->clickedButton(), qPrintable(keys.toString()));
                       QWidget* focus = QApplication::focusWidget();
                       QVERIFY(focus && focus->window() == box);
                       QTest::keyClick(focus, keys[i].key(), keys[i].keyboardModifiers());
                       QCoreApplication::processEvents();
                   }
               });
    QCOMPARE(answered, code);
}

void TestMsgBox::carriageReturnStartsANewLine()
{
    const QString prompt = QStringLiteral("    Veuillez sélectionner\r (la suite)");
    app::MessageBox box(prompt, 0, QStringLiteral("Titre"), nullptr);
    QCOMPARE(box.text(), QStringLiteral("    Veuillez sélectionner\n (la suite)"));
}

void TestMsgBox::emptyTitleShowsNoText()
{
    // An empty title would let X11 show the application's name in the title bar.
    app::MessageBox box(QStringLiteral("Texte"), 0, QString(), nullptr);
    QVERIFY(!box.windowTitle().isEmpty());
    QVERIFY(box.windowTitle().trimmed().isEmpty());
}

void TestMsgBox::scriptedBackEndTakesEveryCall()
{
    const ExpectedBox& hum = boxes::prétentieux;
    const ExpectedBox& photo = boxes::incrédule;
    ScriptedMsgBox script;
    script.answer(app::vbNo);
    QCOMPARE(app::MsgBox(nullptr, QStringLiteral("Un"), hum.style, hum.titleText()), app::vbNo);
    QCOMPARE(app::MsgBox(nullptr, QStringLiteral("Deux"), hum.style, hum.titleText()), app::vbYes);
    QCOMPARE(app::MsgBox(nullptr, QStringLiteral("Trois"), photo.style, photo.titleText()), app::vbOK);
    QCOMPARE(script.calls.size(), 3);
    QCOMPARE(script.calls.at(0).prompt, QStringLiteral("Un"));
    QCOMPARE(script.calls.at(2).style, photo.style);
    QCOMPARE(script.titles(), (QStringList{hum.titleText(), hum.titleText(), photo.titleText()}));
}

void TestMsgBox::boxesBelongToTheWindowThatAsks()
{
    // A box belongs to the window whose handler asks, which keeps it centred over itself,
    // also while another window is still on screen during a hand-over. The second box of a
    // pair opens the moment the first closes, before any window is active again.
    const auto definition = [](const char* name) {
        return ui::WindowDef{
            .name = name,
            .caption = name,
            .client = {1500, 1500, 3000, 1500},
            .border = ui::Border::FixedSingle,
            .controlBox = false,
            .minButton = false,
            .maxButton = false,
            .controls = {{"Command1", ui::Kind::PushButton, ui::window, "OK", 120, 120, 1200, 375, 0}}};
    };
    ui::Window leaving(definition("leaving"));
    ui::Window coming(definition("coming"));
    leaving.show();
    coming.show();
    coming.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&coming));
    QList<QWidget*> owners;
    const auto answer = [&owners] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        owners << box->parentWidget();
        box->buttons().constFirst()->click();
    };
    QTimer::singleShot(0, answer);
    app::MsgBox(&coming, boxes::prétentieux.promptText(), boxes::prétentieux.style, boxes::prétentieux.titleText());
    QTimer::singleShot(0, answer);
    app::MsgBox(&coming, boxes::incrédule.promptText(), boxes::incrédule.style, boxes::incrédule.titleText());
    QTimer::singleShot(0, answer);
    app::MsgBox(&leaving, boxes::ownSexMissing.promptText(), boxes::ownSexMissing.style,
                boxes::ownSexMissing.titleText());
    QCOMPARE(owners, (QList<QWidget*>{&coming, &coming, &leaving}));
    // Answered, a box is gone: none is left with the windows.
    QVERIFY(coming.findChildren<QMessageBox*>().isEmpty());
    QVERIFY(leaving.findChildren<QMessageBox*>().isEmpty());
}

TENDRELIA_TEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"
