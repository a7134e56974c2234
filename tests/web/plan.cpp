// Writes the plan of the web build's complete runs, made on Linux: each run's actions at the
// places the layout tables give, and after each action what the Linux build shows then (the
// window or box, its title and its client area as a picture), for the browser's driver to
// repeat and compare with the page. The runs are made here with the program's own code, on the
// offscreen platform, driven by the same clicks and keys.
//
// Each look also holds what a screen reader hears of the windows and boxes on screen, as Qt's
// accessibility gives it to AT-SPI on Linux, and where each action lands for a reader; the
// boxes and the windows' names are checked here against the tables the desktop's tests use.
// One more run, "keys", is made with the keyboard alone.
//
// Usage: tst_web_plan <folder>   (writes <folder>/plan.json and its pictures)

#include "box_buttons.h"
#include "boxes.h"
#include "driver.h"
#include "layout.h"
#include "layouts.h"
#include "question_texts.h"
#include "runs.h"

#include "app/msgbox.h"
#include "app/startup.h"
#include "app/windows.h"
#include "forms/closing/fin.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <iterator>

namespace {

using Layout = e2e::Layout;

// A pick at the last question and the buttons that answer the boxes it opens, in turn.
struct Pick
{
    const char* name;
    int element;
    QStringList answers;
};

struct Variant
{
    const char* name;
    const char* sexe;
    const char* sought;
    bool keys; // moves on with Enter rather than with the mouse
    QList<Pick> picks;
    const char* finish; // "click", "Return" or "space" on the closing window's "O.K", or "close"
};

// The run of each couple, as the end-to-end suite makes it on the desktop (runs.h): each box
// answered with the button of its row.
Variant variant(const runs::Run& r)
{
    const auto sex = [](char code) { return code == 'h' ? "h" : "f"; };
    Variant v{r.couple, sex(r.couple[0]), sex(r.couple[1]), r.keys, {}, r.finish};
    for (const runs::Pick& p : r.picks) {
        QStringList answers;
        for (const runs::Answer& a : p.boxes)
            answers.append(QString::fromUtf8(a.button->text).remove(QLatin1Char('&')));
        v.picks.append({p.option, p.element, answers});
    }
    return v;
}

const QList<Variant>& variants()
{
    static const QList<Variant> list = [] {
        QList<Variant> result;
        for (const runs::Run& r : runs::completeRuns())
            result.append(variant(r));
        // The closing window's close button in its title bar, in the place of "O.K".
        Variant close = variant(runs::run("hf"));
        close.name = "close";
        close.finish = "close";
        result.append(close);
        return result;
    }();
    return list;
}

// The title bar's text as the web platform draws it, in the application's font, black on
// white: what the driver compares the title bar's lettering with.
QImage titleText(const QString& title, int width)
{
    QImage image(width, 18, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QApplication::font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(2, 0, width - 2, 18), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    return image;
}

QJsonArray array(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QJsonArray array(const QPoint& p)
{
    return {p.x(), p.y()};
}

// The round indicators of the window's option buttons, where a selection shows.
QJsonArray indicators(const Layout& layout, const layouts::Window& table)
{
    QJsonArray points;
    for (const layouts::Control& c : table.controls) {
        if (c.kind == ui::Kind::OptionButton)
            points.append(array(layout.indicator(QString::fromUtf8(c.name), c.other.element)));
    }
    return points;
}

// A node as a reader meets it: its role (by the names the page gives them), its name, and the
// states a reader says.
QJsonObject said(QAccessibleInterface* iface, const QString& role, const QString& group = {})
{
    QJsonObject node{{"role", role}, {"name", iface->text(QAccessible::Name)}};
    const QAccessible::State state = iface->state();
    if (role == QLatin1String("radio"))
        node.insert(QStringLiteral("checked"), bool(state.checked));
    if (role == QLatin1String("button"))
        node.insert(QStringLiteral("default"), bool(state.defaultButton));
    if (!group.isEmpty())
        node.insert(QStringLiteral("group"), group);
    return node;
}

// What a reader hears inside a window, in reading order: its texts, its named frames with
// their option buttons, its push buttons and its described pictures. A frame without a name
// and an object of no such role only hold others; hidden ones are not heard, and a picture
// without a description (a box's icon) is decoration.
void heard(QAccessibleInterface* iface, const QString& group, QJsonArray& nodes)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || child->state().invisible)
            continue;
        const bool named = !child->text(QAccessible::Name).trimmed().isEmpty();
        switch (child->role()) {
        case QAccessible::StaticText:
            nodes.append(said(child, QStringLiteral("text"), group));
            break;
        case QAccessible::RadioButton:
            nodes.append(said(child, QStringLiteral("radio"), group));
            break;
        case QAccessible::Button:
            nodes.append(said(child, QStringLiteral("button"), group));
            break;
        case QAccessible::Graphic:
            if (named)
                nodes.append(said(child, QStringLiteral("image"), group));
            break;
        case QAccessible::Grouping:
            if (named) {
                nodes.append(said(child, QStringLiteral("group"), group));
                heard(child, child->text(QAccessible::Name), nodes);
                break;
            }
            heard(child, group, nodes);
            break;
        default:
            heard(child, group, nodes);
            break;
        }
    }
}

