/*
 * Builds a window from a table of control definitions and checks that geometry, captions, option
 * groups, focus, default button, timers, pictures and fonts behave as the table says. QtTest runs
 * init() before each test function and data row, so a test starts with a fresh, not yet shown
 * window made from sample(), and cleanup() destroys it afterwards. Tests that need other settings
 * alter a copy of the definition and build a window of their own, since the settings go in through
 * the constructor. Tests of focus or keys show and activate the window first, then send simulated
 * input and compare signal counts or the focused control.
 */
#include "fixture.h"

#include "ui/units.h"
#include "ui/window.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ui;

// A small window that holds one control of every kind, two option arrays spread over two
// frames, a hidden default button and timers: enough to show the model's faults.
// clang-format off
static WindowDef sample(bool hiddenDefault = false)
{
    // A row gives name, kind, container, caption, left, top, width, height and tab index, then
    // optional settings in braces. Positions and sizes are in twips, 15 to a pixel. The tests
    // depend on these numbers, and one of them removes "Plain" by its position in the list (index
    // 7), so inserting or moving a row above it changes what that test removes.
    return {
        .name = "Sample",
        .caption = "Sample",
        .client = {1725, 1515, 8385, 7095},
        .border = Border::FixedSingle,
        .controlBox = false,
        .minButton = false,
        .maxButton = false,
        .controls = {
            {"Left", Kind::Frame, window, "Left", 360, 960, 3375, 2400, 3},
            {"row", Kind::OptionButton, "Left", "Row 1", 360, 240, 2895, 375, 5, {.element = 0, .value = true}},
            {"other", Kind::OptionButton, "Left", "Other", 360, 840, 2655, 375, 4, {.element = 0}},
            {"Right", Kind::Frame, window, {}, 4680, 960, 3375, 2400, 6},
            {"row", Kind::OptionButton, "Right", "Row 1b", 360, 240, 2895, 375, 7, {.element = 3, .value = true}},
            {"other", Kind::OptionButton, "Right", "Other b", 360, 840, 2895, 375, 8, {.element = 1}},
            {"Go", Kind::PushButton, window, "Go", 6120, 6360, 1695, 375, 2,
             {.isDefault = true, .visible = !hiddenDefault}},
            {"Plain", Kind::PushButton, window, "Plain", 360, 6360, 1695, 375, 1},
            {"Title", Kind::Label, window, "Short", 3120, 0, 1545, 555, 0,
             {.font = Font{"MS Sans Serif", 24, bold}, .fore = Rgb{255, 0, 0}, .back = Rgb{192, 255, 192},
              .align = Align::Centre, .autoSize = true}},
            {"Text", Kind::Label, window, "  first\rsecond line that is long enough to be broken at a blank ", 360,
             3600, 1500, 600, 9},
            timer("Ticker", 50, true),
            timer("Idle", 2500, false),
            {"Picture", Kind::PictureBox, window, {}, 3600, 1080, 4245, 4830, -1,
             {.picture = ":/pictures/welcome.jpg", .description = "A picture"}},
        },
    };
}
// clang-format on

class TestModel : public QObject
{
    Q_OBJECT
private slots:
    // The timers come to life with the window: "Ticker" is enabled in the definition and runs from
    // here on, even in tests that never show the window.
    void init() { m_window = std::make_unique<Window>(sample()); }
    // Destroys the window with its controls before the next row, so that no selection, focus or
    // running timer carries over.
    void cleanup() { m_window.reset(); }

    void twipsBecomePixels_data();
    void twipsBecomePixels();
    void windowOpensWithItsClientRectangle();
    void frameSettingsFollowTheDefinition_data();
    void frameSettingsFollowTheDefinition();
    void controlsInAFrameAreMeasuredFromTheFrame();

    void labelKeepsItsCaptionAndBreaksAtCarriageReturns();
    void labelWithoutAutoSizeWrapsWithinItsRectangle();
    void autoSizeLabelGrowsToTheRightAndShrinks();
    void labelIsOpaqueWithItsColours();

    void optionGroupsAreTheContainers();
    void clearingTheSelectedButtonLeavesTheGroupEmpty();
    void clickIsRaisedOnlyWhenTheUserSelects();
    void arrowKeysSelectWithinTheGroupAndRaiseClick_data();
    void arrowKeysSelectWithinTheGroupAndRaiseClick();
    void arrayHandlerReceivesTheElementIndex();

    void tabOrderFollowsTabIndexesSkippingLabelsAndFrames();
    void firstControlInTabOrderHasTheFocusWhenShown();
    void tabNeverStopsOnAHiddenOrDisabledControl();
    void enterActivatesTheDefaultButton_data();
    void enterActivatesTheDefaultButton();
    void enterNeverReachesAHiddenDefaultButton();
    void spaceClicksTheFocusedPushButton();
    void defaultFrameShowsWhatEnterPresses_data();
    void defaultFrameShowsWhatEnterPresses();

    void timersFollowTheirDefinition();
    void enablingAgainStartsAFreshInterval();
    void timerOfAHiddenWindowTicks();
    void timerWakesTheLoopBeforeEachTick();

    void pictureIsShownAtItsOwnSize();
    void fontsKeepTheirExactSizes_data();
    void fontsKeepTheirExactSizes();

