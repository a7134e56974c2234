// Each window as created, compared row by row with its layout table (layouts.h): window
// settings, then every control's kind, container, caption, rectangle, font, colours,
// alignment, auto-size, visibility, tab index and default button, and the timers.

#include "card_titles.h"
#include "fixture.h"
#include "layouts.h"
#include "question_texts.h"

#include "forms/closing/fin.h"
#include "forms/profiles/fiche.h"
#include "forms/questionnaire/taille.h"
#include "forms/results/resultats.h"
#include "forms/welcome/accueil.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

QString where(const ui::Window* w)
{
    return w->objectName();
}

// The font a row asks for, as the application gets it: the stand-in face wherever "MS Sans
// Serif" is not installed.
QFont expectedFont(const layouts::Font& f)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(f.points);
    font.setWeight(f.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(f.italic);
    return font;
}

QColor colour(const layouts::Rgb& c)
{
    return QColor(c.red, c.green, c.blue);
}

// What a carriage return in a caption shows: a new line.
QString shown(const QString& caption)
{
    QString text = caption;
    text.replace(QChar(13), QChar(10));
    return text;
}

const char* kindName(ui::Kind kind)
{
    switch (kind) {
    case ui::Kind::Label:
        return "label";
    case ui::Kind::Frame:
        return "frame";
    case ui::Kind::PushButton:
        return "push button";
    case ui::Kind::OptionButton:
        return "option button";
    case ui::Kind::Timer:
        return "timer";
    case ui::Kind::PictureBox:
        return "picture box";
    }
    return "?";
}

bool isKind(QObject* object, ui::Kind kind)
{
    switch (kind) {
    case ui::Kind::Label:
        return qobject_cast<ui::Label*>(object);
    case ui::Kind::Frame:
        return qobject_cast<ui::Frame*>(object);
    case ui::Kind::PushButton:
        return qobject_cast<ui::PushButton*>(object);
    case ui::Kind::OptionButton:
        return qobject_cast<ui::OptionButton*>(object);
    case ui::Kind::Timer:
        return qobject_cast<ui::Timer*>(object);
    case ui::Kind::PictureBox:
        return qobject_cast<ui::PictureBox*>(object);
    }
    return false;
}

bool takesFocus(ui::Kind kind)
{
    return kind == ui::Kind::PushButton || kind == ui::Kind::OptionButton;
}

} // namespace

class TestLayout : public RunTest
{
    Q_OBJECT
private slots:
    void welcome_data() { rows(layouts::accueil); }
    void welcome() { compare<AccueilForm>(layouts::accueil); }
    void questionnaire_data() { rows(layouts::taille); }
    void questionnaire() { compare<TailleForm>(layouts::taille); }
    void results_data() { rows(layouts::résultats); }
    void results() { compare<RésultatsForm>(layouts::résultats); }
    void cards_data() { rows(layouts::fiche); }
    void cards() { compare<FicheForm>(layouts::fiche); }
    void closing_data() { rows(layouts::fin); }
    void closing() { compare<FINForm>(layouts::fin); }
    void autoSizeFollowsWrittenCaptions_data();
    void autoSizeFollowsWrittenCaptions();

private:
    // One row for the window's own settings, then one for each control, named after it.
    static void rows(const layouts::Window& table);

    template <typename Form>
    void compare(const layouts::Window& table)
    {
        QFETCH(int, row);
        Form* built = run->create<Form>();
        if (row < 0)
            compareWindow(built, table);
        else
            compareControl(built, table.controls[row]);
    }

    static void compareWindow(ui::Window* built, const layouts::Window& table);
    static void compareControl(ui::Window* built, const layouts::Control& row);
    static void compareFont(QWidget* widget, const layouts::Control& row);
    static void compareColours(QWidget* widget, const layouts::Control& row);
};

void TestLayout::rows(const layouts::Window& table)
{
    QTest::addColumn<int>("row");
    QTest::newRow("window") << -1;
    for (std::size_t i = 0; i < table.controls.size(); ++i)
        QTest::newRow(qPrintable(table.controls[i].label())) << int(i);
}