// The control a reader's action lands on.
QJsonObject landing(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QAccessibleInterface* parent = iface->parent();
    const QString group =
        parent && parent->role() == QAccessible::Grouping ? parent->text(QAccessible::Name) : QString();
    return said(iface, iface->role() == QAccessible::RadioButton ? QStringLiteral("radio") : QStringLiteral("button"),
                group.trimmed().isEmpty() ? QString() : group);
}

// The windows and boxes on screen as a reader hears them, a box last, and the control that
// holds the focus (or the window, when none of its controls does).
QJsonObject readerView()
{
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            shown.append(w);
    }
    std::stable_sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return !a->isModal() && b->isModal(); });
    QJsonArray windows;
    for (QWidget* w : shown) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        QJsonArray nodes;
        heard(iface, {}, nodes);
        windows.append(QJsonObject{
            {"role", iface->role() == QAccessible::AlertMessage ? "alertdialog" : "dialog"},
            {"name", iface->text(QAccessible::Name).trimmed()},
            {"window", w->objectName()},
            {"modal", w->isModal()},
            {"nodes", nodes},
        });
    }
    // A box takes the focus as it opens (the offscreen platform does not activate it).
    QWidget* modal = QApplication::activeModalWidget();
    QJsonObject focus;
    if (QWidget* f = modal ? modal->focusWidget() : QApplication::focusWidget())
        focus = landing(f);
    else if (QWidget* w = modal ? modal : QApplication::activeWindow())
        focus = QJsonObject{{"role", "dialog"}, {"name", w->windowTitle().trimmed()}};
    return {{"windows", windows}, {"focus", focus}};
}

// The box as the program's tables give it: one of its nine, with the buttons of its style.
void checkBoxTexts(const QJsonObject& box)
{
    QStringList texts;
    QStringList buttons;
    for (const QJsonValue& n : box[QStringLiteral("nodes")].toArray()) {
        if (n[QStringLiteral("role")] == QLatin1String("text"))
            texts.append(n[QStringLiteral("name")].toString());
        if (n[QStringLiteral("role")] == QLatin1String("button"))
            buttons.append(n[QStringLiteral("name")].toString());
    }
    const QString title = box[QStringLiteral("name")].toString();
    for (const ExpectedBox& b : programBoxes) {
        if (b.titleText() != title || QStringList{b.shownPrompt()} != texts)
            continue;
        const QStringList expected =
            (b.style & 4) ? QStringList{QString::fromUtf8(texts::oui.name), QString::fromUtf8(texts::non.name)}
                          : QStringList{QString::fromUtf8(texts::ok.name)};
        if (buttons != expected)
            qFatal("the box \"%s\" is read with the buttons %s", qPrintable(title), qPrintable(buttons.join(", ")));
        return;
    }
    qFatal("the box \"%s\" (%s) is none of the program's nine", qPrintable(title), qPrintable(texts.join(" / ")));
}

class Planner
{
public:
    explicit Planner(const QString& folder) : m_folder(folder) {}

    QJsonObject make(const Variant& v);
    // A man seeking a woman, with the keyboard alone, from the welcome window's refusal to the
    // closing window's "O.K".
    QJsonObject makeKeys();
    // Answers each box as it opens, recording it.
    void watchBoxes();

private:
    const layouts::Window& accueil = layouts::accueil;
    const layouts::Window& taille = layouts::taille;
    const layouts::Window& résultats = layouts::résultats;
    const layouts::Window& fiche = layouts::fiche;
    const layouts::Window& fin = layouts::fin;

