/*
 * Holds the wording of the profile cards as constant tables. The first card is common to all,
 * while the second and third come in four variants, each pairing a member of FicheForm with its
 * lines. A card's lines stay a list until text() joins them into one string. The lists are built
 * during static initialisation, so another file's static initialiser must not read them.
 */
#include "cards.h"
#include "fiche.h"

namespace cards {

// The degree sign takes two bytes in UTF-8, so this has to be decoded as UTF-8, not Latin-1. The
// closing blank separates whatever is appended.
const char* const title = "Fiche N° ";

// Stands outside the variants because its four lines name neither sex.
const QStringList card1 = {
    "Toujours disponible",
    "Accès aisé",
    "Se plie à toute vos fantaisies",
    "Votre main reste votre partenaire la plus fidèle !",
};

// The pointers to members name a control without needing a window, so the table can exist before
// any FicheForm does; they must be applied to a form to reach the control.
const Variant manSeekingWoman = {
    .card2 = {&FicheForm::Poupeef,
              {
                  "Relativement facile à trouver dans tout bon sex-shop",
                  "Necessite une mise de fond de quelques centaines de francs",
                  "Excellent pour travailler le souffle",
                  "Toujours disponible (n'a jamais mal à la tête)",
                  "Accepte toutes les fantaisies !",
              }},
    .card3 = {&FicheForm::chevre,
              {
                  "Plus difficile à trouver (necessite un déplacement en province)",
                  "Avantages :  douce, Ne se plaint jamais d'avoir mal à la tête",
                  "Ajoute un peu d'exotisme aux relations",
                  "Associe l'air pur, et le bon lait frais",
              }},
};

// Its second card differs from manSeekingWoman's in the picture and the fourth line; the shared
// lines are separate copies, so a change of wording has to be made in each table.
const Variant manSeekingMan = {
    .card2 = {&FicheForm::poupeem,
              {
                  "Relativement facile à trouver dans tout bon sex-shop",
                  "Necessite une mise de fond de quelques centaines de francs",
                  "Excellent pour travailler le souffle",
                  "Toujours bien rasé",
                  "Accepte toutes les fantaisies !",
              }},
    .card3 = {&FicheForm::phoques,
              {
                  "Plus difficile à trouver (necessite un déplacement en province ou en zoo)",
                  "Avantages :  doux, joueur, dynamique",
                  "Ajoute un peu de fantaisie aux relations",
                  "Associe l'air pur, et la natation",
              }},
};

// Shares the member chevre with manSeekingWoman, but with its own second and third lines: the
// member alone does not identify the variant.
const Variant womanSeekingWoman = {
    .card2 = {&FicheForm::kitvibro,
              {
                  "Relativement facile à trouver dans tout bon sex-shop",
                  "Necessite une mise de fond de quelques centaines de francs",
                  "Amusant, développe le sens du bricolage (Notice complète fournie)",
                  "Toujours disponible (n'a jamais mal à la tête)",
                  "Accepte toutes les fantaisies !",
              }},
    .card3 = {&FicheForm::chevre,
              {
                  "Plus difficile à trouver (necessite un déplacement en province)",
                  "Avantages :  douce, Se laisse peigner et coiffer",
                  "Friande de sel, sa langue vous emmenera au 7ème ciel",
                  "Associe l'air pur, et le bon lait frais",
              }},
};

const Variant womanSeekingMan = {
    .card2 = {&FicheForm::vibro,
              {
                  "Relativement facile à trouver dans tout bon sex-shop",
                  "Necessite une mise de fond de quelques dixaines de francs",
                  "Sentations stimulantes",
                  "Toujours disponible au fond du sac à main",
                  "Ne pisse pas à coté de la lunette des WC",
              }},
    .card3 = {&FicheForm::gorille,
              {
                  "Plus difficile à trouver (necessite un déplacement au zoo ou à l'étranger)",
                  "Avantages :Musclé, protecteur, avec lui personne ne vous importune !",
                  "Ajoute un peu d'exotisme aux relations",
                  "Inconvenient: polygame, jalouses s'abstenir !",
              }},
};

// An empty list gives an empty string.
QString text(const QStringList& lines)
{
    // The separator goes between lines and not after the last: a second card's five lines get four
    // carriage returns, with no line feed.
    return lines.join(QChar(13));
}

} // namespace cards