void TestLayout::compareWindow(ui::Window* built, const layouts::Window& table)
{
    QCOMPARE(built->objectName(), QString::fromUtf8(table.name));
    QCOMPARE(built->windowTitle(), QString::fromUtf8(table.caption));
    QCOMPARE(built->geometry(), table.client());
    if (table.sizable) {
        QVERIFY2(built->minimumSize() != built->maximumSize(), "a sizable border lets the user resize");
    } else {
        QCOMPARE(built->minimumSize(), table.client().size());
        QCOMPARE(built->maximumSize(), table.client().size());
    }
    // The hints the window asks the window manager for; what a window manager makes of them
    // is its own affair.
    const Qt::WindowFlags flags = built->windowFlags();
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), table.controlBox);
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), table.controlBox);
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), table.minButton);
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), table.maxButton);
    // Windows reads them strictly: a top-level window of its own (with a taskbar button, unlike
    // a dialog or a tool window), a title bar with only the buttons asked for, and a frame the
    // user cannot drag where the border is fixed.
    QCOMPARE(built->windowType(), Qt::Window);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint), !table.sizable);
    // The platform's dialog face, nothing of the window's own.
    QCOMPARE(built->palette().color(QPalette::Window), QApplication::palette(built).color(QPalette::Button));

    // Exactly the table's controls, in its order of creation.
    QStringList created;
    for (const ui::Window::Entry& e : built->entries())
        created.append(e.object->objectName());
    QStringList listed;
    for (const layouts::Control& c : table.controls)
        listed.append(c.label());
    QCOMPARE(created, listed);

    // The focus moves in the order of the tab indexes.
    std::vector<const layouts::Control*> focusable;
    for (const layouts::Control& c : table.controls) {
        if (takesFocus(c.kind))
            focusable.push_back(&c);
    }
    std::sort(focusable.begin(), focusable.end(),
              [](const layouts::Control* a, const layouts::Control* b) { return a->tabIndex < b->tabIndex; });
    QStringList expectedChain;
    for (const layouts::Control* c : focusable)
        expectedChain.append(c->label());
    QStringList chain;
    for (QWidget* w = built->nextInFocusChain(); w != built; w = w->nextInFocusChain()) {
        if (qobject_cast<ui::PushButton*>(w) || qobject_cast<ui::OptionButton*>(w))
            chain.append(w->objectName());
    }
    const qsizetype first = chain.indexOf(expectedChain.value(0));
    if (first > 0)
        chain = chain.mid(first) + chain.first(first);
    QCOMPARE(chain, expectedChain);
}

