#include "resultats.h"

ui::WindowDef résultatsDefinition();

RésultatsForm::RésultatsForm() : ui::Window(résultatsDefinition())
{
    Timer6 = control<ui::Timer>("Timer6");
    voir = control<ui::PushButton>("voir");
    Timer5 = control<ui::Timer>("Timer5");
    Timer4 = control<ui::Timer>("Timer4");
    Timer3 = control<ui::Timer>("Timer3");
    Timer2 = control<ui::Timer>("Timer2");
    Timer1 = control<ui::Timer>("Timer1");
    Label6 = control<ui::Label>("Label6");
    Label1 = control<ui::Label>("Label1");
    Label5 = control<ui::Label>("Label5");
    Label4 = control<ui::Label>("Label4");
    Label3 = control<ui::Label>("Label3");
    Label2 = control<ui::Label>("Label2");

    connect(Timer6, &QTimer::timeout, this, &RésultatsForm::Timer6_Timer);
    connect(Timer1, &QTimer::timeout, this, &RésultatsForm::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &RésultatsForm::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &RésultatsForm::Timer3_Timer);
    connect(Timer4, &QTimer::timeout, this, &RésultatsForm::Timer4_Timer);
    connect(Timer5, &QTimer::timeout, this, &RésultatsForm::Timer5_Timer);
    connect(voir, &QPushButton::clicked, this, &RésultatsForm::voir_Click);
}

void RésultatsForm::Timer6_Timer()
{
}

void RésultatsForm::Timer1_Timer()
{
}

void RésultatsForm::Timer2_Timer()
{
}

void RésultatsForm::Timer3_Timer()
{
}

void RésultatsForm::Timer4_Timer()
{
}

void RésultatsForm::Timer5_Timer()
{
}

void RésultatsForm::voir_Click()
{
}