    void click(const layouts::Window& table, const QString& name, int element = -1);
    void key(const QString& keys);
    // A close request from the window's close button.
    void close(const QString& what);
    void moveOn(const layouts::Window& table, const QString& button);
    // What the user sees now: the run's window of this layout, alone, as it shows.
    void expectWindow(const layouts::Window& table, const QString& what, int afterMs = 0);
    void expectBox(QMessageBox* box);
    QString save(const QImage& image, const QString& stem);
    QWidget* current() const;
    // The boxes the next action opens are answered so, in turn.
    void answering(const QStringList& answers);

    QString m_folder;
    QString m_variant;
    bool m_keys = false;
    app::Run* m_run = nullptr;
    QJsonArray m_steps;
    std::deque<QString> m_answers;
    int m_pictures = 0;
};

QWidget* Planner::current() const
{
    for (ui::Window* w : m_run->windows()) {
        if (w && w->isVisible())
            return w;
    }
    qFatal("no window on screen");
}

QString Planner::save(const QImage& image, const QString& stem)
{
    const QString name =
        QStringLiteral("%1-%2-%3.png").arg(m_variant).arg(++m_pictures, 2, 10, QLatin1Char('0')).arg(stem);
    if (!image.save(m_folder + QLatin1Char('/') + name))
        qFatal("cannot write %s", qPrintable(name));
    return name;
}

void Planner::click(const layouts::Window& table, const QString& name, int element)
{
    const Layout layout(table);
    const bool option = layout.kind(name, element) == ui::Kind::OptionButton;
    const QPoint at = option ? layout.indicator(name, element) : layout.centre(name, element);
    QWidget* window = current();
    QWidget* target = window->childAt(at);
    if (!target)
        qFatal("nothing at %d,%d of %s", at.x(), at.y(), qPrintable(window->objectName()));
    m_steps.append(QJsonObject{
        {"do", "click"},
        {"at", array(at)},
        {"what", QStringLiteral("%1%2").arg(name, element < 0 ? QString() : QStringLiteral("(%1)").arg(element))},
        {"target", landing(target)}});
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, at));
}

void Planner::key(const QString& keys)
{
    for (const QString& k : keys.split(QLatin1Char(' '))) {
        m_steps.append(QJsonObject{{"do", "key"},
                                   {"key", k == QLatin1String("Return")  ? QStringLiteral("Enter")
                                           : k == QLatin1String("space") ? QStringLiteral("Space")
                                           : k == QLatin1String("Down")  ? QStringLiteral("ArrowDown")
                                                                         : k}});
        const Qt::Key code = k == QLatin1String("Tab")     ? Qt::Key_Tab
                             : k == QLatin1String("space") ? Qt::Key_Space
                             : k == QLatin1String("Down")  ? Qt::Key_Down
                                                           : Qt::Key_Return;
        QWidget* window = current();
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, code);
    }
}

void Planner::close(const QString& what)
{
    m_steps.append(QJsonObject{{"do", "close"}, {"what", what}});
    // What the web platform does on a click there.
    current()->windowHandle()->close();
}

void Planner::moveOn(const layouts::Window& table, const QString& button)
{
    if (m_keys)
        key(QStringLiteral("Return"));
    else
        click(table, button);
}

void Planner::expectWindow(const layouts::Window& table, const QString& what, int afterMs)
{
    const Layout layout(table);
    QWidget* window = current();
    QCoreApplication::processEvents();
    const QString title = layout.caption();
    QJsonObject step{{"expect", "window"},
                     {"what", what},
                     {"title", title},
                     {"client", array(layout.client())},
                     {"image", save(window->grab().toImage(), QStringLiteral("window"))},
                     {"titleText", save(titleText(title, layout.client().width()), QStringLiteral("title"))},
                     {"controlBox", window->windowFlags().testFlag(Qt::WindowSystemMenuHint)},
                     {"indicators", indicators(layout, table)},
                     {"reader", readerView()}};
    const QJsonArray windows = step[QStringLiteral("reader")][QStringLiteral("windows")].toArray();
    if (windows.size() != 1 || windows.first()[QStringLiteral("name")] != title.trimmed())
        qFatal("a reader does not hear the window \"%s\" alone", qPrintable(title));
    if (afterMs)
        step.insert(QStringLiteral("afterMs"), afterMs);
    m_steps.append(step);
}

