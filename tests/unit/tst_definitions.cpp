/*
 * Applies one fault at a time to a small, sound window definition and compares the line that the
 * form's problem() returns. Each data row carries a function that alters the list of controls,
 * together with the line expected; the test body builds a new definition, runs the function on it
 * and asks for the verdict. The faults address controls by position, so the order in
 * sampleDefinition and the indexes in the fault table must change together. A second form lends a
 * member and a handler that do not belong to the sample. No window is created, so a main without a
 * GUI is enough.
 */
#include "app/form.h"
#include "ui/window.h"

#include <QtTest>

#include <functional>

using namespace ui;

// The checks every window's definition goes through at start-up (its containers, members and
// handlers), given small faulty ones: each fault stops the program with one line that names the
// window and the control.

namespace {

// A window's controls: a frame, an option array in it, a push button, a heading and a timer.
struct SampleControls
{
    Frame* Frame1;
    // One member for two rows of the definition, which are told apart by their element index.
    ControlArray<OptionButton> choix;
    PushButton* Command1;
    Label* Label1;
    Timer* Timer1;
};

// Declared ahead because the form's template takes it as an argument, and defined after the class
// because its rows take the addresses of the class's handlers.
WindowDef sampleDefinition();

// The window's class, with its handlers.
class SampleForm : public app::Form<SampleControls, sampleDefinition, app::Id::accueil>
{
public:
    void Command1_Click() {}
    // The sound sample leaves both option buttons without a handler, which is accepted; a fault
    // gives this one to a single element.
    void choix_Click(qint16) {}
    void Timer1_Timer() {}
};

// Controls of another window, and its handler.
struct OtherControls
{
    // It has the same name as the sample's button, so only the member itself can tell the two
    // apart.
    PushButton* Command1;
};

WindowDef otherDefinition()
{
    // The template needs a definition, but the tests use only this form's member and handler.
    return {};
}

class OtherForm : public app::Form<OtherControls, otherDefinition, app::Id::FIN>
{
public:
    void Command1_Click() {}
};

// clang-format off
WindowDef sampleDefinition()
{
    using Self = SampleControls;
    // Positions used by the faults: 0 Frame1, 1 choix(0), 2 choix(1), 3 Command1, 4 Label1, 5
    // Timer1.
    return {
        .name = "Sample",
        .caption = "Sample",
        .client = {1725, 1515, 8385, 7095},
        .border = Border::FixedSingle,
        .controlBox = false,
        .minButton = false,
        .maxButton = false,
        .controls = {
            {UI_CONTROL(Frame1),   Kind::Frame,        window,   {},       360,  960, 3375, 2400, 1},
            {UI_CONTROL(choix),    Kind::OptionButton, "Frame1", "Oui",    360,  240, 2895,  375, 2, {.element = 0}},
            {UI_CONTROL(choix),    Kind::OptionButton, "Frame1", "Non",    360,  840, 2895,  375, 3, {.element = 1}},
            {UI_CONTROL(Command1), Kind::PushButton,   window,   "Suite", 6120, 6360, 1695,  375, 0, {.isDefault = true, .handler = handlerOf<&SampleForm::Command1_Click>()}},
            {UI_CONTROL(Label1),   Kind::Label,        window,   "Titre",  600,  480, 1380,  300, 4, {.heads = "Frame1"}},
            timer(UI_CONTROL(Timer1), 1000, false, handlerOf<&SampleForm::Timer1_Timer>()),
        },
    };
}
// clang-format on

// The sample with one fault made in it.
using Fault = std::function<void(std::vector<ControlDef>& rows)>;

} // namespace

// Lets the function travel through a data column; the macro must stand at global scope, hence
// outside the namespace.
Q_DECLARE_METATYPE(Fault)

class TestDefinitions : public QObject
{
    Q_OBJECT
private slots:
    void faultyDefinitionIsNamedInOneLine_data();
    void faultyDefinitionIsNamedInOneLine();
};

