#pragma once

#include <QString>
#include <QStringList>

class FicheForm;
namespace ui {
class PictureBox;
}

/*
 * The profile cards. Card 1 is the same for everyone; cards 2 and 3 come in four variants,
 * by the user's own sex and the sex sought. Each card is a list of lines and, for cards 2
 * and 3, the picture box of the profile window that it shows.
 */
namespace cards {

struct Card
{
    // The picture box's member of the profile window (named through an alias, which clang-format
    // 14 and 19 lay out alike).
    using Picture = ui::PictureBox* FicheForm::*;
    Picture picture;
    QStringList lines;
};

struct Variant
{
    Card card2;
    Card card3;
};

// The title of every card: this, then the card number.
extern const char* const title;

extern const QStringList card1;

extern const Variant manSeekingWoman;
extern const Variant manSeekingMan;
extern const Variant womanSeekingWoman;
extern const Variant womanSeekingMan;

// The lines of a card as one caption, a carriage return between them.
QString text(const QStringList& lines);

} // namespace cards
