#include "webpage.h"

#include "windows.h"

#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>

namespace app::web {

namespace {

using emscripten::val;

double g_start = 0; // the scale Qt's global factor was set to, before the first window
double g_scale = 0; // the scale the program is drawn at now
double g_width = 0; // the page's size the program last fitted
double g_height = 0;
QPoint g_origin;      // where the windows' places start on Qt's screen
double g_ratio = 0;   // the ratio of device to Qt's native pixels the windows were last drawn at
double g_watched = 0; // the browser's device pixel ratio being watched for a change

// Where the program goes in a page: the scale it is drawn at, and where the canvas, Qt's
// screen, starts (in the page's pixels, left of or above the page when the windows' places
// leave an empty part of the screen there).
struct Placement
{
    double scale;
    QPoint origin;
};

Placement placement(double width, double height)
{
    // The windows' client areas together, in Qt's pixels, and the web platform's frame around
    // each, in the page's pixels whatever Qt's scale, sized as the platform sizes it.
    static const QRect area = Run::clientArea();
    const double dpi = qt_defaultDpiX() / 96.0;
    const int border = static_cast<int>(4 * dpi);
    const int top = 2 * border + static_cast<int>(18 * dpi);
    // The frames fit across and down, with a pixel or two to spare for the rounding of the
    // windows' places; the program is never drawn larger than it is.
    const double scale = std::max(
        0.1, std::min({1.0, (width - 2 * border - 2) / area.width(), (height - top - border - 3) / area.height()}));
    // The frames together sit centred: their left edge as far from the page's left edge as
    // their right edge from the right one, and the same down.
    const double left = (width - scale * area.width() - 2 * border) / 2 + border;
    const double clientTop = (height - scale * area.height() - top - border) / 2 + top;
    return {scale, QPoint(static_cast<int>(std::floor(left - scale * area.left())),
                          static_cast<int>(std::floor(clientTop - scale * area.top())))};
}

// The nearest start, within two pixels, that falls on a device pixel of the page: a canvas
// that starts between two is resampled by the browser, every letter blurred (at a ratio of 1.5,
// an odd number of pixels from the page's corner).
int onDevicePixel(int at, double ratio)
{
    for (const int shift : {0, -1, 1, -2, 2}) {
        const double device = (at + shift) * ratio;
        if (std::abs(device - std::round(device)) < 1e-6)
            return at + shift;
    }
    return at;
}

val pixels(double value)
{
    return val(std::to_string(static_cast<int>(value)) + "px");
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

// Every window drawn again whole, at the screen's new device pixel ratio or Qt's new scale: Qt
// makes each window's backing store anew, unpainted, on its next paint. An update of a window
// alone would leave out its children that fill their own background (the labels), whose pixels
// Qt counts as still there: each widget is updated, with no letter kept from the old size.
void redrawWhole()
{
    QFontCache::instance()->clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        window->update();
        for (QWidget* child : window->findChildren<QWidget*>())
            child->update();
    }
}

// A window's place on Qt's screen, from where the windows' places start, as the program gave
// it, and where Qt put it after the windows' last move: at a scale below 1 Qt rounds a place to
// the page's pixels and back, and a window that has moved on from there is one the user moved.
constexpr const char* placeProperty = "tendreliaPlace";
constexpr const char* seenProperty = "tendreliaSeen";

// After a new scale a window keeps its place and size in Qt's pixels, which now stand for
// other pixels of the page: its platform window takes them anew (Qt would keep its size in
// the page's pixels and crop or pad it), its backing store is made at the new size, and it is
// told of the change as when it moves to another screen (each widget, a large text among
// them, then draws itself again whole).
void rescale(QWidget* widget)
{
    if (QWindow* window = widget->windowHandle(); window && window->handle())
        window->setGeometry(widget->geometry());
    if (QBackingStore* store = widget->backingStore())
        store->resize(widget->size());
    if (QWindow* window = widget->windowHandle(); window && widget->isVisible())
        emit window->screenChanged(window->screen());
}

// Every window to its place from the windows' new start, at Qt's new scale when it has one.
void place(QPoint origin, bool rescaled)
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows) {
        const QPoint at = widget->geometry().topLeft();
        const QVariant given = widget->property(placeProperty);
        const QVariant seen = widget->property(seenProperty);
        const QPoint place =
            given.isValid() && (!seen.isValid() || seen.toPoint() == at) ? given.toPoint() : at - g_origin;
        widget->setGeometry(QRect(origin + place, widget->size()));
        if (rescaled)
            rescale(widget);
        widget->setProperty(placeProperty, place);
    }
    g_origin = origin;
    QWindowSystemInterface::flushWindowSystemEvents();
    for (QWidget* widget : windows)
        widget->setProperty(seenProperty, widget->geometry().topLeft());
}

