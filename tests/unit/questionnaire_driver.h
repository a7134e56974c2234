#pragma once

// Drives the welcome window and the questionnaire as a user does: mouse clicks on the real
// buttons, so that option buttons raise their Click exactly as they do on screen.

#include "app/windows.h"
#include "forms/questionnaire/taille.h"
#include "forms/welcome/accueil.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <array>

namespace driver {

// A click on the round indicator, where a user aims (the whole rectangle takes the click,
// which the model's own tests check).
inline void pick(ui::OptionButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

inline void click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Starts a run and answers the welcome window with the two sexes ("h" or "f"), leaving the
// questionnaire on screen at question 1.
inline void welcome(const QString& sexe, const QString& sexerecherché)
{
    app::start();
    AccueilForm* accueil = app::accueil();
    pick(sexe == QLatin1String("h") ? accueil->Homme : accueil->Femme);
    pick(sexerecherché == QLatin1String("h") ? accueil->Homme2 : accueil->Femme2);
    click(accueil->Command1);
}

// Clicks "suite..." until the questionnaire shows question n (the teasing box at question 6
// is answered by whatever message-box back end is installed).
inline void reach(int n)
{
    static const std::array<const char*, 7> titles{"Taille",  "Poids", "Carrure",       "Quotient Intellectuel",
                                                   "Revenus", "Age",   "Atouts Sexuels"};
    TailleForm* taille = app::Taille();
    for (int clicks = 0; clicks < 10 && taille->Titre->caption() != QString::fromUtf8(titles.at(n - 1)); ++clicks)
        click(taille->bouton_suite);
}

// The option button of a row (1 to 6, top to bottom) in the own frame (element 0) or in the
// partner frame (element = row).
inline ui::OptionButton* row(TailleForm* taille, int r, bool partner)
{
    const std::array<const ui::ControlArray<ui::OptionButton>*, 6> rows{
        &taille->nabot, &taille->petit, &taille->moyen, &taille->grand, &taille->Trèsgrand, &taille->immense};
    return (*rows.at(r - 1))(partner ? r : 0);
}

// The six captions of a frame, top to bottom.
inline QStringList captions(TailleForm* taille, bool partner)
{
    QStringList result;
    for (int r = 1; r <= 6; ++r)
        result.append(row(taille, r, partner)->caption());
    return result;
}

// The selected row of a frame, 0 when none is.
inline int selectedRow(TailleForm* taille, bool partner)
{
    int selected = 0;
    for (int r = 1; r <= 6; ++r) {
        if (row(taille, r, partner)->value())
            selected = selected ? -1 : r;
    }
    return selected;
}

} // namespace driver
