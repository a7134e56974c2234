// The web build's first frame: from the start of the navigation to the first frame of the
// page that shows the welcome window (its title bar and its green title label), in headless
// Chromium, served from 127.0.0.1. Frames come from Chromium's screencast, with their times.
// Usage: node bench/web.mjs <build-web> [loads]   (TENDRELIA_WEB_PACKAGES: where npm put the packages)
import fs from "node:fs";
import http from "node:http";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";

const require = createRequire(path.join(process.env.TENDRELIA_WEB_PACKAGES ?? ".", "package.json"));
const { PNG } = require("pngjs");
const puppeteer = require("puppeteer-core");

const pageDir = process.argv[2];
const loads = Number(process.argv[3] ?? 10);
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".svg": "image/svg+xml",
  ".css": "text/css" };
const server = http.createServer((request, response) => {
  const name = new URL(request.url, "http://x").pathname;
  const file = path.join(pageDir, name === "/" ? "index.html" : name);
  if (!fs.existsSync(file)) return response.writeHead(404).end();
  response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

// The welcome window's title label, "L'agence tendrelia": green (192, 255, 192) from 48 + 115
// to 48 + 115 + 454 across, at 16 + 101 down; the title bar 20 pixels above the client area.
const label = { x: 115 + 60, y: 101 + 20, colour: [192, 255, 192] };
const shows = (png) => {
  const at = (x, y) => {
    const i = (y * png.width + x) * 4;
    return [png.data[i], png.data[i + 1], png.data[i + 2]];
  };
  const p = at(label.x, label.y);
  return p.every((c, i) => Math.abs(c - label.colour[i]) <= 8);
};

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tendrelia-bench-"));
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  userDataDir: profile,
  args: ["--headless", "--no-first-run", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--enable-unsafe-swiftshader", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
});
const times = [];
try {
  for (let n = 0; n < loads; ++n) {
    // Each load as a first visit: a context of its own, with nothing in its cache.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
    const cdp = await page.createCDPSession();
    let seen = null;
    cdp.on("Page.screencastFrame", async (frame) => {
      cdp.send("Page.screencastFrameAck", { sessionId: frame.sessionId }).catch(() => {});
      if (seen === null && shows(PNG.sync.read(Buffer.from(frame.data, "base64"))))
        seen = frame.metadata.timestamp * 1000;
    });
    await page.goto("about:blank");
    await cdp.send("Page.startScreencast", { format: "png", everyNthFrame: 1 });
    await page.goto(`${origin}/`, { waitUntil: "load" });
    const start = await page.evaluate(() => performance.timeOrigin);
    const deadline = Date.now() + 20000;
    while (seen === null && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 20));
    await cdp.send("Page.stopScreencast");
    await context.close();
    if (seen === null) throw new Error("the welcome window never shows");
    times.push(Math.round(seen - start));
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
const sorted = [...times].sort((a, b) => a - b);
const median = sorted.length % 2 ? sorted[(sorted.length - 1) / 2]
  : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
console.log(`first frame of the welcome window after navigation, ${loads} loads: median ${median} ms` +
  ` (goal: at most 1000 ms); each: ${times.join(" ")} ms`);
