#include "qt_options.h"

#include <QTextStream>

// Prints Qt's options as the command-line tests give them, one a line, for the install check to
// look for in the manual pages: "refused -title", "accepted -style". Each option once, by its
// one-dash name without a value.
int main()
{
    QTextStream out(stdout);
    QStringList seen;
    const auto print = [&](const char* verdict, QString option) {
        if (option.startsWith(QLatin1String("--")))
            option.remove(0, 1);
        option = option.section(QLatin1Char('='), 0, 0);
        if (seen.contains(option))
            return;
        seen.append(option);
        out << verdict << ' ' << option << '\n';
    };
    for (const qtoptions::Refused& r : qtoptions::refused)
        print("refuses", r.arguments.first());
    for (const QStringList& arguments : qtoptions::withoutEffect)
        print("accepts", arguments.first());
    return 0;
}
