#pragma once

#include "app/form.h"

// The window's controls, in creation order; its definition gives each one its row.
struct RésultatsControls
{
    ui::Timer* Timer6;
    ui::PushButton* voir;
    ui::Timer* Timer5;
    ui::Timer* Timer4;
    ui::Timer* Timer3;
    ui::Timer* Timer2;
    ui::Timer* Timer1;
    ui::Label* Label6;
    ui::Label* Label1;
    ui::Label* Label5;
    ui::Label* Label4;
    ui::Label* Label3;
    ui::Label* Label2;
};

// The window and its controls as its layout table gives them (resultats_definition.cpp).
ui::WindowDef résultatsDefinition();

/*
 * The mock search: "RECHERCHE EN COURS", then a chain of six timers reveals the verdict one
 * label at a time and at last the push button that leads to the profile cards.
 */
class RésultatsForm : public app::Form<RésultatsControls, résultatsDefinition, app::Id::Résultats>
{
public:
    explicit RésultatsForm(app::Run& run);

    void Timer6_Timer();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void voir_Click();
};
