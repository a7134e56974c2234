#include "fixture.h"
#include "scripted_msgbox.h"

#include "app/msgbox.h"
#include "ui/window.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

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
    void carriageReturnStartsANewLine();
    void emptyTitleShowsNoText();
    void scriptedBackEndTakesEveryCall();
    void boxesBelongToTheWindowThatAsks();
};

void TestMsgBox::realBoxFollowsTheStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("0: O.K, no icon") << 0 << int(QMessageBox::NoIcon) << QStringList{"OK"};
    QTest::newRow("36: Yes and No, question") << 36 << int(QMessageBox::Question) << QStringList{"Oui", "Non"};
    QTest::newRow("48: O.K, exclamation") << 48 << int(QMessageBox::Warning) << QStringList{"OK"};
    QTest::newRow("64: O.K, information") << 64 << int(QMessageBox::Information) << QStringList{"OK"};
}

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
    QCOMPARE(box.defaultButton()->text(), style == 36 ? QStringLiteral("Oui") : QStringLiteral("OK"));
}

void TestMsgBox::realBoxReturnsTheButtonCode_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("code");
    QTest::newRow("O.K") << 0 << "OK" << 1;
    QTest::newRow("O.K of an exclamation box") << 48 << "OK" << 1;
    QTest::newRow("Yes") << 36 << "Oui" << 6;
    QTest::newRow("No") << 36 << "Non" << 7;
    QTest::newRow("Escape on an O.K box") << 64 << "Escape" << 1;
    QTest::newRow("close request on an O.K box") << 0 << "Close" << 1;
    QTest::newRow("close request on an exclamation box") << 48 << "Close" << 1;
}

namespace {

// What the window manager sends when the user clicks the box's close button or presses Alt+F4.
void requestClose(QWidget* box)
{
    QCloseEvent request;
    QCoreApplication::sendEvent(box->windowHandle(), &request);
}

// Presses a button of the box by its text, Escape, or asks the box to close ("Close").
void press(QMessageBox* box, const QString& what)
{
    if (what == QLatin1String("Escape")) {
        QTest::keyClick(box, Qt::Key_Escape);
    } else if (what == QLatin1String("Close")) {
        requestClose(box);
    } else {
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == what)
                b->click();
        }
    }
}

// Runs the real box and, once it is up, does `answer` to it. An answer must close the box at
// once: a box still open afterwards fails the test there, saying what was pressed, and is
// closed, so that the test ends rather than wait for an answer that never comes.
int ask(const QString& prompt, int style, const std::function<void(QMessageBox*)>& answer, const QString& pressed)
{
    QTimer::singleShot(0, [answer, pressed] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTest::qFail("no message box is up", __FILE__, __LINE__);
            return;
        }
        answer(box);
        if (box->isVisible()) {
            const QString message = QStringLiteral("the box is still open after %1").arg(pressed);
            QTest::qFail(qPrintable(message), __FILE__, __LINE__);
            box->done(0);
        }
    });
    return int(app::MsgBox(nullptr, prompt, style, QStringLiteral("Titre")));
}

} // namespace

void TestMsgBox::realBoxReturnsTheButtonCode()
{
    QFETCH(int, style);
    QFETCH(QString, press);
    QFETCH(int, code);
    // The real back end runs: press the button once the box is up.
    const int answer = ask(
        QStringLiteral("Question ?"), style, [press](QMessageBox* box) { ::press(box, press); }, press);
    QCOMPARE(answer, code);
}

void TestMsgBox::onlyYesOrNoAnswersAYesNoBox_data()
{
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("code");
    QTest::newRow("Escape, then Yes") << "Escape"
                                      << "Oui" << 6;
    QTest::newRow("close request, then Yes") << "Close"
                                             << "Oui" << 6;
    QTest::newRow("Escape, then No") << "Escape"
                                     << "Non" << 7;
}

void TestMsgBox::onlyYesOrNoAnswersAYesNoBox()
{
    QFETCH(QString, attempt);
    QFETCH(QString, press);
    QFETCH(int, code);
    bool exposed = false;
    bool stayed = false;
    bool unanswered = false;
    const int answer = ask(
        QStringLiteral("HUM ! HUM !"), 36,
        [&](QMessageBox* box) {
            exposed = QTest::qWaitForWindowExposed(box);
            ::press(box, attempt);
            QCoreApplication::processEvents();
            // Still up, and unanswered.
            stayed = box->isVisible();
            unanswered = box->clickedButton() == nullptr;
            ::press(box, press);
        },
        attempt + QStringLiteral(", then ") + press);
    QVERIFY(exposed);
    QVERIFY2(stayed, qPrintable(attempt + QStringLiteral(" closes a Yes/No box")));
    QVERIFY2(unanswered, qPrintable(attempt + QStringLiteral(" answers a Yes/No box")));
    QCOMPARE(answer, code);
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
    ScriptedMsgBox script;
    script.answer(app::vbNo);
    QCOMPARE(app::MsgBox(nullptr, QStringLiteral("Un"), 36, QStringLiteral("HUM ! HUM !")), app::vbNo);
    QCOMPARE(app::MsgBox(nullptr, QStringLiteral("Deux"), 36, QStringLiteral("HUM ! HUM !")), app::vbYes);
    QCOMPARE(app::MsgBox(nullptr, QStringLiteral("Trois"), 48, QStringLiteral("T")), app::vbOK);
    QCOMPARE(script.calls.size(), 3);
    QCOMPARE(script.calls.at(0).prompt, QStringLiteral("Un"));
    QCOMPARE(script.calls.at(2).style, 48);
    QCOMPARE(script.titles(), (QStringList{"HUM ! HUM !", "HUM ! HUM !", "T"}));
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
    app::MsgBox(&coming, QStringLiteral("Un"), 36, QStringLiteral("HUM ! HUM !"));
    QTimer::singleShot(0, answer);
    app::MsgBox(&coming, QStringLiteral("Deux"), 48, QStringLiteral("PHOTO EXIGEE !"));
    QTimer::singleShot(0, answer);
    app::MsgBox(&leaving, QStringLiteral("Trois"), 0, QStringLiteral("Fiche Incomplète"));
    QCOMPARE(owners, (QList<QWidget*>{&coming, &coming, &leaving}));
    // Answered, a box is gone: none is left with the windows.
    QVERIFY(coming.findChildren<QMessageBox*>().isEmpty());
    QVERIFY(leaving.findChildren<QMessageBox*>().isEmpty());
}

TENDRELIA_TEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"
