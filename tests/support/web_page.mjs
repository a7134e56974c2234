// What the web page says and where it shows the program, written out by hand for the web checks
// and the bench (tests/web/, bench/web.mjs).

// The policy the page runs under, as a host sends it.
export const policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";

// The page's failures, one sentence each, and the end of the program; each offers "Recommencer".
export const again = "Recommencer";
export const ended = "Le programme est terminé.";
export const failures = {
  webgl: "Ce navigateur n'offre pas WebGL, sans lequel le programme ne peut pas s'afficher\u00a0: " +
    "activez WebGL ou ouvrez la page dans un autre navigateur, puis recommencez.",
  missing: "Un fichier du programme manque sur le serveur\u00a0: recommencez plus tard, " +
    "ou prévenez le responsable du site si cela dure.",
  cut: "Le programme n'est arrivé qu'en partie, la connexion a été coupée\u00a0: vérifiez-la, puis recommencez.",
  corrupt: "Le programme est arrivé abîmé\u00a0: recommencez, et prévenez le responsable du site si cela se reproduit.",
  stalled: "Le téléchargement du programme s'est arrêté\u00a0: vérifiez la connexion, puis recommencez.",
  crash: "Le programme s'est arrêté sur une erreur\u00a0: recommencez pour le relancer.",
};
// While the program comes: "Chargement… 42 %" (a narrow no-break space before the sign).
export const loading = /^Chargement… (\d{1,3})\u202f%$/;

// The welcome window's title label, "L'agence tendrelia", on a page at scale 1: green
// (192, 255, 192) from 48 + 115 to 48 + 115 + 454 across, at 16 + 101 down (the layout table),
// the client area 20 pixels below the top of the web platform's frame; from where the program
// places its windows' part of the page (the canvas's data-left and data-top, in CSS pixels).
export const welcomeLabel = { x: 115 + 60, y: 101 + 20, colour: [192, 255, 192] };

// Chromium's network emulation: bytes per second down and up, latency in ms.
export const networks = {
  "Fast 4G": { downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8, latency: 60 },
  "Slow 3G": { downloadThroughput: 400e3 / 8, uploadThroughput: 400e3 / 8, latency: 400 },
};
