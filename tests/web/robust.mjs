// The web build under input faster than a person's, in headless Chromium: a box asked for again
// right after its answer, a click on the window under a box, and a seeded monkey.
//
// Usage: node robust.mjs --page <build-web> --plan <folder of plan.json> --case double|behind|monkey
//                        [--seed N] [--runs N]
// double: every box that can be asked for again right after its answer, answered and asked for
//   again 0 to 5 ms later: the welcome window's two by a click, a tap, Enter and Space on
//   "Suite..."; the last question's, for a woman and a man seeking a man, by a click or a tap on
//   another of its option buttons and by an arrow key that moves the selection there (the man's
//   "Non" brings a second box first); the partner's "Immense" by two clicks or taps at once, the
//   first of which frees it. The box comes again each time and the page goes on.
// behind: with a box up, a click on the window under it; the box still takes Enter, Space and
//   Escape.
// monkey: mouse clicks, taps and keys at random points of the windows, 0 to 40 ms apart, for
//   --runs runs (20 by default) of 400 events, starting again whenever the page says the program
//   has ended. A failure names its seed; --seed replays that run alone.
import fs from "node:fs";
import path from "node:path";

import { finish, launchChromium } from "./chromium.mjs";
import { servePage } from "./serve.mjs";
import { args, option, puppeteer } from "./packages.mjs";

const pageDir = path.resolve(option("--page"));
const plan = JSON.parse(fs.readFileSync(path.join(option("--plan"), "plan.json"), "utf8"));
const which = option("--case");
const waitMs = 15000;

// The welcome window and its controls, from the plan (the layout tables' places).
const welcome = plan.runs.hf.steps[0].client;
const control = (what) => plan.runs.hf.steps.find((s) => s.do === "click" && s.what === what).at;
const suite = control("Command1");
const homme = control("Homme");

const server = await servePage(pageDir);
const origin = server.origin;
const chromium = await launchChromium(puppeteer);
const browser = chromium.browser;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
let lastLogs = []; // the console of the page opened last

// A page with the program started on it. `waits` counts the boxes' waits for an answer; the
// console is kept, where Qt says it could not wait.
async function open({ touch = false } = {}) {
  const page = await browser.newPage();
  const logs = [];
  lastLogs = logs;
  page.on("console", (message) => logs.push(message.text()));
  page.on("pageerror", (error) => logs.push(`page error: ${error}`));
  await page.evaluateOnNewDocument(() => {
    let waits = 0;
    const wakeUps = new WeakMap();
    Object.defineProperty(window, "tendreliaWaits", { get: () => waits });
    Object.defineProperty(Object.prototype, "qtAsyncifyWakeUp", {
      configurable: true,
      get() { return wakeUps.get(this); },
      set(value) {
        if (value !== undefined) ++waits;
        wakeUps.set(this, value);
      },
    });
  });
  await page.setViewport(touch ? { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }
    : { width: 1024, height: 768, deviceScaleFactor: 1 });
  await page.goto(`${origin}/`, { waitUntil: "load" });
  await page.waitForFunction(() => document.getElementById("screen").dataset.left !== undefined, { timeout: waitMs });
  const at = await page.evaluate(() => ({ ...document.getElementById("screen").dataset }));
  const scale = Number(at.scale);
  // A point of the welcome window's client area, in the page.
  const point = ([x, y]) => [Number(at.left) + (welcome[0] + x) * scale, Number(at.top) + (welcome[1] + y) * scale];
  const waits = () => page.evaluate(() => window.tendreliaWaits);
  const stuck = () => logs.find((l) => /already suspended|page error|abort/i.test(l));
  // Qt shows its first window a little after the page says where it goes.
  await page.waitForFunction(() => document.getElementById("status").style.display === "none", { timeout: waitMs });
  return { page, logs, point, waits, stuck, scale };
}

async function waitFor(p, count, what) {
  const started = Date.now();
  for (;;) {
    const stuck = p.stuck();
    if (stuck) throw new Error(`${what}: the page says "${stuck}"`);
    const n = await p.waits();
    if (n >= count) return n;
    if (Date.now() - started > waitMs) throw new Error(`${what}: ${n} boxes asked for, where ${count} were due`);
    await sleep(20);
  }
}

async function click(p, at, touch, client = welcome) {
  const [x, y] = p.point([client[0] - welcome[0] + at[0], client[1] - welcome[1] + at[1]]);
  if (touch) await p.page.touchscreen.tap(x, y);
  else await p.page.mouse.click(x, y);
}

