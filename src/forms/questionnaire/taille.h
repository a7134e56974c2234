#pragma once

#include "app/variables.h"
#include "ui/window.h"

namespace app {
class Run;
}

/*
 * The questionnaire: one window for all seven questions. The own frame (Frame2, element 0
 * of each array) and the partner frame (Frame1, element = row) show six rows each; the
 * caption of Titre tells which question is on screen.
 */
class TailleForm : public ui::Window
{
public:
    explicit TailleForm(app::Run& run);

    app::Run& run; // the run it belongs to: the other windows and the hand-overs

    ui::Frame* Frame2;
    ui::Frame* Frame1;
    ui::ControlArray<ui::OptionButton> nabot;
    ui::ControlArray<ui::OptionButton> petit;
    ui::ControlArray<ui::OptionButton> moyen;
    ui::ControlArray<ui::OptionButton> grand;
    ui::ControlArray<ui::OptionButton> Trèsgrand;
    ui::ControlArray<ui::OptionButton> immense;
    ui::PushButton* bouton_suite;
    ui::Label* Titre;
    ui::Label* Label2;
    ui::Label* Label1;

    app::Integer RéponseTaille = 0;
    app::Integer coquetterie = app::vbFalse;

    // Writes question n (1 to 7) of the question table into the window: title, the launch
    // caption of the last question, headings, the partner captions, then the own captions;
    // question 1 also clears every selection.
    void applyQuestion(int n);

    void bouton_suite_Click();
    void Trèsgrand_Click(qint16 Index);
    void immense_Click(qint16 Index);
};