void fit(val /*event*/)
{
    const val document = val::global("document");
    const val page = document["documentElement"];
    const double width = page["clientWidth"].as<double>();
    const double height = page["clientHeight"].as<double>();
    val canvas = document.call<val>("getElementById", val("screen"));
    // Qt draws every picture and letter at the screen's resolution through its own factor, and
    // takes taps and clicks where they land. Its painter draws no fewer of the screen's pixels
    // than of its own: below that, the canvas has more pixels than the page shows, which the
    // browser brings down.
    const Placement at = placement(width, height);
    canvas.set("qtMinimumDevicePixelRatio", val(1 / at.scale));
    // The browser says "resize" for more than a change of size (a screenshot, a zoom that
    // changes nothing here): Qt's screen is left alone then.
    const double ratio = QGuiApplication::primaryScreen()->handle()->devicePixelRatio();
    const double browserRatio = val::global("window")["devicePixelRatio"].as<double>();
    if (width == g_width && height == g_height && ratio == g_ratio && browserRatio == g_watched)
        return;
    g_width = width;
    g_height = height;
    const bool rescaled = g_scale != 0 && at.scale != g_scale;
    if (g_scale == 0) {
        QHighDpiScaling::setGlobalFactor(at.scale);
        g_start = at.scale;
    } else if (rescaled) {
        // Once windows exist, Qt 6.4 takes a new factor for a screen only, on top of the
        // global one.
        QHighDpiScaling::setScreenFactor(QGuiApplication::primaryScreen(), at.scale / g_start);
        QGuiApplicationPrivate::resetCachedDevicePixelRatio();
    }
    g_scale = at.scale;
    // The canvas starts where the windows' places are to start, and runs to the page's right
    // and lower edges: a message box takes its width from the screen's. That start is a whole
    // number of pixels from the page's corner, which Qt maps to the same device pixels
    // whatever its scale.
    const QPoint origin(onDevicePixel(at.origin.x(), browserRatio), onDevicePixel(at.origin.y(), browserRatio));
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
    canvas["dataset"].set("ratio", val(browserRatio));

    if (browserRatio != g_watched) {
        watchRatio(browserRatio);
        g_watched = browserRatio;
    }
    // Qt's screen takes the canvas's new place, size and ratio, then the windows their places
    // on it.
    val::module_property("qtResizeAllScreens")(val::null());
    QWindowSystemInterface::flushWindowSystemEvents();
    if (origin != g_origin || rescaled) {
        place(origin, rescaled);
        if (rescaled)
            redrawWhole();
    }
    // Qt's own ratio, which a pinch-zoom out lowers too.
    if (ratio == g_ratio)
        return;
    const bool first = g_ratio == 0;
    g_ratio = ratio;
    if (first)
        return;
    redrawWhole();
}

} // namespace

void adopt(QWidget& window)
{
    const QPoint place = window.geometry().topLeft();
    window.setProperty(placeProperty, place);
    window.setGeometry(window.geometry().translated(g_origin));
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
