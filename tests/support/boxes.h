#pragma once

#include <QString>

// The program's nine message boxes, each with the prompt, title and style number it is called
// with. A style is its buttons (0 O.K, 4 Yes and No) plus its icon (32 question mark, 48
// exclamation mark, 64 information sign). A carriage return starts a new line of a prompt.
struct ExpectedBox
{
    const char* prompt;
    const char* title;
    int style;

    QString promptText() const { return QString::fromUtf8(prompt); }
    QString titleText() const { return QString::fromUtf8(title); }
    // The prompt as the box shows it: each carriage return a line break.
    QString shownPrompt() const { return promptText().replace(QLatin1Char('\r'), QLatin1Char('\n')); }
};

namespace boxes {

// clang-format off
//                                         prompt, title, style
// The welcome window's refusals; the two titles differ only in the case of the "i".
inline constexpr ExpectedBox ownSexMissing{"    Veuillez sélectionner votre sexe !\r (Je ne vous ai pas dis de vous tripoter !)", "Fiche Incomplète", 0};
inline constexpr ExpectedBox soughtSexMissing{"Je ne peux deviner ce que vous recherchez !\r(chacun fait ce qu'il veut avec son c...)", "Fiche incomplète", 0};
// The questionnaire's teasing box at the age question; it has no title.
inline constexpr ExpectedBox coquetterie{"Allons Madame, pas de coquetterie !\rCe questionnaire est confidentiel, vous pouvez indiquer votre âge réel...", "", 0};
// The answers back of rows 5 and 6 at the last question.
inline constexpr ExpectedBox photo{"Une petite photo serait la bienvenue...", "Je veux voir !", 64};
inline constexpr ExpectedBox prétentieux{"N'êtes vous pas un peu prétentieux ?", "HUM ! HUM !", 36};
inline constexpr ExpectedBox rare{"Ce genre de mec est plutôt rare et demande une certaine habitude...", "ATTENTION !", 48};
inline constexpr ExpectedBox vrai{"Merci de bien vouloir envoyer une belle photo !", "C'est vrai?", 64};
inline constexpr ExpectedBox bienPrétentieux{" Ca me paraît bien prétentieux non ?", "HUM ! HUM !", 36};
inline constexpr ExpectedBox incrédule{"Merci de bien vouloir envoyer une photo, Je suis du genre incrédule", "PHOTO EXIGEE !", 48};
// clang-format on

} // namespace boxes

inline constexpr ExpectedBox programBoxes[] = {
    boxes::ownSexMissing, boxes::soughtSexMissing, boxes::coquetterie, boxes::photo, boxes::prétentieux, boxes::rare,
    boxes::vrai,          boxes::bienPrétentieux,  boxes::incrédule,
};