// --- A box asked for again right after its answer ----------------------------------------------
async function double() {
  // The welcome window's two boxes: the user's own sex missing, then the one sought.
  for (const box of ["own sex missing", "sought sex missing"]) {
    for (const touch of [false, true]) {
      const p = await open({ touch });
      if (box === "sought sex missing") await click(p, homme, touch);
      await click(p, suite, touch);
      let n = await waitFor(p, 1, `${box}: the first click on "Suite..."`);
      const asks = touch ? ["tap"] : ["click", "Enter", "Space"];
      for (const ask of asks) {
        for (let delay = 0; delay <= 5; ++delay) {
          const what = `${box}: the box answered, then asked for again by ${ask} ${delay} ms later`;
          await p.page.keyboard.press("Enter");
          if (delay) await sleep(delay);
          if (ask === "click" || ask === "tap") {
            await click(p, suite, touch);
            n = await waitFor(p, n + 1, what);
            console.log(`  ${what}: the box again`);
          } else {
            // The key presses "Suite...", which has the focus again once the box is answered.
            await p.page.keyboard.press(ask);
            n = await waitFor(p, n + 1, what);
            console.log(`  ${what}: the box again`);
          }
        }
      }
      // And the page goes on: the last box answered, the window takes the next click.
      await p.page.keyboard.press("Enter");
      await click(p, suite, touch);
      await waitFor(p, n + 1, `${box}: a last click after the last answer`);
      await p.page.close();
    }
  }
  for (const runName of ["fh", "hh"])
    for (const touch of [false, true]) await lastQuestion(runName, touch);
}

// The run of a plan replayed up to its first look at the last question, as fast as the page takes
// it (its boxes waited for): where the last question's window is.
async function toLastQuestion(p, runName, touch) {
  let client = welcome;
  let n = 0;
  for (const s of plan.runs[runName].steps) {
    if (s.do === "click") await click(p, s.at, touch, client);
    else if (s.do === "key") await p.page.keyboard.press(s.key);
    else if (s.do === "answer") {
      if (!s.default) await p.page.keyboard.press("Tab");
      await p.page.keyboard.press("Enter");
    } else if (s.expect === "box") n = await waitFor(p, n + 1, `${runName}: ${s.what} on the way`);
    else if (s.expect === "window") {
      client = s.client;
      // The page draws the window before the next action.
      await p.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      if (s.what === "question 7") return { client, n };
    }
  }
  throw new Error(`${runName}: no last question`);
}

// The last question's boxes, for a woman (fh) or a man (hh) seeking a man: "Très grand" and
// "Immense" of her or his own frame each ask one (the man's is answered "Oui", which selects
// "Grand", so that the next click on either asks again); "Immense" of the partner's frame asks
// one too. Each is answered by Enter and asked for again 0 to 5 ms later by the other button,
// clicked or tapped, or by the arrow key that moves the selection to it.
async function lastQuestion(runName, touch) {
  const who = `${runName === "fh" ? "a woman" : "a man"}${touch ? " (taps)" : ""}`;
  const p = await open({ touch });
  let { client, n } = await toLastQuestion(p, runName, touch);
  const steps = plan.runs[runName].steps;
  const at = (what) => steps.find((s) => s.do === "click" && s.what === what).at;
  const own = { "Trèsgrand(0)": at("Trèsgrand(0)"), "immense(0)": at("immense(0)") };
  const other = (name) => (name === "immense(0)" ? "Trèsgrand(0)" : "immense(0)");
  // The partner's "Immense", selected since the question before, made free to be clicked.
  await click(p, at("Trèsgrand(5)"), touch, client);
  let last = "immense(0)";
  await click(p, own[last], touch, client);
  n = await waitFor(p, n + 1, `${who}: the first click on ${last}`);
  const again = async (what, ask) => {
    n = await waitFor(p, n + 1, what);
    console.log(`  ${what}${ask ? ` (${ask})` : ""}: the box again`);
  };
  for (const ask of touch ? ["tap"] : ["click", "arrow"]) {
    for (let delay = 0; delay <= 5; ++delay) {
      const next = other(last);
      const what = `${who}, the last question: the box of ${last} answered, then ${next} asked for ${delay} ms later`;
      await p.page.keyboard.press("Enter");
      if (delay) await sleep(delay);
      // "Très grand" lies just above "Immense".
      if (ask === "arrow") await p.page.keyboard.press(next === "Trèsgrand(0)" ? "ArrowUp" : "ArrowDown");
      else await click(p, own[next], touch, client);
      await again(what, ask === "arrow" ? "an arrow key" : ask);
      last = next;
    }
  }
  // The partner's "Immense": its box asked for at once too, and once answered, the own frame's
  // next button asks again at once.
  await p.page.keyboard.press("Enter");
  await click(p, at("immense(6)"), touch, client);
  n = await waitFor(p, n + 1, `${who}: the partner's "immense(6)"`);
  // Its box answered, then two clicks or taps at once on two buttons of that frame, 0 to 5 ms
  // apart: "Très grand" frees "Immense", whose box comes again only if both were taken.
  for (let delay = 0; delay <= 5; ++delay) {
    await p.page.keyboard.press("Enter");
    await click(p, at("Trèsgrand(5)"), touch, client);
    if (delay) await sleep(delay);
    await click(p, at("immense(6)"), touch, client);
    await again(`${who}, the last question: the box of immense(6) answered, then Trèsgrand(5) and immense(6) ` +
      `${delay} ms apart`, touch ? "taps" : "clicks");
  }
  await p.page.keyboard.press("Enter");
  await click(p, own[other(last)], touch, client);
  await again(`${who}, the last question: the box of immense(6) answered, then ${other(last)} asked for at once`);
  last = other(last);
  if (runName === "hh") {
    // "Non" to the man's box of "Immense" asks for one more at once, and its answer lets the
    // next click ask again.
    if (last !== "immense(0)") {
      await p.page.keyboard.press("Enter");
      await click(p, own["immense(0)"], touch, client);
      n = await waitFor(p, n + 1, `${who}: immense(0)`);
    }
    await p.page.keyboard.press("KeyN");
    n = await waitFor(p, n + 1, `${who}: "Non", then the box that follows it`);
    await p.page.keyboard.press("Enter");
    await click(p, own["Trèsgrand(0)"], touch, client);
    await again(`${who}, the last question: the box after "Non" answered, then Trèsgrand(0) asked for at once`);
  }
  await p.page.keyboard.press("Enter");
  await p.page.close();
}

