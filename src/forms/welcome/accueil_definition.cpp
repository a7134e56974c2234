#include "accueil.h"

using namespace ui;

// clang-format off
WindowDef accueilDefinition()
{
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
            // control  kind               container caption             left  top   width height tab other
            {"Frame2",   Kind::Frame,        window,   "Vous cherchez :",  480, 4320, 3015, 1575, 4},
            {"Femme2",   Kind::OptionButton, "Frame2", "Femme",            240,  960, 1335,  375, 6},
            {"Homme2",   Kind::OptionButton, "Frame2", "Homme",            240,  360, 1575,  375, 5},
            {"Frame1",   Kind::Frame,        window,   "Vous êtes :",      480, 1920, 3015, 1575, 1},
            {"Femme",    Kind::OptionButton, "Frame1", "Femme",            120,  960,  975,  495, 3},
            {"Homme",    Kind::OptionButton, "Frame1", "Homme",            120,  360,  855,  495, 2},
            {"Command1", Kind::PushButton,   window,   "Suite...",        6480, 6120, 1575,  495, 0, {.isDefault = true}},
            {"Image1",   Kind::PictureBox,   window,   {},                3600, 1080, 4245, 4830, -1,
             {.picture = ":/pictures/welcome.jpg",
              .description = "Un cupidon et deux cœurs au-dessus d'un bureau et de son fichier"}},
            {"Label1",   Kind::Label,        window,   "L'agence tendrelia", 720, 240, 6810, 555, 7,
             {.font = title, .fore = Rgb{255, 128, 255}, .back = Rgb{192, 255, 192},
              .align = Align::Centre, .autoSize = true}},
        },
    };
}
// clang-format on