void TestLayout::compareControl(ui::Window* built, const layouts::Control& row)
{
    const QString name = QString::fromUtf8(row.name);
    QObject* object = built->find(name, row.other.element);
    QVERIFY2(object, qPrintable(QStringLiteral("%1 has no %2").arg(where(built), row.label())));
    QCOMPARE(object->objectName(), row.label());
    QVERIFY2(isKind(object, row.kind),
             qPrintable(QStringLiteral("%1 is not a %2").arg(row.label(), kindName(row.kind))));

    const auto entry = std::find_if(built->entries().begin(), built->entries().end(),
                                    [object](const ui::Window::Entry& e) { return e.object == object; });
    QVERIFY(entry != built->entries().end());
    QCOMPARE(entry->tabIndex, row.tabIndex);

    if (auto* timer = qobject_cast<ui::Timer*>(object)) {
        QCOMPARE(timer->parent(), built);
        QCOMPARE(timer->interval(), row.other.interval);
        QCOMPARE(timer->enabled(), row.other.enabled);
        return;
    }

    auto* widget = qobject_cast<QWidget*>(object);
    QWidget* container = built;
    if (row.container)
        container = qobject_cast<QWidget*>(built->find(QString::fromUtf8(row.container)));
    QVERIFY(container);
    QCOMPARE(widget->parentWidget(), container);
    QCOMPARE(widget->isVisibleTo(built), row.other.visible);

    if (auto* label = qobject_cast<ui::Label*>(widget)) {
        QCOMPARE(label->caption(), row.text());
        QCOMPARE(label->text(), shown(row.text()));
        // A label without auto-size breaks its text within its width; one with auto-size takes
        // its text's size (compared with the rectangle below).
        QCOMPARE(label->wordWrap(), !row.other.autoSize);
        const Qt::Alignment horizontal = row.other.align == layouts::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
        QCOMPARE(label->alignment(), Qt::AlignTop | horizontal);
    } else if (auto* frame = qobject_cast<ui::Frame*>(widget)) {
        QCOMPARE(frame->caption(), row.text());
        QCOMPARE(frame->title(), row.text());
    } else if (auto* button = qobject_cast<ui::PushButton*>(widget)) {
        QCOMPARE(button->caption(), row.text());
        QCOMPARE(button->text(), shown(row.text()));
        QCOMPARE(button->isDefault(), row.other.isDefault);
        QCOMPARE(built->defaultButton() == button, row.other.isDefault);
    } else if (auto* option = qobject_cast<ui::OptionButton*>(widget)) {
        QCOMPARE(option->caption(), row.text());
        QCOMPARE(option->text(), shown(row.text()));
        QCOMPARE(option->value(), row.other.selected);
    } else if (auto* picture = qobject_cast<ui::PictureBox*>(widget)) {
        // Unscaled: the stored size is the picture's own.
        QVERIFY2(!picture->pixmap().isNull(), qPrintable(QStringLiteral("%1 has no picture").arg(row.label())));
        QCOMPARE(picture->pixmap().size(), row.rect().size());
        // The very picture of the row, pixel for pixel.
        const QImage expected(QString::fromUtf8(row.other.picture));
        QVERIFY2(!expected.isNull(), row.other.picture);
        QCOMPARE(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
    }

    if (row.kind != ui::Kind::PictureBox) {
        compareFont(widget, row);
        if (QTest::currentTestFailed())
            return;
    }
    compareColours(widget, row);
    if (QTest::currentTestFailed())
        return;

    if (row.other.autoSize) {
        // Left and top edges as stored; the size is that of the text in the row's font.
        QCOMPARE(widget->pos(), row.rect().topLeft());
        QCOMPARE(widget->size(), QFontMetrics(expectedFont(row.other.font)).size(0, shown(row.text())));
    } else {
        QCOMPARE(widget->geometry(), row.rect());
    }
}

void TestLayout::compareFont(QWidget* widget, const layouts::Control& row)
{
    const QFont expected = expectedFont(row.other.font);
    const QFont font = widget->font();
    QCOMPARE(QFontInfo(font).family(), QFontInfo(expected).family());
    QCOMPARE(font.pointSizeF(), row.other.font.points);
    QCOMPARE(font.weight(), row.other.font.bold ? QFont::Bold : QFont::Normal);
    QCOMPARE(font.italic(), row.other.font.italic);
    QCOMPARE(font.underline(), false);
    QCOMPARE(font.strikeOut(), false);
}

void TestLayout::compareColours(QWidget* widget, const layouts::Control& row)
{
    // Without colours of its own a control keeps the platform's: the button-text colour on
    // the dialog face.
    const QPalette platform = QApplication::palette(widget);
    const QPalette palette = widget->palette();
    const QColor fore = row.other.fore ? colour(*row.other.fore) : platform.color(QPalette::ButtonText);
    const QColor back = row.other.back ? colour(*row.other.back) : platform.color(QPalette::Button);
    QCOMPARE(palette.color(QPalette::WindowText), fore);
    QCOMPARE(palette.color(QPalette::Window), back);
    if (row.kind == ui::Kind::Label) {
        // An opaque label: its background is painted, in its own colour.
        QVERIFY2(widget->autoFillBackground(), qPrintable(QStringLiteral("%1 is transparent").arg(row.label())));
    } else {
        QCOMPARE(palette.color(QPalette::ButtonText), platform.color(QPalette::ButtonText));
        QCOMPARE(palette.color(QPalette::Button), platform.color(QPalette::Button));
    }
}

// clang-format off
void TestLayout::autoSizeFollowsWrittenCaptions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("stage");      // question or card number; 0 for the results window's title
    QTest::addColumn<QString>("couple"); // own sex, then the sex sought
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");

    for (int n = 1; n <= texts::questionCount(); ++n) {
        const texts::Question& q = texts::questions().at(n - 1);
        QTest::addRow("question %d Titre", n) << "Taille" << n << "hf" << "Titre" << q.title;
        QTest::addRow("question %d Label1 hf", n) << "Taille" << n << "hf" << "Label1" << q.partnerHeadingWoman;
        QTest::addRow("question %d Label1 fh", n) << "Taille" << n << "fh" << "Label1" << q.partnerHeadingMan;
        QTest::addRow("question %d Label2 hf", n) << "Taille" << n << "hf" << "Label2" << q.ownHeadingMan;
        QTest::addRow("question %d Label2 fh", n) << "Taille" << n << "fh" << "Label2" << q.ownHeadingWoman;
    }
    QTest::newRow("results Label1") << "Résultats" << 0 << "hf" << "Label1" << layouts::revealedTitle;
    for (int card = 1; card <= texts::cardCount(); ++card)
        QTest::addRow("card %d Label1", card) << "Fiche" << card << "hf" << "Label1" << texts::cardTitle(card);
}
// clang-format on

// An auto-sized label that the program writes into keeps its left and top edges and takes
// the size of its new text.
void TestLayout::autoSizeFollowsWrittenCaptions()
{
    QFETCH(QString, window);
    QFETCH(int, stage);
    QFETCH(QString, couple);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    AccueilForm* accueil = run->create<AccueilForm>();
    accueil->sexe = couple.left(1);
    accueil->sexerecherché = couple.right(1);

    ui::Window* built = nullptr;
    const layouts::Window* table = nullptr;
    if (window == QLatin1String("Taille")) {
        TailleForm* taille = run->create<TailleForm>();
        taille->applyQuestion(stage);
        built = taille;
        table = &layouts::taille;
    } else if (window == QStringLiteral("Résultats")) {
        RésultatsForm* résultats = run->create<RésultatsForm>();
        résultats->Timer6_Timer();
        résultats->Timer1_Timer();
        built = résultats;
        table = &layouts::résultats;
    } else {
        run->create<RésultatsForm>()->voir_Click();
        FicheForm* fiche = run->Fiche();
        for (int card = 1; card < stage; ++card)
            fiche->suite_Click();
        built = fiche;
        table = &layouts::fiche;
    }

    const layouts::Control& row = table->find(control);
    QVERIFY(row.other.autoSize);
    auto* label = built->control<ui::Label>(control);
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->pos(), row.rect().topLeft());
    QCOMPARE(label->size(), QFontMetrics(expectedFont(row.other.font)).size(0, shown(caption)));
}

TENDRELIA_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
