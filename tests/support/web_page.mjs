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

// The windows' client areas together, in Qt's pixels, from the layout tables: from 1725 twips
// across (the welcome window's left edge) and 1500 down (the questionnaire's and the cards' top)
// to 1740 + 8385 across (the questionnaire's right edge) and 1500 + 7185 down (the cards' lower
// edge), 15 twips a pixel. Around each client area the web platform's frame, in CSS pixels
// whatever the program's scale: a border of 4 pixels, and above the client area a title bar
// of 18 between two borders.
export const windowsArea = { left: 115, top: 100, width: 560, height: 479 };
export const frame = { border: 4, titleBar: 18 };
// The frame's colour next to the client area, all round it.
export const frameColour = [255, 255, 255];

// The scale the program is drawn at in a page of each size the checks use (CSS pixels), never
// above 1: the largest at which the windows' frames fit across with 2 pixels to spare
// (scale x 560 + 8 + 2 <= the page's width) and down with 3 (scale x 479 + 30 + 3 <= its
// height).
export const fits = {
  "1024x768": 1,
  "700x600": 1,
  "500x400": 0.76618,
  "1280x900": 1,
  "844x390": 0.7453,
  "390x844": 0.67857,
};
