// The web build on a phone, zoomed, in headless Chromium: zoomed, a tap lands on the control
// under the finger and a double tap stays two taps for the program (the browser zooms nothing on
// it); two fingers spread over the welcome window zoom the page as on any page, take nothing from
// the program and leave it where it was; and the program's next tap is its own again.
//
// Usage: node zoom.mjs --page <build-web> --plan <folder of plan.json> [--shots <folder>]
import fs from "node:fs";
import path from "node:path";

import * as expected from "../support/web_page.mjs";
import { finish, launchChromium } from "./chromium.mjs";
import { servePage } from "./serve.mjs";
import { args, option, puppeteer } from "./packages.mjs";

const pageDir = path.resolve(option("--page"));
const plan = JSON.parse(fs.readFileSync(path.join(option("--plan"), "plan.json"), "utf8"));
const shots = option("--shots");
const waitMs = 15000;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The welcome window and its controls, from the plan (the layout tables' places), and the phone.
const steps = Object.values(plan.runs).flatMap((r) => r.steps);
const welcome = plan.runs.hf.steps[0].client;
const control = (what) => steps.find((s) => s.do === "click" && s.what === what).at;
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const server = await servePage(pageDir);
const chromium = await launchChromium(puppeteer);
const logs = [];
await finish("pinch", check, { chromium, server, logs: () => logs });

async function check() {
  const page = await chromium.browser.newPage();
  page.on("console", (message) => logs.push(message.text()));
  page.on("pageerror", (error) => logs.push(`page error: ${error}`));
  await page.setViewport(phone);
  await page.goto(`${server.origin}/`, { waitUntil: "load" });
  await page.waitForFunction(() => document.getElementById("status").style.display === "none" &&
    document.querySelector("#screen [role=radio]"), { timeout: waitMs });
  const state = () => page.evaluate(() => ({
    zoom: visualViewport.scale, x: visualViewport.offsetLeft, y: visualViewport.offsetTop,
    ratio: devicePixelRatio, ...Object.fromEntries(Object.entries(document.getElementById("screen").dataset).map(([k, v]) => [k, Number(v)])),
  }));
  const before = await state();
  if (Math.abs(before.scale - expected.fits[`${phone.width}x${phone.height}`]) > 1e-4)
    throw new Error(`the program is drawn at ${before.scale} of its size on the phone`);
  // A point of the welcome window's client area, in CSS pixels of the page.
  const inPage = ([x, y]) => [before.left + (welcome[0] + x) * before.scale, before.top + (welcome[1] + y) * before.scale];

  const radios = () => page.evaluate(() => [...document.querySelectorAll("#screen [role=radio]")]
    .map((r) => r.getAttribute("aria-checked")));
  // The options of the two frames, in order: "Homme" and "Femme" of "Vous êtes :", then of
  // "Vous cherchez :".
  const chosen = async (wanted, what) => {
    try {
      await page.waitForFunction((wanted) => [...document.querySelectorAll("#screen [role=radio]")]
        .map((r) => r.getAttribute("aria-checked")).join() === wanted.join(), { timeout: waitMs }, wanted);
    } catch {
      throw new Error(`${what} leaves the options at ${(await radios()).join(", ")}, where ${wanted.join(", ")} were due`);
    }
  };
  // A tap, or two, on a control; Chromium takes a tap's place in the page's CSS pixels, whatever
  // the page's zoom.
  const tap = async (what, count = 1) => {
    const [x, y] = inPage(control(what));
    for (let i = 0; i < count; ++i) {
      await page.touchscreen.tap(x, y);
      if (i + 1 < count) await sleep(120);
    }
  };
  const cdp = await page.createCDPSession();

  // The page zoomed twice: "Homme" of "Vous êtes :" tapped, then "Femme" of "Vous cherchez :"
  // tapped twice, and the browser zooms nothing on the double tap.
  await cdp.send("Emulation.setPageScaleFactor", { pageScaleFactor: 2 });
  await page.waitForFunction(() => visualViewport.scale === 2, { timeout: waitMs });
  await tap("Homme");
  await chosen(["true", "false", "false", "false"], 'zoomed, a tap on "Homme"');
  await tap("Femme2", 2);
  await chosen(["true", "false", "false", "true"], 'zoomed, a double tap on "Femme"');
  await sleep(500);
  if ((await state()).zoom !== 2) throw new Error(`a double tap zoomed the page from 2 to ${(await state()).zoom}`);
  console.log("  zoomed twice, a tap and a double tap land on the options under the finger and zoom nothing");
  await cdp.send("Emulation.setPageScaleFactor", { pageScaleFactor: 1 });
  await page.waitForFunction(() => visualViewport.scale === 1, { timeout: waitMs });

  // Two fingers spread apart from above and below "Suite...", on no control: the page zooms,
  // and the program takes nothing from the fingers.
  const [cx, cy] = inPage(control("Command1"));
  const fingers = (d) => [{ x: cx, y: cy - d, id: 1 }, { x: cx, y: cy + d, id: 2 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [fingers(14)[0]] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(14) });
  for (let d = 18; d <= 100; d += 4) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(d) });
    await sleep(16);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  try {
    await page.waitForFunction(() => visualViewport.scale >= 1.5, { timeout: waitMs });
  } catch {
    throw new Error(`two fingers spread over the program do not zoom the page (its scale is ${(await state()).zoom})`);
  }
  await sleep(500);
  const pinched = await state();
  // The program keeps its size and place in the page, and its pixels: zoomed in, the browser
  // keeps its device pixel ratio, and Qt its own.
  if (pinched.scale !== before.scale || pinched.left !== before.left || pinched.top !== before.top || pinched.ratio !== before.ratio)
    throw new Error(`pinch-zoomed, the program is no longer where it was: ${JSON.stringify(before)} then ${JSON.stringify(pinched)}`);
  await chosen(["true", "false", "false", "true"], "a pinch on the program");
  const captions = (8 / 72) * 96 * before.scale;
  console.log(`  pinch-zoomed ${pinched.zoom.toFixed(2)} times, the program where it was: its 8-point captions` +
    ` ${captions.toFixed(1)} CSS pixels high, ${(captions * pinched.zoom).toFixed(1)} on the screen`);
  if (shots) {
    fs.mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: path.join(shots, "pinch-zoomed.png") });
  }
  // Back to the whole page, the next tap is the program's: "Suite..." goes on to the first
  // question.
  await cdp.send("Emulation.setPageScaleFactor", { pageScaleFactor: 1 });
  await page.waitForFunction(() => visualViewport.scale === 1, { timeout: waitMs });
  await tap("Command1");
  try {
    await page.waitForFunction(() => document.getElementById("screen").textContent.includes("Votre Taille"), { timeout: waitMs });
  } catch {
    throw new Error('after the pinch, a tap on "Suite..." does not go on to the first question');
  }
  console.log('  after the pinch, a tap on "Suite..." goes on to the first question');
}
