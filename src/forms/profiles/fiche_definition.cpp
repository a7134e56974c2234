/*
 * Lays out the profile window: one button, nine stacked pictures and two labels. The pictures all
 * start hidden, and FicheForm::suite_Click shows the one that the current card points to through a
 * pointer to a FicheControls member, so a picture renamed here must be renamed in the header and
 * the card data too. The label captions are placeholders that the same handler overwrites.
 */
#include "fiche.h"

using namespace ui;

// The picture paths begin with ":/", Qt's resource prefix: they name files built into the program,
// and their case must match. Client sizes bound the rows: the lowest pictures end at 2640 + 4500 =
// 7140, just inside the height of 7185.
WindowDef ficheDefinition()
{
    using Self = FicheControls; // the class whose members the rows name
    // Used by the card text, whose box does not size itself: it ends at 840 + 1455 = 2295, above
    // the highest pictures at 2400. A larger font has to fit the longest card into that box.
    const Font text{"MS Sans Serif", 9.75, bold};
    // The title sizes itself to its caption, so a larger font makes it taller; it has 840 units
    // before it meets the card text.
    const Font title{"MS Sans Serif", 18, bold};
    // clang-format off
    return {
        .name = "Fiche",
        .caption = "Fiches",
        .client = {1725, 1500, 8340, 7185},
        .border = Border::FixedSingle,
        .controlBox = false,
        .minButton = false,
        .maxButton = false,
        .controls = {
            // control             kind              container caption          left  top   width height tab other
            {UI_CONTROL(suite),    Kind::PushButton, window, "Fiche Suivante",  6480, 6000, 1695,  735, 2, {.isDefault = true, .handler = handlerOf<&FicheForm::suite_Click>()}},
            {UI_CONTROL(mainf),    Kind::PictureBox, window, {},                1680, 2400, 4575, 3945, -1, {.visible = false, .picture = ":/pictures/mainf.jpg", .description = "Une main de femme ouverte, aux ongles vernis"}},
            {UI_CONTROL(main),     Kind::PictureBox, window, {},                1680, 2400, 4575, 3945, -1, {.visible = false, .picture = ":/pictures/main.jpg", .description = "Une main d'homme ouverte, paume vers le haut"}},
            {UI_CONTROL(phoques),  Kind::PictureBox, window, {},                2520, 2640, 3075, 3000, -1, {.visible = false, .picture = ":/pictures/phoques.gif", .description = "Deux phoques qui jouent au ballon"}},
            {UI_CONTROL(gorille),  Kind::PictureBox, window, {},                 840, 2640, 6390, 4260, -1, {.visible = false, .picture = ":/pictures/gorille.gif", .description = "Un gorille musclé qui prend la pose"}},
            {UI_CONTROL(kitvibro), Kind::PictureBox, window, {},                2520, 2640, 3030, 4500, -1, {.visible = false, .picture = ":/pictures/kitvibro.jpg", .description = "Un kit à monter soi-même dans sa boîte, avec sa notice"}},
            {UI_CONTROL(vibro),    Kind::PictureBox, window, {},                3000, 2640, 1860, 4500, -1, {.visible = false, .picture = ":/pictures/vibro.jpg", .description = "Un petit gadget rieur à côté d'un sac à main"}},
            {UI_CONTROL(poupeem),  Kind::PictureBox, window, {},                4200, 2880, 1230, 3420, -1, {.visible = false, .picture = ":/pictures/poupeem.jpg", .description = "Une poupée gonflable masculine en maillot de bain"}},
            {UI_CONTROL(Poupeef),  Kind::PictureBox, window, {},                2760, 2880, 1125, 3345, -1, {.visible = false, .picture = ":/pictures/poupeef.jpg", .description = "Une poupée gonflable féminine en maillot de bain"}},
            {UI_CONTROL(chevre),   Kind::PictureBox, window, {},                1920, 3360, 3750, 2910, -1, {.visible = false, .picture = ":/pictures/chevre.jpg", .description = "Une chèvre dans un pré"}},
            {UI_CONTROL(Label2),   Kind::Label,      window, "Label2",           720,  840, 6495, 1455, 1, {.font = text, .align = Align::Centre}},
            {UI_CONTROL(Label1),   Kind::Label,      window, "FICHE N°",        3000,    0, 1680,  435, 0, {.font = title, .fore = Rgb{0, 0, 255}, .align = Align::Centre, .autoSize = true}},
        },
    };
    // clang-format on
}