    void closeRequestGoesToTheShell();

private:
    // Looks up a control of the shared window by name and array element and casts it to the wanted
    // type. Pass the element for a member of an option array, as in get<OptionButton>("row", 3);
    // the default of -1 is for controls outside an array. A wrong name or type trips the assertion
    // in a debug build.
    template <typename T>
    T* get(const char* name, int element = -1)
    {
        auto* c = qobject_cast<T*>(m_window->find(QString::fromUtf8(name), element));
        Q_ASSERT(c);
        return c;
    }

    // Owned by the test object and replaced around each test. Pointers from get() are valid only
    // until cleanup() runs.
    std::unique_ptr<Window> m_window;
};

// clang-format off
void TestModel::twipsBecomePixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("window width") << 8385 << 559;
    QTest::newRow("one line of 8 pt") << 195 << 13;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("not a multiple of 15") << 555 << 37;
    // 1448 / 15 is 96.53, so rounding gives 97 where cutting off the fraction would give 96.
    QTest::newRow("rounded to the nearest") << 1448 << 97;
}
// clang-format on

void TestModel::twipsBecomePixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(ui::pixels(twips), pixels);
}

void TestModel::windowOpensWithItsClientRectangle()
{
    // The client rectangle in twips divided by 15: 1725, 1515, 8385, 7095 become 115, 101, 559,
    // 473. geometry() leaves out the window frame, so this holds whatever the title bar's height.
    QCOMPARE(m_window->geometry(), QRect(115, 101, 559, 473));
    // Equal minimum and maximum sizes are how a FixedSingle window refuses resizing.
    QCOMPARE(m_window->minimumSize(), QSize(559, 473));
    QCOMPARE(m_window->maximumSize(), QSize(559, 473));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Sample"));
    QVERIFY(m_window->isWindow());
    // Building a window does not show it; the timer test for a hidden window relies on this too.
    QVERIFY(!m_window->isVisible());
}

// clang-format off
void TestModel::frameSettingsFollowTheDefinition_data()
{
    QTest::addColumn<bool>("controlBox");
    QTest::addColumn<bool>("minButton");
    QTest::addColumn<bool>("maxButton");
    // The border travels through the table as an int and is turned back into a Border in the test.
    QTest::addColumn<int>("border");
    QTest::newRow("fixed, no control box") << false << false << false << int(Border::FixedSingle);
    QTest::newRow("sizable with every button") << true << true << true << int(Border::Sizable);
    QTest::newRow("control box only") << true << false << false << int(Border::FixedSingle);
}
// clang-format on

void TestModel::frameSettingsFollowTheDefinition()
{
    QFETCH(bool, controlBox);
    QFETCH(bool, minButton);
    QFETCH(bool, maxButton);
    QFETCH(int, border);
    // The shared window already exists with the sample's settings, so the test alters a copy of
    // the definition and builds a second window from it.
    WindowDef d = sample();
    d.controlBox = controlBox;
    d.minButton = minButton;
    d.maxButton = maxButton;
    d.border = Border(border);
    Window w(d);
    const Qt::WindowFlags flags = w.windowFlags();
    // One setting drives two hints: the control box brings both the close button and the system
    // menu, while the minimise and maximise buttons follow their own settings.
    QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), controlBox);
    QCOMPARE(bool(flags & Qt::WindowSystemMenuHint), controlBox);
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minButton);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), maxButton);
    QVERIFY(flags & Qt::WindowTitleHint);
    // A sizable border must leave the two limits apart, a fixed one must make them equal.
    // Comparing the limits with each other tests both cases without naming the limits of a sizable
    // window.
    const bool fixed = w.minimumSize() == w.maximumSize();
    QCOMPARE(fixed, Border(border) == Border::FixedSingle);
    // The buttons and the border must not eat into the client area: its size is the same in each
    // row.
    QCOMPARE(w.size(), QSize(559, 473));
}

void TestModel::controlsInAFrameAreMeasuredFromTheFrame()
{
    // 360, 240 twips inside a frame at 360, 960: 720, 1200 twips from the client origin.
    auto* row = get<OptionButton>("row", 0);
    // Mapping to the window adds the frame's offset to the button's own: (360 + 360) / 15 = 48
    // across and (960 + 240) / 15 = 80 down. A button placed from the window's origin would land
    // at 24, 16.
    QCOMPARE(row->mapTo(m_window.get(), QPoint(0, 0)), QPoint(48, 80));
    QCOMPARE(row->size(), QSize(193, 25));
    // The frame is the real parent widget, not just an offset, and option buttons are grouped by
    // that parent.
    QCOMPARE(row->parentWidget(), m_window->find(QStringLiteral("Left")));
}

void TestModel::labelKeepsItsCaptionAndBreaksAtCarriageReturns()
{
    // The label holds two strings: caption() returns what was given, carriage returns included,
    // while text() is what Qt draws, with a line feed for each carriage return. Leading and
    // trailing blanks survive in both.
    auto* text = get<Label>("Text");
    const QString caption = QStringLiteral("  first\rsecond line that is long enough to be broken at a blank ");
    QCOMPARE(text->caption(), caption);
    QCOMPARE(text->text(), QStringLiteral("  first\nsecond line that is long enough to be broken at a blank "));
    // Plain text keeps Qt from guessing the format, so a caption that looks like markup is shown
    // as written.
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QVERIFY(text->alignment() & Qt::AlignTop);

    // The same conversion must hold for a caption set at run time, not just for the one in the
    // definition.
    text->setCaption(QStringLiteral(" a\rb "));
    QCOMPARE(text->caption(), QStringLiteral(" a\rb "));
    QCOMPARE(text->text(), QStringLiteral(" a\nb "));
}

