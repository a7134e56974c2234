// A complete run of the web build in headless Chromium, as a user makes it: real mouse clicks,
// keys or touch taps at the places the plan gives (taken from the layout tables), and after each
// action a look at the page, compared with what the Linux build showed at the same point.
//
// Usage: node run.mjs --page <build-web> --plan <folder of plan.json> --run hf|hh|ff|fh
//                     [--phone] [--turn | --resize | --ratio] [--plan-at <ratio>=<folder>]...
//                     [--shots <folder>]
// --phone: a phone held upright (390 x 844 CSS pixels, device pixel ratio 3), driven by taps.
// The page changes during the run, at question 4, again with the first box open and, for
// --resize and --ratio, once more as the results window starts its reveal; the run goes on to
// its end: --turn, the phone held sideways first, then upright, then sideways; --resize, a
// desktop page made smaller, smaller still, then larger; --ratio, a desktop whose device pixel
// ratio goes from 1 to 2, back to 1, then to 1.5 (the browser moved to another screen, or
// zoomed).
// --plan-at: the same plan made on Linux on a screen of that ratio, whose pictures the page is
// compared with, pixel for pixel, while it is at that ratio.
import fs from "node:fs";
import path from "node:path";

import * as expected from "../support/web_page.mjs";
import { finish, launchChromium } from "./chromium.mjs";
import { servePage } from "./serve.mjs";
import { args, option, PNG, puppeteer } from "./packages.mjs";
import { checkWaits } from "./waits.mjs";

// puppeteer-core and pngjs, from the folder where npm installed them as the lock file pins them.

const pageDir = path.resolve(option("--page"));
const planDir = option("--plan");
const runName = option("--run");
const phone = args.includes("--phone");
const shots = option("--shots");
const plan = JSON.parse(fs.readFileSync(path.join(planDir, "plan.json"), "utf8"));
const plansAt = new Map(args.flatMap((a, i) => (a === "--plan-at" ? [args[i + 1].split("=")] : []))
  .map(([ratio, folder]) => [Number(ratio), folder]));
const run = plan.runs[runName];
if (!run) throw new Error(`no run ${runName} in the plan`);
const change = ["--turn", "--resize", "--ratio"].find((c) => args.includes(c))?.slice(2);
const label = `${runName}${phone ? "-phone" : ""}${change ? `-${change}` : ""}`;
// The page the run starts in, and those it changes to, each time the program fitted anew.
const pages = phone
  ? change === "turn"
    ? [[844, 390, 3], [390, 844, 3], [844, 390, 3]]
    : [[390, 844, 3]]
  : change === "resize"
    ? [[1024, 768, 1], [700, 600, 1], [500, 400, 1], [1280, 900, 1]]
    : change === "ratio"
      ? [[1024, 768, 1], [1024, 768, 2], [1024, 768, 1], [1024, 768, 1.5]]
      : [[1024, 768, 1]];

// The web platform's frame around a window's client area: a 4-pixel border, and above the
// client area a title bar of 18 pixels between two borders; the active window's title bar in
// one colour, on the platform's dark grey desktop.
const { border, titleBar } = expected.frame;
const frameTop = 2 * border + titleBar;
const activeColour = [48, 140, 198];
const desktopColour = [51, 51, 51];

// How far the page may differ from the Linux build. Both draw the same widgets in the same
// style with the same face; the letters' antialiasing, hinting and advances differ a little (the
// system's FreeType and settings there, Qt's own copy here), most at the edges of the large
// titles, and a box, sized to its text, may come out a few pixels wider. A pixel counts as
// different beyond a channel difference of `channel`; a window matches while at most `window`
// of its pixels differ (a box: `box`) and every option button shows the same selection; a
// title bar's lettering while at most `title` of its points are off. Measured on the four
// desktop runs: windows at most 0.16% (the results window's verdict), boxes 1.6%, titles 16%.
// The phone's page draws 1.7 of its pixels to one of Qt's, with the 2x pictures: each of Qt's
// pixels is compared as the mean of those it covers, and its windows differ up to 8.1% (the
// closing window, small and all text), so there a wrong caption may pass unseen, where a wrong
// window, picture or selection does not; its boxes break their text into more lines than on
// Linux and are only looked for; its title bars keep the platform's unscaled letters.
// A desktop page too small for the program draws it smaller too: there each pixel of the page
// is compared with the mean of the Linux build's pixels it covers, as loosely as the phone's.
const looseTolerance = { channel: 100, window: 0.1, box: 0.1, title: 1 };
const desktopTolerance = { channel: 100, window: 0.003, box: 0.03, title: 0.3 };
let tolerance = phone ? looseTolerance : desktopTolerance;
const waitMs = 15000;
const revealWaitMs = 30000;

