// The web build's first frame: from the start of the navigation to the first frame of the
// page that shows the welcome window (its title bar and its green title label), in headless
// Chromium, with the page installed into a folder and served as scripts/web.sh --serve serves
// it (scripts/serve-web.py: the compressed copies, the policy). Frames come from Chromium's
// screencast, with their times. From 127.0.0.1 as it is, then under Chromium's emulation of a
// Fast 4G and a Slow 3G network; each load a first visit. Then the renderer's memory once the
// welcome window shows, beside that of a blank page, and the program's heap.
// Usage: node bench/web.mjs <build-web> [loads [network loads]]   (10 and 5 by default;
// TENDRELIA_WEB_PACKAGES: where npm put the packages)
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { networks } from "../tests/support/web_page.mjs";
import { launchChromium } from "../tests/web/chromium.mjs";
import { installPage, serveInstalled } from "../tests/web/serve.mjs";
import { placed, showsWelcome } from "../tests/web/welcome.mjs";
import { PNG, puppeteer } from "../tests/web/packages.mjs";

const buildDir = path.resolve(process.argv[2]);
const loads = Number(process.argv[3] ?? 10);
const networkLoads = Number(process.argv[4] ?? 5);
const goals = { local: 1000, "Fast 4G": 3000, "Slow 3G": 60000 };

const installed = installPage(buildDir);
const server = await serveInstalled(installed.site);
const { origin } = server;
const chromium = await launchChromium(puppeteer);
const { browser } = chromium;

// The resident memory of the browser's renderers, in MB (one page open: its own renderer).
function rendererMB() {
  const pids = execFileSync("pgrep", ["-P", String(browser.process().pid)]).toString().trim().split("\n");
  const all = new Set(pids);
  for (const pid of pids) {
    try { execFileSync("pgrep", ["-P", pid]).toString().trim().split("\n").forEach((p) => all.add(p)); } catch {}
  }
  let kb = 0;
  for (const pid of all) {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, "utf8").includes("--type=renderer")) continue;
      kb += Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, "utf8"))[1]);
    } catch {}
  }
  return Math.round(kb / 1024);
}

async function load(network, memory) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
  // The program's heap: the memory the loader hands it.
  await page.evaluateOnNewDocument(() => {
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = function () {
      return instantiate.apply(this, arguments).then((result) => {
        const exports = (result.instance ?? result).exports;
        window.tendreliaHeap = Object.values(exports).find((e) => e instanceof WebAssembly.Memory);
        return result;
      });
    };
  });
  const cdp = await page.createCDPSession();
  let seen = null;
  let at = null;
  cdp.on("Page.screencastFrame", async (frame) => {
    cdp.send("Page.screencastFrameAck", { sessionId: frame.sessionId }).catch(() => {});
    if (seen === null && showsWelcome(PNG.sync.read(Buffer.from(frame.data, "base64")), at))
      seen = frame.metadata.timestamp * 1000;
  });
  await page.goto("about:blank");
  const blank = memory ? rendererMB() : 0;
  if (network) {
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", { offline: false, ...networks[network] });
  }
  await cdp.send("Page.startScreencast", { format: "png", everyNthFrame: 1 });
  await page.goto(`${origin}`, { waitUntil: "load", timeout: 0 });
  const start = await page.evaluate(() => performance.timeOrigin);
  const deadline = Date.now() + 3 * (goals[network ?? "local"] + 10000);
  while (seen === null && Date.now() < deadline) {
    // The program says where its windows go before it shows the first one, and centres them
    // again as the page settles.
    at = (await placed(page)) ?? at;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  await cdp.send("Page.stopScreencast");
  let stats = null;
  if (memory && seen !== null) {
    // What stays: the garbage of the load collected first.
    await cdp.send("HeapProfiler.collectGarbage");
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const heap = await page.evaluate(() => window.tendreliaHeap?.buffer.byteLength ?? 0);
    stats = { blank, welcome: rendererMB(), heap: Math.round(heap / 1048576) };
  }
  await context.close();
  if (seen === null) throw new Error(`the welcome window never shows (${network ?? "local"})`);
  return { ms: Math.round(seen - start), stats };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length % 2 ? sorted[(sorted.length - 1) / 2]
    : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
};
try {
  for (const [network, count] of [[null, loads], ["Fast 4G", networkLoads], ["Slow 3G", networkLoads]]) {
    const times = [];
    for (let n = 0; n < count; ++n) times.push((await load(network)).ms);
    const name = network ?? "local";
    console.log(`first frame of the welcome window after navigation, ${name === "local" ? "from 127.0.0.1" : name},` +
      ` ${count} loads: median ${median(times)} ms (goal: at most ${goals[name]} ms); each: ${times.join(" ")} ms`);
  }
  const { stats } = await load(null, true);
  console.log(`renderer's resident memory: ${stats.blank} MB on a blank page, ${stats.welcome} MB with the` +
    ` welcome window (+${stats.welcome - stats.blank} MB); the program's heap ${stats.heap} MB`);
} finally {
  await chromium.close();
  server.close();
  installed.remove();
}