void TestModel::labelWithoutAutoSizeWrapsWithinItsRectangle()
{
    auto* text = get<Label>("Text");
    QVERIFY(text->wordWrap());
    // 360, 3600, 1500, 600 twips. Without autoSize the rectangle belongs to the definition: the
    // longer caption below wraps inside it and must not resize the label.
    QCOMPARE(text->geometry(), QRect(24, 240, 100, 40));
    text->setCaption(QStringLiteral("a much longer caption than before, over several lines of text"));
    QCOMPARE(text->geometry(), QRect(24, 240, 100, 40));
    QVERIFY(text->alignment() & Qt::AlignLeft);
}

void TestModel::autoSizeLabelGrowsToTheRightAndShrinks()
{
    auto* title = get<Label>("Title");
    // Wrapping has to be off here, or a long caption could break into lines instead of widening
    // the label.
    QVERIFY(!title->wordWrap());
    const QFontMetrics metrics(title->font());
    // The defined width of 1545 twips, 103 pixels, gives way to the width of the text in the
    // label's own font, already at construction.
    QCOMPARE(title->width(), metrics.horizontalAdvance(QStringLiteral("Short")));
    QCOMPARE(title->pos(), QPoint(208, 0));

    title->setCaption(QStringLiteral("A much longer title"));
    // The left edge stays at 3120 / 15 = 208 although the text is centred. Keeping the middle
    // fixed instead would move the label to the left as it grows.
    QCOMPARE(title->pos(), QPoint(208, 0));
    QCOMPARE(title->width(), metrics.horizontalAdvance(QStringLiteral("A much longer title")));
    const int oneLine = title->height();

    title->setCaption(QStringLiteral("Two\rlines"));
    QCOMPARE(title->pos(), QPoint(208, 0));
    // With two lines the label is as wide as the wider line, not as the whole caption laid end to
    // end.
    QCOMPARE(title->width(), metrics.horizontalAdvance(QStringLiteral("lines")));
    QVERIFY(title->height() > oneLine);

    title->setCaption(QStringLiteral("A"));
    // One pixel of difference is accepted for this single letter, unlike the exact widths above.
    QVERIFY(qAbs(title->width() - metrics.horizontalAdvance(QStringLiteral("A"))) <= 1);
    // Shrinking works in both directions: the height of the two-line caption must not remain.
    QCOMPARE(title->height(), oneLine);
    QVERIFY(title->alignment() & Qt::AlignHCenter);
}

void TestModel::labelIsOpaqueWithItsColours()
{
    auto* title = get<Label>("Title");
    // A QLabel does not fill its background by default, and its Window colour would then not be
    // painted.
    QVERIFY(title->autoFillBackground());
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(title->palette().color(QPalette::Window), QColor(192, 255, 192));

    const QImage image = title->grab().toImage();
    // The palette only states the colours, so the drawn image is checked as well. The bottom left
    // corner lies outside the letters and shows the background.
    QCOMPARE(image.pixelColor(0, image.height() - 1), QColor(192, 255, 192));
    bool red = false;
    // Searches for one pixel of pure red and stops at the first. Smoothed edges of letters blend
    // with the background, so an exact match comes from a pixel the text covers fully.
    for (int x = 0; x < image.width() && !red; ++x) {
        for (int y = 0; y < image.height() && !red; ++y)
            red = image.pixelColor(x, y) == QColor(255, 0, 0);
    }
    QVERIFY(red);
}

void TestModel::optionGroupsAreTheContainers()
{
    // "row" has elements 0 and 3, "other" has 0 and 1, and each array has one element in either
    // frame. If groups followed the arrays, row(0) and row(3) could not both be selected.
    auto* left = get<OptionButton>("row", 0);
    auto* right = get<OptionButton>("row", 3);
    auto* leftOther = get<OptionButton>("other", 0);
    auto* rightOther = get<OptionButton>("other", 1);
    // Both frames keep their own selection, although row 0 and row 3 are one array.
    QVERIFY(left->value());
    QVERIFY(right->value());

    // Selecting by program must clear the neighbour in the same frame and leave the other frame
    // alone. The mouse click below checks the same in the opposite direction.
    leftOther->setValue(true);
    QVERIFY(leftOther->value());
    QVERIFY(!left->value());
    QVERIFY(right->value());

    m_window->show();
    QTest::mouseClick(rightOther, Qt::LeftButton);
    QVERIFY(rightOther->value());
    QVERIFY(!right->value());
    QVERIFY(leftOther->value());
}

