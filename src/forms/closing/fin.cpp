#include "fin.h"

#include "app/windows.h"

FINForm::FINForm(app::Run& run) : Form(run) {}

// The close button of this window ends the program too: the shell answers every close
// request by ending it.
void FINForm::Command1_Click()
{
    run.end();
}