// clang-format off
void TestDefinitions::faultyDefinitionIsNamedInOneLine_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("line"); // empty: the definition is sound

    // The baseline: as the untouched sample gives no line, a line in another row comes from that
    // row's fault.
    QTest::newRow("sound") << Fault([](auto&) {}) << "";
    // The rotation swaps the first two rows, so choix(0) now precedes Frame1 while choix(1) still
    // follows it. A container that comes late, is of another kind or does not exist gets the same
    // wording.
    QTest::newRow("frame listed after its option") << Fault([](auto& rows) { std::rotate(rows.begin(), rows.begin() + 1, rows.begin() + 2); })
        << "window Sample, control choix(0): it lies in Frame1, which is no frame listed before it";
    QTest::newRow("container that is no frame") << Fault([](auto& rows) { rows[2].container = "Command1"; })
        << "window Sample, control choix(1): it lies in Command1, which is no frame listed before it";
    QTest::newRow("container that is not there") << Fault([](auto& rows) { rows[1].container = "Frame2"; })
        << "window Sample, control choix(0): it lies in Frame2, which is no frame listed before it";
    // Element 1 becomes a second element 0. The name alone may repeat within an array; name and
    // index together may not.
    QTest::newRow("name given twice") << Fault([](auto& rows) { rows[2].other.element = 0; })
        << "window Sample, control choix(0): a control listed before it has its name";
    QTest::newRow("heading of no frame") << Fault([](auto& rows) { rows[4].other.heads = "Command1"; })
        << "window Sample, control Label1: it heads Command1, which is no frame of the window";
    QTest::newRow("member of another kind") << Fault([](auto& rows) { rows[3].kind = Kind::Label; })
        << "window Sample, control Command1: its member holds another kind of control";
    // An index of -1 stands for none, so the line says choix without parentheses.
    QTest::newRow("array element without its index") << Fault([](auto& rows) { rows[2].other.element = -1; })
        << "window Sample, control choix: its member is a control array, and it has no element index";
    QTest::newRow("index on a control that is no array") << Fault([](auto& rows) { rows[3].other.element = 0; })
        << "window Sample, control Command1(0): it has an element index, and its member is no control array";
    // Added with a bare name and no member behind it.
    QTest::newRow("row without a member") << Fault([](auto& rows) { rows.emplace_back("Label2", Kind::Label, window, "Texte", 600, 1480, 1380, 300, 5); })
        << "window Sample, control Label2: it is not a member of the window's controls";
    // Written out without UI_CONTROL in order to pair the right name with the other structure's
    // member: a matching name is not enough.
    QTest::newRow("member of another window") << Fault([](auto& rows) { rows[3] = {Named("Command1", memberOf<&OtherControls::Command1>()), Kind::PushButton, window, "Suite", 6120, 6360, 1695, 375, 0}; })
        << "window Sample, control Command1: it is not a member of the window's controls";
    // Removes the last row, Timer1, to which no other row refers. The line names no control, as
    // there is no row to take the name from.
    QTest::newRow("member without a row") << Fault([](auto& rows) { rows.pop_back(); })
        << "window Sample: a member of its controls has no row in its definition";
    QTest::newRow("push button without its handler") << Fault([](auto& rows) { rows[3].other.handler = {}; })
        << "window Sample, control Command1: a push button without its handler";
    QTest::newRow("timer without its handler") << Fault([](auto& rows) { rows[5].other.handler = {}; })
        << "window Sample, control Timer1: a timer without its handler";
    QTest::newRow("handler of another window") << Fault([](auto& rows) { rows[3].other.handler = handlerOf<&OtherForm::Command1_Click>(); })
        << "window Sample, control Command1: its handler belongs to another window";
    QTest::newRow("handler of a control without events") << Fault([](auto& rows) { rows[4].other.handler = handlerOf<&SampleForm::Command1_Click>(); })
        << "window Sample, control Label1: it has a handler, and no event to call it";
    // Element 0 gets a handler and element 1 keeps none, which already counts as different
    // handlers.
    QTest::newRow("array element without its handler") << Fault([](auto& rows) { rows[1].other.handler = handlerOf<&SampleForm::choix_Click>(); })
        << "window Sample, control choix(0): the elements of its array call different handlers";
    // The range covers positions 1 and 2, so both elements go and the array is left without a row.
    QTest::newRow("array member without a row") << Fault([](auto& rows) { rows.erase(rows.begin() + 1, rows.begin() + 3); })
        << "window Sample: a member of its controls has no row in its definition";
}
// clang-format on

void TestDefinitions::faultyDefinitionIsNamedInOneLine()
{
    QFETCH(Fault, fault);
    QFETCH(QString, line);
    // Built anew for each data row, so one fault cannot reach the next.
    WindowDef d = sampleDefinition();
    fault(d.controls);

    // problem() hands the line back as a string, empty for a sound definition, and is called on
    // the class without creating a form.
    QCOMPARE(SampleForm::problem(d), line);
}

QTEST_GUILESS_MAIN(TestDefinitions)
#include "tst_definitions.moc"
