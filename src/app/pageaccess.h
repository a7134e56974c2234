#pragma once

class QWidget;

/*
 * What a screen reader gets in the browser. Qt's web platform has no accessibility back end:
 * the canvas it draws on is all a reader finds. This mirrors what Qt's own accessibility
 * interfaces say of the windows and boxes on screen into elements inside the canvas (its
 * fallback content: never drawn, never hit by a click), keeps the page's focus on the element
 * of the control that holds Qt's, and hands a reader's click or focus back to that control.
 * The keys still reach Qt, which listens on the canvas.
 */
namespace app::page {

// The run's window operations tell the mirror; Qt's accessibility events tell it the rest.
void windowShown(QWidget* window);
void windowHidden(QWidget* window);

} // namespace app::page