// --- The page, served on the loopback ----------------------------------------------------------
const server = await servePage(pageDir);
const origin = server.origin;

// --- The browser ------------------------------------------------------------------------------
const chromium = await launchChromium(puppeteer);
const browser = chromium.browser;
const logs = [];
await finish(label, drive, { chromium, server, logs: () => logs });

// --- Pictures ---------------------------------------------------------------------------------
function readPng(file) {
  return PNG.sync.read(fs.readFileSync(file));
}

function pixel(image, x, y) {
  const i = (y * image.width + x) * 4;
  return [image.data[i], image.data[i + 1], image.data[i + 2]];
}

function same(a, b, slack = 0) {
  return Math.abs(a[0] - b[0]) <= slack && Math.abs(a[1] - b[1]) <= slack && Math.abs(a[2] - b[2]) <= slack;
}

function save(image, name) {
  if (!shots) return;
  fs.mkdirSync(shots, { recursive: true });
  fs.writeFileSync(path.join(shots, `${label}-${name}.png`), PNG.sync.write(image));
}

function crop(image, x, y, width, height) {
  const out = new PNG({ width, height });
  for (let row = 0; row < height; ++row) {
    for (let col = 0; col < width; ++col) {
      const from = ((y + row) * image.width + x + col) * 4;
      const to = (row * width + col) * 4;
      for (let c = 0; c < 4; ++c) out.data[to + c] = image.data[from + c] ?? 0;
    }
  }
  return out;
}

// The page's picture at Qt's logical pixels: each logical pixel is the mean of the device
// pixels it covers (the phone's page draws 1.7 device pixels to one of Qt's).
function logical(shot, k, x, y, width, height) {
  if (k === 1) return crop(shot, x, y, width, height);
  const out = new PNG({ width, height });
  for (let row = 0; row < height; ++row) {
    for (let col = 0; col < width; ++col) {
      const x0 = Math.floor((x + col) * k), x1 = Math.max(x0 + 1, Math.floor((x + col + 1) * k));
      const y0 = Math.floor((y + row) * k), y1 = Math.max(y0 + 1, Math.floor((y + row + 1) * k));
      const sum = [0, 0, 0];
      for (let yy = y0; yy < y1; ++yy)
        for (let xx = x0; xx < x1; ++xx) {
          const p = pixel(shot, Math.min(xx, shot.width - 1), Math.min(yy, shot.height - 1));
          sum[0] += p[0]; sum[1] += p[1]; sum[2] += p[2];
        }
      const n = (x1 - x0) * (y1 - y0);
      const to = (row * width + col) * 4;
      out.data[to] = sum[0] / n; out.data[to + 1] = sum[1] / n; out.data[to + 2] = sum[2] / n; out.data[to + 3] = 255;
    }
  }
  return out;
}

// A picture at a scale below 1: each of its pixels the mean of those it covers.
function shrink(image, k) {
  const width = Math.max(1, Math.floor(image.width * k)), height = Math.max(1, Math.floor(image.height * k));
  const out = new PNG({ width, height });
  for (let row = 0; row < height; ++row)
    for (let col = 0; col < width; ++col) {
      const x0 = Math.floor(col / k), x1 = Math.max(x0 + 1, Math.floor((col + 1) / k));
      const y0 = Math.floor(row / k), y1 = Math.max(y0 + 1, Math.floor((row + 1) / k));
      const sum = [0, 0, 0];
      for (let yy = y0; yy < y1; ++yy)
        for (let xx = x0; xx < x1; ++xx) {
          const p = pixel(image, Math.min(xx, image.width - 1), Math.min(yy, image.height - 1));
          sum[0] += p[0]; sum[1] += p[1]; sum[2] += p[2];
        }
      const n = (x1 - x0) * (y1 - y0);
      const to = (row * width + col) * 4;
      out.data[to] = sum[0] / n; out.data[to + 1] = sum[1] / n; out.data[to + 2] = sum[2] / n; out.data[to + 3] = 255;
    }
  return out;
}

