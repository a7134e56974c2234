/*
 * Builds the closing window's layout table as one value, which app::Form takes through its
 * finDefinition template argument. The rows carry their texts complete, so FINForm writes none of
 * them at run time. The one row with a handler is the button's, whose click goes through
 * Command1_Click to Run::end.
 */
#include "fin.h"

using namespace ui;

// Run::clientArea unites this client rectangle with those of the other windows. It spans 2565 to
// 9255 across and 3195 to 4920 down, inside the questionnaire's, so it adds nothing to the union.
WindowDef finDefinition()
{
    using Self = FINControls; // the class whose members the rows name
    // clang-format off
    return {
        .name = "FIN",
        .caption = " ",
        .client = {2565, 3195, 6690, 1725},
        .border = Border::Sizable,
        .controlBox = true,
        .minButton = true,
        .maxButton = true,
        .controls = {
            // control             kind              container caption                                         left  top   width height tab other
            {UI_CONTROL(Command1), Kind::PushButton, window,   "O.K",                                          5280, 1320, 1095, 375, 4, {.handler = handlerOf<&FINForm::Command1_Click>()}},
            {UI_CONTROL(Label4),   Kind::Label,      window,   "J'ai écrit ce petit programme pour m'amuser",  1680,  120, 3030, 195, 3, {.align = Align::Centre, .autoSize = true}},
            {UI_CONTROL(Label3),   Kind::Label,      window, " Vous pouvez le distribuer librement autour de vous s'il vous amuse également", 555, 480, 5505, 195, 2, {.align = Align::Centre, .autoSize = true}},
            {UI_CONTROL(Label2),   Kind::Label,      window,   "photos@example.org",                           2040, 1440, 2235, 195, 1, {.align = Align::Centre, .autoSize = true}},
            {UI_CONTROL(Label1),   Kind::Label,      window, "Afin d'améliorer ce programme, merci de bien vouloir adresser vos photos (nu(e)s de préférence) par e-mail à l'adresse suivante :", 720, 840, 5175, 615, 0},
        },
    };
    // clang-format on
}
