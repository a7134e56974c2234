// Writes the plan of the web build's complete runs, made on Linux: each run's actions at the
// places the layout tables give, and after each action what the Linux build shows then (the
// window or box, its title and its client area as a picture), for the browser's driver to
// repeat and compare with the page. The runs are made here with the program's own code, on the
// offscreen platform, driven by the same clicks and keys.
//
// Usage: tst_web_plan <folder>   (writes <folder>/plan.json and its pictures)

#include "driver.h"
#include "layout.h"
#include "layouts.h"

#include "app/msgbox.h"
#include "app/startup.h"
#include "app/windows.h"
#include "forms/closing/fin.h"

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

#include <deque>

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

// The run of each couple, as the end-to-end suite makes it on the desktop.
const QList<Variant>& variants()
{
    static const QList<Pick> manSeekingWoman{
        {"immense", 0, {"Non", "OK"}}, {"Trèsgrand", 0, {"Oui"}}, {"Trèsgrand", 5, {}}, {"immense", 6, {}}};
    static const QList<Variant> list{
        {"hf", "h", "f", false, manSeekingWoman, "click"},
        {"hh",
         "h",
         "h",
         true,
         {{"immense", 0, {"Oui"}}, {"Trèsgrand", 0, {"Non"}}, {"Trèsgrand", 5, {}}, {"immense", 6, {"OK"}}},
         "Return"},
        {"ff",
         "f",
         "f",
         false,
         {{"immense", 0, {"OK"}}, {"Trèsgrand", 0, {"OK"}}, {"Trèsgrand", 5, {}}, {"immense", 6, {"OK"}}},
         "space"},
        {"fh",
         "f",
         "h",
         true,
         {{"immense", 0, {"OK"}},
          {"Trèsgrand", 0, {"OK"}},
          {"immense", 0, {"OK"}},
          {"Trèsgrand", 5, {}},
          {"immense", 6, {"OK"}}},
         "click"},
        // The closing window's close button in its title bar, in the place of "O.K".
        {"close", "h", "f", false, manSeekingWoman, "close"},
    };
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

class Planner
{
public:
    explicit Planner(const QString& folder) : m_folder(folder) {}

    QJsonObject make(const Variant& v);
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
        {"what", QStringLiteral("%1%2").arg(name, element < 0 ? QString() : QStringLiteral("(%1)").arg(element))}});
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, at));
}

void Planner::key(const QString& keys)
{
    for (const QString& k : keys.split(QLatin1Char(' '))) {
        m_steps.append(QJsonObject{{"do", "key"},
                                   {"key", k == QLatin1String("Return")  ? QStringLiteral("Enter")
                                           : k == QLatin1String("space") ? QStringLiteral("Space")
                                                                         : k}});
        const Qt::Key code = k == QLatin1String("Tab")     ? Qt::Key_Tab
                             : k == QLatin1String("space") ? Qt::Key_Space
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
                     {"indicators", indicators(layout, table)}};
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
                    {"buttons", buttons}});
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
                                   {"default", button == box->defaultButton()},
                                   {"at", array(button->mapTo(box, button->rect().center()))}});
        QTest::mouseClick(button, Qt::LeftButton);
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
    expectWindow(résultats, QStringLiteral("the results window with its whole verdict"), 14000);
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
    QFile out(folder + QStringLiteral("/plan.json"));
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write plan.json");
    const QJsonArray desktop{layouts::webDesktopWidth, layouts::webDesktopHeight};
    out.write(QJsonDocument(QJsonObject{{"runs", runs}, {"desktop", desktop}}).toJson());
    return 0;
}