// The share of the reference's pixels that the view shows otherwise.
function difference(view, reference) {
  return differing(view, reference, 0, 0, reference.width, reference.height) / (reference.width * reference.height);
}

function differing(view, reference, left, top, width, height) {
  let count = 0;
  for (let y = Math.max(0, top); y < Math.min(reference.height, view.height, top + height); ++y)
    for (let x = Math.max(0, left); x < Math.min(reference.width, view.width, left + width); ++x)
      if (!same(pixel(view, x, y), pixel(reference, x, y), tolerance.channel)) ++count;
  return count;
}

// The option buttons whose indicator shows otherwise than on Linux: selected (a dark dot in
// the middle of the round indicator) or not.
function indicatorsOff(view, reference, points) {
  const dot = (image, [x, y]) => {
    let sum = 0;
    for (let dy = -1; dy <= 1; ++dy)
      for (let dx = -1; dx <= 1; ++dx) {
        const [r, g, b] = pixel(image, x + dx, y + dy);
        sum += (r + g + b) / 3;
      }
    return sum / 9 < 128;
  };
  return (points ?? []).filter((p) => dot(view, p) !== dot(reference, p));
}

// The lettering of a title bar: the pixels that stand out from the bar's colour in their
// column (the bar runs from one colour to another from left to right), as points from the
// lettering's top-left corner.
function lettering(image, isInk) {
  const points = [];
  for (let y = 0; y < image.height; ++y)
    for (let x = 0; x < image.width; ++x)
      if (isInk(x, y)) points.push([x, y]);
  const left = Math.min(...points.map((p) => p[0]));
  const top = Math.min(...points.map((p) => p[1]));
  return points.map(([x, y]) => [x - left, y - top]);
}

// How many points of the two letterings have no counterpart, with the two laid on each other
// at the best of a few pixels' shift (one stray pixel moves a lettering's corner).
function titleMismatch(bar, expectedText) {
  const background = (x) => pixel(bar, x, 1);
  const seen = lettering(bar, (x, y) => y >= 2 && !same(pixel(bar, x, y), background(x), 80));
  const wanted = lettering(expectedText, (x, y) => pixel(expectedText, x, y)[0] < 128);
  const wantedSet = new Set(wanted.map(([x, y]) => `${x},${y}`));
  let best = seen.length + wanted.length;
  for (let dy = -2; dy <= 2; ++dy)
    for (let dx = -2; dx <= 2; ++dx) {
      const shifted = new Set(seen.map(([x, y]) => `${x + dx},${y + dy}`));
      let off = 0;
      for (const p of wantedSet) if (!shifted.has(p)) ++off;
      for (const p of shifted) if (!wantedSet.has(p)) ++off;
      best = Math.min(best, off);
    }
  return { seen: seen.length, wanted: wanted.length, off: best };
}

