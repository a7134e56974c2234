#pragma once

#include "app/variables.h"
#include "questions.h"
#include "ui/window.h"

#include <array>

namespace app {
class Run;
}

// The window and its controls as its layout table gives them (taille_definition.cpp).
ui::WindowDef tailleDefinition();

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

    // The six rows, top to bottom, by the name of their control array.
    static constexpr std::array<const char*, 6> rows{"nabot", "petit", "moyen", "grand", "Trèsgrand", "immense"};
    static constexpr int rowCount = static_cast<int>(rows.size());

    ui::Frame* Frame2 = control<ui::Frame>("Frame2");
    ui::Frame* Frame1 = control<ui::Frame>("Frame1");
    ui::ControlArray<ui::OptionButton> nabot = array<ui::OptionButton>(rows[0]);
    ui::ControlArray<ui::OptionButton> petit = array<ui::OptionButton>(rows[1]);
    ui::ControlArray<ui::OptionButton> moyen = array<ui::OptionButton>(rows[2]);
    ui::ControlArray<ui::OptionButton> grand = array<ui::OptionButton>(rows[3]);
    ui::ControlArray<ui::OptionButton> Trèsgrand = array<ui::OptionButton>(rows[4]);
    ui::ControlArray<ui::OptionButton> immense = array<ui::OptionButton>(rows[5]);
    ui::PushButton* bouton_suite = control<ui::PushButton>("bouton_suite");
    ui::Label* Titre = control<ui::Label>("Titre");
    ui::Label* Label2 = control<ui::Label>("Label2");
    ui::Label* Label1 = control<ui::Label>("Label1");

    // Row r (1 to 6) of the own frame (element 0) and of the partner frame (element r).
    ui::OptionButton* own(int row) const;
    ui::OptionButton* partner(int row) const;

    // The hand-over from the welcome window: question 1 written, the window shown, and no row
    // selected in either frame.
    void startQuestionnaire();
    // Writes question n (1 to 7) of the question table into the window: title, the launch
    // caption of the last question, headings, the partner captions, then the own captions.
    // The selections stay as they are.
    void applyQuestion(int n);

    void bouton_suite_Click();
    void Trèsgrand_Click(qint16 Index);
    void immense_Click(qint16 Index);

private:
    // Only the questionnaire's own handlers use them; tests read them through their accessor.
    friend struct TailleFormTestAccess;
    app::Integer RéponseTaille = 0;
    app::Integer coquetterie = app::vbFalse;

    void writeHeadings(const questions::Question& question);
    void writeRows(const questions::Question& question);
};
