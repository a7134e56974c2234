/*
 * Describes the results window as data that build() turns into widgets, tying each timer and the
 * push button to a RésultatsForm handler in its own row. Timer6 is the one timer enabled at the
 * start, and every tick but the last enables the next timer, so the intervals here set the pace of
 * the whole chain. Counted from the start of Timer6, Label2 appears after 2000 + 2000 = 4000 ms,
 * Label3 at 6500, Label4 at 9000, Label5 at 11500, and Label6 together with voir at 14000.
 */
#include "resultats.h"

using namespace ui;

// Rows with visible set to false stay hidden until a tick handler shows them. Label1 is
// auto-sized, so when Timer1_Timer gives it a shorter caption it shrinks with its left edge still
// at 1080 and is not centred anew in the window.
WindowDef résultatsDefinition()
{
    using Self = RésultatsControls; // the class whose members the rows name
    const Font button{"MS Sans Serif", 9.75, bold, true};
    const Font text{"MS Sans Serif", 12, bold};
    const Font title{"MS Sans Serif", 24, bold};
    // Larger than the text font but of regular weight; Label2 alone uses it.
    const Font verdict{"MS Sans Serif", 13.5, regular};
    // clang-format off
    return {
        .name = "Résultats",
        .caption = "Résultats",
        .client = {1725, 1515, 8370, 7095},
        .border = Border::FixedSingle,
        .controlBox = false,
        .minButton = false,
        .maxButton = false,
        .controls = {
            //    timer               interval enabled handler
            timer(UI_CONTROL(Timer6), 2000,    true,   handlerOf<&RésultatsForm::Timer6_Timer>()),
            // control           kind              container caption                left  top   width height tab other
            {UI_CONTROL(voir),   Kind::PushButton, window,   "Voir les fiches...",  3840, 6240, 2775,  735, 6, {.isDefault = true, .visible = false, .font = button, .handler = handlerOf<&RésultatsForm::voir_Click>()}},
            timer(UI_CONTROL(Timer5), 2500,    false,  handlerOf<&RésultatsForm::Timer5_Timer>()),
            timer(UI_CONTROL(Timer4), 2500,    false,  handlerOf<&RésultatsForm::Timer4_Timer>()),
            timer(UI_CONTROL(Timer3), 2500,    false,  handlerOf<&RésultatsForm::Timer3_Timer>()),
            timer(UI_CONTROL(Timer2), 2500,    false,  handlerOf<&RésultatsForm::Timer2_Timer>()),
            timer(UI_CONTROL(Timer1), 2000,    false,  handlerOf<&RésultatsForm::Timer1_Timer>()),
            {UI_CONTROL(Label6), Kind::Label,      window, "Nous avons classé ces trois fiches par ordre croissant de difficulté", 720, 5160, 6375, 975, 5, {.visible = false, .font = text}},
            {UI_CONTROL(Label1), Kind::Label,      window,   "RECHERCHE EN COURS",  1080,  600, 5925,  555, 4, {.font = title, .fore = Rgb{255, 0, 0}, .align = Align::Centre, .autoSize = true}},
            {UI_CONTROL(Label5), Kind::Label,      window, "Nous avons toutefois sélectionné pour vous 3 fiches correspondant plus ou moins à ce que vous recherchez", 480, 4080, 7815, 975, 3, {.visible = false, .font = text}},
            {UI_CONTROL(Label4), Kind::Label,      window, "Ou êtes vous trop \"hors normes\"...", 1560, 3240, 4575, 375, 2, {.visible = false, .font = text}},
            {UI_CONTROL(Label3), Kind::Label,      window, "Peut-être êtes-vous trop exigeant(e)?", 1560, 2640, 4935, 375, 1, {.visible = false, .font = text}},
            {UI_CONTROL(Label2), Kind::Label,      window, "L'analyse croisée de votre fiche signalétique et de vos critères de sélection n'a pas permis de trouver un partenaire idéal.", 360, 1680, 7935, 1095, 0, {.visible = false, .font = verdict}},
        },
    };
    // clang-format on
}
