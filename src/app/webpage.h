#pragma once

/*
 * The program in a web page: its windows' frames, together, centred in the page and scaled down
 * through Qt's own scale factor whenever the page is smaller than they need (a phone, a narrow
 * browser window), fitted and centred again when the page is resized or the phone turned, and
 * drawn again whole when the device pixel ratio changes (the browser moved to another screen,
 * zoomed, pinch-zoomed out).
 */
class QWidget;

namespace app::web {

// Fits the program to the page now and whenever the page changes. Called once, before the
// first window is shown.
void followPage();

// Places a window of the run, created at its place on a desktop: that far from where the
// windows' places start on Qt's screen, where it stays as the page changes.
void adopt(QWidget& window);

} // namespace app::web