void Planner::expectBox(QMessageBox* box)
{
    QJsonObject buttons;
    for (QAbstractButton* b : box->buttons())
        buttons.insert(b->text(), array(b->mapTo(box, b->rect().center())));
    m_steps.append(
        QJsonObject{{"expect", "box"},
                    {"what", QStringLiteral("the box \"%1\"").arg(box->windowTitle())},
                    {"title", box->windowTitle()},
                    {"size", QJsonArray{box->width(), box->height()}},
                    {"image", save(box->grab().toImage(), QStringLiteral("box"))},
                    {"titleText", save(titleText(box->windowTitle(), box->width()), QStringLiteral("title"))},
                    {"buttons", buttons},
                    {"reader", readerView()}});
    checkBoxTexts(m_steps.last()[QStringLiteral("reader")][QStringLiteral("windows")].toArray().last().toObject());
}

void Planner::answering(const QStringList& answers)
{
    for (const QString& a : answers)
        m_answers.push_back(a);
}

void Planner::watchBoxes()
{
    // A box opens inside the action that raises it and runs its own loop: it is answered
    // from there, once shown.
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (m_answers.empty())
            qFatal("a box \"%s\" that the run does not answer", qPrintable(box->windowTitle()));
        poll->stop();
        expectBox(box);
        const QString answer = m_answers.front();
        m_answers.pop_front();
        QAbstractButton* button = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            // The text as shown: the ampersand only underlines the letter after it.
            if (QString(b->text()).remove(QLatin1Char('&')) == answer)
                button = b;
        }
        if (!button)
            qFatal("no button %s in the box \"%s\"", qPrintable(answer), qPrintable(box->windowTitle()));
        // The page answers with the keys (Enter for the default button, Tab and Enter for the
        // other one) or a tap; here the button is clicked.
        m_steps.append(QJsonObject{{"do", "answer"},
                                   {"button", answer},
                                   {"target", landing(button)},
                                   {"default", button == box->defaultButton()},
                                   {"at", array(button->mapTo(box, button->rect().center()))}});
        QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        // A desktop's window manager gives the activation back to the box's owner (the page
        // does so too): the offscreen platform leaves it nowhere.
        if (owner)
            owner->activateWindow();
        poll->start();
    });
    poll->start();
}

QJsonObject Planner::make(const Variant& v)
{
    m_variant = QString::fromUtf8(v.name);
    m_keys = v.keys;
    m_steps = {};
    m_pictures = 0;
    app::Run run;
    bool ended = false;
    run.endAction = [&ended] { ended = true; };
    m_run = &run;

    app::start(run);
    expectWindow(accueil, QStringLiteral("the welcome window"));
    click(accueil, QString::fromUtf8(v.sexe) == QLatin1String("h") ? QStringLiteral("Homme") : QStringLiteral("Femme"));
    click(accueil,
          QString::fromUtf8(v.sought) == QLatin1String("h") ? QStringLiteral("Homme2") : QStringLiteral("Femme2"));
    expectWindow(accueil, QStringLiteral("the welcome window with both sexes chosen"));
    moveOn(accueil, QStringLiteral("Command1"));
    expectWindow(taille, QStringLiteral("question 1"));
    click(taille, QStringLiteral("moyen"), 0);
    click(taille, QStringLiteral("moyen"), 3);
    expectWindow(taille, QStringLiteral("question 1, row 3 chosen in both frames"));
    for (int question = 2; question <= 6; ++question) {
        moveOn(taille, QStringLiteral("bouton_suite"));
        expectWindow(taille, QStringLiteral("question %1").arg(question));
    }
    click(taille, QStringLiteral("Trèsgrand"), 0);
    click(taille, QStringLiteral("immense"), 6);
    expectWindow(taille, QStringLiteral("question 6, rows 5 and 6 chosen"));
    if (QString::fromUtf8(v.sexe) == QLatin1String("f")) {
        // A woman is teased about her age once; the question stays.
        answering({QStringLiteral("OK")});
        moveOn(taille, QStringLiteral("bouton_suite"));
        expectWindow(taille, QStringLiteral("question 6 again after the teasing box"));
    }
    moveOn(taille, QStringLiteral("bouton_suite"));
    expectWindow(taille, QStringLiteral("question 7"));
    for (const Pick& p : v.picks) {
        answering(p.answers);
        click(taille, QString::fromUtf8(p.name), p.element);
        if (!m_answers.empty())
            qFatal("a box expected after %s(%d) did not open", p.name, p.element);
        expectWindow(taille, QStringLiteral("question 7 after %1(%2)").arg(QString::fromUtf8(p.name)).arg(p.element));
    }
    moveOn(taille, QStringLiteral("bouton_suite"));
    expectWindow(résultats, QStringLiteral("the results window searching"));
    while (driver::tick(run.Résultats())) {
    }
    // The whole verdict is there once the six timers have run one after the other.
    expectWindow(résultats, QStringLiteral("the results window with its whole verdict"),
                 layouts::revealDueMs(std::size(layouts::reveal) - 1));
    moveOn(résultats, QStringLiteral("voir"));
    expectWindow(fiche, QStringLiteral("card 1"));
    moveOn(fiche, QStringLiteral("suite"));
    expectWindow(fiche, QStringLiteral("card 2"));
    moveOn(fiche, QStringLiteral("suite"));
    expectWindow(fiche, QStringLiteral("card 3"));
    moveOn(fiche, QStringLiteral("suite"));
    expectWindow(fin, QStringLiteral("the closing window"));
    if (QString::fromUtf8(v.finish) == QLatin1String("click"))
        click(fin, QStringLiteral("Command1"));
    else if (QString::fromUtf8(v.finish) == QLatin1String("close"))
        close(QStringLiteral("the closing window's close button"));
    else
        key(QString::fromUtf8(v.finish));
    if (!ended)
        qFatal("the run of %s does not end", v.name);
    m_steps.append(QJsonObject{{"expect", "end"}, {"what", "the end of the program"}});
    m_run = nullptr;
    return QJsonObject{{"sexe", v.sexe}, {"sought", v.sought}, {"steps", m_steps}};
}

