#include "fin.h"

#include "app/windows.h"

ui::WindowDef finDefinition();

FINForm::FINForm(app::Run& run) : ui::Window(finDefinition()), run(run)
{
    Command1 = control<ui::PushButton>("Command1");
    Label4 = control<ui::Label>("Label4");
    Label3 = control<ui::Label>("Label3");
    Label2 = control<ui::Label>("Label2");
    Label1 = control<ui::Label>("Label1");

    connect(Command1, &QPushButton::clicked, this, &FINForm::Command1_Click);
}

// The close button of this window ends the program too: the shell answers every close
// request by ending it.
void FINForm::Command1_Click()
{
    run.end();
}
