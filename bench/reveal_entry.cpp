// Starts tendrelia straight on its results window, as the last question hands over to it, so
// that the timed reveal can be measured without the questionnaire in front of it.
#include "app/startup.h"
#include "app/windows.h"
#include "forms/results/resultats.h"
#include "forms/welcome/accueil.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::prepareApplication();
    // The answers of a man seeking a woman; the welcome window stays hidden.
    app::Run run;
    AccueilForm* welcome = run.create<AccueilForm>();
    welcome->sexe = QStringLiteral("h");
    welcome->sexerecherché = QStringLiteral("f");
    run.show(run.create<RésultatsForm>());
    return QApplication::exec();
}