QJsonObject Planner::makeKeys()
{
    m_variant = QStringLiteral("keys");
    m_keys = true;
    m_steps = {};
    m_pictures = 0;
    app::Run run;
    bool ended = false;
    run.endAction = [&ended] { ended = true; };
    m_run = &run;

    app::start(run);
    expectWindow(accueil, QStringLiteral("the welcome window"));
    // Nothing chosen: the refusal, answered with Enter.
    answering({QStringLiteral("OK")});
    key(QStringLiteral("Return"));
    expectWindow(accueil, QStringLiteral("the welcome window after its refusal"));
    key(QStringLiteral("Tab"));
    expectWindow(accueil, QStringLiteral("the focus on \"Homme\""));
    key(QStringLiteral("space"));
    expectWindow(accueil, QStringLiteral("\"Homme\" chosen"));
    key(QStringLiteral("Tab"));
    expectWindow(accueil, QStringLiteral("the focus on \"Femme\""));
    key(QStringLiteral("Tab"));
    expectWindow(accueil, QStringLiteral("the focus on the sex sought"));
    key(QStringLiteral("Down"));
    expectWindow(accueil, QStringLiteral("a woman sought"));
    key(QStringLiteral("Return"));
    expectWindow(taille, QStringLiteral("question 1"));
    for (int question = 2; question <= texts::questionCount(); ++question) {
        key(QStringLiteral("Return"));
        expectWindow(taille, QStringLiteral("question %1").arg(question));
    }
    key(QStringLiteral("Return"));
    expectWindow(résultats, QStringLiteral("the results window searching"));
    while (driver::tick(run.Résultats())) {
    }
    expectWindow(résultats, QStringLiteral("the results window with its whole verdict"),
                 layouts::revealDueMs(std::size(layouts::reveal) - 1));
    key(QStringLiteral("Tab"));
    expectWindow(résultats, QStringLiteral("the focus on \"Voir les fiches...\""));
    key(QStringLiteral("Return"));
    expectWindow(fiche, QStringLiteral("card 1"));
    key(QStringLiteral("Return"));
    expectWindow(fiche, QStringLiteral("card 2"));
    key(QStringLiteral("Return"));
    expectWindow(fiche, QStringLiteral("card 3"));
    key(QStringLiteral("Return"));
    expectWindow(fin, QStringLiteral("the closing window"));
    key(QStringLiteral("Return"));
    if (!ended)
        qFatal("the run with the keys does not end");
    m_steps.append(QJsonObject{{"expect", "end"}, {"what", "the end of the program"}});
    m_run = nullptr;
    return QJsonObject{{"sexe", "h"}, {"sought", "f"}, {"steps", m_steps}};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2)
        qFatal("usage: tst_web_plan <folder>");
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    app::prepareApplication();

    Planner planner(folder);
    planner.watchBoxes();
    QJsonObject runs;
    for (const Variant& v : variants())
        runs.insert(QString::fromUtf8(v.name), planner.make(v));
    runs.insert(QStringLiteral("keys"), planner.makeKeys());
    QFile out(folder + QStringLiteral("/plan.json"));
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write plan.json");
    out.write(QJsonDocument(QJsonObject{{"runs", runs}}).toJson());
    return 0;
}
