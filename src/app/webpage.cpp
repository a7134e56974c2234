#include "webpage.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>

namespace app::web {

namespace {

using emscripten::val;

// The part of Qt's screen the windows take: the largest right and lower edges of the windows'
// frames, with a few pixels to spare.
constexpr double desktopWidth = 684;
constexpr double desktopHeight = 588;

double g_scale = 0; // Qt's scale factor, set once before the first window
double g_width = 0; // the page's size the program last fitted
double g_height = 0;
QPoint g_origin;      // where the windows' places start on Qt's screen
double g_ratio = 0;   // the ratio of device to Qt's native pixels the windows were last drawn at
double g_watched = 0; // the browser's device pixel ratio being watched for a change

val pixels(double value)
{
    return val(std::to_string(static_cast<int>(value)) + "px");
}

double fitting(double width, double height)
{
    return std::min({1.0, width / desktopWidth, height / desktopHeight});
}

// The browser says when the device pixel ratio leaves the value it has now; the one after
// that is watched for in turn.
void watchRatio(double ratio)
{
    val options = val::object();
    options.set("once", true);
    val::global("window")
        .call<val>("matchMedia", val("(resolution: " + std::to_string(ratio) + "dppx)"))
        .call<void>("addEventListener", val("change"), val::module_property("tendreliaFitPage"), options);
}

// Every window drawn again whole, at the screen's new device pixel ratio: Qt makes each
// window's backing store anew at that ratio, unpainted, on its next paint. An update of a
// window alone would leave out its children that fill their own background (the labels),
// whose pixels Qt counts as still there: each widget is updated.
void redrawAtRatio()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        window->update();
        for (QWidget* child : window->findChildren<QWidget*>())
            child->update();
    }
}

void fit(val /*event*/)
{
    const val document = val::global("document");
    const val page = document["documentElement"];
    const double width = page["clientWidth"].as<double>();
    const double height = page["clientHeight"].as<double>();
    // The browser says "resize" for more than a change of size (a screenshot, a zoom that
    // changes nothing here): Qt's screen is left alone then.
    const double ratio = QGuiApplication::primaryScreen()->handle()->devicePixelRatio();
    if (width == g_width && height == g_height && ratio == g_ratio)
        return;
    g_width = width;
    g_height = height;
    if (g_scale == 0) {
        // Qt draws every picture and letter at the screen's resolution through its own factor,
        // and takes taps and clicks where they land; the program is never drawn larger than it
        // is. Qt 6.4's widgets take that factor only before their windows exist: on a touch
        // screen, which a phone turns, the page is fitted either way up.
        g_scale = fitting(width, height);
        if (val::global("navigator")["maxTouchPoints"].as<int>() > 0)
            g_scale = std::min(g_scale, fitting(height, width));
        QHighDpiScaling::setGlobalFactor(g_scale);
    }
    // The canvas, Qt's screen, starts where the windows' part of it sits centred, and runs to
    // the page's right and lower edges: a message box takes its width from the screen's. The
    // windows' places start there too, a whole number of pixels from the page's corner, which
    // Qt maps to the same device pixels whatever its scale.
    const QPoint origin(static_cast<int>(std::max(0.0, (width - desktopWidth * g_scale) / 2)),
                        static_cast<int>(std::max(0.0, (height - desktopHeight * g_scale) / 2)));
    val canvas = document.call<val>("getElementById", val("screen"));
    val style = canvas["style"];
    style.set("position", val("absolute"));
    style.set("left", pixels(origin.x()));
    style.set("top", pixels(origin.y()));
    style.set("width", pixels(width - origin.x()));
    style.set("height", pixels(height - origin.y()));
    // Where the page's own checks read them.
    canvas["dataset"].set("scale", val(g_scale));
    canvas["dataset"].set("left", val(origin.x()));
    canvas["dataset"].set("top", val(origin.y()));

    if (const double ratio = val::global("window")["devicePixelRatio"].as<double>(); ratio != g_watched) {
        watchRatio(ratio);
        g_watched = ratio;
    }
    // Qt's screen takes the canvas's new place, size and ratio, then the windows their places
    // on it.
    val::module_property("qtResizeAllScreens")(val::null());
    QWindowSystemInterface::flushWindowSystemEvents();
    if (origin != g_origin) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->setGeometry(widget->geometry().translated(origin - g_origin));
        g_origin = origin;
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    // Qt's own ratio, which a pinch-zoom out lowers too.
    if (ratio == g_ratio)
        return;
    const bool first = g_ratio == 0;
    g_ratio = ratio;
    if (first)
        return;
    redrawAtRatio();
}

} // namespace

QPoint origin()
{
    return g_origin;
}

void followPage()
{
    fit(val::undefined());
    const val window = val::global("window");
    const val listener = val::module_property("tendreliaFitPage");
    window.call<void>("addEventListener", val("resize"), listener);
    window.call<void>("addEventListener", val("orientationchange"), listener);
    // A pinch-zoom changes the ratio Qt draws at, and Qt's screen with it.
    if (const val viewport = window["visualViewport"]; !viewport.isUndefined())
        viewport.call<void>("addEventListener", val("resize"), listener);
}

} // namespace app::web

EMSCRIPTEN_BINDINGS(tendrelia_page)
{
    emscripten::function("tendreliaFitPage", &app::web::fit);
}
