"use strict";
// The part of Qt's screen the windows take: the largest right and lower edges of the windows'
// frames, with a few pixels to spare. A smaller page scales the whole program down to fit it
// through Qt's own scale factor, so that it draws every picture and letter at the screen's
// resolution, and takes taps and clicks where they land.
const desktop = { width: 684, height: 588 };
const scale = Math.min(1, innerWidth / desktop.width, innerHeight / desktop.height);
const screen = document.getElementById("screen");
const status = document.getElementById("status");
const ended = document.getElementById("ended");

// A right click is the program's, not the browser's menu.
screen.addEventListener("contextmenu", (event) => event.preventDefault());

// The program says when it has ended; the page says so and offers to start again.
addEventListener("tendrelia-ended", () => {
  screen.style.visibility = "hidden";
  ended.style.display = "flex";
  document.getElementById("again").focus();
});
document.getElementById("again").addEventListener("click", () => location.reload());

const loader = QtLoader({
  canvasElements: [screen],
  environment: scale < 1 ? { QT_SCALE_FACTOR: String(scale) } : {},
  showLoader: () => { status.style.display = "flex"; },
  showCanvas: () => { status.style.display = "none"; screen.focus(); },
  showError: (text) => { status.textContent = "Le programme ne peut pas démarrer : " + text; },
  showExit: () => {
    status.style.display = "flex";
    status.textContent = "Le programme s'est arrêté" + (loader.exitText ? " : " + loader.exitText : ".");
  },
});
loader.loadEmscriptenModule("tendrelia");
