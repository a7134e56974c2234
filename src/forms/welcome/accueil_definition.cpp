/*
 * Describes the welcome window as data: two framed questions with two option buttons each, a
 * picture, a heading and the push button that runs Command1_Click. Each frame must be listed
 * before its option buttons, because build() looks up the container by name and problem() rejects
 * a later one. The frames also keep the two groups exclusive separately, and positions inside them
 * count from the frame: Femme2 at 240, 960 in Frame2 at 480, 4320 lies at 720, 5280 in the window.
 */
#include "accueil.h"

using namespace ui;

// clang-format off
WindowDef accueilDefinition()
{
    using Self = AccueilControls; // the class whose members the rows name
    // Label1 alone uses this; rows that set no font get the 8-point regular default.
    const Font title{"MS Sans Serif", 24, bold, true};
    return {
        .name = "accueil",
        .caption = "tendrelia",
        .client = {1725, 1515, 8385, 7095},
        .border = Border::FixedSingle,
        .controlBox = false,
        .minButton = false,
        .maxButton = false,
        .controls = {
            // control             kind               container caption             left  top   width height tab other
            {UI_CONTROL(Frame2),   Kind::Frame,        window,   "Vous cherchez :",  480, 4320, 3015, 1575, 4},
            {UI_CONTROL(Femme2),   Kind::OptionButton, "Frame2", "Femme",            240,  960, 1335,  375, 6},
            {UI_CONTROL(Homme2),   Kind::OptionButton, "Frame2", "Homme",            240,  360, 1575,  375, 5},
            {UI_CONTROL(Frame1),   Kind::Frame,        window,   "Vous êtes :",      480, 1920, 3015, 1575, 1},
            {UI_CONTROL(Femme),    Kind::OptionButton, "Frame1", "Femme",            120,  960,  975,  495, 3},
            {UI_CONTROL(Homme),    Kind::OptionButton, "Frame1", "Homme",            120,  360,  855,  495, 2},
            {UI_CONTROL(Command1), Kind::PushButton,   window,   "Suite...",        6480, 6120, 1575,  495, 0, {.isDefault = true, .handler = handlerOf<&AccueilForm::Command1_Click>()}},
            {UI_CONTROL(Image1),   Kind::PictureBox,   window,   {},                3600, 1080, 4245, 4830, -1, {.picture = ":/pictures/welcome.jpg", .description = "Un cupidon et deux cœurs au-dessus d'un bureau et de son fichier"}},
            {UI_CONTROL(Label1),   Kind::Label,        window,   "L'agence tendrelia", 720, 240, 6810, 555, 7, {.font = title, .fore = Rgb{255, 128, 255}, .back = Rgb{192, 255, 192}, .align = Align::Centre, .autoSize = true}},
        },
    };
}
// clang-format on
