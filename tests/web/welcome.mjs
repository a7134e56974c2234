// Whether the page shows the welcome window: its title label's colour (the support table's)
// where the program places its windows at the moment of the look, as the page says it (the
// canvas's data-left and data-top): it centres them again as the page settles.
import { welcomeLabel } from "../support/web_page.mjs";

// Where the program places its windows' part of the page, in CSS pixels; null before it says.
export function placed(page) {
  return page.evaluate(() => {
    const d = document.getElementById("screen")?.dataset;
    return d?.left === undefined ? null : { left: Number(d.left), top: Number(d.top) };
  });
}

// png: a screenshot of the page at scale 1 (pngjs); at: what placed() said.
export function showsWelcome(png, at) {
  if (!at) return false;
  const i = ((at.top + welcomeLabel.y) * png.width + at.left + welcomeLabel.x) * 4;
  return welcomeLabel.colour.every((c, k) => Math.abs(png.data[i + k] - c) <= 8);
}