// --- The run ----------------------------------------------------------------------------------
async function drive() {
  const page = await browser.newPage();
  const foreign = [];
  page.on("request", (request) => {
    if (!request.url().startsWith(origin + "/") && !request.url().startsWith("blob:")) foreign.push(request.url());
  });
  page.on("console", (message) => logs.push(message.text()));
  // While a box waits, the program's stack is unwound into memory (asyncify), which only the
  // functions built to do so survive: the stack of each wait is kept, to be checked at the end.
  await page.evaluateOnNewDocument(() => {
    Error.stackTraceLimit = Infinity;
    const waits = [];
    const wakeUps = new WeakMap();
    Object.defineProperty(window, "tendreliaWaits", { value: waits });
    // Qt keeps the function that resumes the wait in the module: set as the wait begins.
    Object.defineProperty(Object.prototype, "qtAsyncifyWakeUp", {
      configurable: true,
      get() { return wakeUps.get(this); },
      set(value) {
        if (value !== undefined) waits.push(new Error().stack);
        wakeUps.set(this, value);
      },
    });
  });
  page.on("pageerror", (error) => logs.push(String(error)));
  let pageAt = 0;
  const showPage = async () => {
    const [w, h, ratio] = pages[pageAt];
    const before = await page.evaluate(() => [innerWidth, innerHeight, devicePixelRatio]).catch(() => null);
    await page.setViewport({ width: w, height: h, deviceScaleFactor: ratio, isMobile: phone, hasTouch: phone });
    // Chromium's emulation changes the ratio alone without a word to the page, where a browser
    // moved to another screen says so (a change of its resolution, a resize): said here.
    if (before && before[0] === w && before[1] === h && before[2] !== ratio)
      await page.evaluate(() => dispatchEvent(new Event("resize")));
  };
  await showPage();
  await page.goto(`${origin}/`, { waitUntil: "load" });
  // The program fits itself to each page it is in and sits centred in it: it says at what scale
  // and where its screen, the canvas, starts, in CSS pixels.
  await page.waitForFunction(() => document.getElementById("screen").dataset.left !== undefined, { timeout: waitMs });
  const area = expected.windowsArea;
  let scale, left, top, dpr, k; // the program's scale, where its screen starts, and the device pixels to one of Qt's
  let width, height; // the part of the page the screenshots show, from the canvas's corner
  let css, fb, ftop; // Qt's pixels to CSS pixels; the frame, in CSS pixels whatever Qt's scale, in Qt's pixels
  const placed = async () => {
    const [w, h, ratio] = pages[pageAt];
    const fit = expected.fits[`${w}x${h}`];
    if (!fit) throw new Error(`no expected fit for a page of ${w} x ${h}`);
    // The windows' frames together: as far from the page's left edge as from its right one, and
    // the same down.
    const at = () => page.evaluate(() => {
      const d = document.getElementById("screen").dataset;
      return [Number(d.scale), Number(d.left), Number(d.top), devicePixelRatio, Number(d.ratio)];
    });
    const misplaced = ([s, x, y, r, fitted]) => {
      if (r !== ratio) return `the device pixel ratio is ${r}`;
      // The program places its screen on the page's device pixels, once it has seen the ratio.
      if (fitted !== ratio) return `the program last fitted the page at device pixel ratio ${fitted}`;
      if (Math.abs(s - fit) > 1e-4) return `the program is drawn at ${s} of its size, where the page asks for ${fit}`;
      const frames = { left: x + s * area.left - border, top: y + s * area.top - frameTop,
        width: s * area.width + 2 * border, height: s * area.height + frameTop + border };
      const across = (w - frames.width) / 2, down = (h - frames.height) / 2;
      if (Math.abs(frames.left - across) > 1.5 || Math.abs(frames.top - down) > 1.5 ||
          frames.left < 0 || frames.top < 0 || frames.left + frames.width > w || frames.top + frames.height > h)
        return `the windows' frames are at ${frames.left.toFixed(1)},${frames.top.toFixed(1)}, ` +
          `${frames.width.toFixed(1)} x ${frames.height.toFixed(1)}, where centred they would be at ${across.toFixed(1)},${down.toFixed(1)}`;
      return "";
    };
    try {
      await page.waitForFunction((w, h) => document.documentElement.clientWidth === w && document.documentElement.clientHeight === h,
        { timeout: waitMs }, w, h);
      const started = Date.now();
      while (misplaced(await at())) {
        if (Date.now() - started > waitMs) throw new Error(misplaced(await at()));
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    } catch (error) {
      throw new Error(`on a page of ${w} x ${h}: ${error.message}`);
    }
    [scale, left, top, dpr] = await at();
    k = scale * dpr;
    width = w - left;
    height = h - top;
    css = (x) => x * scale;
    fb = border / scale;
    ftop = frameTop / scale;
    if (!phone) tolerance = scale === 1 ? desktopTolerance : looseTolerance;
  };
  await placed();
  // Where the checks are looser: a phone, or a desktop page that draws the program smaller.
  const loose = () => phone || scale !== 1;

  let window = null; // the client area of what the user deals with now, Qt's pixels
  let step = 0;
  let revealFrom = 0;
  let previousWhat = "the page opening";

  // The whole page, within it as it is (a screenshot beyond it would resize the page for a
  // moment, and the program would follow), seen from the canvas's corner: what lies left of or
  // above the page shows as the desktop.
  const screenshot = async () => {
    const [w, h] = pages[pageAt];
    const shot = PNG.sync.read(await page.screenshot({ type: "png", clip: { x: 0, y: 0, width: w, height: h }, captureBeyondViewport: false }));
    // At a ratio between whole numbers the rounded corner and size may reach a device pixel
    // past the page's edge, which shows as the desktop too.
    const dx = Math.round(left * dpr), dy = Math.round(top * dpr);
    const out = new PNG({ width: Math.round(width * dpr), height: Math.round(height * dpr) });
    if (dx >= 0 && dy >= 0 && dx + out.width <= shot.width && dy + out.height <= shot.height)
      return crop(shot, dx, dy, out.width, out.height);
    for (let y = 0; y < out.height; ++y)
      for (let x = 0; x < out.width; ++x) {
        const to = (y * out.width + x) * 4;
        const sx = x + dx, sy = y + dy;
        const inPage = sx >= 0 && sy >= 0 && sx < shot.width && sy < shot.height;
        const colour = inPage ? pixel(shot, sx, sy) : desktopColour;
        out.data[to] = colour[0]; out.data[to + 1] = colour[1]; out.data[to + 2] = colour[2]; out.data[to + 3] = 255;
      }
    return out;
  };
  const where = () => `${runName} step ${step} (${previousWhat})`;

  // The web platform draws the active window's title bar in one colour, between the white
  // edges of its frame: the topmost bar of about this width (a box's size follows its text,
  // which may come out a few pixels wider or narrower than on Linux, and narrower on a phone).
  function findTitleBar(shot, width) {
    const white = [255, 255, 255];
    // Where the page shows fewer pixels than the program draws, the browser blends the bar's
    // edges with the frame's white over a pixel.
    const edge = k < 1 ? 2 : 1;
    for (let y = edge; y < shot.height; ++y)
      for (let x = edge; x < shot.width; ++x) {
        if (!same(pixel(shot, x, y), activeColour, 2) || !same(pixel(shot, x - edge, y), white, 2) ||
            !same(pixel(shot, x, y - edge), white, 2))
          continue;
        let right = x;
        while (right < shot.width && !same(pixel(shot, right, y), white, 2)) ++right;
        const found = (right - x) / k;
        const fits = loose() ? found >= 100 && found <= width + 8 : Math.abs(found - width) <= 8;
        if (fits && [1, edge].some((d) => same(pixel(shot, right - d, y), activeColour, 2)))
          return { left: Math.round(x / k), top: Math.round(y / k), width: Math.round(found) };
        x = right;
      }
    return null;
  }

  // The share of the picture made at the page's ratio that the page shows otherwise there. At a
  // ratio between whole numbers a window's place falls between device pixels, which Qt rounds
  // one way or the other: the best of a pixel's shift each way.
  function denseDifference(shot, client, dense) {
    const shifts = Number.isInteger(k) ? [0] : [-1, 0, 1];
    let best = 1;
    for (const dy of shifts)
      for (const dx of shifts) {
        const view = crop(shot, Math.round(client.x * k) + dx, Math.round(client.y * k) + dy, dense.width, dense.height);
        best = Math.min(best, difference(view, dense));
      }
    return best;
  }

  // A window's last column and row of device pixels, where its size at the program's scale
  // rounds up to the page's pixels, are outside what its widgets paint: they have to go on with
  // the window's own edge or show the frame's colour, never other memory. Each pixel about the
  // edge is the one inward of it again or the frame's; the first that is neither is told.
  function unpaintedEdge(shot, client) {
    const right = Math.round((client.x + client.w) * k), bottom = Math.round((client.y + client.h) * k);
    const firstX = Math.round(client.x * k) + 4, firstY = Math.round(client.y * k) + 4;
    const fits = (colour, inward) => same(colour, expected.frameColour, 8) || same(colour, inward, 8);
    for (let y = firstY; y < bottom - 4; ++y)
      for (let x = right - 2; x <= right + 1 && x < shot.width; ++x)
        if (!fits(pixel(shot, x, y), pixel(shot, x - 1, y))) return `${x},${y} is ${pixel(shot, x, y).join(",")}`;
    for (let x = firstX; x < right - 4; ++x)
      for (let y = bottom - 2; y <= bottom + 1 && y < shot.height; ++y)
        if (!fits(pixel(shot, x, y), pixel(shot, x, y - 1))) return `${x},${y} is ${pixel(shot, x, y).join(",")}`;
    return "";
  }

  async function expectView(s) {
    const reference = readPng(path.join(planDir, s.image));
    // At another ratio than 1, the Linux build's picture at that ratio, in device pixels.
    const dense = dpr !== 1 && plansAt.has(dpr) ? readPng(path.join(plansAt.get(dpr), s.image)) : null;
    if (dpr !== 1 && !phone && !dense) throw new Error(`no plan made at device pixel ratio ${dpr} (--plan-at)`);
    const text = readPng(path.join(planDir, s.titleText));
    const started = Date.now();
    const limit = s.afterMs ? revealWaitMs : waitMs;
    let last = "";
    let seenAt = -1;
    for (;;) {
      const shot = await screenshot();
      let client = null;
      if (s.expect === "window") {
        const [x, y, w, h] = s.client;
        client = { x, y, w, h };
      } else {
        const [w, h] = s.size;
        const bar = findTitleBar(shot, w);
        if (bar) client = { x: bar.left, y: bar.top + (titleBar + border) / scale, w: Math.min(w, bar.width), h };
      }
      if (client) {
        // Below one device pixel to one of Qt's, the Linux build's picture is brought down to
        // the page's pixels instead.
        const small = k < 1;
        const view = small
          ? crop(shot, Math.round(client.x * k), Math.round(client.y * k), Math.floor(client.w * k), Math.floor(client.h * k))
          : logical(shot, k, client.x, client.y, client.w, client.h);
        const wanted = small ? shrink(reference, k) : reference;
        const off = dense ? denseDifference(shot, client, dense) : difference(view, wanted);
        const options = indicatorsOff(view, wanted, small ? s.indicators?.map(([x, y]) => [Math.round(x * k), Math.round(y * k)]) : s.indicators);
        const barView = logical(shot, k, client.x, client.y - (titleBar + border) / scale, client.w, titleBar);
        // With a system menu the bar holds an icon at its left and buttons at its right.
        const label = s.controlBox || s.expect === "box"
          ? crop(barView, 16, 0, Math.max(1, client.w - 16 - 64), titleBar)
          : crop(barView, 0, 0, client.w, titleBar);
        const title = titleMismatch(label, text);
        // Near the bar's right end, which Qt's rounding of the window's place and size to the
        // page's pixels may move by a pixel or two on a scaled page.
        const framed = [2, 3, 4, 5].some((d) => same(pixel(shot, Math.round((client.x + client.w - d) * k),
          Math.round((client.y - titleBar / scale) * k)), activeColour, 40));
        // In CSS pixels from the page's corner: the frame wholly within the page.
        const [pageWidth, pageHeight] = pages[pageAt];
        const frameRect = { left: left + css(client.x) - border, top: top + css(client.y) - frameTop,
          right: left + css(client.x + client.w) + border, bottom: top + css(client.y + client.h) + border };
        const inside = frameRect.left >= 0 && frameRect.top >= 0 && frameRect.right <= pageWidth + 0.5 &&
          frameRect.bottom <= pageHeight + 0.5;
        let alone = true;
        let whole = true; // the window drawn out to its frame's edges, none cut off by the page
        let seenFrame = "";
        let edges = ""; // where the window's last device pixels show neither it nor its frame
        if (s.expect === "window") {
          const seen = { left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity };
          for (let y = 0; y < shot.height; ++y)
            for (let x = 0; x < shot.width; ++x)
              if (!same(pixel(shot, x, y), desktopColour, 8)) {
                seen.left = Math.min(seen.left, x); seen.right = Math.max(seen.right, x + 1);
                seen.top = Math.min(seen.top, y); seen.bottom = Math.max(seen.bottom, y + 1);
              }
          // Qt rounds the window's place and size to the page's pixels, and the browser blends
          // the frame's outer edge: a pixel or two either way.
          const slack = 2.5;
          seenFrame = [left + seen.left / dpr, top + seen.top / dpr, left + seen.right / dpr, top + seen.bottom / dpr]
            .map((v) => v.toFixed(1)).join(",");
          whole = Math.abs(left + seen.left / dpr - frameRect.left) <= slack && Math.abs(top + seen.top / dpr - frameRect.top) <= slack &&
            Math.abs(left + seen.right / dpr - frameRect.right) <= slack && Math.abs(top + seen.bottom / dpr - frameRect.bottom) <= slack;
          edges = unpaintedEdge(shot, client);
          // Nothing else on the page: the desktop's colour all round the frame.
          for (let y = 0; y < shot.height && alone; y += 3)
            for (let x = 0; x < shot.width; x += 3) {
              const lx = x / k, ly = y / k;
              // The phone's frame, and any at a ratio between whole numbers, lies across device
              // pixels, which its edges blend; a page that shows fewer pixels than the program
              // draws blends them over two of its own.
              const edge = k < 1 ? 2 / k : loose() || !Number.isInteger(k) ? 1 : 0;
              const inFrame = lx >= client.x - fb - edge && lx < client.x + client.w + fb + edge &&
                ly >= client.y - ftop - edge && ly < client.y + client.h + fb + edge;
              if (!inFrame && !same(pixel(shot, x, y), desktopColour, 8)) { alone = false; break; }
            }
        }
        // The phone's title bars keep the platform's own size and letters, unscaled: their
        // text is checked on the desktop's runs.
        // At a ratio between whole numbers the platform's letters fall across device pixels,
        // which the mean of each of Qt's pixels blurs: their text is checked at 1 and 2.
        const titleOk = loose() || !Number.isInteger(k) || title.off <= Math.max(4, title.wanted * tolerance.title);
        const share = s.expect === "box" ? tolerance.box : tolerance.window;
        last = `${(off * 100).toFixed(3)}% of the client area differs from the Linux build` +
          `${options.length ? `, the option buttons at ${options.map((p) => p.join(",")).join(" ")} show another selection,` : ""}` +
          ` (at most ${(share * 100).toFixed(3)}%); title bar lettering ${title.off} points off` +
          ` of ${title.wanted} expected; ${framed ? "framed" : "not framed as the active window"};` +
          ` ${inside ? "inside the page" : "not wholly inside the page"}; ${whole ? "" : `drawn from ${seenFrame} where its frame is ${[frameRect.left, frameRect.top, frameRect.right, frameRect.bottom].map((v) => v.toFixed(1)).join(",")}; `}${alone ? "alone" : "not alone on the page"}` +
          `${edges ? `; its edge shows neither it nor its frame (the device pixel at ${edges})` : ""}`;
        // On the phone's narrow screen a box breaks its text into more lines than on Linux:
        // there it has to be there, framed, active and inside the page.
        const contentOk = (loose() && s.expect === "box") || (off <= share && !options.length);
        // The phone's looser match cannot tell the reveal's last steps apart: there the whole
        // verdict is looked for once its time has come (the desktop's runs time it).
        const due = !(loose() && s.afterMs) || Date.now() - revealFrom >= s.afterMs;
        if (due && contentOk && titleOk && framed && inside && whole && alone && !edges) {
          seenAt = Date.now();
          console.log(`  ${s.what}: ${(off * 100).toFixed(3)}% differs, title ${title.off}/${title.wanted} off`);
          save(shot, `${String(step).padStart(2, "0")}-${s.expect}`);
          break;
        }
      } else {
        last = `no active window of ${s.size[0]} pixels wide on the page`;
      }
      if (Date.now() - started > limit) {
        save(shot, `${String(step).padStart(2, "0")}-${s.expect}-wrong`);
        if (client) save(logical(shot, k, client.x, client.y, client.w, client.h), `${String(step).padStart(2, "0")}-seen`);
        throw new Error(`after ${where()} the user does not see ${s.what}` +
          `${s.title !== undefined ? ` titled "${s.title}"` : ""}: ${last}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    if (s.afterMs && seenAt - revealFrom < s.afterMs - 100)
      throw new Error(`${s.what} shows ${seenAt - revealFrom} ms after the click, before its ${s.afterMs} ms`);
    window = { x: s.expect === "window" ? s.client[0] : null, y: s.expect === "window" ? s.client[1] : null };
    if (s.expect === "box") window.box = true;
    return s.expect === "window" ? { x: s.client[0], y: s.client[1] } : null;
  }

  let origins = { window: null, box: null };
  async function pointAt(at, on) {
    const base = on === "box" ? origins.box : origins.window;
    return [css(base.x + at[0]), css(base.y + at[1])];
  }

  // At a point of the program's screen.
  async function press(x, y) {
    await pressPage(left + x, top + y);
  }

  async function pressPage(x, y) {
    if (phone) await page.touchscreen.tap(x, y);
    else await page.mouse.click(x, y);
  }

  for (const s of run.steps) {
    ++step;
    if (s.expect === "window" || s.expect === "box") {
      await expectView(s);
      // The page changes in the middle of the questionnaire, again with the first box open, and
      // as the results window starts its reveal: the same view is then seen again, fitted and
      // centred in the new page (the reveal's next step, which comes on its own time), and the
      // run goes on.
      const changesHere = [(v) => v.what === "question 4", (v) => v.expect === "box",
        (v) => v.expect === "window" && v.title === "Résultats" && !v.afterMs][pageAt];
      if (pageAt + 1 < pages.length && changesHere?.(s)) {
        ++pageAt;
        await showPage();
        await placed();
        previousWhat = `${s.what}, the page now ${pages[pageAt].join(" x ")}`;
        if (s.title !== "Résultats") await expectView(s);
        console.log(`  the page changed to ${pages[pageAt][0]} x ${pages[pageAt][1]} at device pixel ratio ${pages[pageAt][2]}` +
          `, the program drawn at ${scale.toFixed(4)} of its size`);
      }
      if (s.expect === "window") origins.window = { x: s.client[0], y: s.client[1], w: s.client[2] };
      else {
        const shot = await screenshot();
        const bar = findTitleBar(shot, s.size[0]);
        origins.box = { x: bar.left, y: bar.top + (titleBar + border) / scale };
      }
      previousWhat = s.what;
    } else if (s.expect === "end") {
      try {
        await page.waitForFunction(() => getComputedStyle(document.getElementById("ended")).display !== "none" &&
          getComputedStyle(document.getElementById("screen")).visibility === "hidden", { timeout: waitMs });
      } catch {
        save(await screenshot(), `${String(step).padStart(2, "0")}-end-wrong`);
        throw new Error(`after ${where()} the page does not say that the program has ended`);
      }
      const said = await page.evaluate(() => document.getElementById("ended").innerText.replace(/\s+/g, " ").trim());
      if (said !== "Le programme est terminé. Recommencer")
        throw new Error(`the end of the program reads "${said}"`);
      // The keyboard goes with it: Enter or Space starts again.
      const focused = await page.evaluate(() => {
        const active = document.activeElement;
        if (active === document.getElementById("again")) return "";
        return active ? `${active.tagName.toLowerCase()}${active.id ? "#" + active.id : ""}` : "nothing";
      });
      if (focused) throw new Error(`the end page's "Recommencer" does not have the keyboard focus (${focused} has it)`);
      save(await screenshot(), `${String(step).padStart(2, "0")}-end`);
      console.log(`  the end page: "${said}"`);
    } else if (s.do === "click") {
      const [x, y] = await pointAt(s.at, "window");
      revealFrom = Date.now();
      await press(x, y);
      previousWhat = `${phone ? "tapping" : "clicking"} ${s.what}`;
    } else if (s.do === "close") {
      // The close button at the right of the title bar, 14 pixels square: its centre 11 pixels
      // left of the client area's right edge and 13 above its top, in CSS pixels whatever Qt's
      // scale, as the platform draws its frame.
      await press(css(origins.window.x + origins.window.w) - 11, css(origins.window.y) - border - 9);
      previousWhat = `${phone ? "tapping" : "clicking"} ${s.what}`;
    } else if (s.do === "key") {
      revealFrom = Date.now();
      await page.keyboard.press(s.key);
      previousWhat = `pressing ${s.key}`;
    } else if (s.do === "answer") {
      if (phone) {
        const [x, y] = await pointAt(s.at, "box");
        await press(x, y);
      } else {
        if (!s.default) await page.keyboard.press("Tab");
        await page.keyboard.press("Enter");
      }
      previousWhat = `answering ${s.button}`;
    }
  }

  await checkWaits(page, pageDir, run.steps);

  // The page asks for its own files only and keeps nothing.
  const kept = await page.evaluate(async () => ({
    local: localStorage.length,
    session: sessionStorage.length,
    cookies: document.cookie,
    databases: (await indexedDB.databases()).map((d) => d.name),
  }));
  if (foreign.length) throw new Error(`the page asks for files elsewhere: ${foreign.join(", ")}`);
  if (kept.local || kept.session || kept.cookies || kept.databases.length)
    throw new Error(`the page keeps something: ${JSON.stringify(kept)}`);

  // "Recommencer" starts the program again, on its welcome window.
  await pressPage(...(await page.evaluate(() => {
    const r = document.getElementById("again").getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  })));
  await page.waitForNavigation({ waitUntil: "load" }).catch(() => {});
  step = 0;
  previousWhat = "starting again";
  await expectView(run.steps[0]);
  if (logs.some((l) => /abort|exception|error/i.test(l)))
    console.log(`  the page's console:\n    ${logs.join("\n    ")}`);
}
