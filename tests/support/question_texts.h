/*
 * Holds the expected wording of the questionnaire as constant data, with no link to the program's
 * own table, so a changed caption there shows up as a difference here. A literal table is built on
 * the first call of questions() and shared by every later caller. Each entry passes its row pairs
 * through Column, which splits them into a male and a female list under the same index. The two
 * counting functions read their figures off that table, so they follow it when it is edited.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// The seven questions as the user must read them, written once for every suite that looks
// at them: title, partner and own headings for a man and for a woman, and the six rows,
// top to bottom, each a line with its male and female captions, as the question table has them.
namespace texts {

// Two lists of equal length: index i in both is the same row of the frame. In the first question,
// index 2 gives "Normal (1,65m à 1,75m)" in male and "Normale (1,55m à 1,65m)" in female. The
// constructor is not explicit, which lets a nested brace list in the table become a Column
// directly.
struct Column
{
    // Row by row, top to bottom: the male caption, then the female one.
    Column(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        // Both lists grow by one in each pass, and this is what keeps them in step; appending to
        // one alone would shift every later row against its counterpart.
        for (const auto& [m, f] : rows) {
            male.append(QString::fromUtf8(m));
            female.append(QString::fromUtf8(f));
        }
    }

    // A caption does not always tell which list it came from: "R.M.I" and "P.D.G" stand in both
    // lists of the income question, at indexes 1 and 5.
    QStringList male;
    QStringList female;
};

// An aggregate filled by position, so the order of the fields is the order of the table's columns.
// The five leading fields are all strings, and swapping two of them would still compile.
struct Question
{
    QString title;
    // The sex meant is the partner's, as the wording of the last question shows; in the other six
    // the two headings are identical. The \r inside is the line break and belongs to the text, as
    // does a space before it.
    QString partnerHeadingMan, partnerHeadingWoman;
    QString ownHeadingMan, ownHeadingWoman;
    Column rows;
};

// The table is a local static, so the reference stays valid until the program exits. Spaces at the
// end of a caption, as in "Votre Poids ", are part of the expected text and count in an exact
// comparison.
inline const QList<Question>& questions()
{
    // clang-format off
    static const QList<Question> table = {
        {"Taille",
         "Taille souhaitée\rpour votre partenaire", "Taille souhaitée\rpour votre partenaire",
         "Votre Taille", "Votre Taille",
         {
             // male, female
             {"Pygmée (< 1,50m)",             "Menuette (< 1,40m)"},
             {"Courtelot (1,50m à 1,65 m) ",  "Petite (1,40m à 1,55 m) "},
             {"Normal (1,65m à 1,75m)",       "Normale (1,55m à 1,65m)"},
             {"Bel homme (1,75m à 1,85m)",    "Belle fille (1,65m à 1,75m)"},
             {"Grand (1,85m à 2 m)",          "Top model (1,75m à 1,85m)"},
             {"Basketteur (>2m)",             "Basketteuse (>1,85m)"},
         }},
        {"Poids",
         "Poids souhaité \rpour votre partenaire", "Poids souhaité \rpour votre partenaire",
         "Votre Poids ", "Votre Poids ",
         {
             // male, female
             {"Nabot (< 50kg)",         "Crevette (< 40 kg)"},
             {"Léger(50 à 60 kg) ",     "Plume (40 à 50 kg) "},
             {"Moyen (60 à 80 kg)",     "Moyenne (50 à 65 kg)"},
             {"Solide(80 à 100kg)",     "Plantureuse (65 à 75kg)"},
             {"Rugbyman(100 à 120kg)",  "Rondoline (75 à 90kg)"},
             {"Sumo (>120 kg)",         "Baleine (>90 kg)"},
         }},
        {"Carrure",
         "Carrure souhaitée \rpour votre partenaire", "Carrure souhaitée \rpour votre partenaire",
         "Votre Carrure ", "Votre Carrure ",
         {
             // male, female
             {"Gringalet",           "Fil de fer"},
             {"Manche de sucette ",  "Squelette "},
             {"Moyen ",              "Ligne haricot"},
             {"Carré",               "Belle fille"},
             {"Armoire à glaces",    "Musclée"},
             {"Gorille",             "Déménageuse"},
         }},
        {"Quotient Intellectuel",
         "Q.I souhaité \rpour votre partenaire", "Q.I souhaité \rpour votre partenaire",
         "Votre Q.I ", "Votre Q.I ",
         {
             // male, female
             {"Q.I réduit à sa première lettre\r(Q.I de la Bite)",               "Q.I réduit à sa première lettre\r(Q.I de la Moule)"},
             {"Q.I réduit à 2fois sa première lettre \r(dit aussi la praline)",  "Q.I réduit à 2fois sa première lettre \r(dit aussi la praline)"},
             {"Double Q.I \r(Q.I de l'oiseau)",                                  "Double Q.I \r(Q.I de la dinde)"},
             {"Bidochon",                                                        "fan des \"feux de l'amour\""},
             {"Intellectuel",                                                    "Lit et comprend \"Modes et travaux\""},
             {"Cervelor",                                                        "Savantine"},
         }},
        {"Revenus",
         "Revenus souhaités \rpour votre partenaire", "Revenus souhaités \rpour votre partenaire",
         "Vos Revenus ", "Vos Revenus ",
         {
             // male, female
             {"S.D.F",          "Femme au foyer"},
             {"R.M.I",          "R.M.I"},
             {"S.M.I.G",        "Caissière"},
             {"Fonctionnaire",  "Secrétaire"},
             {"Cadre",          "Assistante de direction"},
             {"P.D.G",          "P.D.G"},
         }},
        {"Age",
         "Age souhaité \rpour votre partenaire", "Age souhaité \rpour votre partenaire",
         "Votre âge ", "Votre âge ",
         {
             // male, female
             {"Gamin (18-25 ans)",           "Jeune fille(18-25 ans)"},
             {"Jeune homme(25-35 ans)",      "Jeune femme(25-35 ans)"},
             {"Force de l'âge (35-45 ans)",  "Femme accomplie(35-45 ans)"},
             {"Démon de midi (45-55 ans)",   "Femme mûre(45-55 ans)"},
             {"Age mûr (55-65 ans)",         "Grand-mère(55-65 ans)"},
             {"Croulant (> 65 ans)",         "Mémère (> 65 ans)"},
         }},
        {"Atouts Sexuels",
         "Bite (en érection) souhaitée \rpour votre partenaire", "Tour de poitrine souhaité \rpour votre partenaire",
         "Votre Bite (en érection) ", "Votre tour de poitrine ",
         {
             // male, female
             {"Avis de recherche(<2 cm )",  "Planche à repasser"},
             {"Ridicule (2 à 8 cm)",        "Oeufs sur le plat"},
             {"Bof ! (8 à 14 cm)",          "Demi pêches"},
             {"Ahhhh ! (14 à 20 cm)",       "Demi melons"},
             {"OOOHHHHH !(Zanfurio)",       "Demi pastèques"},
             {"Ane (>30 cm)",               "Pulpetta"},
         }},
    };
    // clang-format on
    return table;
}

// How many questions there are, and rows to each frame.
inline int questionCount()
{
    return int(questions().size());
}
inline int rowCount()
{
    // The first question's male list stands for all: this holds as long as every question has the
    // same number of rows, here six.
    return int(questions().front().rows.male.size());
}

} // namespace texts