void TestModel::clearingTheSelectedButtonLeavesTheGroupEmpty()
{
    auto* left = get<OptionButton>("row", 0);
    auto* leftOther = get<OptionButton>("other", 0);
    // Qt refuses to uncheck the checked button of an auto-exclusive group through
    // setChecked(false) alone, so setValue(false) has to get round that rule and then put it back.
    left->setValue(false);
    QVERIFY(!left->value());
    QVERIFY(!leftOther->value());
    // If exclusivity stayed off after the clear, two buttons of the frame could be selected at
    // once.
    QVERIFY(left->autoExclusive());

    // The group is still exclusive after the clear.
    m_window->show();
    // Two clicks are needed to prove it: the first fills the empty group, the second must take the
    // selection away from the first button.
    QTest::mouseClick(left, Qt::LeftButton);
    QTest::mouseClick(leftOther, Qt::LeftButton);
    QVERIFY(leftOther->value());
    QVERIFY(!left->value());

    // Clearing a button that is not selected changes nothing.
    left->setValue(false);
    QVERIFY(leftOther->value());
}

void TestModel::clickIsRaisedOnlyWhenTheUserSelects()
{
    m_window->show();
    auto* left = get<OptionButton>("row", 0);
    auto* leftOther = get<OptionButton>("other", 0);
    QSignalSpy leftClicks(left, &OptionButton::Click);
    QSignalSpy otherClicks(leftOther, &OptionButton::Click);

    QTest::mouseClick(left, Qt::LeftButton); // selected already
    // A click on the button that is already selected changes no selection and raises nothing.
    QCOMPARE(leftClicks.count(), 0);

    QTest::mouseClick(leftOther, Qt::LeftButton);
    QCOMPARE(otherClicks.count(), 1);
    QTest::mouseClick(leftOther, Qt::LeftButton);
    QCOMPARE(otherClicks.count(), 1);

    left->setValue(true); // by the program
    // The selection does move here, so that the next click on the other button is a real change
    // again, but a change made by the program stays silent.
    QCOMPARE(leftClicks.count(), 0);

    QTest::mouseClick(leftOther, Qt::LeftButton); // picked again after another one
    QCOMPARE(otherClicks.count(), 2);

    // Empties the group by program, which adds nothing to the count. Space then selects the
    // focused button and counts as a user's click, the third.
    leftOther->setValue(false);
    leftOther->setFocus();
    QTest::keyClick(leftOther, Qt::Key_Space);
    QVERIFY(leftOther->value());
    QCOMPARE(otherClicks.count(), 3);
}

// clang-format off
void TestModel::arrowKeysSelectWithinTheGroupAndRaiseClick_data()
{
    // The left frame holds "row(0)" above "other(0)", which is narrower, so that its centre
    // lies to the left: Left reaches it, and Right comes back. The right frame holds "row(3)",
    // selected, above "other(1)". Before the key, the left frame has `selected` selected
    // (none: "").
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("selectedAfter");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QStringList>("clicks"); // the buttons that raised Click, in order

    QTest::newRow("Down from the selected button") << "row(0)" << "row(0)" << int(Qt::Key_Down) << "other(0)" << "other(0)" << QStringList{"other(0)"};
    QTest::newRow("Down from an unselected button") << "" << "row(0)" << int(Qt::Key_Down) << "other(0)" << "other(0)" << QStringList{"other(0)"};
    QTest::newRow("Up from the selected button") << "other(0)" << "other(0)" << int(Qt::Key_Up) << "row(0)" << "row(0)" << QStringList{"row(0)"};
    QTest::newRow("Up from an unselected button") << "" << "other(0)" << int(Qt::Key_Up) << "row(0)" << "row(0)" << QStringList{"row(0)"};
    // Focus and selection start on different buttons here. The focus moves onto a button that is
    // already selected, so no Click follows.
    QTest::newRow("Down onto the selected button") << "other(0)" << "row(0)" << int(Qt::Key_Down) << "other(0)" << "other(0)" << QStringList{};
    // No button lies below, so focus and selection stay as they were. The key must not leave the
    // group for the right frame or wrap round to the top.
    QTest::newRow("Down from the last button") << "" << "other(0)" << int(Qt::Key_Down) << "" << "other(0)" << QStringList{};
    QTest::newRow("Right, where no button lies") << "" << "row(0)" << int(Qt::Key_Right) << "" << "row(0)" << QStringList{};
    QTest::newRow("Left from the selected button") << "row(0)" << "row(0)" << int(Qt::Key_Left) << "other(0)" << "other(0)" << QStringList{"other(0)"};
    QTest::newRow("Left from an unselected button") << "" << "row(0)" << int(Qt::Key_Left) << "other(0)" << "other(0)" << QStringList{"other(0)"};
    QTest::newRow("Right from the selected button") << "other(0)" << "other(0)" << int(Qt::Key_Right) << "row(0)" << "row(0)" << QStringList{"row(0)"};
    QTest::newRow("Right from an unselected button") << "" << "other(0)" << int(Qt::Key_Right) << "row(0)" << "row(0)" << QStringList{"row(0)"};
    QTest::newRow("Left, where no button lies") << "" << "other(0)" << int(Qt::Key_Left) << "" << "other(0)" << QStringList{};
}
// clang-format on

