#pragma once

#include "box_buttons.h"
#include "boxes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

/*
 * The four complete runs, one for each couple, written once for every suite that makes them
 * (on the desktop, under Wine, in the browser): the picks at the last question with the boxes
 * each opens and the button that answers each, the row the own frame shows selected after each
 * pick, the three cards' pictures and the way the closing window is left. Together they meet
 * every box of the last question and every card.
 */
namespace runs {

// A box a pick opens, and the button the user answers it with.
struct Answer
{
    const ExpectedBox* box;
    const texts::BoxButton* button;
};

struct Pick
{
    const char* option;   // the option button clicked...
    int element;          // ...and its element: 0 in the own frame, the row in the partner frame
    QList<Answer> boxes;  // in the order they open
    const char* ownAfter; // the own frame's option selected afterwards (element 0)
};

struct Run
{
    const char* couple;   // the user's sex, then the sex sought: "hf" a man seeking a woman
    bool keys;            // moves on with Enter rather than with the mouse
    QList<Pick> picks;    // at the last question, where own row 5 and partner row 6 are still selected
    QStringList pictures; // card by card
    const char* finish;   // "click", "Return" or "space" on the closing window's "O.K"

    QString name() const { return QString::fromUtf8(couple); }
    QString sexe() const { return name().left(1); }
    QString sought() const { return name().mid(1, 1); }
};

inline const QList<Run>& completeRuns()
{
    using namespace boxes;
    using texts::non;
    using texts::ok;
    using texts::oui;
    // clang-format off
    static const QList<Run> table{
        // couple keys   picks: option, element, {box, answer}..., own frame after                                                                        pictures                          finish
        {"hf", false, {{"immense", 0, {{&bienPrétentieux, &non}, {&incrédule, &ok}}, "immense"}, {"Trèsgrand", 0, {{&prétentieux, &oui}}, "grand"}, {"Trèsgrand", 5, {}, "grand"}, {"immense", 6, {}, "grand"}}, {"main", "Poupeef", "chevre"}, "click"},
        {"hh", true,  {{"immense", 0, {{&bienPrétentieux, &oui}}, "grand"}, {"Trèsgrand", 0, {{&prétentieux, &non}}, "Trèsgrand"}, {"Trèsgrand", 5, {}, "Trèsgrand"}, {"immense", 6, {{&rare, &ok}}, "Trèsgrand"}}, {"main", "poupeem", "phoques"}, "Return"},
        {"ff", false, {{"immense", 0, {{&vrai, &ok}}, "immense"}, {"Trèsgrand", 0, {{&photo, &ok}}, "Trèsgrand"}, {"Trèsgrand", 5, {}, "Trèsgrand"}, {"immense", 6, {{&vrai, &ok}}, "Trèsgrand"}}, {"mainf", "kitvibro", "chevre"}, "space"},
        {"fh", true,  {{"immense", 0, {{&vrai, &ok}}, "immense"}, {"Trèsgrand", 0, {{&photo, &ok}}, "Trèsgrand"}, {"immense", 0, {{&vrai, &ok}}, "immense"}, {"Trèsgrand", 5, {}, "immense"}, {"immense", 6, {{&rare, &ok}}, "immense"}}, {"mainf", "vibro", "gorille"}, "click"},
    };
    // clang-format on
    return table;
}

// The run of one couple.
inline const Run& run(const char* couple)
{
    for (const Run& r : completeRuns()) {
        if (qstrcmp(r.couple, couple) == 0)
            return r;
    }
    qFatal("no complete run for %s", couple);
}

} // namespace runs
