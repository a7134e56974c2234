#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/*
 * Qt's own command-line options, every one that QGuiApplication, QApplication and the X11
 * platform document, each given once with a value: those the program refuses, with the line
 * it answers, and those it leaves to Qt, which must change nothing that the windows show.
 * -display, which needs the test's own display, is added by the test that starts one. And Qt's
 * platforms that the program refuses, by -platform or QT_QPA_PLATFORM.
 */
namespace qtoptions {

struct Refused
{
    QStringList arguments;
    QString line; // on the standard error
};

inline QString refusedLine(const char* option, const char* reason)
{
    return QStringLiteral("tendrelia: Qt's option '%1' is refused: %2.\n")
        .arg(QLatin1String(option), QLatin1String(reason));
}

inline constexpr const char* look = "the windows keep their own look";
inline constexpr const char* plugins = "the program loads only Qt's own plugins";

// clang-format off
inline const std::vector<Refused> refused = {
    {{"-stylesheet", "bidon.qss"},                  refusedLine("-stylesheet", look)},
    {{"-stylesheet=bidon.qss"},                     refusedLine("-stylesheet", look)},
    {{"-platformtheme", "gtk3"},                    refusedLine("-platformtheme", look)},
    {{"-qwindowtitle", "Bidon"},                    refusedLine("-qwindowtitle", look)},
    {{"--qwindowtitle", "Bidon"},                   refusedLine("--qwindowtitle", look)},
    {{"-title", "Bidon"},                           refusedLine("-title", look)},
    {{"-title=Bidon"},                              refusedLine("-title", look)},
    {{"--title"},                                   refusedLine("--title", look)},
    {{"-qwindowgeometry", "300x200+500+400"},       refusedLine("-qwindowgeometry", look)},
    {{"-geometry", "300x200+500+400"},              refusedLine("-geometry", look)},
    {{"-qwindowicon", "bidon.png"},                 refusedLine("-qwindowicon", look)},
    {{"-icon", "bidon.png"},                        refusedLine("-icon", look)},
    {{"-visual", "0x21"},                           refusedLine("-visual", look)},
    {{"-plugin", "evdevkeyboard"},                  refusedLine("-plugin", plugins)},
    {{"-platformpluginpath", "plugins"},            refusedLine("-platformpluginpath", plugins)},
};

// Left to Qt: the windows look as after a plain start.
inline const std::vector<QStringList> withoutEffect = {
    {"-platform", "xcb"},
    {"-style", "Fusion"},
    {"-style=Fusion"},
    {"--style", "Fusion"},
    {"-reverse"},
    {"--reverse"},
    {"-session", "1234_5678"},
    {"-name", "bidon"},
    {"-nograb"},
    {"-dograb"},
    {"-widgetcount"},
    {"-qmljsdebugger=port:3768"},
    {"-qmljsdebugger", "port:3768"},
};
// clang-format on

// Qt's platform plugins that would serve the windows to anyone on the network.
inline const QStringList networkPlatforms = {"vnc"};

inline QString refusedPlatformLine(const QString& platform, bool fromEnvironment)
{
    return QStringLiteral("tendrelia: Qt's platform plugin '%1'%2 is refused: it would serve the windows over "
                          "the network.\n")
        .arg(platform, fromEnvironment ? QStringLiteral(", named by QT_QPA_PLATFORM,") : QString());
}

} // namespace qtoptions