// An arrow key moves the focus to the next option button of the group that way and selects
// it, from a selected or an unselected button alike: a click, as the mouse's. The other
// group does not change.
void TestModel::arrowKeysSelectWithinTheGroupAndRaiseClick()
{
    QFETCH(QString, selected);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, selectedAfter);
    QFETCH(QString, focusAfter);
    QFETCH(QStringList, clicks);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // The focus is settled only once the window is active, so wait before moving it and reading it
    // back.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const QStringList left{"row(0)", "other(0)"};
    const QStringList all = left + QStringList{"row(3)", "other(1)"};
    QStringList clicked;
    for (const QString& name : all) {
        // Array elements carry the object name "name(element)", which lets the table name them as
        // plain strings.
        auto* b = m_window->findChild<OptionButton*>(name);
        QVERIFY(b);
        // One shared list instead of a spy per button, because the order of clicks across the
        // buttons matters too. The name is copied into the handler.
        connect(b, &OptionButton::Click, this, [&clicked, name] { clicked.append(name); });
    }
    // Connected already, yet this setup leaves the list empty, because setValue() raises no Click.
    // With "other(0)" as the selection, row(0) is cleared first and other(0) is then set.
    for (const QString& name : left)
        m_window->findChild<OptionButton*>(name)->setValue(name == selected);
    auto* focused = m_window->findChild<OptionButton*>(focus);
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);

    QTest::keyClick(focused, Qt::Key(key));

    QCOMPARE(clicked, clicks);
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    for (const QString& name : left)
        QCOMPARE(m_window->findChild<OptionButton*>(name)->value(), name == selectedAfter);
    // The right frame must keep its selection whatever the key did in the left one.
    QVERIFY(get<OptionButton>("row", 3)->value());
    QVERIFY(!get<OptionButton>("other", 1)->value());
}

namespace {

// A window whose rows may name a handler of its own, which records the indexes it receives.
class Indexed : public Window
{
public:
    using Controls = Indexed;
    using Window::Window;

    // The elements in order of arrival, as the handler received them.
    QList<qint16> indexes;
    // Attached below to the "other" buttons in spite of its name: the handler field in the
    // definition decides which control calls it.
    void row_Click(qint16 Index) { indexes.append(Index); }
};

} // namespace

void TestModel::arrayHandlerReceivesTheElementIndex()
{
    WindowDef d = sample();
    // Both elements of the array get the same handler, so just the index it receives can tell them
    // apart.
    for (ControlDef& c : d.controls) {
        if (qstrcmp(c.name, "other") == 0)
            c.other.handler = handlerOf<&Indexed::row_Click>();
    }
    Indexed window(d);
    // The handlers named in the definition are connected by this separate call, which must come
    // before the first click.
    window.connectHandlers();
    window.show();
    QTest::mouseClick(qobject_cast<OptionButton*>(window.find(QStringLiteral("other"), 1)), Qt::LeftButton);
    QTest::mouseClick(qobject_cast<OptionButton*>(window.find(QStringLiteral("other"), 0)), Qt::LeftButton);
    // Clicked in the order 1, 0, so that a handler given a constant or a running number would not
    // pass. The row(3) button loses its selection on the way but adds no index.
    QCOMPARE(window.indexes, (QList<qint16>{1, 0}));
}

void TestModel::tabOrderFollowsTabIndexesSkippingLabelsAndFrames()
{
    QStringList names;
    for (QWidget* w : m_window->tabOrder())
        names.append(w->objectName());
    // Sorted by tab index: 1, 2, 4, 5, 7, 8. The gaps are the frames at 3 and 6; the labels at 0
    // and 9 are left out as well. The order differs from that of the definition, where "Go" comes
    // before "Plain".
    QCOMPARE(names, (QStringList{"Plain", "Go", "other(0)", "row(0)", "row(3)", "other(1)"}));
    QCOMPARE(get<Label>("Title")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(get<Frame>("Left")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(get<PictureBox>("Picture")->focusPolicy(), Qt::NoFocus);
    // Qt's own focus chain must agree with the list, as that is what Tab follows. "Go" leads
    // straight to other(0), with the frame at index 3 not in between.
    QCOMPARE(get<PushButton>("Plain")->nextInFocusChain(), get<PushButton>("Go"));
    QCOMPARE(get<PushButton>("Go")->nextInFocusChain(), get<OptionButton>("other", 0));
}

void TestModel::firstControlInTabOrderHasTheFocusWhenShown()
{
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // Activation arrives through the event loop, so the comparison is repeated until it holds or
    // times out.
    QTRY_COMPARE(QApplication::focusWidget(), get<PushButton>("Plain"));

    WindowDef d = sample();
    d.controls.erase(d.controls.begin() + 7); // without "Plain", the default button comes first
    Window other(d);
    other.show();
    QApplication::setActiveWindow(&other);
    QTRY_COMPARE(QApplication::focusWidget(), qobject_cast<QWidget*>(other.find(QStringLiteral("Go"))));
}

void TestModel::tabNeverStopsOnAHiddenOrDisabledControl()
{
    // The first two stops in tab order cannot take the focus: one hidden, one disabled.
    get<PushButton>("Plain")->hide();
    get<OptionButton>("other", 0)->setEnabled(false);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // "Plain" would come first but was hidden before the window was shown, so the focus falls to
    // the next control in tab order.
    QTRY_COMPARE(QApplication::focusWidget(), get<PushButton>("Go"));

    const QStringList stops{"Go", "row(0)", "row(3)", "other(1)"};
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QStringList reached;
        // Two full rounds of the four stops, to cover the wrap from the last to the first and a
        // second pass over the same controls.
        for (qsizetype i = 0; i < 2 * stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QWidget* f = QApplication::focusWidget();
            // Checked at each step, before the name is used, so that a wrong stop is reported by
            // name and a lost focus does not lead to a null pointer.
            QVERIFY2(
                f && f->isVisible() && f->isEnabled(),
                qPrintable(QStringLiteral("Tab stopped on %1").arg(f ? f->objectName() : QStringLiteral("nothing"))));
            reached.append(f->objectName());
        }
        QStringList expected;
        for (qsizetype i = 1; i <= 2 * stops.size(); ++i) {
            // Both directions count from "Go" at index 0. Tab gives 1, 2, 3, 0 and again; Backtab
            // gives 7, 6, 5, 4, which modulo 4 is 3, 2, 1, 0, so its first stop is other(1).
            const qsizetype at = key == Qt::Key_Tab ? i : 2 * stops.size() - i;
            expected.append(stops.at(at % stops.size()));
        }
        QCOMPARE(reached, expected);
        // The expected list for the next direction starts from "Go", so the focus is put there
        // before the keys change.
        get<PushButton>("Go")->setFocus(Qt::OtherFocusReason);
    }
}

// clang-format off
void TestModel::enterActivatesTheDefaultButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("goClicks");
    QTest::addColumn<int>("plainClicks");
    QTest::newRow("option button, Return") << "row(0)" << int(Qt::Key_Return) << 1 << 0;
    QTest::newRow("option button, keypad Enter") << "other(1)" << int(Qt::Key_Enter) << 1 << 0;
    QTest::newRow("default button itself") << "Go" << int(Qt::Key_Return) << 1 << 0;
    // A focused push button goes before the default one: "Plain" is clicked and "Go" is not.
    // Counting both buttons also catches a key that would press the two of them.
    QTest::newRow("another push button takes Enter itself") << "Plain" << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("Escape does nothing") << "row(0)" << int(Qt::Key_Escape) << 0 << 0;
}
// clang-format on

void TestModel::enterActivatesTheDefaultButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, goClicks);
    QFETCH(int, plainClicks);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QSignalSpy go(get<PushButton>("Go"), &QPushButton::clicked);
    QSignalSpy plain(get<PushButton>("Plain"), &QPushButton::clicked);
    QWidget* target = m_window->findChild<QWidget*>(focus);
    // The name comes from the table and may belong to an option or a push button, hence the lookup
    // as a plain QWidget.
    QVERIFY(target);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(go.count(), goClicks);
    QCOMPARE(plain.count(), plainClicks);
}

void TestModel::enterNeverReachesAHiddenDefaultButton()
{
    // "Go" is still the default button in this window, but its definition sets visible to false.
    Window w(sample(true));
    w.show();
    QApplication::setActiveWindow(&w);
    auto* go = qobject_cast<PushButton*>(w.find(QStringLiteral("Go")));
    QSignalSpy clicks(go, &QPushButton::clicked);
    auto* row = qobject_cast<QWidget*>(w.find(QStringLiteral("row"), 0));
    row->setFocus();
    QTest::keyClick(row, Qt::Key_Return);
    QCOMPARE(clicks.count(), 0);

    // The same key from the same control now clicks. This shows that the zero above came from the
    // hidden button and not from a key that failed to arrive.
    go->show();
    QTest::keyClick(row, Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
}

void TestModel::spaceClicksTheFocusedPushButton()
{
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    auto* plain = get<PushButton>("Plain");
    QSignalSpy clicks(plain, &QPushButton::clicked);
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_Space);
    QCOMPARE(clicks.count(), 1);
}

// clang-format off
void TestModel::defaultFrameShowsWhatEnterPresses_data()
{
    // A list, since the path matters too: after "Plain" has held the frame, it must return to "Go"
    // when the focus goes on to an option button.
    QTest::addColumn<QStringList>("focus"); // given in turn
    QTest::addColumn<bool>("away");         // then another window takes the keyboard
    QTest::addColumn<QString>("framed");

    QTest::newRow("an option button has the focus") << QStringList{"row(0)"} << false << "Go";
    QTest::newRow("the default button has the focus") << QStringList{"Go"} << false << "Go";
    QTest::newRow("another push button has the focus") << QStringList{"Plain"} << false << "Plain";
    QTest::newRow("from the default button to the other") << QStringList{"Go", "Plain"} << false << "Plain";
    QTest::newRow("from the other push button back to an option") << QStringList{"Plain", "other(1)"} << false << "Go";
    QTest::newRow("an option button had the focus, another window has it") << QStringList{"row(0)"} << true << "Go";
    QTest::newRow("the other push button had the focus, another window has it") << QStringList{"Plain"} << true << "Plain";
}
// clang-format on

