/*
 * Builds a window from a definition of two overlapping controls and asks which child lies at three
 * points. The rows vary the kinds, including push button and picture in both orders, so the result
 * has to follow from the position in the list and not from the kind of control.
 */
#include "fixture.h"

#include "ui/window.h"

#include <QtTest>

using namespace ui;

// Where two controls of a layout overlap, the one listed first lies on top.
class TestStacking : public QObject
{
    Q_OBJECT
private slots:
    void earlierControlOnTop_data();
    void earlierControlOnTop();
};

// clang-format off
void TestStacking::earlierControlOnTop_data()
{
    // Kinds travel as int, which a test column takes without registering a type, and are cast back
    // in the definition.
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<int>("secondKind");
    QTest::newRow("label over label") << int(Kind::Label) << int(Kind::Label);
    QTest::newRow("push button over picture") << int(Kind::PushButton) << int(Kind::PictureBox);
    QTest::newRow("picture over push button") << int(Kind::PictureBox) << int(Kind::PushButton);
}
// clang-format on

void TestStacking::earlierControlOnTop()
{
    QFETCH(int, firstKind);
    QFETCH(int, secondKind);
    const WindowDef definition{
        .name = "w",
        .caption = "w",
        .client = {0, 0, 3000, 3000},
        .border = Border::FixedSingle,
        .controlBox = false,
        .minButton = false,
        .maxButton = false,
        .controls =
            {
                {"first", Kind(firstKind), window, "first", 0, 0, 1500, 1500, 0, {.picture = ":/pictures/chevre.jpg"}},
                {"second",
                 Kind(secondKind),
                 window,
                 "second",
                 750,
                 750,
                 1500,
                 1500,
                 1,
                 {.picture = ":/pictures/chevre.jpg"}},
            },
    };
    Window w(definition);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The first control spans 0 to 1500 units each way and the second 750 to 2250. This point lies
    // in the part they share, the next in the second alone, the last in the first alone.
    QCOMPARE(w.childAt(75, 75), w.find("first"));
    QCOMPARE(w.childAt(120, 120), w.find("second"));
    QCOMPARE(w.childAt(25, 25), w.find("first"));
}

TENDRELIA_TEST_MAIN(TestStacking)
#include "tst_stacking.moc"
