/*
 * Holds the expected wording of the questionnaire as plain data, so that suites compare what the
 * windows show with one table. The table is built once inside a function and handed out by
 * constant reference; the two counts are derived from it, so loops over questions and rows follow
 * its size. Captions keep their carriage returns and stray blanks exactly, which means a test
 * comparing them with displayed text must first turn each "\r" into a line break.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The seven questions as the user must read them, written once for every suite that looks
// at them: title, partner and own headings for a man and for a woman, and the six rows,
// top to bottom, in both variants.
namespace texts {

// The two lists run in parallel: index 2 of the first question is "Normal (1,65m à 1,75m)" for a
// man and "Normale (1,55m à 1,65m)" for a woman.
struct Column
{
    // Index 0 is the top row, so row r, counted from 1, is at r - 1.
    QStringList male;
    QStringList female;
};

// Man and Woman refer to the person a frame describes: a man seeking a woman gets the male own
// heading and rows beside the female partner ones. Only the last question's headings differ
// between the two.
struct Question
{
    // The table fills these members by position, and five are plain strings, so swapping two of
    // them would still compile and mix up the texts.
    QString title;
    QString partnerHeadingMan, partnerHeadingWoman;
    QString ownHeadingMan, ownHeadingWoman;
    Column rows;
};

inline const QList<Question>& questions()
{
    // Built at the first call and kept until the program ends, so references into it stay valid
    // between tests.
    static const QList<Question> table = {
        {"Taille",
         "Taille souhaitée\rpour votre partenaire",
         "Taille souhaitée\rpour votre partenaire",
         "Votre Taille",
         "Votre Taille",
         {{"Pygmée (< 1,50m)", "Courtelot (1,50m à 1,65 m) ", "Normal (1,65m à 1,75m)", "Bel homme (1,75m à 1,85m)",
           "Grand (1,85m à 2 m)", "Basketteur (>2m)"},
          {"Menuette (< 1,40m)", "Petite (1,40m à 1,55 m) ", "Normale (1,55m à 1,65m)", "Belle fille (1,65m à 1,75m)",
           "Top model (1,75m à 1,85m)", "Basketteuse (>1,85m)"}}},
        {"Poids",
         "Poids souhaité \rpour votre partenaire",
         "Poids souhaité \rpour votre partenaire",
         "Votre Poids ",
         "Votre Poids ",
         {{"Nabot (< 50kg)", "Léger(50 à 60 kg) ", "Moyen (60 à 80 kg)", "Solide(80 à 100kg)", "Rugbyman(100 à 120kg)",
           "Sumo (>120 kg)"},
          {"Crevette (< 40 kg)", "Plume (40 à 50 kg) ", "Moyenne (50 à 65 kg)", "Plantureuse (65 à 75kg)",
           "Rondoline (75 à 90kg)", "Baleine (>90 kg)"}}},
        {"Carrure",
         "Carrure souhaitée \rpour votre partenaire",
         "Carrure souhaitée \rpour votre partenaire",
         "Votre Carrure ",
         "Votre Carrure ",
         {{"Gringalet", "Manche de sucette ", "Moyen ", "Carré", "Armoire à glaces", "Gorille"},
          {"Fil de fer", "Squelette ", "Ligne haricot", "Belle fille", "Musclée", "Déménageuse"}}},
        {"Quotient Intellectuel",
         "Q.I souhaité \rpour votre partenaire",
         "Q.I souhaité \rpour votre partenaire",
         "Votre Q.I ",
         "Votre Q.I ",
         {{"Q.I réduit à sa première lettre\r(Q.I de la Bite)",
           "Q.I réduit à 2fois sa première lettre \r(dit aussi la praline)", "Double Q.I \r(Q.I de l'oiseau)",
           "Bidochon", "Intellectuel", "Cervelor"},
          {"Q.I réduit à sa première lettre\r(Q.I de la Moule)",
           "Q.I réduit à 2fois sa première lettre \r(dit aussi la praline)", "Double Q.I \r(Q.I de la dinde)",
           "fan des \"feux de l'amour\"", "Lit et comprend \"Modes et travaux\"", "Savantine"}}},
        {"Revenus",
         "Revenus souhaités \rpour votre partenaire",
         "Revenus souhaités \rpour votre partenaire",
         "Vos Revenus ",
         "Vos Revenus ",
         {{"S.D.F", "R.M.I", "S.M.I.G", "Fonctionnaire", "Cadre", "P.D.G"},
          {"Femme au foyer", "R.M.I", "Caissière", "Secrétaire", "Assistante de direction", "P.D.G"}}},
        {"Age",
         "Age souhaité \rpour votre partenaire",
         "Age souhaité \rpour votre partenaire",
         "Votre âge ",
         "Votre âge ",
         {{"Gamin (18-25 ans)", "Jeune homme(25-35 ans)", "Force de l'âge (35-45 ans)", "Démon de midi (45-55 ans)",
           "Age mûr (55-65 ans)", "Croulant (> 65 ans)"},
          {"Jeune fille(18-25 ans)", "Jeune femme(25-35 ans)", "Femme accomplie(35-45 ans)", "Femme mûre(45-55 ans)",
           "Grand-mère(55-65 ans)", "Mémère (> 65 ans)"}}},
        {"Atouts Sexuels",
         "Bite (en érection) souhaitée \rpour votre partenaire",
         "Tour de poitrine souhaité \rpour votre partenaire",
         "Votre Bite (en érection) ",
         "Votre tour de poitrine ",
         {{"Avis de recherche(<2 cm )", "Ridicule (2 à 8 cm)", "Bof ! (8 à 14 cm)", "Ahhhh ! (14 à 20 cm)",
           "OOOHHHHH !(Zanfurio)", "Ane (>30 cm)"},
          {"Planche à repasser", "Oeufs sur le plat", "Demi pêches", "Demi melons", "Demi pastèques", "Pulpetta"}}},
    };
    return table;
}

// How many questions there are, and rows to each frame.
inline int questionCount()
{
    return int(questions().size());
}
// Reads a single list, which is enough only while all the lists have the same length, six at
// present; the table must not be empty.
inline int rowCount()
{
    return int(questions().front().rows.male.size());
}

} // namespace texts
