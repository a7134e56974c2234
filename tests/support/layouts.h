#pragma once

#include "ui/definition.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

/*
 * The five windows as their layout tables give them, written out here by hand and never
 * taken from the program's own definitions: a wrong value there must show up as a
 * difference from these rows. The unit tests compare every widget the program builds with
 * them; the end-to-end tests take from them where a user finds each control.
 *
 * Rectangles are in twips, within the control's container, as in the tables. Every setting
 * a row leaves out has the value a table's empty column means.
 */
namespace layouts {

// 1440 twips to the inch, 96 pixels to the inch. Every rectangle of the tables is a whole
// number of pixels, so no rounding is involved.
inline constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips)
{
    return twips / twipsPerPixel;
}

struct Rgb
{
    int red;
    int green;
    int blue;
};

// Every font of the program has the face "MS Sans Serif"; the default one is 8 pt regular.
struct Font
{
    double points = 8;
    bool bold = false;
    bool italic = false;
};

enum class Align { Left, Centre };

struct Settings
{
    int element = -1; // within a control array; -1 for a control that is in none
    bool selected = false;
    bool isDefault = false;
    bool visible = true;
    Font font = {};
    std::optional<Rgb> fore = {}; // none: the platform's text colour
    std::optional<Rgb> back = {}; // none: the platform's dialog face colour
    Align align = Align::Left;
    bool autoSize = false;
    const char* picture = nullptr; // the embedded picture's resource
    int interval = 0;              // timer, milliseconds
    bool enabled = true;           // timer
};

inline constexpr const char* window = nullptr; // container: the window's client area
inline constexpr int none = -1;                // tab index of a timer or a picture box

struct Control
{
    const char* name;
    ui::Kind kind;
    const char* container;
    const char* caption;
    int left;
    int top;
    int width;
    int height;
    int tabIndex;
    Settings other = {};

    QString label() const
    {
        const QString n = QString::fromUtf8(name);
        return other.element < 0 ? n : QStringLiteral("%1(%2)").arg(n).arg(other.element);
    }
    QString text() const { return QString::fromUtf8(caption); }
    // Within the container, in pixels.
    QRect rect() const { return {pixels(left), pixels(top), pixels(width), pixels(height)}; }
};

constexpr Control timer(const char* name, int interval, bool enabled)
{
    return {name, ui::Kind::Timer, window, "", 0, 0, 0, 0, none, {.interval = interval, .enabled = enabled}};
}

struct Window
{
    const char* name;
    const char* caption;
    int left; // the client area on the screen, twips
    int top;
    int width;
    int height;
    bool sizable; // otherwise a fixed single border
    bool controlBox;
    bool minButton;
    bool maxButton;
    std::span<const Control> controls; // in creation order

    QRect client() const { return {pixels(left), pixels(top), pixels(width), pixels(height)}; }

    const Control& find(const QString& name, int element = -1) const
    {
        for (const Control& c : controls) {
            if (QString::fromUtf8(c.name) == name && c.other.element == element)
                return c;
        }
        qFatal("no control %s(%d) in %s", qPrintable(name), element, this->name);
    }