// The push button that Enter presses, and that one alone, shows the default frame: the one
// with the focus, else the default button. The frame stays while another window has the
// keyboard (a message box over this one).
void TestModel::defaultFrameShowsWhatEnterPresses()
{
    QFETCH(QStringList, focus);
    QFETCH(bool, away);
    QFETCH(QString, framed);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    for (const QString& name : focus) {
        auto* w = m_window->findChild<QWidget*>(name);
        QVERIFY(w);
        w->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), w);
    }
    std::unique_ptr<Window> other;
    if (away) {
        other = std::make_unique<Window>(sample());
        // Starts at the first window's bottom right corner, so that it hardly covers it.
        other->move(m_window->geometry().bottomRight());
        other->show();
        QApplication::setActiveWindow(other.get());
        // Without this wait the checks could run while the first window is still active and would
        // not test the inactive state.
        QVERIFY(QTest::qWaitForWindowActive(other.get()));
        QVERIFY(!m_window->isActiveWindow());
    }

    auto* go = get<PushButton>("Go");
    auto* plain = get<PushButton>("Plain");
    for (PushButton* b : {go, plain}) {
        const bool expected = b->objectName() == framed;
        // The default flag follows the focus: with "Plain" focused, "Go" is not the default for
        // the time being, though the definition names it.
        QCOMPARE(b->isDefault(), expected);
        // As drawn: the style's dark frame on the button's outer edge, or the bevel's light one.
        const QRgb corner = b->grab().toImage().pixel(0, 0);
        const QRgb dark = b->palette().color(QPalette::Shadow).rgb();
        // Compares two truths, so a missing frame on the expected button and an extra one on the
        // other both fail.
        QVERIFY2((corner == dark) == expected,
                 qPrintable(QStringLiteral("%1: corner %2").arg(b->objectName(), QColor(corner).name())));
    }

    // In these rows the focus widget belongs to the other window, so a key sent to it would say
    // nothing about this one.
    if (away)
        return;
    QSignalSpy goClicks(go, &QPushButton::clicked);
    QSignalSpy plainClicks(plain, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Ties the drawing to the behaviour: Return clicks the framed button once and leaves the other
    // alone.
    QCOMPARE(goClicks.count(), framed == QLatin1String("Go") ? 1 : 0);
    QCOMPARE(plainClicks.count(), framed == QLatin1String("Plain") ? 1 : 0);
}

void TestModel::timersFollowTheirDefinition()
{
    auto* ticker = get<Timer>("Ticker");
    auto* idle = get<Timer>("Idle");
    QVERIFY(ticker->enabled());
    QCOMPARE(ticker->interval(), 50);
    // Qt's default coarse timers may be off by up to 5 percent of the interval, which is 125 ms
    // for the 2500 ms timer.
    QCOMPARE(ticker->timerType(), Qt::PreciseTimer);
    QVERIFY(!ticker->isSingleShot());
    QVERIFY(!idle->enabled());
    // A disabled timer still knows its interval, so enabling it later needs no further setting.
    QCOMPARE(idle->interval(), 2500);
    QCOMPARE(idle->timerType(), Qt::PreciseTimer);

    ticker->setEnabled(false);
    QVERIFY(!ticker->enabled());
    idle->setEnabled(true);
    QVERIFY(idle->enabled());
}

void TestModel::enablingAgainStartsAFreshInterval()
{
    auto* idle = get<Timer>("Idle");
    idle->setEnabled(true);
    const int firstId = idle->timerId();
    idle->setEnabled(true); // already running: the interval goes on
    // An unchanged id shows that the running timer was left alone. QTimer::start() would have
    // stopped it and begun the interval again.
    QCOMPARE(idle->timerId(), firstId);

    idle->setEnabled(false);
    // QTimer reports -1 for a timer that is not running.
    QCOMPARE(idle->remainingTime(), -1);
    idle->setEnabled(true);
    // Of the 2500 ms interval, 500 are left as slack for a slow machine between the two calls.
    QVERIFY(idle->remainingTime() > 2000);
}

void TestModel::timerOfAHiddenWindowTicks()
{
    // Loaded, never shown: the timer enabled in the definition runs all the same.
    auto* ticker = get<Timer>("Ticker");
    QSignalSpy ticks(ticker, &QTimer::timeout);
    QVERIFY(!m_window->isVisible());
    // The interval is 50 ms; the long limit only matters on a heavily loaded machine, since the
    // wait ends with the first tick.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, 20000);
}

void TestModel::timerWakesTheLoopBeforeEachTick()
{
    // Enabled: one wake-up is due a little before the tick; disabled: none is left behind.
    auto* idle = get<Timer>("Idle");
    QVERIFY(!idle->wakeUpPending());
    idle->setEnabled(true);
    QVERIFY(idle->wakeUpPending());
    QCOMPARE(idle->wakeUpLead(), 30);
    // Due before the interval ends, not after it. The tick's time is read first: a slow machine
    // can only widen the gap between the two readings.
    const int tickIn = idle->remainingTime();
    // With a lead of 30 ms and an interval of 2500, the wake-up is due about 2470 ms after
    // enabling. Say the tick is read as 2490 at 10 ms and the wake-up as 2455 at 15 ms: the gap is
    // 35, not less than the lead. In the reverse order a delay between the readings would narrow
    // it.
    const int wakeUpIn = idle->wakeUpRemainingTime();
    QVERIFY2(wakeUpIn >= 0 && wakeUpIn < tickIn,
             qPrintable(QStringLiteral("the wake-up is due in %1 ms, the tick in %2 ms").arg(wakeUpIn).arg(tickIn)));
    idle->setEnabled(false);
    QVERIFY(!idle->wakeUpPending());
    QCOMPARE(idle->wakeUpRemainingTime(), -1);

    // Each tick arms the wake-up for the next one; a handler that disables its timer at the
    // tick, as the reveal chain does, stops it too.
    auto* ticker = get<Timer>("Ticker");
    QVERIFY(ticker->wakeUpPending());
    int ticks = 0;
    bool armedAtTick = false;
    connect(ticker, &QTimer::timeout, ticker, [&] {
        if (++ticks == 1) {
            // Read before the timer is disabled, since disabling cancels the wake-up. The new one
            // must already be armed when this handler runs.
            armedAtTick = ticker->wakeUpPending();
            ticker->setEnabled(false);
        }
    });
    // Waits with the event loop running, which both the tick and the wake-up need.
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 20000);
    QVERIFY(armedAtTick);
    QVERIFY(!ticker->enabled());
    QVERIFY(!ticker->wakeUpPending());
}

