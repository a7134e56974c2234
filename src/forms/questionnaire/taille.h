#pragma once

#include "app/form.h"
#include "app/variables.h"
#include "questions.h"

#include <array>

// The window's controls, in creation order; its definition gives each one its row (two for
// each option-button array).
struct TailleControls
{
    ui::Frame* Frame2;
    ui::ControlArray<ui::OptionButton> nabot;
    ui::ControlArray<ui::OptionButton> petit;
    ui::ControlArray<ui::OptionButton> moyen;
    ui::ControlArray<ui::OptionButton> grand;
    ui::ControlArray<ui::OptionButton> immense;
    ui::ControlArray<ui::OptionButton> Trèsgrand;
    ui::PushButton* bouton_suite;
    ui::Frame* Frame1;
    ui::Label* Titre;
    ui::Label* Label2;
    ui::Label* Label1;
};

// The window and its controls as its layout table gives them (taille_definition.cpp).
ui::WindowDef tailleDefinition();

/*
 * The questionnaire: one window for all seven questions. The own frame (Frame2, element 0
 * of each array) and the partner frame (Frame1, element = row) show six rows each; the
 * caption of Titre tells which question is on screen.
 */
class TailleForm : public app::Form<TailleControls, tailleDefinition, app::Id::Taille>
{
public:
    explicit TailleForm(app::Run& run);

    // The six rows, top to bottom, by their control array.
    static constexpr std::array rows{&TailleControls::nabot, &TailleControls::petit,     &TailleControls::moyen,
                                     &TailleControls::grand, &TailleControls::Trèsgrand, &TailleControls::immense};
    static constexpr int rowCount = static_cast<int>(rows.size());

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
