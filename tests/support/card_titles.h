#pragma once

#include <QString>

#include <array>

/*
 * The profile window's title as the program writes it for each card, written out by hand.
 * The number of cards is the number of titles. And the first card's text, which every couple
 * is shown.
 */
namespace texts {

inline constexpr std::array<const char*, 3> cardTitles{"Fiche N° 1", "Fiche N° 2", "Fiche N° 3"};

inline constexpr int cardCount()
{
    return int(cardTitles.size());
}

// clang-format off
inline constexpr const char* firstCardText = "Toujours disponible\rAccès aisé\rSe plie à toute vos fantaisies\rVotre main reste votre partenaire la plus fidèle !";
// clang-format on

// The title of card `number`, from 1.
inline QString cardTitle(int number)
{
    return QString::fromUtf8(cardTitles.at(number - 1));
}

} // namespace texts
