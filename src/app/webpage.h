#pragma once

/*
 * The program in a web page: its windows centred in the page, all scaled down through Qt's own
 * scale factor when the page it starts in is smaller than they need (a phone, either way up; a
 * narrow browser window), centred again when the page is resized or the phone turned, and drawn
 * again whole when the device pixel ratio changes (the browser moved to another screen, zoomed,
 * pinch-zoomed out).
 */
#include <QPoint>

namespace app::web {

// Fits the program to the page now and whenever the page changes. Called once, before the
// first window is shown.
void followPage();

// Where the windows' places start on Qt's screen: each window is created that far from its
// place on a desktop, and all of them move together when the page changes.
QPoint origin();

} // namespace app::web
