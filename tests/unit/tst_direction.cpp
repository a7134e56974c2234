#include "boxes.h"

#include "app/msgbox.h"
#include "app/startup.h"
#include "ui/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

// A right-to-left language or Qt's -reverse leaves every window as its layout table draws it.
namespace {

// What Qt made of its own options before the program's settings: -reverse turns it right to left.
Qt::LayoutDirection g_qtDirection = Qt::LeftToRight;

// What the translations of a right-to-left language tell Qt.
class RightToLeftLanguage : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // A null string means "no translation", so other texts fall back to their source.
        return qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0 ? QStringLiteral("RTL") : QString();
    }
    // A plain QTranslator with nothing loaded counts as empty, and installTranslator returns false
    // for an empty one.
    bool isEmpty() const override { return false; }
};

} // namespace

// The layouts are placed from the left, caption by caption: nothing may mirror them.
class TestDirection : public QObject
{
    Q_OBJECT
private slots:
    void qtWasAskedToReverse();
    void windowsStayLeftToRight_data();
    void windowsStayLeftToRight();
};

void TestDirection::qtWasAskedToReverse()
{
    // The suite runs once plainly and once with Qt's -reverse option.
    QCOMPARE(g_qtDirection, qEnvironmentVariableIsSet("TENDRELIA_TEST_REVERSE") ? Qt::RightToLeft : Qt::LeftToRight);
}

// clang-format off
void TestDirection::windowsStayLeftToRight_data()
{
    QTest::addColumn<bool>("rightToLeftLanguage");
    QTest::newRow("Qt's options") << false;
    QTest::newRow("a right-to-left language") << true;
}
// clang-format on

void TestDirection::windowsStayLeftToRight()
{
    QFETCH(bool, rightToLeftLanguage);
    // If a check below fails and returns early, the QTranslator destructor takes it out of the
    // application.
    RightToLeftLanguage language;
    if (rightToLeftLanguage) {
        QVERIFY(QCoreApplication::installTranslator(&language));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Shows that Qt really gets the right-to-left answer; otherwise this row would pass
        // without testing anything.
        QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), QStringLiteral("RTL"));
    }
    ui::Window window(
        {.name = "W",
         .caption = "W",
         .client = {1500, 1500, 4000, 2500},
         .border = ui::Border::FixedSingle,
         .controlBox = false,
         .minButton = false,
         .maxButton = false,
         .controls = {{"Frame1", ui::Kind::Frame, ui::window, "Vous êtes :", 120, 120, 3000, 1500, 0},
                      {"Homme", ui::Kind::OptionButton, "Frame1", "Homme", 120, 240, 2000, 255, 1},
                      {"Label1", ui::Kind::Label, ui::window, "Texte", 120, 1700, 2000, 255, 2},
                      {"Command1", ui::Kind::PushButton, ui::window, "Suite...", 120, 2000, 1200, 375, 3}}});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // findChildren leaves out the window itself.
    widgets.prepend(&window);
    for (QWidget* w : std::as_const(widgets))
        QVERIFY2(!w->isRightToLeft(), qPrintable(w->objectName()));

    // The option's circle stays left of its caption, and the label's text starts at the left.
    auto* homme = window.findChild<QRadioButton*>(QStringLiteral("Homme"));
    QVERIFY(homme);
    QStyleOptionButton option;
    option.initFrom(homme);
    // The style mirrors this rectangle if the option says right to left. The button is 2000 / 15 =
    // 133 pixels wide, so the circle must end before pixel 33.
    const QRect circle = homme->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, homme);
    QVERIFY2(circle.right() < homme->width() / 4, qPrintable(QString::number(circle.left())));
    auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label);
    // visualAlignment swaps left and right under a right-to-left direction, so it names the side
    // where the text really appears.
    QVERIFY(QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & Qt::AlignLeft);

    app::MessageBox box(boxes::prétentieux.promptText(), boxes::prétentieux.style, boxes::prétentieux.titleText(),
                        &window);
    QVERIFY(!box.isRightToLeft());
    if (rightToLeftLanguage)
        QCoreApplication::removeTranslator(&language);
}

int main(int argc, char* argv[])
{
    // QApplication reads this variable in its constructor, so it must be set first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication removes the options it knows, such as -reverse, so qExec does not see them.
    QApplication application(argc, argv);
    g_qtDirection = QGuiApplication::layoutDirection();
    app::prepareApplication();
    TestDirection test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_direction.moc"
