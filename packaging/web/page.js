"use strict";
const screen = document.getElementById("screen");
const status = document.getElementById("status");
const statusText = document.getElementById("status-text");
const progressBar = document.getElementById("progress");
const ended = document.getElementById("ended");
const endedText = document.getElementById("ended-text");
const again = document.getElementById("again");

// A right click is the program's, not the browser's menu.
screen.addEventListener("contextmenu", (event) => event.preventDefault());

// One finger on the program is the program's: its taps and double taps. Two are the browser's
// pinch-zoom, which the program would cancel by taking the first finger's touch (the browser
// lets no gesture start from a touch a page has taken): the program takes none, and sees none
// of a touch once a second finger comes, its first finger's touch cancelled. Seen before the
// program's own handlers, from the window.
let pinching = false;
for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"]) {
  addEventListener(type, (event) => {
    if (!event.isTrusted) return;
    if (event.touches.length >= 2 && !pinching) {
      pinching = true;
      const added = new Set([...event.changedTouches].map((t) => t.identifier));
      const first = [...event.touches].filter((t) => !added.has(t.identifier));
      // Then ended, which the program, once cancelled, lets go unseen: it keeps no touch of a
      // finger that has gone.
      for (const type of ["touchcancel", "touchend"]) {
        screen.dispatchEvent(new TouchEvent(type, {
          bubbles: true, cancelable: true, touches: [], targetTouches: [], changedTouches: first,
        }));
      }
    }
    if (pinching) {
      event.stopPropagation();
      if (event.touches.length === 0) pinching = false;
      return;
    }
    if (type === "touchstart") event.preventDefault = () => {};
  }, { capture: true });
}

// What the page says when the program cannot go on, and what to do: one sentence each.
const failures = {
  webgl: "Ce navigateur n'offre pas WebGL, sans lequel le programme ne peut pas s'afficher\u00a0: " +
    "activez WebGL ou ouvrez la page dans un autre navigateur, puis recommencez.",
  missing: "Un fichier du programme manque sur le serveur\u00a0: recommencez plus tard, " +
    "ou prévenez le responsable du site si cela dure.",
  cut: "Le programme n'est arrivé qu'en partie, la connexion a été coupée\u00a0: vérifiez-la, puis recommencez.",
  corrupt: "Le programme est arrivé abîmé\u00a0: recommencez, et prévenez le responsable du site si cela se reproduit.",
  stalled: "Le téléchargement du programme s'est arrêté\u00a0: vérifiez la connexion, puis recommencez.",
  crash: "Le programme s'est arrêté sur une erreur\u00a0: recommencez pour le relancer.",
};

// The end of the program, or a failure: the page says so and offers to start again, with
// the keyboard on "Recommencer".
function showEnd(text) {
  screen.style.visibility = "hidden";
  status.style.display = "none";
  endedText.textContent = text;
  ended.style.display = "flex";
  again.focus();
}
addEventListener("tendrelia-ended", () => showEnd("Le programme est terminé."));
again.addEventListener("click", () => location.reload());

function showProgress(share) {
  const percent = Math.floor(share * 100);
  statusText.textContent = `Chargement… ${percent}\u202f%`;
  progressBar.hidden = false;
  progressBar.value = share;
}

loadProgram({
  canvas: screen,
  wasmSize: Number(document.querySelector('meta[name="tendrelia-wasm-size"]').content),
  progress: showProgress,
  started: () => { status.style.display = "none"; screen.focus(); },
  failed: (what) => showEnd(failures[what]),
});
