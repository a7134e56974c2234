#pragma once

#include <QString>

#include <array>

/*
 * The profile window's title as the program writes it for each card, written out by hand.
 * The number of cards is the number of titles.
 */
namespace texts {

inline constexpr std::array<const char*, 3> cardTitles{"Fiche N° 1", "Fiche N° 2", "Fiche N° 3"};

inline constexpr int cardCount()
{
    return int(cardTitles.size());
}

// The title of card `number`, from 1.
inline QString cardTitle(int number)
{
    return QString::fromUtf8(cardTitles.at(number - 1));
}

} // namespace texts
