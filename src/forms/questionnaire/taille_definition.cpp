/*
 * Lays out the questionnaire's single window, whose captions TailleForm rewrites for each
 * question. Every option-button array has two rows here, element 0 in the own frame and element 1
 * to 6 in the partner frame. TailleForm::own and TailleForm::partner find the buttons by those
 * numbers, so an element must equal its array's place in TailleForm::rows: grand is fourth there
 * and carries element 4. The handlers of the last two rows test the same numbers.
 */
#include "taille.h"

using namespace ui;

// Table order is creation order, not screen order: immense precedes Trèsgrand in Frame2 yet stands
// below it, at 3600 against 3000. Positions inside a frame count from that frame. Both moyen
// buttons start selected, and startQuestionnaire clears them after showing the window.
WindowDef tailleDefinition()
{
    using Self = TailleControls; // the class whose members the rows name
    // The title ends at 555, which leaves 285 units above the partner heading at 840; a larger
    // size uses up that gap.
    const Font title{"MS Sans Serif", 24, bold};
    // Growth downwards is limited by the frames: Label2 has 960 - 480 = 480 units, Label1 has 1680
    // - 840 = 840, enough for its two lines. An own heading wider than 2520 passes the title's
    // left edge at 3120 and overlaps its lowest 75 units, which is why the constructor raises
    // Label2.
    const Font heading{"MS Sans Serif", 12, bold};
    // clang-format off
    return {
        .name = "Taille",
        .caption = "tendrelia",
        .client = {1740, 1500, 8385, 7095},
        .border = Border::FixedSingle,
        .controlBox = false,
        .minButton = false,
        .maxButton = false,
        .controls = {
            // control                 kind               container caption     left  top   width height tab other
            {UI_CONTROL(Frame2),       Kind::Frame,        window,   {},          360,  960, 3375, 4575,  9},
            {UI_CONTROL(nabot),        Kind::OptionButton, "Frame2", "Option1",   360,  240, 2895,  375, 15, {.element = 0}},
            {UI_CONTROL(petit),        Kind::OptionButton, "Frame2", "Option2",   360,  840, 2895,  495, 14, {.element = 0}},
            {UI_CONTROL(moyen),        Kind::OptionButton, "Frame2", "Option3",   360, 1560, 2895,  375, 13, {.element = 0, .value = true}},
            {UI_CONTROL(grand),        Kind::OptionButton, "Frame2", "Option4",   360, 2160, 2655,  495, 12, {.element = 0}},
            {UI_CONTROL(immense),      Kind::OptionButton, "Frame2", "Option5",   360, 3600, 2895,  495, 11, {.element = 0, .handler = handlerOf<&TailleForm::immense_Click>()}},
            {UI_CONTROL(Trèsgrand),    Kind::OptionButton, "Frame2", "Option1",   360, 3000, 2895,  375, 10, {.element = 0, .handler = handlerOf<&TailleForm::Trèsgrand_Click>()}},
            {UI_CONTROL(bouton_suite), Kind::PushButton,   window,   "suite...", 6120, 6360, 1695,  375,  7, {.isDefault = true, .handler = handlerOf<&TailleForm::bouton_suite_Click>()}},
            {UI_CONTROL(Frame1),       Kind::Frame,        window,   {},         4680, 1680, 3375, 4575,  4},
            {UI_CONTROL(Trèsgrand),    Kind::OptionButton, "Frame1", "Option1",   360, 3000, 2895,  375,  8, {.element = 5, .handler = handlerOf<&TailleForm::Trèsgrand_Click>()}},
            {UI_CONTROL(immense),      Kind::OptionButton, "Frame1", "Option5",   360, 3600, 2895,  495,  6, {.element = 6, .handler = handlerOf<&TailleForm::immense_Click>()}},
            {UI_CONTROL(grand),        Kind::OptionButton, "Frame1", "Option4",   360, 2160, 2655,  495,  5, {.element = 4}},
            {UI_CONTROL(moyen),        Kind::OptionButton, "Frame1", "Option3",   360, 1560, 2895,  375,  3, {.element = 3, .value = true}},
            {UI_CONTROL(petit),        Kind::OptionButton, "Frame1", "Option2",   360,  840, 2895,  495,  2, {.element = 2}},
            {UI_CONTROL(nabot),        Kind::OptionButton, "Frame1", "Option1",   360,  240, 2895,  375,  1, {.element = 1}},
            {UI_CONTROL(Titre),        Kind::Label,        window,   "Label3",   3120,    0, 1545,  555, 17, {.font = title, .fore = Rgb{255, 0, 0}, .autoSize = true}},
            // The headings size themselves to their captions, so that both lines of the partner
            // heading and the longest own heading read whole; they keep their left and top edges.
            {UI_CONTROL(Label2),       Kind::Label,        window,   "Votre Taille", 600, 480, 1380, 300, 16, {.font = heading, .autoSize = true, .heads = "Frame2"}},
            {UI_CONTROL(Label1),       Kind::Label,        window,   "Taille souhaitée", 4800, 840, 1905, 300, 0, {.font = heading, .autoSize = true, .heads = "Frame1"}},
        },
    };
    // clang-format on
}