void TestModel::pictureIsShownAtItsOwnSize()
{
    auto* picture = get<PictureBox>("Picture");
    // 4245 x 4830 twips is 283 x 322 pixels, the picture's own size, so box and picture cover each
    // other exactly.
    QCOMPARE(picture->size(), QSize(283, 322));
    QCOMPARE(picture->pixmap().size(), QSize(283, 322));
    QVERIFY(!picture->hasScaledContents());
    QCOMPARE(picture->accessibleName(), QStringLiteral("A picture"));

    // Drawn unscaled from the top-left corner: the box and the picture match pixel for pixel.
    const QImage drawn = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage source = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.pixel(0, 0), source.pixel(0, 0));
    // The last pixel, one less than the size each way. Together with the first corner and a point
    // near the middle it shows up a shifted or stretched drawing.
    QCOMPARE(drawn.pixel(282, 321), source.pixel(282, 321));
    QCOMPARE(drawn.pixel(141, 160), source.pixel(141, 160));
}

// clang-format off
void TestModel::fontsKeepTheirExactSizes_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("pixels");
    // Pixels are points * 96 / 72: 8 points give 10.67, rounded to 11, while the other sizes come
    // out whole, as 9.75 gives 13 and 13.5 gives 18.
    QTest::newRow("default 8 regular") << 8.0 << regular << false << 11;
    QTest::newRow("9.75 bold italic") << 9.75 << bold << true << 13;
    QTest::newRow("12 bold") << 12.0 << bold << false << 16;
    QTest::newRow("13.5 regular") << 13.5 << regular << false << 18;
    QTest::newRow("18 bold") << 18.0 << bold << false << 24;
    QTest::newRow("24 bold italic") << 24.0 << bold << true << 32;
}
// clang-format on

void TestModel::fontsKeepTheirExactSizes()
{
    QFETCH(double, points);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(int, pixels);
    const QFont f = font(Font{"MS Sans Serif", points, weight, italic});
    // The fractional getter matters here, as pointSize() returns an int and would lose the .75 and
    // the .5.
    QCOMPARE(f.pointSizeF(), points);
    QCOMPARE(f.bold(), weight == bold);
    QCOMPARE(f.italic(), italic);
    QVERIFY(!f.underline());
    QVERIFY(!f.strikeOut());
    // QFont holds what was asked for, QFontInfo what the system actually found. A substitute of
    // another size or weight shows only in the second.
    const QFontInfo shown(f);
    QCOMPARE(shown.pixelSize(), pixels); // at 96 dots per inch
    QCOMPARE(shown.bold(), weight == bold);
    QCOMPARE(shown.italic(), italic);
    // The layouts' own face where it is installed (the _face runs install a copy of a free face
    // under its name), a metric-close sans-serif in its place where it is not.
    const bool installed = QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"));
    if (qEnvironmentVariableIsSet("TENDRELIA_TEST_LAYOUTS_FACE"))
        QVERIFY2(installed, "the tests' font folder gives no face named MS Sans Serif");
    const QString expected = installed ? QStringLiteral("MS Sans Serif") : QStringLiteral("Liberation Sans");
    QVERIFY2(shown.family() == expected,
             qPrintable(QStringLiteral("the windows show %1 where %2 %3")
                            .arg(shown.family(), expected,
                                 installed ? QStringLiteral("is installed") : QStringLiteral("stands in"))));
    // The font asks for an installed face, never for a missing one: for a missing face Qt
    // searches all installed faces again for each new size and style, a tenth of the start-up.
    QVERIFY2(QFontDatabase::hasFamily(f.family()), qPrintable(f.family()));
}

void TestModel::closeRequestGoesToTheShell()
{
    int requests = 0;
    // The window reports the request through this callback, which has to be set before close() is
    // called.
    m_window->onCloseRequest = [&requests] { ++requests; };
    m_window->show();
    // close() returns false when the close event is refused. The request is passed on exactly once
    // and the window stays open.
    QVERIFY(!m_window->close());
    QCOMPARE(requests, 1);
    QVERIFY(m_window->isVisible()); // the window itself stays; the shell decides
}

// TestModel has Q_OBJECT and is defined in a source file, so the code moc makes for it must be
// included at the end, after the class.
TENDRELIA_TEST_MAIN(TestModel)
#include "tst_model.moc"
