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
