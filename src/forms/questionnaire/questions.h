#pragma once

#include <QString>

#include <array>

/*
 * The seven questions of the questionnaire, as data. Every text has a male and a female
 * variant, picked by the sex of whoever the frame describes: the user for the own frame
 * (sexe), the partner for the partner frame (sexerecherché). Most texts read the same in
 * both variants; the headings differ only at the last question.
 */
namespace questions {

struct Variants
{
    QString male;
    QString female;

    // "h" picks the male text, any other sex the female one.
    const QString& of(const QString& sex) const { return sex == QLatin1String("h") ? male : female; }
};

struct Question
{
    QString title;                // caption of Titre, and the key by which the step engine knows the question
    Variants partnerHeading;      // Label1, above the partner frame, by sexerecherché
    Variants ownHeading;          // Label2, above the own frame, by sexe
    std::array<Variants, 6> rows; // top to bottom, as TailleForm::rows
    QString launch;               // new caption of bouton_suite; empty leaves the caption as it is

    // Rows are counted from 1 at the top, as the partner frame's element indexes are.
    const Variants& row(int r) const { return rows.at(r - 1); }
};

inline constexpr int count = 7;

// Question n, from 1 to 7.
const Question& question(int n);

} // namespace questions