// --- A click on the window under a box ---------------------------------------------------------
async function behind() {
  const p = await open();
  await click(p, suite, false);
  let n = await waitFor(p, 1, "the first click on \"Suite...\"");
  for (const key of ["Enter", "Space", "Escape"]) {
    await click(p, homme, false);
    await p.page.keyboard.press(key);
    // The box answered, "Suite..." asks for it again; had the window under it taken the
    // keyboard, the box would still be up and the click refused.
    await click(p, suite, false);
    n = await waitFor(p, n + 1, `a click beside the box, then ${key}: the box did not take ${key}`);
    console.log(`  a click beside the box, then ${key}: the box took it`);
  }
  await p.page.close();
}

// --- The monkey --------------------------------------------------------------------------------
// A small seeded generator (mulberry32), so that a seed gives the same events every time.
function random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const keys = ["Enter", "Space", "Tab", "Escape", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "KeyO", "KeyN"];

async function monkeyRun(seed, events) {
  const next = random(seed);
  const touch = next() < 0.3;
  const p = await open({ touch });
  let ends = 0;
  try {
    for (let i = 0; i < events; ++i) {
      const kind = next();
      if (kind < 0.55) {
        // Anywhere in the windows' part of the screen, more often where the buttons are.
        const at = next() < 0.5 ? [suite[0] + (next() - 0.5) * 60, suite[1] + (next() - 0.5) * 30]
          : [next() * welcome[2], next() * welcome[3]];
        await click(p, at, touch);
      } else {
        await p.page.keyboard.press(keys[Math.floor(next() * keys.length)]);
      }
      await sleep(Math.floor(next() * 41));
      const stuck = p.stuck();
      if (stuck) throw new Error(`after ${i + 1} events the page says "${stuck}"`);
      // The program ended: the page offers to start again, and the monkey takes it.
      if (await p.page.evaluate(() => getComputedStyle(document.getElementById("ended")).display !== "none")) {
        ++ends;
        await Promise.all([p.page.waitForNavigation({ waitUntil: "load" }), p.page.click("#again")]);
        await p.page.waitForFunction(() => document.getElementById("status").style.display === "none", { timeout: waitMs });
      }
    }
    // Still answering: the page runs its script, and the program draws.
    await p.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    const stuck = p.stuck();
    if (stuck) throw new Error(`at the end the page says "${stuck}"`);
  } finally {
    await p.page.close();
  }
  return { touch, ends };
}

async function monkey() {
  const seed = option("--seed");
  const runs = seed !== undefined ? 1 : Number(option("--runs") ?? 20);
  const first = seed !== undefined ? Number(seed) : Date.now() % 100000;
  for (let r = 0; r < runs; ++r) {
    const s = first + r;
    try {
      const { touch, ends } = await monkeyRun(s, 400);
      console.log(`  seed ${s}: 400 ${touch ? "taps and keys" : "clicks and keys"}, ${ends} ends of the program, no failure`);
    } catch (error) {
      throw new Error(`seed ${s} (replay: --case monkey --seed ${s}): ${error.message}`);
    }
  }
}

const cases = { double, behind, monkey };
await finish(which, async () => {
  if (!cases[which]) throw new Error(`no case ${which}`);
  await cases[which]();
}, { chromium, server, logs: () => lastLogs });
