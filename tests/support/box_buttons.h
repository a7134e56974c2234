#pragma once

#include <QString>
#include <Qt>

// The buttons of the message boxes as the user meets them: the text the button is given, an
// ampersand before the letter drawn underlined; what a screen reader calls it; the letter
// that presses it, alone or with Alt; the code the box returns.
namespace texts {

struct BoxButton
{
    const char* text;
    const char* name;
    Qt::Key letter; // Qt::Key_unknown: none
    int code;
};

inline constexpr BoxButton oui{"&Oui", "Oui", Qt::Key_O, 6};
inline constexpr BoxButton non{"&Non", "Non", Qt::Key_N, 7};
inline constexpr BoxButton ok{"OK", "OK", Qt::Key_unknown, 1};

} // namespace texts