    // The controls that can take the focus (push buttons and option buttons), by tab index.
    QStringList tabOrder() const
    {
        std::vector<const Control*> stops;
        for (const Control& c : controls) {
            if (c.kind == ui::Kind::PushButton || c.kind == ui::Kind::OptionButton)
                stops.push_back(&c);
        }
        std::sort(stops.begin(), stops.end(),
                  [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
        QStringList result;
        for (const Control* c : stops)
            result.append(c->label());
        return result;
    }

    // Within the client area, in pixels: a control in a frame lies from the frame's corner.
    QRect onWindow(const QString& name, int element = -1) const
    {
        const Control& c = find(name, element);
        QRect r = c.rect();
        if (c.container)
            r.translate(find(QString::fromUtf8(c.container)).rect().topLeft());
        return r;
    }
};

using ui::Kind;

inline constexpr Font title24Bold{24, true};

// One row a line, in the order and the columns of the definitions, so that each table reads
// against its window's definition line by line.
// clang-format off
inline constexpr Control accueilControls[] = {
    // control   kind                container caption              left  top   width height tab   other settings
    {"Frame2",   Kind::Frame,        window,   "Vous cherchez :",    480, 4320, 3015, 1575,    4},
    {"Femme2",   Kind::OptionButton, "Frame2", "Femme",              240,  960, 1335,  375,    6},
    {"Homme2",   Kind::OptionButton, "Frame2", "Homme",              240,  360, 1575,  375,    5},
    {"Frame1",   Kind::Frame,        window,   "Vous êtes :",        480, 1920, 3015, 1575,    1},
    {"Femme",    Kind::OptionButton, "Frame1", "Femme",              120,  960,  975,  495,    3},
    {"Homme",    Kind::OptionButton, "Frame1", "Homme",              120,  360,  855,  495,    2},
    {"Command1", Kind::PushButton,   window,   "Suite...",          6480, 6120, 1575,  495,    0, {.isDefault = true}},
    {"Image1",   Kind::PictureBox,   window,   "",                  3600, 1080, 4245, 4830, none, {.picture = ":/pictures/welcome.jpg"}},
    {"Label1",   Kind::Label,        window,   "L'agence tendrelia", 720,  240, 6810,  555,    7, {.font = {24, true, true}, .fore = Rgb{255, 128, 255}, .back = Rgb{192, 255, 192}, .align = Align::Centre, .autoSize = true}},
};

inline constexpr Control tailleControls[] = {
    // control       kind                container caption      left  top   width height tab other settings
    {"Frame2",       Kind::Frame,        window,   "",           360,  960, 3375, 4575,  9},
    {"nabot",        Kind::OptionButton, "Frame2", "Option1",    360,  240, 2895,  375, 15, {.element = 0}},
    {"petit",        Kind::OptionButton, "Frame2", "Option2",    360,  840, 2895,  495, 14, {.element = 0}},
    {"moyen",        Kind::OptionButton, "Frame2", "Option3",    360, 1560, 2895,  375, 13, {.element = 0, .selected = true}},
    {"grand",        Kind::OptionButton, "Frame2", "Option4",    360, 2160, 2655,  495, 12, {.element = 0}},
    {"immense",      Kind::OptionButton, "Frame2", "Option5",    360, 3600, 2895,  495, 11, {.element = 0}},
    {"Trèsgrand",    Kind::OptionButton, "Frame2", "Option1",    360, 3000, 2895,  375, 10, {.element = 0}},
    {"bouton_suite", Kind::PushButton,   window,   "suite...",  6120, 6360, 1695,  375,  7, {.isDefault = true}},
    {"Frame1",       Kind::Frame,        window,   "",          4680, 1680, 3375, 4575,  4},
    {"Trèsgrand",    Kind::OptionButton, "Frame1", "Option1",    360, 3000, 2895,  375,  8, {.element = 5}},
    {"immense",      Kind::OptionButton, "Frame1", "Option5",    360, 3600, 2895,  495,  6, {.element = 6}},
    {"grand",        Kind::OptionButton, "Frame1", "Option4",    360, 2160, 2655,  495,  5, {.element = 4}},
    {"moyen",        Kind::OptionButton, "Frame1", "Option3",    360, 1560, 2895,  375,  3, {.element = 3, .selected = true}},
    {"petit",        Kind::OptionButton, "Frame1", "Option2",    360,  840, 2895,  495,  2, {.element = 2}},
    {"nabot",        Kind::OptionButton, "Frame1", "Option1",    360,  240, 2895,  375,  1, {.element = 1}},
    {"Titre",        Kind::Label,        window,   "Label3",    3120,    0, 1545,  555, 17, {.font = title24Bold, .fore = Rgb{255, 0, 0}, .autoSize = true}},
    // The two headings grow to their captions, keeping their left and top edges, so that
    // every line the questions write into them reads whole.
    {"Label2",       Kind::Label,        window,   "Votre Taille", 600, 480, 1380, 300, 16, {.font = {12, true}, .autoSize = true}},
    {"Label1",       Kind::Label,        window,   "Taille souhaitée", 4800, 840, 1905, 300, 0, {.font = {12, true}, .autoSize = true}},
};

inline constexpr Control résultatsControls[] = {
    //    timer   interval enabled
    timer("Timer6", 2000,  true),
    // control kind              container caption               left  top   width height tab other settings
    {"voir",   Kind::PushButton, window,   "Voir les fiches...", 3840, 6240, 2775,  735, 6, {.isDefault = true, .visible = false, .font = {9.75, true, true}}},
    timer("Timer5", 2500,  false),
    timer("Timer4", 2500,  false),
    timer("Timer3", 2500,  false),
    timer("Timer2", 2500,  false),
    timer("Timer1", 2000,  false),
    {"Label6", Kind::Label,      window, "Nous avons classé ces trois fiches par ordre croissant de difficulté", 720, 5160, 6375, 975, 5, {.visible = false, .font = {12, true}}},
    {"Label1", Kind::Label,      window,   "RECHERCHE EN COURS", 1080,  600, 5925,  555, 4, {.font = title24Bold, .fore = Rgb{255, 0, 0}, .align = Align::Centre, .autoSize = true}},
    {"Label5", Kind::Label,      window, "Nous avons toutefois sélectionné pour vous 3 fiches correspondant plus ou moins à ce que vous recherchez", 480, 4080, 7815, 975, 3, {.visible = false, .font = {12, true}}},
    {"Label4", Kind::Label,      window, "Ou êtes vous trop \"hors normes\"...", 1560, 3240, 4575, 375, 2, {.visible = false, .font = {12, true}}},
    {"Label3", Kind::Label,      window, "Peut-être êtes-vous trop exigeant(e)?", 1560, 2640, 4935, 375, 1, {.visible = false, .font = {12, true}}},
    {"Label2", Kind::Label,      window, "L'analyse croisée de votre fiche signalétique et de vos critères de sélection n'a pas permis de trouver un partenaire idéal.", 360, 1680, 7935, 1095, 0, {.visible = false, .font = {13.5, false}}},
};

inline constexpr Control ficheControls[] = {
    // control   kind              container caption          left  top   width height tab   other settings
    {"suite",    Kind::PushButton, window,   "Fiche Suivante", 6480, 6000, 1695,  735,    2, {.isDefault = true}},
    {"mainf",    Kind::PictureBox, window,   "",               1680, 2400, 4575, 3945, none, {.visible = false, .picture = ":/pictures/mainf.jpg"}},
    {"main",     Kind::PictureBox, window,   "",               1680, 2400, 4575, 3945, none, {.visible = false, .picture = ":/pictures/main.jpg"}},
    {"phoques",  Kind::PictureBox, window,   "",               2520, 2640, 3075, 3000, none, {.visible = false, .picture = ":/pictures/phoques.gif"}},
    {"gorille",  Kind::PictureBox, window,   "",                840, 2640, 6390, 4260, none, {.visible = false, .picture = ":/pictures/gorille.gif"}},
    {"kitvibro", Kind::PictureBox, window,   "",               2520, 2640, 3030, 4500, none, {.visible = false, .picture = ":/pictures/kitvibro.jpg"}},
    {"vibro",    Kind::PictureBox, window,   "",               3000, 2640, 1860, 4500, none, {.visible = false, .picture = ":/pictures/vibro.jpg"}},
    {"poupeem",  Kind::PictureBox, window,   "",               4200, 2880, 1230, 3420, none, {.visible = false, .picture = ":/pictures/poupeem.jpg"}},
    {"Poupeef",  Kind::PictureBox, window,   "",               2760, 2880, 1125, 3345, none, {.visible = false, .picture = ":/pictures/poupeef.jpg"}},
    {"chevre",   Kind::PictureBox, window,   "",               1920, 3360, 3750, 2910, none, {.visible = false, .picture = ":/pictures/chevre.jpg"}},
    {"Label2",   Kind::Label,      window,   "Label2",          720,  840, 6495, 1455,    1, {.font = {9.75, true}, .align = Align::Centre}},
    {"Label1",   Kind::Label,      window,   "FICHE N°",       3000,    0, 1680,  435,    0, {.font = {18, true}, .fore = Rgb{0, 0, 255}, .align = Align::Centre, .autoSize = true}},
};

inline constexpr Control finControls[] = {
    // control   kind              container caption                                       left  top   width height tab other settings
    {"Command1", Kind::PushButton, window,   "O.K",                                        5280, 1320, 1095,  375, 4},
    {"Label4",   Kind::Label,      window,   "J'ai écrit ce petit programme pour m'amuser", 1680,  120, 3030,  195, 3, {.align = Align::Centre, .autoSize = true}},
    {"Label3",   Kind::Label,      window, " Vous pouvez le distribuer librement autour de vous s'il vous amuse également", 555, 480, 5505, 195, 2, {.align = Align::Centre, .autoSize = true}},
    // The contact address is the program's own choice.
    {"Label2",   Kind::Label,      window,   "photos@example.org",                         2040, 1440, 2235,  195, 1, {.align = Align::Centre, .autoSize = true}},
    {"Label1",   Kind::Label,      window, "Afin d'améliorer ce programme, merci de bien vouloir adresser vos photos (nu(e)s de préférence) par e-mail à l'adresse suivante :", 720, 840, 5175, 615, 0},
};

//                               name         caption      left  top   width height sizable box    min    max    controls
inline constexpr Window accueil  {"accueil",   "tendrelia", 1725, 1515, 8385, 7095, false,  false, false, false, accueilControls};
inline constexpr Window taille   {"Taille",    "tendrelia", 1740, 1500, 8385, 7095, false,  false, false, false, tailleControls};
inline constexpr Window résultats{"Résultats", "Résultats", 1725, 1515, 8370, 7095, false,  false, false, false, résultatsControls};
inline constexpr Window fiche    {"Fiche",     "Fiches",    1725, 1500, 8340, 7185, false,  false, false, false, ficheControls};
inline constexpr Window fin      {"FIN",       " ",         2565, 3195, 6690, 1725, true,   true,  true,  true,  finControls};
// clang-format on

// The five windows, in the order of a run.
inline constexpr const Window* windows[] = {&accueil, &taille, &résultats, &fiche, &fin};

// A control with the window it belongs to.
struct Placed
{
    const Window* window;
    const Control* control;
};

// Every control of one kind, window after window in the order of a run.
inline std::vector<Placed> everyControl(Kind kind)
{
    std::vector<Placed> result;
    for (const Window* w : windows) {
        for (const Control& c : w->controls) {
            if (c.kind == kind)
                result.push_back({w, &c});
        }
    }
    return result;
}

// The questionnaire's six rows, top to bottom: the own frame holds element 0 of each array,
// the partner frame the element numbered as the row.
inline constexpr const char* tailleRows[] = {"nabot", "petit", "moyen", "grand", "Trèsgrand", "immense"};

// The results window's reveal: its timers in the order they run, each enabling the next, and
// what each one's tick shows.
struct RevealStep
{
    const char* timer;
    const char* shows[2];
};
inline constexpr RevealStep reveal[] = {
    {"Timer6", {}},         {"Timer1", {"Label2"}}, {"Timer2", {"Label3"}},
    {"Timer3", {"Label4"}}, {"Timer4", {"Label5"}}, {"Timer5", {"Label6", "voir"}},
};

// The results window's title once the search is over, as the first tick writes it.
inline constexpr const char* revealedTitle = "RESULTATS";

// When step `step` of the reveal ticks, in milliseconds from the showing of the window: the
// intervals of the timer rows, added up along the chain.
inline int revealDueMs(std::size_t step)
{
    int due = 0;
    for (std::size_t k = 0; k <= step; ++k)
        due += résultats.find(QString::fromUtf8(reveal[k].timer)).other.interval;
    return due;
}

} // namespace layouts
